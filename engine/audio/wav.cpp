// Reading RIFF WAV files into clips: PCM 8, 16, 24 and 32-bit and 32-bit float, any rate, 1 or 2 channels.
// Every chunk length is checked against the bytes that are really there.
#include <cstdio>
#include <cstring>
#include <fstream>

#include "engine/audio/audio.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Turns WAV bytes into an AudioClip in two passes: a walk over the chunks that only notes the
// format fields and where the sample data lies, then a conversion of every sample to 16 bits.
// Because decoding waits until the walk ends, the format and data chunks may come in either order.
// The file loader reads everything into memory and hands it to the memory loader; both report
// failure through one helper that logs and returns null.
constexpr size_t kMaxWavBytes = 64u << 20;   // larger files are refused: no sound of the game comes near

// The top byte is widened first, since shifting a promoted int left by 24 could reach its sign
// bit.
uint32_t ReadU32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t ReadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

AudioClipPtr Fail(const std::string& name, const std::string& why) {
  LogWarning("audio: cannot read \"" + name + "\": " + why);
  return nullptr;
}

}  // namespace

float AudioClip::length() const {
  return frequency > 0 ? static_cast<float>(frames()) / static_cast<float>(frequency) : 0.0f;
}

AudioClipPtr LoadAudioClipMemory(const void* data, size_t size, const std::string& name) {
  const auto* bytes = static_cast<const uint8_t*>(data);
  if (!bytes || size < 12) return Fail(name, "too short for a WAV file");
  if (size > kMaxWavBytes) return Fail(name, "larger than 64 MiB");
  if (std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0)
    return Fail(name, "not a RIFF WAVE file");

  int format = 0, channels = 0, rate = 0, bits = 0;
  const uint8_t* pcm = nullptr;
  size_t pcmSize = 0;
  size_t pos = 12;
  while (pos + 8 <= size) {
    uint32_t len = ReadU32(bytes + pos + 4);
    const uint8_t* body = bytes + pos + 8;
    // Cannot wrap below zero, because the loop condition guarantees the 8 header bytes.
    size_t avail = size - pos - 8;
    if (std::memcmp(bytes + pos, "fmt ", 4) == 0) {
      if (len < 16 || len > avail) return Fail(name, "broken format chunk");
      format = ReadU16(body);
      channels = ReadU16(body + 2);
      rate = static_cast<int>(ReadU32(body + 4));
      bits = ReadU16(body + 14);
      if (format == 0xFFFE && len >= 26) format = ReadU16(body + 24);  // extensible: the sub-format's tag
    } else if (std::memcmp(bytes + pos, "data", 4) == 0) {
      pcm = body;
      pcmSize = len > avail ? avail : len;   // a truncated data chunk keeps what is there
    }
    if (len > avail) break;
    // Chunks are padded to even length: a 5-byte body advances 8 + 5 + 1 = 14 bytes.
    pos += 8 + static_cast<size_t>(len) + (len & 1);
  }
  if (format == 0) return Fail(name, "no format chunk");
  // An empty data chunk still sets the pointer, so it yields a clip without samples, not a
  // failure.
  if (!pcm) return Fail(name, "no data chunk");
  if (channels < 1 || channels > 2) return Fail(name, "only mono and stereo are played");
  if (rate < 1000 || rate > 192000) return Fail(name, "sample rate " + std::to_string(rate) + " out of range");
  bool isFloat = format == 3;
  if (!(format == 1 || (isFloat && bits == 32))) return Fail(name, "not PCM or 32-bit float");
  if (!isFloat && bits != 8 && bits != 16 && bits != 24 && bits != 32) return Fail(name, "unsupported sample size");

  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->frequency = rate;
  clip->channels = channels;
  // The format checks above leave 1 to 4 bytes here, so the division below never sees zero.
  size_t step = static_cast<size_t>(bits / 8);
  size_t count = pcmSize / step;
  // Drops an incomplete last frame: 10 bytes of 16-bit stereo hold 5 values, of which 4 are kept.
  count -= count % static_cast<size_t>(channels);
  clip->samples.resize(count);
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* s = pcm + i * step;
    int16_t v = 0;
    if (isFloat) {
      float f;
      std::memcpy(&f, s, 4);
      if (!(f >= -1.0f)) f = -1.0f;   // also NaN
      if (f > 1.0f) f = 1.0f;
      v = static_cast<int16_t>(f * 32767.0f);
    } else if (bits == 8) {
      // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
      // 32512.
      v = static_cast<int16_t>((int(s[0]) - 128) << 8);
    } else {
      v = static_cast<int16_t>(ReadU16(s + step - 2));   // the two most significant bytes
    }
    clip->samples[i] = v;
  }
  return clip;
}

AudioClipPtr LoadAudioClipFile(const std::string& path) {
  // Opening at the end lets tellg give the size, so an oversized file is refused before its buffer
  // is allocated.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return Fail(path, "file not found");
  std::streamoff size = in.tellg();
  if (size < 0) return Fail(path, "unreadable");
  if (static_cast<size_t>(size) > kMaxWavBytes) return Fail(path, "larger than 64 MiB");
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return Fail(path, "unreadable");
  // The samples are copied into the clip, so the byte buffer can die on return.
  return LoadAudioClipMemory(bytes.data(), bytes.size(), path);
}

}  // namespace engine
