// The painter's way to GL: gathers clipped, textured quads and draws them when the texture changes. Needs a context.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/gfx/Painter.h"

namespace morvane {

// A bilinear, edge-clamped RGBA texture, left bound. `pixels` may be null.
unsigned CreateTexture(int width, int height, const void* pixels, bool hasAlpha = true);

class QuadBatch {
 public:
  // A Paint as the shader takes it: a premultiplied tint, whose alpha is 0 when it only adds light.
  struct Ink {
    explicit Ink(const Paint& paint = {});

    std::array<uint8_t, 4> tint;
    std::array<uint8_t, 4> effects;
  };

  struct Corner {
    Vec2 position;
    Vec2 uv;
  };

  // Throws std::runtime_error when the shaders do not compile.
  QuadBatch();
  QuadBatch(const QuadBatch&) = delete;
  QuadBatch& operator=(const QuadBatch&) = delete;
  ~QuadBatch();

  // Flushes, then draws into another framebuffer. A texture's top row is its first; the window's is its last.
  void SetTarget(unsigned framebuffer, Vec2 size);
  void Clear(Color color);

  void AddRect(unsigned texture, const Affine& transform, const Rect& dest, const Rect& uv, Ink ink, const Rect& clip);
  // Four corners of a convex shape, in order, in target pixels.
  void AddCorners(unsigned texture, const std::array<Corner, 4>& corners, Ink ink, const Rect& clip);
  void Flush();

  PaintStats stats;

 private:
  struct Vertex {
    Corner corner;
    Ink ink;
  };

  struct Program {
    unsigned id = 0;
    int projection = -1;
  };

  static Program Link(const char* fragmentSource);
  Vertex* NextQuad(unsigned texture, Ink ink);

  // Most batches use neither grey nor flash, and a software renderer runs the plain program much faster.
  Program plain_, withEffects_;
  unsigned vertexBuffer_ = 0, indexBuffer_ = 0, texture_ = 0;
  std::array<float, 4> projection_{};
  std::vector<Vertex> vertices_;
  int quadCount_ = 0;
  bool usesEffects_ = false;
};

}  // namespace morvane
