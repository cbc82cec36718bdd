// Playing clips: SDL2_mixer channels when a device is open, otherwise a silent backend that only keeps
// time, so that isPlaying runs out after the clip's length either way.
#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include "engine/core/log.h"
#include "engine/loop/loop.h"
#include "engine/time/time.h"

namespace engine {
namespace {

// Plays sounds on mixer channels and keeps a clock beside them. Play records the clip and start
// time first; then, if a device is open and the source is not muted, it gets a chunk converted for
// its pitch and claims a channel. The owner table ties channels to source serials, so a source
// cannot stop or report a channel that has since passed to another sound. Without a channel,
// isPlaying and time rely on the clock alone. Init comes before any audible play and adds the
// frame hook that passes listener volume on.
constexpr int kChannels = 32;

struct MixerState {
  bool open = false;
  bool hookAdded = false;
  int deviceRate = 44100;
  Uint16 deviceFormat = AUDIO_S16SYS;
  int deviceChannels = 2;
  // Last listener volume sent to the mixer. -1 lies outside the clamped range, so the next apply
  // is sure to send.
  float appliedVolume = -1;
  uint64_t owner[kChannels] = {};        // which source's Play holds a channel (0: a one-shot or free)
  std::vector<double> silentOneShotEnds; // end times of one-shots in silence
};
// Never destroyed: scene objects kept until the program's end still stop their sounds in their destructors.
MixerState& State() {
  static MixerState* s = new MixerState;
  return *s;
}

// Serials start at 1, which leaves 0 free to mean that no source holds a channel.
uint64_t NextSerial() {
  static uint64_t serial = 0;
  return ++serial;
}

// The clip converted to the device's format, once per pitch.
struct ClipChunks {
  struct Converted {
    std::vector<Uint8> buffer;
    Mix_Chunk* chunk = nullptr;
  };
  std::map<int, Converted> byPitch;      // pitch x 1000
};

float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// Returns the cached chunk for this pitch or converts the samples and caches the result. Null
// means no open device, an empty clip or a failed conversion, and callers then stay silent.
Mix_Chunk* ChunkFor(AudioClip& clip, float pitch) {
  MixerState& st = State();
  if (!st.open || clip.empty()) return nullptr;
  if (!clip.backendHandle) clip.backendHandle = new ClipChunks();
  auto* chunks = static_cast<ClipChunks*>(clip.backendHandle);
  // Written as a negated test so that a NaN pitch also ends up at 0.05.
  if (!(pitch > 0.05f)) pitch = 0.05f;
  if (pitch > 20.0f) pitch = 20.0f;
  // Pitch 1.5 becomes key 1500; pitches that round to the same thousandth share one conversion.
  int key = static_cast<int>(std::lround(pitch * 1000.0f));
  auto it = chunks->byPitch.find(key);
  if (it != chunks->byPitch.end()) return it->second.chunk;

  // Playing at a pitch is playing the samples as if they were recorded at rate x pitch.
  int srcRate = std::max(1000, static_cast<int>(std::lround(clip.frequency * (key / 1000.0))));
  SDL_AudioCVT cvt;
  // A 44100 Hz clip at pitch 1.5 is declared as 66150 Hz, so a 44100 Hz device gets two thirds as
  // many frames and the sound is shorter and higher.
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip.channels), srcRate, st.deviceFormat,
                        static_cast<Uint8>(st.deviceChannels), st.deviceRate) < 0) {
    LogOnce(LogLevel::Warning, std::string("audio: cannot convert \"") + clip.name + "\": " + SDL_GetError());
    return nullptr;
  }
  ClipChunks::Converted conv;
  size_t inBytes = clip.samples.size() * sizeof(int16_t);
  // SDL converts in place, so the buffer needs room for the largest intermediate size, len times
  // len_mult.
  conv.buffer.resize(inBytes * static_cast<size_t>(cvt.len_mult > 0 ? cvt.len_mult : 1) + 16);
  std::memcpy(conv.buffer.data(), clip.samples.data(), inBytes);
  cvt.buf = conv.buffer.data();
  cvt.len = static_cast<int>(inBytes);
  if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
    LogOnce(LogLevel::Warning, std::string("audio: cannot convert \"") + clip.name + "\": " + SDL_GetError());
    return nullptr;
  }
  // len_cvt is filled in by the conversion; when none was needed the input length stands.
  int outLen = cvt.needed ? cvt.len_cvt : cvt.len;
  conv.buffer.resize(static_cast<size_t>(outLen));
  conv.chunk = Mix_QuickLoad_RAW(conv.buffer.data(), static_cast<Uint32>(conv.buffer.size()));
  if (!conv.chunk) return nullptr;
  auto& slot = chunks->byPitch[key];
  slot = std::move(conv);
  slot.chunk->abuf = slot.buffer.data();   // the vector moved its storage with it; point at it again
  return slot.chunk;
}

int VolumeOf(float v) { return static_cast<int>(std::lround(Clamp01(v) * MIX_MAX_VOLUME)); }

void ApplyListenerVolume() {
  MixerState& st = State();
  if (!st.open) return;
  float v = Clamp01(AudioListener::volume);
  if (v != st.appliedVolume) {
    Mix_MasterVolume(VolumeOf(v));
    st.appliedVolume = v;
  }
}

// A 3 second clip at pitch 1.5 lasts 2 seconds. The floor on pitch rules out division by zero.
double ClipSeconds(const AudioClip& clip, float pitch) {
  if (!(pitch > 0.05f)) pitch = 0.05f;
  return static_cast<double>(clip.length()) / pitch;
}

}  // namespace

// ---- clips ----

