/*
 * Opens an SDL window with an OpenGL ES 2 context, turns SDL's events into HostEvents and reads
 * the drawn picture back as a Screenshot. Open runs in stages, each of which may throw, and Close
 * undoes whichever stages were reached. After that a frame is Poll until it gives nothing,
 * drawing, an optional Capture, then Present. SDL reports the pointer in window units, so ToPixels
 * converts positions to the drawable's pixels that Size measures.
 */
#include "engine/host/Window.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "engine/base/Numeric.h"
#include "engine/host/SdlText.h"

namespace morvane {
namespace {

constexpr int kScreenshotChannels = 4;
// How much of the desktop a new window may take, leaving room for its title bar.
constexpr float kDesktopShare = 0.92f;
constexpr int kSmallestWindowDivisor = 4;

constexpr const char* kNoDisplay = "No usable display: neither X11 nor Wayland could be reached";

[[noreturn]] void FailToOpen(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

// The factor that shrinks a window to the desktop, at most 1 so that it is not enlarged. For 720
// by 1280 on a usable 1920 by 1040, the height decides: 0.92 * 1040 / 1280 = 0.7475, which gives a
// window of 538 by 957.
float FitToDesktop(const WindowOptions& options) {
  SDL_Rect desktop;
  if (options.headless || SDL_GetDisplayUsableBounds(0, &desktop) != 0) return 1;
  return std::min({1.0f, kDesktopShare * desktop.w / options.width, kDesktopShare * desktop.h / options.height});
}

std::optional<HostEvent> TranslateKey(const SDL_KeyboardEvent& key) {
  using enum HostEvent::Kind;
  switch (key.keysym.sym) {
    case SDLK_ESCAPE:
    // A held key repeats, and one press must not go back several times. Backspace and Enter do let
    // their repeats through.
    case SDLK_AC_BACK: return key.repeat ? std::nullopt : std::optional(HostEvent{Back});
    case SDLK_BACKSPACE: return HostEvent{Backspace};
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return HostEvent{Enter};
    case SDLK_v:
      // A plain v is left alone here because it arrives as SDL_TEXTINPUT; handling it twice would
      // type it twice.
      if (!(key.keysym.mod & (KMOD_CTRL | KMOD_GUI))) return std::nullopt;
      return HostEvent{.kind = Text, .text = TakeSdlText(SDL_GetClipboardText())};
    default: return std::nullopt;
  }
}

}  // namespace

Color Screenshot::At(int x, int y) const {
  const uint8_t* pixel = &pixels.at(static_cast<size_t>(y * width + x) * kScreenshotChannels);
  // Alpha is left out: the bytes 255, 128, 0 become 0xFF8000.
  return Color::Hex(pixel[0] << 16 | pixel[1] << 8 | pixel[2]);
}

bool Screenshot::SavePng(const std::string& path) const {
  // An error here is ignored, as with a bare file name that has no folder; if the folder is really
  // missing, saving the PNG fails and reports it.
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
  // The surface borrows the pixels without copying them, so they must outlive it. Saving only
  // reads them, which is why the const_cast does no harm.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), width, height, kScreenshotChannels * 8,
                                         width * kScreenshotChannels, SDL_PIXELFORMAT_RGBA32);
  const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  return saved;
}

// A constructor that throws does not get its destructor run, so whatever Open had already created
// is released here.
Window::Window(const WindowOptions& options) {
  try {
    Open(options);
  } catch (...) {
    Close();
    throw;
  }
}

Window::~Window() { Close(); }

void Window::Open(const WindowOptions& options) {
  if (options.headless) {
    // The override priority beats a driver named in the environment. Close resets the hint, so a
    // later window is not forced offscreen too.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Otherwise SDL turns an interrupt or termination signal into a quit event, and the process
    // ends only if someone polls for it.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  // SDL by default keeps the screen awake while video runs.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // The click that brings the window to the front also counts as a press in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Probing for a display that is not there makes the system's libraries print lines of their own before ours.
  const auto isSet = [](const char* name) { return std::getenv(name) && *std::getenv(name); };
  if (!options.headless && !SDL_GetHint(SDL_HINT_VIDEODRIVER) && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) {
    throw std::runtime_error(kNoDisplay);
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailToOpen("No usable display");
  videoStarted_ = true;
  // Left to choose, SDL falls back on drivers that show nothing, and the game would run unseen.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // These drivers are accepted only when the hint names one, as a headless window does above.
  if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    throw std::runtime_error(kNoDisplay);
  }

  // SDL reads these attributes when it creates the window and the context, so they must be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);

  const float fit = FitToDesktop(options);
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             RoundToInt(options.width * fit), RoundToInt(options.height * fit),
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) FailToOpen("Cannot open an OpenGL ES window");
  SDL_SetWindowMinimumSize(window_, options.width / kSmallestWindowDivisor, options.height / kSmallestWindowDivisor);
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) FailToOpen("OpenGL ES 2.0 is not available");
  // Interval 1 makes Present wait for the screen's refresh; offscreen there is none to wait for.
  SDL_GL_SetSwapInterval(options.headless ? 0 : 1);
}

