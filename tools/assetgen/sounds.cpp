// Synthesised sounds: clicks, chip clacks, card swishes, bells and little fanfares, built from
// oscillators, filtered noise and envelopes, written as 16-bit mono WAV at 44.1 kHz.
#include <cmath>

#include "tools/assetgen/gen.h"

namespace assetgen {
namespace {

// Builds short sounds as float samples and saves them as WAV files. The generators return separate
// layers, which Sound::Add mixes into a buffer of fixed length at a start time and gain. Save then
// scales and fades the whole mix, so gains matter only relative to each other within one sound.
// Noise comes from fixed seeds, and the jobs share no sound data, so they can run in any order.
constexpr int kRate = 44100;
constexpr float TAU = 6.2831853f;

struct Sound {
  std::vector<float> s;
  explicit Sound(float seconds) : s(static_cast<size_t>(seconds * kRate), 0.0f) {}
  // Mixes by addition and drops what runs past the end, so the buffer length set at construction
  // decides the final duration. The start time must not be negative, because it is converted to an
  // unsigned index.
  void Add(const std::vector<float>& o, float at, float gain = 1) {
    size_t start = static_cast<size_t>(at * kRate);
    for (size_t i = 0; i < o.size() && start + i < s.size(); ++i) s[start + i] += o[i] * gain;
  }
  void Normalize(float peak) {
    // The tiny starting value keeps an all-silent buffer from dividing by zero. A mix that reaches
    // 1.6 with a target of 0.8 is halved.
    float m = 1e-6f;
    for (float v : s) m = std::max(m, std::fabs(v));
    for (float& v : s) v *= peak / m;
    // Short fades at both ends so that nothing clicks.
    size_t f = std::min<size_t>(s.size() / 2, 64);
    for (size_t i = 0; i < f; ++i) {
      s[i] *= static_cast<float>(i) / f;
      s[s.size() - 1 - i] *= static_cast<float>(i) / f;
    }
  }
};

struct Rng {
  uint32_t state;
  float Next() {   // [-1, 1]
    // The state wraps at 32 bits by design. Bits 8 to 23 give 0 to 65535, which the next line maps
    // to -1 to 1.
    state = state * 1664525u + 1013904223u;
    return ((state >> 8) & 0xFFFF) / 32767.5f - 1;
  }
};

// Noise through a two-pole band-pass around `freq`, with an exponential decay.
std::vector<float> Click(float seconds, float freq, float q, float decay, uint32_t seed) {
  std::vector<float> out(static_cast<size_t>(seconds * kRate));
  Rng rng{seed};
  // The pole radius r stays below 1 for positive freq and q, so the filter's ringing dies away; a
  // higher q brings r nearer 1 and narrows the band. For 4200 Hz and q 6, w is about 0.598 and r
  // about 0.951.
  float w = TAU * freq / kRate, r = std::exp(-w / (2 * q));
  float a1 = 2 * r * std::cos(w), a2 = -r * r, y1 = 0, y2 = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    // The decay shapes the noise going in, not the output, so the filter still rings briefly
    // afterwards. A decay of 0 gives steady noise, which Swish shapes itself.
    float x = rng.Next() * std::exp(-t * decay);
    float y = x + a1 * y1 + a2 * y2;
    y2 = y1;
    y1 = y;
    out[i] = y * (1 - r);
  }
  return out;
}

// A tone with a few partials (ratio, gain) and an exponential decay.
std::vector<float> Tone(float seconds, float freq, std::vector<std::pair<float, float>> partials, float decay, float attack = 0.004f) {
  std::vector<float> out(static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < out.size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    // A linear rise over the attack time, then a fall to about 37% every 1/decay seconds: decay 5
    // means 0.2 s.
    float env = std::min(1.0f, t / attack) * std::exp(-t * decay);
    float v = 0;
    for (auto [ratio, gain] : partials) v += std::sin(TAU * freq * ratio * t) * gain;
    out[i] = v * env;
  }
  return out;
}

// A glide from f0 to f1.
std::vector<float> Sweep(float seconds, float f0, float f1, float decay) {
  std::vector<float> out(static_cast<size_t>(seconds * kRate));
  float phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    float t = static_cast<float>(i) / kRate, u = t / seconds;
    // Phase is summed step by step because the frequency changes. Using sin(TAU * f * t) with the
    // gliding f would overshoot: a glide from 520 to 1300 Hz would end at 2080 Hz.
    phase += TAU * (f0 + (f1 - f0) * u) / kRate;
    out[i] = std::sin(phase) * std::min(1.0f, t / 0.003f) * std::exp(-t * decay);
  }
  return out;
}

