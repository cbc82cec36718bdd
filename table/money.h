// Chip arithmetic: amounts are 32-bit like the store, but every sum is formed in 64 bits and held at the
// 32-bit limits instead of wrapping.
#pragma once
#include <cstdint>
#include <limits>

namespace money {

constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
constexpr int64_t kMin = std::numeric_limits<int32_t>::min();

// The value held at the 32-bit limits.
constexpr int32_t Saturate(int64_t v) { return static_cast<int32_t>(v > kMax ? kMax : (v < kMin ? kMin : v)); }

// a + b without wrapping.
constexpr int32_t Add(int32_t a, int64_t b) { return Saturate(static_cast<int64_t>(a) + b); }

// a × b without wrapping; chained, the held value keeps the sign of the true product.
constexpr int32_t Times(int32_t a, int32_t b) { return Saturate(static_cast<int64_t>(a) * b); }

// The magnitude of v; the lowest value gives the largest one instead of overflowing.
constexpr int64_t Magnitude(int64_t v) { return v < 0 ? -v : v; }

// A float amount rounded to the nearest whole chip, halves to even, held at the limits.
int32_t RoundHalfEven(float v);

// An amount scaled by a fade of 0 to 1, rounded half to even in 64 bits: the magnitude of the lowest
// 32-bit amount (2,147,483,648) stays positive.
int64_t Faded(float fade, int64_t amount);

}  // namespace money
