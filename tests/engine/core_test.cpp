// Rounding, transforms, rotations and dates that layout and storage depend on.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/testing/harness.h"
#include "engine/time/time.h"

using namespace engine;

TEST(Mathf, RoundToIntHalvesToEven) {
  struct Case { float in; int out; } cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-0.5f, 0}, {-1.5f, -2},
                                                 {2.4999f, 2}, {2.5001f, 3}, {1280 * 0.025f, 32}, {-2.5f, -2}};
  for (auto c : cases) EXPECT_EQ(Mathf::RoundToInt(c.in), c.out) << c.in;
}

TEST(Matrix, ScaleAndRotateAboutPivotInvert) {
  Vector2 pivot{100, 200};
  Matrix4x4 m = Matrix4x4::Translate(pivot) * Matrix4x4::RotateZ(90) * Matrix4x4::Scale({2, 2}) *
                Matrix4x4::Translate({-pivot.x, -pivot.y});
  Vector2 p = m.MultiplyPoint({110, 200});
  EXPECT_NEAR(p.x, 100, 1e-3);  // clockwise on a y-down screen: right of the pivot goes below it
  EXPECT_NEAR(p.y, 220, 1e-3);
  Vector2 back = m.Inverse().MultiplyPoint(p);
  EXPECT_NEAR(back.x, 110, 1e-3);
  EXPECT_NEAR(back.y, 200, 1e-3);
  EXPECT_FALSE(Matrix4x4::Scale({0, 0}).Invertible());
}

TEST(Transform, EulerZIsReadBackExactlyAndParentsCompose) {
  Harness h;
  GameObject* a = World::Get().Create("a");
  a->transform()->SetEulerAngles({0, 0, 37.5f});
  EXPECT_EQ(a->transform()->eulerAngles().z, 37.5f);
  GameObject* parent = World::Get().Create("p");
  parent->transform()->SetPosition({10, 0, 0});
  GameObject* child = World::Get().Create("c");
  child->transform()->SetPosition({12, 1, 0});
  child->transform()->SetParent(parent->transform());  // keeps its world position
  EXPECT_NEAR(child->transform()->position().x, 12, 1e-5);
  parent->transform()->SetPosition({20, 0, 0});
  EXPECT_NEAR(child->transform()->position().x, 22, 1e-5);
  Quaternion q = Quaternion::Euler(0, 0, 90);
  Vector3 r = q * Vector3{1, 0, 0};
  EXPECT_NEAR(r.y, 1, 1e-5);
}

TEST(DateTime, CalendarDaysFormatAndParse) {
  DateTime d{2024, 3, 1, 10, 5, 9};
  EXPECT_EQ(d.AddDays(-1), (DateTime{2024, 2, 29, 10, 5, 9}));  // leap day
  EXPECT_EQ(DayKey(d), "01/03/2024");
  EXPECT_EQ(d.Format("yyyy-MM-dd HH:mm:ss"), "2024-03-01 10:05:09");
  DateTime parsed;
  ASSERT_TRUE(DateTime::TryParse("2024-03-01 10:05:09", "yyyy-MM-dd HH:mm:ss", parsed));
  EXPECT_EQ(parsed, d);
  EXPECT_FALSE(DateTime::TryParse("2024-02-30 10:05:09", "yyyy-MM-dd HH:mm:ss", parsed));
  EXPECT_FALSE(DateTime::TryParse("garbage", "yyyy-MM-dd HH:mm:ss", parsed));
  EXPECT_EQ((DateTime{2026, 12, 27}).DayOfWeek(), 0);  // a Sunday
}

TEST(Random, SeededGeneratorsRepeatAndStayInRange) {
  Random::SeedAll(7);
  int a = Random::Game().Range(0, 416);
  Random::SeedAll(7);
  EXPECT_EQ(Random::Game().Range(0, 416), a);
  for (int i = 0; i < 1000; ++i) {
    int v = Random::Cosmetic().Range(3, 5);
    EXPECT_TRUE(v == 3 || v == 4);
    float f = Random::Cosmetic().Range(-1.0f, 1.0f);
    EXPECT_TRUE(f >= -1 && f <= 1);
  }
  EXPECT_EQ(Random::Cosmetic().Range(5, 5), 5);
}