// Filtered noise that swells and fades: a card sliding over cloth.
std::vector<float> Swish(float seconds, float freq, uint32_t seed) {
  std::vector<float> out = Click(seconds, freq, 0.8f, 0, seed);
  for (size_t i = 0; i < out.size(); ++i) {
    float u = static_cast<float>(i) / out.size();
    // The power of 0.6 moves the top of the sine to about u = 0.31, so the swell is quick and the
    // fade slow.
    out[i] *= std::sin(3.14159f * std::pow(u, 0.6f)) * (1 - u * 0.5f);
  }
  return out;
}

std::vector<float> ChipClack(uint32_t seed, float pitch = 1) {
  Sound s(0.09f);
  s.Add(Click(0.05f, 4200 * pitch, 6, 140, seed), 0);
  s.Add(Click(0.05f, 2600 * pitch, 5, 170, seed + 1), 0.0f, 0.7f);
  s.Add(Tone(0.06f, 1900 * pitch, {{1, 1}, {2.4f, 0.4f}}, 90), 0, 0.25f);
  return s.s;
}

std::vector<float> Bell(float seconds, float freq, float decay) {
  // The upper partials are slightly off whole multiples, which gives a metallic ring instead of a
  // plain musical tone.
  return Tone(seconds, freq, {{1, 1}, {2.01f, 0.5f}, {3.02f, 0.25f}, {4.17f, 0.12f}}, decay, 0.002f);
}

// Changes s in place, so a caller can write the finished samples again under a second name with
// SaveWav.
void Save(const std::string& path, Sound& s, float peak = 0.8f) {
  s.Normalize(peak);
  SaveWav(path, s.s, kRate);
}

void Riffle(Sound& s, float from, float to, int clicks, uint32_t seed) {
  Rng rng{seed};
  for (int i = 0; i < clicks; ++i) {
    // With 46 clicks over 0.68 s the step is about 15 ms, so a jitter of up to 4 ms cannot swap
    // neighbours.
    float t = from + (to - from) * i / clicks + rng.Next() * 0.004f;
    s.Add(Click(0.02f, 2500 + 1500 * (rng.Next() + 1), 3, 260, seed + i), std::max(0.0f, t), 0.5f + 0.3f * rng.Next());
  }
  s.Add(Swish(to - from + 0.05f, 1800, seed + 999), from, 0.3f);
}

}  // namespace

