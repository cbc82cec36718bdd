// The support mail's address: the subject and the support id are percent-encoded, and an address that
// could add header fields to the mail is dropped.
#include <gtest/gtest.h>

#include "engine/platform/settings.h"
#include "shell/maker_links.h"

TEST(MakerLinks, SupportMailEncodesTheSubjectAndTheId) {
  const struct {
    const char* address;
    const char* id;
    const char* url;
  } cases[] = {
      {"help@quenby.example", "", "mailto:help@quenby.example?subject=Corvelle%21%20-%20SupportID%3A%20"},
      {"help@quenby.example", "1234.5678", "mailto:help@quenby.example?subject=Corvelle%21%20-%20SupportID%3A%201234.5678"},
      {"help@quenby.example", "a b&cc=x@y", "mailto:help@quenby.example?subject=Corvelle%21%20-%20SupportID%3A%20a%20b%26cc%3Dx%40y"},
      {"help@quenby.example?bcc=x@y", "7", "mailto:?subject=Corvelle%21%20-%20SupportID%3A%207"},
      {"two words@quenby.example", "7", "mailto:?subject=Corvelle%21%20-%20SupportID%3A%207"},
      {"", "7", "mailto:?subject=Corvelle%21%20-%20SupportID%3A%207"},
  };
  for (const auto& c : cases) {
    engine::Settings::Clear();
    engine::Settings::Set("support_address", c.address);
    EXPECT_EQ(SupportMailUrl(c.id), c.url) << c.address << " / " << c.id;
  }
  engine::Settings::Clear();
}
