// For the texts that SDL allocates and leaves to its caller.
#pragma once

#include <SDL_stdinc.h>

#include <string>

namespace morvane {

// Copies the text, which may be null, and frees it.
inline std::string TakeSdlText(char* text) {
  std::string copy = text ? text : "";
  SDL_free(text);
  return copy;
}

}  // namespace morvane
