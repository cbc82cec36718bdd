// Reading input scripts: what a line means, and how a bad line is reported.
#include "engine/script/script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

TEST(Script, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
  std::vector<ScriptCommand> commands;
  std::string error;
  ASSERT_TRUE(ParseScript("\xEF\xBB\xBFwait 0.5\r\ntap 0.5 10\n", commands, error)) << error;
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].kind, ScriptCommand::Kind::Wait);
  EXPECT_FLOAT_EQ(commands[0].seconds, 0.5f);
  EXPECT_EQ(commands[1].kind, ScriptCommand::Kind::Tap);
  // Only at the very start: elsewhere the mark is an unknown word.
  EXPECT_FALSE(ParseScript("wait 1\n\xEF\xBB\xBFwait 1\n", commands, error));
  EXPECT_NE(error.find("line 2"), std::string::npos) << error;
}

// A bad line is quoted readably: cut to a short length on a whole character, control bytes escaped.
TEST(Script, ABadLineIsQuotedCutAndEscaped) {
  struct Case { std::string line, quoted; } cases[] = {
      {"tap 10", "\"tap 10\""},
      {"jump\x1b[2J\x07", "\"jump\\x1b[2J\\x07\""},
      {"tap " + std::string(200, 'x'), "\"tap " + std::string(76, 'x') + "...\""},
      {std::string(79, 'w') + "\xC3\xA9 more", "\"" + std::string(79, 'w') + "...\""},   // é would be split
  };
  for (const Case& c : cases) {
    std::vector<ScriptCommand> commands;
    std::string error;
    EXPECT_FALSE(ParseScript("wait 1\n" + c.line + "\n", commands, error));
    EXPECT_EQ(error.rfind("script line 2: ", 0), 0u) << error;
    EXPECT_NE(error.find(c.quoted), std::string::npos) << error;
    EXPECT_LT(error.size(), 160u);
  }
}

// An hour-long wait at 60 frames a second ends on its frame: the time left is not worn down by float steps.
TEST(Script, AnHourLongWaitEndsOnItsFrame) {
  std::vector<ScriptCommand> commands;
  std::string error;
  ASSERT_TRUE(ParseScript("wait 3598\nscreenshot shot.png\n", commands, error)) << error;
  ScriptPlayer player(commands);
  const float dt = 1.0f / 60.0f;
  long shotAt = -1;
  for (long frame = 1; frame <= 3600L * 60 && shotAt < 0; ++frame) {
    player.BeforeFrame(dt);
    player.AfterFrame([&](const std::string&) { shotAt = frame; });
  }
  EXPECT_NEAR(shotAt, 3598L * 60, 1) << "the screenshot came " << (shotAt - 3598L * 60) << " frames late";
}

// A screenshot and a list of the drawn texts each go to their own writer, after the frame they follow.
TEST(Script, ScreenshotsAndTextListsAreWrittenByTheirOwnWriters) {
  std::vector<ScriptCommand> commands;
  std::string error;
  ASSERT_TRUE(ParseScript("texts a.txt\nwait 0.1\nscreenshot b.png\ntexts c.txt\n", commands, error)) << error;
  EXPECT_FALSE(ParseScript("texts\n", commands, error));
  EXPECT_NE(error.find("expected: texts FILE.txt"), std::string::npos) << error;
  ASSERT_TRUE(ParseScript("texts a.txt\nwait 0.1\nscreenshot b.png\ntexts c.txt\n", commands, error)) << error;
  ScriptPlayer player(commands);
  std::vector<std::string> written;
  for (int frame = 0; frame < 20 && !player.finished(); ++frame) {
    player.BeforeFrame(1.0f / 60.0f);
    player.AfterFrame([&](const std::string& f) { written.push_back("picture " + f); },
                      [&](const std::string& f) { written.push_back("texts " + f); });
  }
  EXPECT_EQ(written, (std::vector<std::string>{"texts a.txt", "picture b.png", "texts c.txt"}));
}