void AddSoundJobs() {
  AddJob("sounds ui", [] {
    Sound button(0.08f);
    button.Add(Click(0.01f, 5000, 2, 600, 1), 0, 0.6f);
    button.Add(Tone(0.07f, 1250, {{1, 1}, {2, 0.3f}}, 70), 0);
    Save("Sounds/buttonSound", button, 0.6f);
    Sound tick(0.03f);
    tick.Add(Click(0.02f, 6000, 4, 400, 2), 0);
    tick.Add(Tone(0.02f, 2600, {{1, 1}}, 220), 0, 0.5f);
    Save("Sounds/tickSound", tick, 0.5f);
    Sound pop(0.09f);
    pop.Add(Sweep(0.09f, 520, 1300, 40), 0);
    Save("Sounds/soundPop", pop, 0.7f);
    Sound ding(1.2f);
    ding.Add(Bell(1.2f, 1320, 4), 0);
    Save("Sounds/soundDing", ding, 0.7f);
    // Must follow Save, which has already scaled and faded these samples.
    SaveWav("Sounds/dingSound", ding.s, kRate);
    Sound bing(1.0f);
    bing.Add(Bell(0.6f, 988, 6), 0);
    bing.Add(Bell(0.8f, 1319, 5), 0.14f);
    Save("bing", bing, 0.7f);
    Sound knock(0.18f);
    knock.Add(Tone(0.16f, 110, {{1, 1}, {2.3f, 0.4f}}, 30, 0.001f), 0);
    knock.Add(Click(0.03f, 900, 1.5f, 150, 3), 0, 0.8f);
    Save("Sounds/soundKnock", knock, 0.8f);
  });
  AddJob("sounds chips", [] {
    for (int i = 0; i < 3; ++i) {
      Sound chip(0.16f);
      chip.Add(ChipClack(10 + i * 7, 1.0f + 0.08f * i), 0);
      chip.Add(ChipClack(40 + i, 1.12f + 0.05f * i), 0.035f + 0.01f * i, 0.55f);
      Save("Sounds/soundChip" + std::to_string(i + 1), chip);
    }
    for (int i = 0; i < 2; ++i) {
      Sound fall(0.25f);
      fall.Add(ChipClack(70 + i, 0.9f + 0.1f * i), 0);
      fall.Add(ChipClack(80 + i, 1.0f), 0.07f, 0.4f);
      fall.Add(ChipClack(90 + i, 1.1f), 0.12f, 0.2f);
      Save(i == 0 ? "Sounds/chipFallSound" : "Sounds/chipFallSound2", fall);
    }
    Sound scoop(0.6f);
    scoop.Add(Swish(0.45f, 1400, 5), 0, 0.6f);
    for (int i = 0; i < 7; ++i) scoop.Add(ChipClack(100 + i, 0.9f + 0.04f * i), 0.08f + i * 0.06f, 0.6f);
    Save("Sounds/soundScoop", scoop);
    Sound chipWin(0.9f);
    // The gain falls from 0.8 to 0.41 over the 14 clacks; with this slope it would turn negative
    // at i = 27.
    for (int i = 0; i < 14; ++i) chipWin.Add(ChipClack(200 + i, 0.95f + 0.03f * (i % 5)), 0.02f + i * 0.055f, 0.8f - i * 0.03f);
    Save("Sounds/soundChipWin", chipWin);
    for (int i = 0; i < 2; ++i) {
      Sound ca(1.1f);
      for (int k = 0; k < 6; ++k) ca.Add(ChipClack(300 + k + i * 10, 1.2f), k * 0.03f, 0.4f);
      ca.Add(Bell(0.9f, i == 0 ? 2093 : 1976, 5), 0.16f);
      // Starts at 0.2 s and lasts 0.9 s, which just fills the 1.1 s buffer; a later start would
      // cut the ring.
      ca.Add(Bell(0.9f, i == 0 ? 2637 : 2489, 5), 0.2f, 0.7f);
      Save("Sounds/soundChaching" + std::to_string(i + 1), ca);
      if (i == 0) SaveWav("Sounds/chachingSound", ca.s, kRate);
    }
  });
  AddJob("sounds cards", [] {
    for (int i = 0; i < 3; ++i) {
      Sound deal(0.22f);
      deal.Add(Swish(0.16f, 2200 + 400 * i, 20 + i), 0);
      deal.Add(Click(0.03f, 1500, 1.5f, 200, 30 + i), 0.15f, 0.6f);
      Save("Sounds/soundDeal" + std::to_string(i + 1), deal);
    }
    Sound flip(0.1f);
    flip.Add(Swish(0.08f, 3000, 40), 0);
    flip.Add(Click(0.02f, 2000, 2, 300, 41), 0.07f, 0.5f);
    Save("Sounds/soundFlip", flip);
    Sound shortShuffle(0.8f);
    Riffle(shortShuffle, 0.02f, 0.7f, 46, 50);
    Save("Sounds/soundShortShuffle", shortShuffle);
    Sound shuffle(1.6f);
    Riffle(shuffle, 0.02f, 0.7f, 46, 60);
    Riffle(shuffle, 0.85f, 1.5f, 46, 61);
    Save("Sounds/shuffle", shuffle);
  });
  AddJob("sounds fanfares", [] {
    const float C5 = 523.25f, E5 = 659.25f, G5 = 783.99f, C6 = 1046.5f;
    std::vector<std::pair<float, float>> warm = {{1, 1}, {2, 0.35f}, {3, 0.15f}};
    Sound win(1.2f);
    float notes[] = {C5, E5, G5, C6};
    for (int i = 0; i < 4; ++i) win.Add(Tone(0.7f, notes[i], warm, 5), i * 0.09f, 0.8f);
    Save("Sounds/soundWin", win, 0.7f);
    Sound natural(1.4f);
    for (int i = 0; i < 6; ++i) natural.Add(Bell(0.8f, notes[i % 4] * (i >= 4 ? 2 : 1), 5), i * 0.07f, 0.6f);
    // The buffer ends 0.98 s into this 1.2 s tone, when it has decayed to about 5%, and the
    // closing fade smooths the cut.
    natural.Add(Tone(1.2f, C6, warm, 3), 0.42f, 0.5f);
    Save("Sounds/soundTallowin", natural, 0.7f);
    Sound allIn(1.8f);
    for (float f : {C5, E5, G5}) allIn.Add(Tone(1.6f, f, warm, 2.5f, 0.01f), 0, 0.6f);
    // The second chord, about 698, 831 and 1047 Hz, enters while the first still sounds.
    for (float f : {C5 * 1.335f, E5 * 1.26f, G5 * 1.335f, C6}) allIn.Add(Tone(1.3f, f, warm, 3, 0.01f), 0.3f, 0.5f);
    for (int k = 0; k < 10; ++k) allIn.Add(ChipClack(400 + k, 1.0f), 0.35f + k * 0.06f, 0.35f);
    Save("Sounds/soundAllInWin", allIn, 0.75f);
    Sound bankrupt(1.0f);
    float down[] = {G5 / 2, 370, 349.2f, 311.1f};
    for (int i = 0; i < 4; ++i) bankrupt.Add(Tone(0.5f, down[i], warm, 6), i * 0.16f, 0.8f);
    Save("Sounds/soundBankrupt", bankrupt, 0.6f);
  });
}

}  // namespace assetgen