// The log file is rotated at its cap: one older file is kept, no line is split, the newest line is in
// the current file, and a file already over the cap at start is rotated before it is written to.
TEST(Log, TheLogFileIsRotatedAtItsCap) {
  namespace fs = std::filesystem;
  std::string templ = (fs::temp_directory_path() / "corvelle-log-XXXXXX").string();
  const std::string dir = mkdtemp(templ.data());
  const std::string path = dir + "/corvelle.log";
  constexpr uint64_t kCap = 400;
  auto lines = [](const std::string& p) {
    std::vector<std::string> out;
    std::ifstream in(p);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
  };
  SetLogQuiet(true);
  std::ofstream(path) << std::string(kCap, '.') << "\n";   // a full file from an earlier run
  SetLogFile(path, kCap);
  for (int i = 0; i < 60; ++i) LogInfo("test: line " + std::to_string(i));
  SetLogFile("");
  SetLogQuiet(false);
  EXPECT_TRUE(fs::exists(path + ".1"));
  EXPECT_FALSE(fs::exists(path + ".2"));
  for (const std::string& p : {path, path + ".1"}) {
    EXPECT_LE(fs::file_size(p), kCap) << p;
    for (const std::string& l : lines(p)) EXPECT_EQ(l.rfind("[info] test: line ", 0), 0u) << p << ": " << l;
  }
  ASSERT_FALSE(lines(path).empty());
  EXPECT_EQ(lines(path).back(), "[info] test: line 59");
  fs::remove_all(dir);
}

// A value from outside is written into a log line as text: control bytes and bytes outside UTF-8 as
// \xNN, the rest as it is, and a long value cut at the cap without splitting a character.
TEST(Log, ValuesAreWrittenAsPlainTextOfOneLine) {
  struct Case { std::string value; std::size_t cap; std::string logged; } cases[] = {
      {"Ayşe 中文 ok", std::string::npos, "Ayşe 中文 ok"},
      {std::string("a\0b", 3), std::string::npos, "a\\x00b"},
      {"line\nnext\r\tend\x7f", std::string::npos, "line\\x0anext\\x0d\\x09end\\x7f"},
      {"\x1b[2J", std::string::npos, "\\x1b[2J"},
      {"caf\xE9 \xC0\xAF \xED\xA0\x80 \xF4\x90\x80\x80 \xE2\x82", std::string::npos,
       "caf\\xe9 \\xc0\\xaf \\xed\\xa0\\x80 \\xf4\\x90\\x80\\x80 \\xe2\\x82"},
      {"abcdef", 3, "abc..."},
      {"ğğ", 3, "ğ..."},
      {"abc", 3, "abc"},
  };
  for (const Case& c : cases) EXPECT_EQ(LogSafe(c.value, c.cap), c.logged) << c.value;
}

// However a message was put together, the log file gets it as one line: a NUL does not cut it and a
// line feed does not start a new one.
TEST(Log, ALineWithANulOrALineFeedStaysOneWholeLine) {
  namespace fs = std::filesystem;
  std::string templ = (fs::temp_directory_path() / "corvelle-log-XXXXXX").string();
  const std::string dir = mkdtemp(templ.data());
  const std::string path = dir + "/corvelle.log";
  std::vector<std::string> seen;
  SetLogQuiet(true);
  SetLogSink([&](LogLevel, const std::string& line) { seen.push_back(line); });
  SetLogFile(path);
  LogWarning(std::string("settings: \"name\" = \"a\0b\" is odd", 31));
  LogWarning("net: unsupported address \"x\n[error] forged\"");
  LogInfo("test: the last line");
  SetLogFile("");
  SetLogSink(nullptr);
  SetLogQuiet(false);
  std::ifstream in(path, std::ios::binary);
  const std::string file((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(file,
            "[warning] settings: \"name\" = \"a\\x00b\" is odd\n"
            "[warning] net: unsupported address \"x\\x0a[error] forged\"\n"
            "[info] test: the last line\n");
  EXPECT_EQ(seen.size(), 3u);
  if (!seen.empty()) {
    EXPECT_EQ(seen[0], "settings: \"name\" = \"a\\x00b\" is odd") << "observers get the same text";
  }
  fs::remove_all(dir);
}