AudioClip::~AudioClip() {
  auto* chunks = static_cast<ClipChunks*>(backendHandle);
  if (!chunks) return;
  MixerState& st = State();
  for (auto& [key, conv] : chunks->byPitch) {
    // Channels still reading this buffer are halted before the buffer is deleted below.
    if (st.open) {
      for (int ch = 0; ch < kChannels; ++ch)
        if (Mix_GetChunk(ch) == conv.chunk && Mix_Playing(ch)) Mix_HaltChannel(ch);
    }
    if (conv.chunk) Mix_FreeChunk(conv.chunk);   // QuickLoad_RAW chunks do not own their buffer
  }
  delete chunks;
}

// ---- the backend ----

namespace Audio {

// True only with an open device. After false, sources still keep time, and a later call may try
// again.
bool Init(bool headless) {
  MixerState& st = State();
  if (st.open) return true;
  // The hook outlives Shutdown, so the flag keeps a second Init from adding another.
  if (!st.hookAdded) {
    FrameLoop::AddFrameHook([] { Update(); });
    st.hookAdded = true;
  }
  if (headless) {
    LogInfo("audio: headless, sounds are silent");
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    LogWarning(std::string("audio: no audio device (") + SDL_GetError() + "), sounds are silent");
    return false;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    LogWarning(std::string("audio: cannot open the audio device (") + Mix_GetError() + "), sounds are silent");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  int freq = 0, channels = 0;
  Uint16 format = 0;
  // The device may differ from what was requested; ChunkFor converts to the values reported here.
  Mix_QuerySpec(&freq, &format, &channels);
  st.deviceRate = freq;
  st.deviceFormat = format;
  st.deviceChannels = channels;
  Mix_AllocateChannels(kChannels);
  st.open = true;
  st.appliedVolume = -1;
  ApplyListenerVolume();
  return true;
}

void Shutdown() {
  MixerState& st = State();
  st.silentOneShotEnds.clear();
  if (!st.open) return;
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  st.open = false;
  // Sources may still remember channel numbers; cleared owners keep those from matching after a
  // reopen.
  for (auto& o : st.owner) o = 0;
}

bool silent() { return !State().open; }

void Update() { ApplyListenerVolume(); }

double Now() { return Time::realtimeSinceStartup; }

// Drops silent one-shots that have ended, then counts the rest, or with a device the playing
// channels no source owns.
int activeOneShots() {
  MixerState& st = State();
  double now = Now();
  auto& ends = st.silentOneShotEnds;
  ends.erase(std::remove_if(ends.begin(), ends.end(), [now](double e) { return e <= now; }), ends.end());
  if (!st.open) return static_cast<int>(ends.size());
  int n = 0;
  for (int ch = 0; ch < kChannels; ++ch)
    if (st.owner[ch] == 0 && Mix_Playing(ch)) ++n;
  return n;
}

}  // namespace Audio

// ---- sources ----

void AudioSource::Play() {
  Stop();
  if (!clip || clip->empty()) return;
  MixerState& st = State();
  playing_ = clip;
  // Set before the device and mute checks, so a muted or dropped sound still counts as playing for
  // its length.
  startedAt_ = Audio::Now();
  if (!st.open || mute) return;
  ApplyListenerVolume();
  Mix_Chunk* chunk = ChunkFor(*clip, pitch);
  if (!chunk) return;
  int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (ch < 0 || ch >= kChannels) return;   // every channel busy: the sound is dropped, the timing kept
  Mix_Volume(ch, VolumeOf(volume));
  st.owner[ch] = serial_;
  channel_ = ch;
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
  if (!oneShot || oneShot->empty()) return;
  MixerState& st = State();
  if (!st.open) {
    st.silentOneShotEnds.push_back(Audio::Now() + ClipSeconds(*oneShot, pitch));
    return;
  }
  if (mute) return;
  ApplyListenerVolume();
  Mix_Chunk* chunk = ChunkFor(*oneShot, pitch);
  if (!chunk) return;
  int ch = Mix_PlayChannel(-1, chunk, 0);
  if (ch < 0 || ch >= kChannels) return;
  Mix_Volume(ch, VolumeOf(volume * volumeScale));
  // Clears the serial of any source that held this channel earlier, so its Stop and isPlaying
  // leave the one-shot alone.
  st.owner[ch] = 0;
}

void AudioSource::Stop() {
  MixerState& st = State();
  // The remembered channel may have been reused since, so it is halted only while this source
  // still owns it.
  if (st.open && channel_ >= 0 && st.owner[channel_] == serial_) {
    Mix_HaltChannel(channel_);
    st.owner[channel_] = 0;
  }
  channel_ = -1;
  startedAt_ = -1;
  playing_.reset();
}

// With a channel the mixer decides; without one the clock does, and a looping source then plays
// until Stop.
bool AudioSource::isPlaying() const {
  if (!playing_ || startedAt_ < 0) return false;
  MixerState& st = State();
  if (st.open && channel_ >= 0) {
    return st.owner[channel_] == serial_ && Mix_Playing(channel_);
  }
  if (loop) return true;
  double elapsed = Audio::Now() - startedAt_;
  return elapsed < ClipSeconds(*playing_, pitch);
}

// Position within the clip, in seconds at normal pitch. For a 3 second clip at pitch 1.5, 1 second
// after the start gives 1.5; looping, 2.5 seconds gives 3.75, wrapped to 0.75.
float AudioSource::time() const {
  if (!isPlaying()) return 0;
  double elapsed = std::max(0.0, Audio::Now() - startedAt_) * (pitch > 0.05f ? pitch : 0.05f);
  double len = playing_->length();
  if (loop && len > 0) elapsed = std::fmod(elapsed, len);
  return static_cast<float>(std::min(elapsed, len));
}

AudioSource::AudioSource() : serial_(NextSerial()) {}

AudioSource::~AudioSource() { Stop(); }

}  // namespace engine
