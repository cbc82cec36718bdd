// Value types and small maths shared by every module: vectors, colours, rectangles, the GUI matrix,
// rotations, rounding and the two random generators.
#pragma once
#include <cstdint>
#include <cmath>
#include <random>
#include <string>

namespace engine {

struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  Vector2 operator*(float s) const { return {x * s, y * s}; }
  Vector2 operator/(float s) const { return {x / s, y / s}; }
  bool operator==(const Vector2&) const = default;
  float magnitude() const { return std::sqrt(x * x + y * y); }
};

struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vector3 operator-() const { return {-x, -y, -z}; }
  Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  bool operator==(const Vector3&) const = default;
  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  Vector3 normalized() const { float m = magnitude(); return m > 1e-5f ? *this / m : Vector3{}; }
  static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static Vector3 Cross(Vector3 a, Vector3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
  static Vector3 Lerp(Vector3 a, Vector3 b, float t);   // t clamped to [0, 1]
  static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
  static constexpr Vector3 zero() { return {0, 0, 0}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }
};

// A colour whose components may leave [0, 1] (fades overshoot); drawing clamps.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  bool operator==(const Color&) const = default;
  Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
  static Color Lerp(Color a, Color b, float t);          // t clamped to [0, 1]
  Color Clamped() const;                                 // every component in [0, 1]
  uint32_t ToRGBA8() const;                              // clamped, packed 0xRRGGBBAA
  static Color FromRGBA8(uint32_t rgba);                 // from 0xRRGGBBAA
};

// A rectangle (x, y, width, height); GUI rectangles are y-down from the top-left corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
  float xMin() const { return width >= 0 ? x : x + width; }
  float xMax() const { return width >= 0 ? x + width : x; }
  float yMin() const { return height >= 0 ? y : y + height; }
  float yMax() const { return height >= 0 ? y + height : y; }
  Vector2 center() const { return {x + width / 2, y + height / 2}; }
  bool Contains(Vector2 p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }
  bool operator==(const Rect&) const = default;
};

// A rotation; the game reads and writes it as Euler angles in degrees (z-x-y order).
struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;
  static Quaternion identity() { return {}; }
  static Quaternion Euler(float xDeg, float yDeg, float zDeg);
  static Quaternion Euler(Vector3 deg) { return Euler(deg.x, deg.y, deg.z); }
  Vector3 eulerAngles() const;                           // degrees, each in [0, 360)
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);  // t clamped to [0, 1]
  Quaternion operator*(Quaternion o) const;
  Vector3 operator*(Vector3 v) const;                    // rotates v
  bool operator==(const Quaternion&) const = default;
};

// A 4x4 matrix; the GUI uses it as a 2D affine transform (scale and rotation about a pivot).
struct Matrix4x4 {
  float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
  static Matrix4x4 identity() { return {}; }
  static Matrix4x4 Translate(Vector2 t);
  static Matrix4x4 Scale(Vector2 s);
  static Matrix4x4 RotateZ(float degrees);               // positive = clockwise on a y-down screen
  Matrix4x4 operator*(const Matrix4x4& o) const;
  Vector2 MultiplyPoint(Vector2 p) const;
  bool Invertible() const;                               // false for a degenerate (scale 0) matrix
  Matrix4x4 Inverse() const;                             // identity when not invertible
  bool IsIdentity() const;
  bool operator==(const Matrix4x4& o) const;
};

namespace Mathf {
constexpr float PI = 3.14159265358979f;
inline float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
int RoundToInt(float v);                                 // nearest whole number, halves to the even neighbour
int RoundToInt(double v);                                // the same in double precision
inline float Abs(float v) { return std::fabs(v); }
inline float Sin(float v) { return std::sin(v); }
inline float Cos(float v) { return std::cos(v); }
float MoveTowards(float current, float target, float maxDelta);
float PingPong(float t, float length);                   // triangle wave between 0 and length
}  // namespace Mathf

// A seedable generator: int ranges half-open [min, max), float ranges closed [min, max].
class RandomGenerator {
 public:
  explicit RandomGenerator(uint64_t seed = 1) : engine_(seed) {}
  void Seed(uint64_t seed) { engine_.seed(seed); }
  int Range(int minInclusive, int maxExclusive);         // min when the range is empty
  float Range(float minInclusive, float maxInclusive);
  float value();                                         // [0, 1]
 private:
  std::mt19937_64 engine_;
};

// The two generators of the game: one for what changes the game (the shuffle), one for what only looks
// or sounds different. Both are seeded from the command line or by tests.
namespace Random {
RandomGenerator& Game();                                 // shuffle, first-rounds choice
RandomGenerator& Cosmetic();                             // sounds, sparkles, jitter
void SeedAll(uint64_t seed);                             // seeds both (the cosmetic one with a derived seed)
inline int Range(int a, int b) { return Cosmetic().Range(a, b); }
inline float Range(float a, float b) { return Cosmetic().Range(a, b); }
}  // namespace Random

}  // namespace engine
