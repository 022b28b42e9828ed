// Two-dimensional geometry and colours.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/ext/vector_float2.hpp>

namespace morvane {

using Vec2 = glm::vec2;

constexpr float kPi = 3.14159265f;
constexpr float kRadiansPerDegree = kPi / 180.0f;

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
// The smooth step 3t² − 2t³ of t clamped to [0, 1].
constexpr float SmoothStep(float t) { return Clamp01(t) * Clamp01(t) * (3.0f - 2.0f * Clamp01(t)); }
// These do not clamp t.
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * t; }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
inline float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// Straight (not premultiplied) channels from 0 to 1. White by default, which as a tint changes nothing.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
  }
  static constexpr Color White() { return {}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  constexpr Color WithA(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  bool operator==(const Color&) const = default;
};

constexpr Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  bool IsEmpty() const { return width <= 0 || height <= 0; }
  bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
  Rect Intersect(const Rect& other) const {
    return FromCorners({std::max(x, other.x), std::max(y, other.y)},
                       {std::min(Max().x, other.Max().x), std::min(Max().y, other.Max().y)});
  }
  bool operator==(const Rect&) const = default;
};

struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;

  Vec2 Total() const { return {left + right, top + bottom}; }
  bool operator==(const Insets&) const = default;
};

// Maps (x, y) to (a·x + c·y + tx, b·x + d·y + ty). `outer * inner` applies inner first.
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine Translation(Vec2 by) { return {1, 0, 0, 1, by.x, by.y}; }
  static Affine Scaling(Vec2 by) { return {by.x, 0, 0, by.y, 0, 0}; }
  // Scales, then rotates from the x axis towards the y axis, then moves.
  static Affine Compose(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {scale.x, 0, 0, scale.y, position.x, position.y};
    const float sin = std::sin(degrees * kRadiansPerDegree), cos = std::cos(degrees * kRadiansPerDegree);
    return {cos * scale.x, sin * scale.x, -sin * scale.y, cos * scale.y, position.x, position.y};
  }

  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Affine operator*(const Affine& m) const {
    return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
            b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
  }
  // A collapsed transform has no inverse and gives the identity.
  Affine Inverse() const {
    const float det = a * d - b * c;
    if (det == 0) return {};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
  }
  // The upright rectangle around a transformed one.
  Rect Bounds(const Rect& rect) const {
    const Vec2 center = Apply(rect.Center());
    const Vec2 half = Vec2{std::abs(a) * rect.width + std::abs(c) * rect.height,
                           std::abs(b) * rect.width + std::abs(d) * rect.height} /
                      2.0f;
    return Rect::FromCorners(center - half, center + half);
  }
};

}  // namespace morvane
