/*
 * Keeps a texture and the framebuffer that draws into it, which are made and freed together;
 * texture_ being 0 means that neither exists.
 */
#include "engine/gfx/RenderTexture.h"

#include <GLES2/gl2.h>

#include "engine/gfx/QuadBatch.h"

namespace morvane {

void RenderTexture::Resize(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (width != width_ || height != height_) Release();
  width_ = width;
  height_ = height;
}

void RenderTexture::Release() {
  if (!texture_) return;
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &texture_);
  framebuffer_ = texture_ = 0;
}

// Leaves the new framebuffer bound, and the picture's contents undefined until something is drawn.
void RenderTexture::Allocate() {
  if (texture_) return;
  texture_ = CreateTexture(width_, height_, nullptr);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
}

}  // namespace morvane
