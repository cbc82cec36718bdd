// Sounds: clips loaded from WAV files, sources that play them on scene objects, and the global listener
// volume. SDL2_mixer plays them; without an audio device (or headless) a silent backend keeps the timing.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace engine {

// A loaded sound: 16-bit samples, interleaved by channel.
class AudioClip {
 public:
  std::string name;                               // resource path or file name
  int frequency = 44100;                          // samples per second
  int channels = 1;                               // 1 mono, 2 stereo
  std::vector<int16_t> samples;                   // frames x channels values
  int frames() const { return channels > 0 ? static_cast<int>(samples.size()) / channels : 0; }
  float length() const;                           // seconds
  bool empty() const { return samples.empty(); }
  void* backendHandle = nullptr;                  // the mixer's chunk, made on first play
  ~AudioClip();
};
using AudioClipPtr = std::shared_ptr<AudioClip>;

AudioClipPtr LoadAudioClipFile(const std::string& path);      // a RIFF WAV (PCM 8/16-bit); null and a log line on failure
AudioClipPtr LoadAudioClipMemory(const void* data, size_t size, const std::string& name);  // the same from bytes

// Plays one clip at a time on its object (Play restarts it) plus any number of one-shots.
class AudioSource : public Component {
 public:
  AudioClipPtr clip;                              // the clip of Play
  float volume = 1;                               // 0..1 (clamped when played)
  float pitch = 1;                                // playback speed; the silent backend scales the length by it
  bool loop = false;                              // Play repeats until Stop
  bool mute = false;
  void Play();                                    // starts the clip from the beginning (restarts it if playing)
  void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1);  // overlapping, not stopped by Play
  void Stop();                                    // stops Play's clip (one-shots run out)
  bool isPlaying() const;                         // Play's clip is still sounding (a looping clip until Stop)
  float time() const;                             // seconds into Play's clip; 0 when stopped
  AudioSource();
  ~AudioSource() override;
 private:
  uint64_t serial_;                               // identity on the mixer's channels (an address is reused once freed)
  int channel_ = -1;                              // the mixer channel of Play's clip
  double startedAt_ = -1;                         // clock seconds when Play started (silent timing)
  AudioClipPtr playing_;                          // the clip Play started
};

// The ear of the scene: one global volume applied to every sound.
struct AudioListener {
  static inline float volume = 1;                 // 0 silent .. 1 full; read and written by the game
};

namespace Audio {
bool Init(bool headless);                         // opens the device (false: silent backend; also when headless)
void Shutdown();                                  // closes the device and stops every sound
bool silent();                                    // true when no device is in use
void Update();                                    // applies AudioListener::volume to sounds already playing
double Now();                                     // the clock isPlaying uses: game time since launch, unscaled
int activeOneShots();                             // one-shots still sounding (tests, the debug overlay)
}  // namespace Audio

}  // namespace engine
