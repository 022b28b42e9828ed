// A picture that can be drawn into, and then drawn. It takes GL memory only once a Painter uses it, and must be
// destroyed before the Window is.
#pragma once

#include "engine/base/Math.h"

namespace morvane {

class RenderTexture {
 public:
  RenderTexture() = default;
  RenderTexture(int width, int height) { Resize(width, height); }
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;
  ~RenderTexture() { Release(); }

  // Another size loses the picture.
  void Resize(int width, int height);
  Vec2 Size() const { return Vec2(width_, height_); }
  bool HasPicture() const { return texture_ != 0; }
  void Release();

 private:
  friend class Painter;
  void Allocate();

  int width_ = 1, height_ = 1;
  unsigned texture_ = 0, framebuffer_ = 0;
};

}  // namespace morvane
