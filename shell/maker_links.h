// The maker's addresses the game opens: the privacy policy, the source of the card-dealing routine, the
// support mail and the maker's social page. Each is a setting of corvelle.ini; the privacy page and the
// maker's page have built-in defaults.
#pragma once
#include <string>

std::string PrivacyPolicyUrl();               // setting "privacy_url", else the maker's page
std::string SourceCodeUrl();                  // setting "source_code_url" ("" when not configured)
std::string MakerFacebookUrl();               // setting "facebook_url", else the maker's page
std::string SupportAddress();                 // setting "support_address"; "" when absent or not a plain address
// "mailto:" + the support address + a subject "Corvelle! - SupportID: " + id, subject and id percent-encoded.
std::string SupportMailUrl(const std::string& supportId);
