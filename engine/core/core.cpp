// Implementations of the value types, rounding and random generators.
#include "engine/core/core.h"

#include <algorithm>

namespace engine {

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
  t = Mathf::Clamp01(t);
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

Color Color::Lerp(Color a, Color b, float t) {
  t = Mathf::Clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color Color::Clamped() const {
  return {Mathf::Clamp01(r), Mathf::Clamp01(g), Mathf::Clamp01(b), Mathf::Clamp01(a)};
}

uint32_t Color::ToRGBA8() const {
  Color c = Clamped();
  auto byte = [](float v) { return static_cast<uint32_t>(v * 255.0f + 0.5f); };
  return (byte(c.r) << 24) | (byte(c.g) << 16) | (byte(c.b) << 8) | byte(c.a);
}

Color Color::FromRGBA8(uint32_t v) {
  return {((v >> 24) & 255) / 255.0f, ((v >> 16) & 255) / 255.0f, ((v >> 8) & 255) / 255.0f, (v & 255) / 255.0f};
}

// ---- Quaternion: Euler angles applied z, then x, then y (the order the game's engine used) ----

namespace {
[[gnu::always_inline]] inline Quaternion Mul(const Quaternion& a, const Quaternion& o) {
  return {a.w * o.x + a.x * o.w + a.y * o.z - a.z * o.y, a.w * o.y - a.x * o.z + a.y * o.w + a.z * o.x,
          a.w * o.z + a.x * o.y - a.y * o.x + a.z * o.w, a.w * o.w - a.x * o.x - a.y * o.y - a.z * o.z};
}

// The table's pieces mostly turn about z alone, so many angles here are zero. For a zero argument
// the library functions return exactly these values (cos 1, sin/asin/atan2 the zero itself, keeping its
// sign), so the shortcuts only skip the calls; every result stays bit for bit the same.
void CosSin(float a, float& c, float& s) {
  if (a == 0) { c = 1; s = a; return; }
  c = std::cos(a);
  s = std::sin(a);
}
float Asin(float v) { return v == 0 ? v : std::asin(v); }
float Atan2(float y, float x) { return y == 0 && x > 0 ? y : std::atan2(y, x); }
}  // namespace

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  const float d2r = Mathf::PI / 180.0f * 0.5f;
  float cx, sx, cy, sy, cz, sz;
  CosSin(xDeg * d2r, cx, sx);
  CosSin(yDeg * d2r, cy, sy);
  CosSin(zDeg * d2r, cz, sz);
  Quaternion qx{sx, 0, 0, cx}, qy{0, sy, 0, cy}, qz{0, 0, sz, cz};
  return Mul(Mul(qy, qx), qz);
}

Quaternion Quaternion::operator*(Quaternion o) const { return Mul(*this, o); }

Vector3 Quaternion::operator*(Vector3 v) const {
  Vector3 u{x, y, z};
  Vector3 t = Vector3::Cross(u, v) * 2.0f;
  return v + t * w + Vector3::Cross(u, t);
}

Vector3 Quaternion::eulerAngles() const {
  // Inverse of Euler(): rotation matrix of y * x * z.
  float xx = x * x, yy = y * y, zz = z * z;
  float xy = x * y, xz = x * z, yz = y * z, wx = w * x, wy = w * y, wz = w * z;
  float m12 = 2 * (yz - wx);  // row 1, column 2
  float sinX = Mathf::Clamp(-m12, -1.0f, 1.0f);
  float ex = Asin(sinX);
  float ey, ez;
  if (std::fabs(sinX) < 0.9999f) {
    ey = Atan2(2 * (xz + wy), 1 - 2 * (xx + yy));
    ez = Atan2(2 * (xy + wz), 1 - 2 * (xx + zz));
  } else {
    ey = Atan2(-2 * (xz - wy), 1 - 2 * (yy + zz));
    ez = 0;
  }
  auto deg = [](float r) {
    float d = r * 180.0f / Mathf::PI;
    if (!(std::fabs(d) < 360.0f)) d = std::fmod(d, 360.0f);   // fmod leaves a smaller value as it is
    if (d < 0) d += 360.0f;
    if (d >= 359.9999f) d = 0;
    return d;
  };
  return {deg(ex), deg(ey), deg(ez)};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  t = Mathf::Clamp01(t);
  float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  if (dot < 0) { b = {-b.x, -b.y, -b.z, -b.w}; dot = -dot; }
  float k0, k1;
  if (dot > 0.9995f) {
    k0 = 1 - t; k1 = t;
  } else {
    float th = std::acos(dot), s = std::sin(th);
    k0 = std::sin((1 - t) * th) / s; k1 = std::sin(t * th) / s;
  }
  Quaternion q{a.x * k0 + b.x * k1, a.y * k0 + b.y * k1, a.z * k0 + b.z * k1, a.w * k0 + b.w * k1};
  float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  return n > 0 ? Quaternion{q.x / n, q.y / n, q.z / n, q.w / n} : Quaternion{};
}

// ---- Matrix4x4 (2D affine use: m[0..1][0..1] linear part, m[0..1][3] translation) ----

Matrix4x4 Matrix4x4::Translate(Vector2 t) { Matrix4x4 r; r.m[0][3] = t.x; r.m[1][3] = t.y; return r; }
Matrix4x4 Matrix4x4::Scale(Vector2 s) { Matrix4x4 r; r.m[0][0] = s.x; r.m[1][1] = s.y; return r; }
Matrix4x4 Matrix4x4::RotateZ(float degrees) {
  float a = degrees * Mathf::PI / 180.0f, c = std::cos(a), s = std::sin(a);
  Matrix4x4 r;  // on a y-down screen this turns clockwise for a positive angle
  r.m[0][0] = c; r.m[0][1] = -s; r.m[1][0] = s; r.m[1][1] = c;
  return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
  Matrix4x4 r;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += m[i][k] * o.m[k][j];
      r.m[i][j] = s;
    }
  return r;
}

