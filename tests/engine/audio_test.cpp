// Audio: reading WAV files (good and damaged) and the silent backend's timing, which game logic that
// waits for a sound relies on when there is no device.
#include "engine/audio/audio.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "engine/core/log.h"
#include "engine/time/time.h"

namespace engine {
namespace {

// A RIFF WAV in memory: `frames` frames of the given format, sample bytes counting up.
std::vector<uint8_t> Wav(int format, int channels, int rate, int bits, int frames) {
  std::vector<uint8_t> b;
  auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i))); };
  auto u16 = [&](uint16_t v) { b.push_back(static_cast<uint8_t>(v)); b.push_back(static_cast<uint8_t>(v >> 8)); };
  uint32_t data = static_cast<uint32_t>(frames * channels * bits / 8);
  b.insert(b.end(), {'R', 'I', 'F', 'F'});
  u32(36 + data);
  b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  u32(16);
  u16(static_cast<uint16_t>(format));
  u16(static_cast<uint16_t>(channels));
  u32(static_cast<uint32_t>(rate));
  u32(static_cast<uint32_t>(rate * channels * bits / 8));
  u16(static_cast<uint16_t>(channels * bits / 8));
  u16(static_cast<uint16_t>(bits));
  b.insert(b.end(), {'d', 'a', 't', 'a'});
  u32(data);
  for (uint32_t i = 0; i < data; ++i) b.push_back(static_cast<uint8_t>(i * 7));
  return b;
}

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetLogQuiet(true);
    Audio::Init(true);
    Time::realtimeSinceStartup = 100;
  }
  void TearDown() override {
    Audio::Shutdown();
    SetLogQuiet(false);
  }
  static AudioClipPtr Clip(float seconds) {
    auto c = std::make_shared<AudioClip>();
    c->frequency = 1000;
    c->samples.assign(static_cast<size_t>(seconds * 1000), 1);
    return c;
  }
};

TEST_F(AudioTest, ReadsThePcmFormatsTheGeneratorAndEditorsWrite) {
  struct Case {
    const char* what;
    int format, channels, rate, bits, frames;
  } cases[] = {
      {"16-bit mono", 1, 1, 44100, 16, 441}, {"16-bit stereo", 1, 2, 22050, 16, 100},
      {"8-bit mono", 1, 1, 8000, 8, 80},     {"24-bit stereo", 1, 2, 48000, 24, 48},
      {"float mono", 3, 1, 44100, 32, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto bytes = Wav(c.format, c.channels, c.rate, c.bits, c.frames);
    AudioClipPtr clip = LoadAudioClipMemory(bytes.data(), bytes.size(), c.what);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->channels, c.channels);
    EXPECT_EQ(clip->frequency, c.rate);
    EXPECT_EQ(clip->frames(), c.frames);
    EXPECT_NEAR(clip->length(), static_cast<float>(c.frames) / c.rate, 1e-6);
  }
  auto eight = Wav(1, 1, 8000, 8, 2);
  EXPECT_EQ(LoadAudioClipMemory(eight.data(), eight.size(), "8")->samples[0], -128 * 256);   // unsigned 8-bit centred on 128
}

TEST_F(AudioTest, DamagedWavFilesAreRefusedWithALogLine) {
  std::vector<std::string> lines;
  SetLogSink([&](LogLevel, const std::string& l) { lines.push_back(l); });
  auto good = Wav(1, 1, 44100, 16, 100);
  auto notRiff = good;
  std::memcpy(notRiff.data(), "RIFX", 4);
  auto threeChannels = Wav(1, 3, 44100, 16, 10);
  auto badRate = Wav(1, 1, 5, 16, 10);
  auto compressed = Wav(2, 1, 44100, 16, 10);
  std::vector<uint8_t> noData(good.begin(), good.begin() + 36);
  auto hugeFmt = good;
  hugeFmt[16] = 0xFF;   // the format chunk claims more bytes than the file holds
  hugeFmt[17] = 0xFF;
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  } cases[] = {{"empty", {}}, {"not riff", notRiff}, {"three channels", threeChannels}, {"bad rate", badRate},
               {"compressed", compressed}, {"no data chunk", noData}, {"broken fmt", hugeFmt}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(LoadAudioClipMemory(c.bytes.data(), c.bytes.size(), c.what), nullptr);
  }
  EXPECT_EQ(lines.size(), std::size(cases));
  for (const auto& l : lines) EXPECT_EQ(l.rfind("audio:", 0), 0u) << l;

  auto truncated = good;   // a data chunk cut short keeps the samples that are there
  truncated.resize(good.size() - 50);
  AudioClipPtr clip = LoadAudioClipMemory(truncated.data(), truncated.size(), "truncated");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->frames(), 75);
  EXPECT_EQ(LoadAudioClipFile("/nonexistent/corvelle.wav"), nullptr);
  SetLogSink(nullptr);
}

