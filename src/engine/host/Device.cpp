/*
 * Gives the program the computer's identity, language, clipboard, links, battery and screen saver.
 * Until Attach is called, the methods work on stored values alone; afterwards they go through SDL
 * as well.
 */
#include "engine/host/Device.h"

#include <SDL.h>
#include <fmt/core.h>
#include <sys/utsname.h>

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/host/Preferences.h"
#include "engine/host/SdlText.h"

namespace morvane {
namespace {

constexpr std::string_view kDeviceIdentifierKey = "DeviceIdentifier";

// The scheme must be in lower case, and a space or control character anywhere refuses the link.
bool IsSafeLink(std::string_view url) {
  const bool knownScheme = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
  return knownScheme && std::ranges::none_of(url, [](unsigned char byte) { return byte <= ' '; });
}

}  // namespace

void Device::Attach(Preferences& preferences) {
  // Set first, because SetKeepAwake at the end reaches SDL only when attached; it applies a wish
  // made earlier.
  attached_ = true;
  if (!preferences.Has(kDeviceIdentifierKey)) {
    // Two 64-bit numbers make 32 hexadecimal digits, stored once and read back on later runs.
    preferences.SetString(kDeviceIdentifierKey,
                          fmt::format("{:016x}{:016x}", Random::SeedFromSystem(), Random::SeedFromSystem()));
  }
  identifier = preferences.GetString(kDeviceIdentifierKey);
  if (utsname system{}; uname(&system) == 0) {
    model = fmt::format("PC ({})", system.machine);
    operatingSystem = fmt::format("{} {}", system.sysname, system.release);
  }
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    if (locales->language) language = locales->language;
    SDL_free(locales);
  }
  SetKeepAwake(keepsAwake_);
}

void Device::SetClipboard(std::string_view text) {
  clipboard_ = text;
  if (attached_) SDL_SetClipboardText(clipboard_.c_str());
}

bool Device::OpenUrl(std::string_view url) {
  if (!IsSafeLink(url)) return false;
  openedUrls_.emplace_back(url);
  // SDL gets the stored copy, since a string_view need not end in a zero byte. Unattached, an
  // accepted link is only recorded and counts as opened.
  return !attached_ || SDL_OpenURL(openedUrls_.back().c_str()) == 0;
}

// Works byte by byte, so "a b" becomes "a%20b" and a two-byte UTF-8 letter two escapes. It also
// escapes ':' and '/', so it suits a part of a link, not a whole one.
std::string Device::EscapeUrl(std::string_view text) {
  std::string escaped;
  for (const unsigned char byte : text) {
    const bool unreserved = byte < 0x80 && (SDL_isalnum(byte) || std::string_view("-._~").find(byte) != text.npos);
    escaped += unreserved ? std::string(1, byte) : fmt::format("%{:02X}", byte);
  }
  return escaped;
}

BatteryStatus Device::Battery() const {
  if (!attached_) return battery_;
  int percent = -1;
  const SDL_PowerState power = SDL_GetPowerInfo(nullptr, &percent);
  // 57 percent gives 0.57, and -1 stands for an unknown level.
  const float level = percent < 0 ? -1 : percent / 100.0f;
  switch (power) {
    case SDL_POWERSTATE_ON_BATTERY: return {level, BatteryState::Discharging};
    case SDL_POWERSTATE_CHARGING: return {level, BatteryState::Charging};
    case SDL_POWERSTATE_CHARGED: return {level, BatteryState::Full};
    default: return {};
  }
}

void Device::SetKeepAwake(bool on) {
  keepsAwake_ = on;
  if (attached_) on ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

// A computer has no motor, so there is nothing to do but count.
// A desktop has nothing to shake.
void Device::Vibrate() {}

}  // namespace morvane