Vector2 Matrix4x4::MultiplyPoint(Vector2 p) const {
  return {m[0][0] * p.x + m[0][1] * p.y + m[0][3], m[1][0] * p.x + m[1][1] * p.y + m[1][3]};
}

bool Matrix4x4::Invertible() const {
  float det = m[0][0] * m[1][1] - m[0][1] * m[1][0];
  return std::fabs(det) > 1e-12f && std::isfinite(det);
}

Matrix4x4 Matrix4x4::Inverse() const {
  if (!Invertible()) return {};
  float det = m[0][0] * m[1][1] - m[0][1] * m[1][0];
  Matrix4x4 r;
  r.m[0][0] = m[1][1] / det; r.m[0][1] = -m[0][1] / det;
  r.m[1][0] = -m[1][0] / det; r.m[1][1] = m[0][0] / det;
  r.m[0][3] = -(r.m[0][0] * m[0][3] + r.m[0][1] * m[1][3]);
  r.m[1][3] = -(r.m[1][0] * m[0][3] + r.m[1][1] * m[1][3]);
  return r;
}

bool Matrix4x4::IsIdentity() const { return *this == Matrix4x4{}; }

bool Matrix4x4::operator==(const Matrix4x4& o) const {
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      if (m[i][j] != o.m[i][j]) return false;
  return true;
}

namespace Mathf {
int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }   // default FE_TONEAREST: halves to even
int RoundToInt(double v) { return static_cast<int>(std::nearbyint(v)); }
float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}
float PingPong(float t, float length) {
  if (length <= 0) return 0;
  float r = t - std::floor(t / (2 * length)) * 2 * length;
  return length - std::fabs(r - length);
}
}  // namespace Mathf

int RandomGenerator::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
  return d(engine_);
}

float RandomGenerator::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  // 24 random bits mapped onto [0, 1] with both ends reachable.
  float u = static_cast<float>(engine_() >> 40) / static_cast<float>((1u << 24) - 1);
  return minInclusive + (maxInclusive - minInclusive) * u;
}

float RandomGenerator::value() { return Range(0.0f, 1.0f); }

namespace Random {
RandomGenerator& Game() { static RandomGenerator g(std::random_device{}()); return g; }
RandomGenerator& Cosmetic() { static RandomGenerator g(std::random_device{}()); return g; }
void SeedAll(uint64_t seed) {
  Game().Seed(seed);
  Cosmetic().Seed(seed * 6364136223846793005ULL + 1442695040888963407ULL);
}
}  // namespace Random

}  // namespace engine