TEST_F(AudioTest, SilentPlaybackRunsForTheClipsLengthOnUnscaledTime) {
  ASSERT_TRUE(Audio::silent());
  GameObject obj("speaker");
  auto* src = obj.AddComponent<AudioSource>();
  src->clip = Clip(0.5f);
  EXPECT_FALSE(src->isPlaying());
  src->Play();
  EXPECT_TRUE(src->isPlaying());
  Time::timeScale = 0;                 // the game's speed does not stretch a sound
  Time::realtimeSinceStartup += 0.3f;
  EXPECT_TRUE(src->isPlaying());
  EXPECT_NEAR(src->time(), 0.3f, 1e-3);
  src->Play();                         // restarts from the beginning
  Time::realtimeSinceStartup += 0.3f;
  EXPECT_TRUE(src->isPlaying());
  Time::realtimeSinceStartup += 0.25f;
  EXPECT_FALSE(src->isPlaying());
  EXPECT_FLOAT_EQ(src->time(), 0);
  Time::timeScale = 1;
}

TEST_F(AudioTest, SilentPlaybackHonoursPitchLoopStopAndEmptyClips) {
  GameObject obj("speaker");
  auto* src = obj.AddComponent<AudioSource>();
  src->clip = Clip(1.0f);
  src->pitch = 2;                      // twice as fast: half as long
  src->Play();
  Time::realtimeSinceStartup += 0.45f;
  EXPECT_TRUE(src->isPlaying());
  Time::realtimeSinceStartup += 0.1f;
  EXPECT_FALSE(src->isPlaying());

  src->pitch = 1;
  src->loop = true;
  src->Play();
  Time::realtimeSinceStartup += 5;
  EXPECT_TRUE(src->isPlaying());
  src->Stop();
  EXPECT_FALSE(src->isPlaying());

  src->loop = false;
  src->clip = std::make_shared<AudioClip>();   // an empty placeholder clip never plays
  src->Play();
  EXPECT_FALSE(src->isPlaying());
  src->clip = nullptr;
  src->Play();
  EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioTest, OneShotsOverlapWithoutTouchingPlay) {
  GameObject obj("speaker");
  auto* src = obj.AddComponent<AudioSource>();
  src->PlayOneShot(Clip(0.2f));
  src->PlayOneShot(Clip(0.4f), 0.5f);
  EXPECT_FALSE(src->isPlaying());
  EXPECT_EQ(Audio::activeOneShots(), 2);
  Time::realtimeSinceStartup += 0.3f;
  EXPECT_EQ(Audio::activeOneShots(), 1);
  Time::realtimeSinceStartup += 0.2f;
  EXPECT_EQ(Audio::activeOneShots(), 0);
}

// The mixer backend on SDL's dummy device: clips are converted and played on channels, a source's
// channel is its own, and a stopped or replaced sound no longer counts as playing.
TEST(AudioMixerTest, PlaysStopsAndRestartsOnADevice) {
  SetLogQuiet(true);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (!Audio::Init(false)) GTEST_SKIP() << "no dummy audio driver";
  EXPECT_FALSE(Audio::silent());
  auto clip = std::make_shared<AudioClip>();
  clip->frequency = 22050;
  clip->samples.assign(22050 * 2, 1000);   // two seconds: still sounding while the test runs
  GameObject obj("speaker");
  auto* a = obj.AddComponent<AudioSource>();
  auto* b = obj.AddComponent<AudioSource>();
  a->clip = clip;
  b->clip = clip;
  a->Play();
  b->pitch = 1.5f;
  b->Play();
  EXPECT_TRUE(a->isPlaying());
  EXPECT_TRUE(b->isPlaying());
  a->Stop();
  EXPECT_FALSE(a->isPlaying());
  EXPECT_TRUE(b->isPlaying());   // stopping one source leaves the other's channel alone
  a->PlayOneShot(clip, 0.3f);
  EXPECT_FALSE(a->isPlaying());
  EXPECT_EQ(Audio::activeOneShots(), 1);
  AudioListener::volume = 0.5f;
  Audio::Update();
  b->Play();
  EXPECT_TRUE(b->isPlaying());
  Audio::Shutdown();
  AudioListener::volume = 1;
  ::unsetenv("SDL_AUDIODRIVER");
  SetLogQuiet(false);
}

// A program that ends while scene objects still hold sources that have played exits cleanly: the
// sources go at the very end, after the audio module's own statics could be gone.
TEST(AudioMixerDeathTest, TheProgramEndsCleanlyAfterASound) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  EXPECT_EXIT(
      {
        SetLogQuiet(true);
        if (!Audio::Init(false)) std::exit(0);   // no device at all: nothing to show here
        auto clip = std::make_shared<AudioClip>();
        clip->frequency = 22050;
        clip->samples.assign(22050, 1000);
        for (int i = 0; i < 3; ++i) {
          auto* source = World::Get().Create("speaker")->AddComponent<AudioSource>();
          source->clip = clip;
          source->Play();
          source->PlayOneShot(clip);
        }
        std::exit(0);   // as a program returning from main with its scene still loaded
      },
      ::testing::ExitedWithCode(0), "");
  ::unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace engine
