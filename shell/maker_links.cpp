// The addresses the game opens, read from the settings; only web addresses are taken from there, so a
// setting can never point the opener at a mail with attachments, a script or a local file.
#include "shell/maker_links.h"

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/platform/settings.h"
#include "engine/resources/resources.h"
#include "shell/language.h"

namespace {
// A plain mail address: one "@", no spaces, controls or characters that would end the address part of a
// mailto link and start header fields of the player's mail ("?", "&", "#", "%", ",").
bool IsPlainMailAddress(const std::string& address) {
  if (address.empty() || address.find('@') == std::string::npos || address.find('@') != address.rfind('@'))
    return false;
  for (unsigned char c : address)
    if (c <= 0x20 || c == 0x7f || c == '?' || c == '&' || c == '#' || c == '%' || c == ',' || c == ':') return false;
  return true;
}

// The setting's web address, else the page shipped with the game.
std::string WebLinkOrShippedPage(const char* key, const char* page, int language) {
  const std::string url = WebLinkSetting(key);
  return url.empty() ? ShippedPageUrl(page, language) : url;
}
}  // namespace

std::string WebLinkSetting(const std::string& key) {
  const std::string url = engine::Settings::Get(key);
  if (url.empty() || engine::Platform::IsWebURL(url)) return url;
  engine::LogOnce(engine::LogLevel::Warning,
                  "links: " + key + " \"" + engine::LogSafe(url, 120) + "\" is not an http or https address; ignored");
  return "";
}

std::string ShippedPageUrl(const std::string& name, int language) {
  return engine::Platform::FileURL(engine::Resources::FilePath("pages/" + name + "." + lang::Code(language), ".html"));
}

std::string PrivacyPolicyUrl(int language) { return WebLinkOrShippedPage(link_settings::kPrivacy, "privacy", language); }
std::string SourceCodeUrl(int language) { return WebLinkOrShippedPage(link_settings::kSourceCode, "dealing", language); }
std::string MakerFacebookUrl() { return WebLinkSetting(link_settings::kFacebook); }
std::string MakerTwitterUrl() { return WebLinkSetting(link_settings::kTwitter); }

bool OpenLinkIfSet(const std::string& url, const char* setting) {
  if (!url.empty()) return engine::Platform::OpenURL(url);
  engine::LogOnce(engine::LogLevel::Info, std::string("links: ") + setting + " has no web address in corvelle.ini; the button opens nothing");
  return false;
}

std::string SupportAddress() {
  const std::string address = engine::Settings::Get(link_settings::kSupportAddress);
  if (address.empty() || IsPlainMailAddress(address)) return address;
  engine::LogOnce(engine::LogLevel::Warning, "links: support_address \"" + address + "\" is not a plain mail address; the mail opens without one");
  return "";
}

std::string SupportMailUrl(const std::string& supportId) {
  return "mailto:" + SupportAddress() + "?subject=" + engine::Platform::PercentEncode("Corvelle! - SupportID: ") +
         engine::Platform::PercentEncode(supportId);
}
