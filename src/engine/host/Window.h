// The game's window and its OpenGL ES context, or an offscreen surface in their place. Whatever draws must be
// destroyed before it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/host/HostEvent.h"

struct SDL_Window;

namespace morvane {

struct WindowOptions {
  std::string title{};
  // A visible window keeps these proportions but shrinks to fit the desktop.
  int width = 720;
  int height = 1280;
  bool headless = false;
};

// Four bytes a pixel (red, green, blue, alpha), top row first.
struct Screenshot {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;

  Color At(int x, int y) const;
  // Makes missing folders. False when the file cannot be written.
  bool SavePng(const std::string& path) const;
};

class Window {
 public:
  // Throws std::runtime_error, with one line fit to show the player, when there is no usable display or GL.
  explicit Window(const WindowOptions& options);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  // In target pixels.
  Vec2 Size() const;
  // For an offscreen surface, which cannot change its size: replaces it, keeping the context.
  void Resize(int width, int height);
  // The next waiting event, if any.
  std::optional<HostEvent> Poll();

  // What has been drawn since the last Present.
  Screenshot Capture() const;
  void Present();
  // Returns once the renderer has drawn everything asked of it. A window on a screen waits so when it presents; an
  // offscreen surface does not, and a benchmark calls this to count the renderer's work in the frame.
  void WaitUntilDrawn();

 private:
  void Open(const WindowOptions& options);
  void Close();
  Vec2 ToPixels(int x, int y) const;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool videoStarted_ = false;
  bool minimised_ = false;
};

}  // namespace morvane