// Takes things down in the reverse order of Open. The tests let it run after an Open that stopped
// halfway. It does not clear the members, so it must run only once per window.
void Window::Close() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

// At least 1 each way, so that callers can divide by it.
Vec2 Window::Size() const {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  return Vec2(std::max(width, 1), std::max(height, 1));
}

// The new window is created first, so a failure throws with the old one still in place. The
// context moves across before the old window goes, which keeps its textures and other GL objects
// alive.
void Window::Resize(int width, int height) {
  SDL_Window* replacement = SDL_CreateWindow(SDL_GetWindowTitle(window_), 0, 0, width, height, SDL_WINDOW_OPENGL);
  if (!replacement) FailToOpen("Cannot resize the surface");
  SDL_GL_MakeCurrent(replacement, context_);
  SDL_DestroyWindow(std::exchange(window_, replacement));
}

// On a dense display a window of 360 by 640 units may have 720 by 1280 pixels; the point (100, 50)
// then becomes (200, 100).
Vec2 Window::ToPixels(int x, int y) const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  return Vec2(x, y) * Size() / Vec2(std::max(width, 1), std::max(height, 1));
}

// Events that mean nothing to the game are swallowed and the loop goes on, so an empty result
// means that the queue is drained, not that one event was skipped.
std::optional<HostEvent> Window::Poll() {
  using enum HostEvent::Kind;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    switch (event.type) {
      case SDL_QUIT: return HostEvent{Quit};
      case SDL_APP_WILLENTERBACKGROUND: return HostEvent{Paused};
      case SDL_APP_DIDENTERFOREGROUND: return HostEvent{Resumed};
      case SDL_TEXTINPUT: return HostEvent{.kind = Text, .text = event.text.text};
      case SDL_MOUSEMOTION: return HostEvent{PointerMove, ToPixels(event.motion.x, event.motion.y)};
      case SDL_MOUSEWHEEL:
        return HostEvent{Wheel, ToPixels(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY};
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        return HostEvent{event.button.state == SDL_PRESSED ? PointerDown : PointerUp,
                         ToPixels(event.button.x, event.button.y)};
      case SDL_KEYDOWN:
        if (auto key = TranslateKey(event.key)) return key;
        break;
      case SDL_WINDOWEVENT:
        switch (event.window.event) {
          case SDL_WINDOWEVENT_SIZE_CHANGED: return HostEvent{Resized, Size()};
          case SDL_WINDOWEVENT_FOCUS_GAINED: return HostEvent{FocusGained};
          case SDL_WINDOWEVENT_FOCUS_LOST: return HostEvent{FocusLost};
          case SDL_WINDOWEVENT_MINIMIZED:
            // The flag pairs the events: a second minimise gives no second Paused, and restoring a
            // maximised window gives no Resumed without a Paused before it.
            if (!std::exchange(minimised_, true)) return HostEvent{Paused};
            break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_MAXIMIZED:
            if (std::exchange(minimised_, false)) return HostEvent{Resumed};
            break;
        }
        break;
    }
  }
  return std::nullopt;
}

// Must come before Present, since the back buffer's contents are undefined after a swap.
Screenshot Window::Capture() const {
  Screenshot shot{RoundToInt(Size().x), RoundToInt(Size().y), {}};
  const int pitch = shot.width * kScreenshotChannels;
  std::vector<uint8_t> bottomUp(static_cast<size_t>(pitch) * shot.height);
  // GL pads rows to 4 bytes by default; with four bytes a pixel there is no padding, so the pitch
  // is exact.
  glReadPixels(0, 0, shot.width, shot.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  shot.pixels.reserve(bottomUp.size());
  // GL delivers the bottom row first. Walking back from the end copies the last row, the top of
  // the picture, first.
  for (auto row = bottomUp.end(); row != bottomUp.begin(); row -= pitch) {
    shot.pixels.insert(shot.pixels.end(), row - pitch, row);
  }
  return shot;
}

void Window::Present() { SDL_GL_SwapWindow(window_); }

void Window::WaitUntilDrawn() { glFinish(); }

}  // namespace morvane
