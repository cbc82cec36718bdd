// The addresses the game opens: the privacy page, the source of the card dealing, the support mail and
// the maker's social pages. Each is a setting of corvelle.ini; the privacy page and the dealing source
// have pages shipped in the game's asset folder as their defaults, the social pages have none.
#pragma once
#include <string>

namespace link_settings {
inline constexpr char kPrivacy[] = "privacy_url";
inline constexpr char kSourceCode[] = "source_code_url";
inline constexpr char kFacebook[] = "facebook_url";
inline constexpr char kTwitter[] = "twitter_url";
inline constexpr char kSupportAddress[] = "support_address";
inline constexpr char kOtherGames[] = "asset.otherGamesLink.android";   // the asset holder's store page of the maker's games
}  // namespace link_settings

// The setting when it is an http or https address; else "" (a value of another kind is logged once).
std::string WebLinkSetting(const std::string& key);
// The file:// address of a page shipped in the asset folder: pages/<name>.<language code>.html.
std::string ShippedPageUrl(const std::string& name, int language);

std::string PrivacyPolicyUrl(int language);   // setting "privacy_url", else the shipped privacy page in the language
std::string SourceCodeUrl(int language);      // setting "source_code_url", else the shipped dealing source
std::string MakerFacebookUrl();               // setting "facebook_url" ("" when not configured)
std::string MakerTwitterUrl();                // setting "twitter_url" ("" when not configured)
// Hands a configured address to the opener; an unset one ("") opens nothing and logs once which setting
// would give it. False when nothing was opened.
bool OpenLinkIfSet(const std::string& url, const char* setting);
std::string SupportAddress();                 // setting "support_address"; "" when absent or not a plain address
// "mailto:" + the support address + a subject "Corvelle! - SupportID: " + id, subject and id percent-encoded.
std::string SupportMailUrl(const std::string& supportId);
