// The maker's addresses, read from the settings.
#include "shell/maker_links.h"

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/platform/settings.h"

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
}  // namespace

std::string PrivacyPolicyUrl() { return engine::Settings::Get("privacy_url", "https://corvelle.example.com/privacy"); }
std::string SourceCodeUrl() { return engine::Settings::Get("source_code_url"); }
std::string MakerFacebookUrl() { return engine::Settings::Get("facebook_url", "https://corvelle.example.com/facebook"); }

std::string SupportAddress() {
  const std::string address = engine::Settings::Get("support_address");
  if (address.empty() || IsPlainMailAddress(address)) return address;
  engine::LogOnce(engine::LogLevel::Warning, "links: support_address \"" + address + "\" is not a plain mail address; the mail opens without one");
  return "";
}

std::string SupportMailUrl(const std::string& supportId) {
  return "mailto:" + SupportAddress() + "?subject=" + engine::Platform::PercentEncode("Corvelle! - SupportID: ") +
         engine::Platform::PercentEncode(supportId);
}
