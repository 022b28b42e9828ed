// The phone or computer that the game runs on. Until Attach is called it touches nothing outside the process: it
// answers from its fields, which a test may set, and only records what it is asked to do.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace morvane {

class Preferences;

enum class BatteryState { Unknown, Discharging, Charging, Full };

struct BatteryStatus {
  // From 0 to 1; -1 when there is no battery.
  float level = -1;
  BatteryState state = BatteryState::Unknown;
};

class Device {
 public:
  // Fills the fields from the real system and lets requests through to it. Needs a Window. The identifier is made
  // once, at random, and kept in the preferences.
  void Attach(Preferences& preferences);

  void SetClipboard(std::string_view text);
  // Hands an http, https or mailto link to the system, without a shell. False for any other link, or on failure.
  bool OpenUrl(std::string_view url);
  const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }
  // Percent-encodes one component of a link.
  static std::string EscapeUrl(std::string_view text);

  BatteryStatus Battery() const;
  void SetBattery(BatteryStatus battery) { battery_ = battery; }
  // Whether the screen is kept from going to sleep.
  bool KeepsAwake() const { return keepsAwake_; }
  void SetKeepAwake(bool on);
  void Vibrate();

  // An ISO 639-1 code.
  std::string language = "en";
  std::string identifier = "00000000000000000000000000000001";
  std::string model = "Headless";
  std::string operatingSystem = "None";
  // The bundled server needs no network, so only a platform that knows better, or a test, clears this.
  bool networkReachable = true;
  // The main loop holds itself to this many frames a second.
  int targetFrameRate = 60;

 private:
  bool attached_ = false;
  bool keepsAwake_ = false;
  BatteryStatus battery_;
  std::string clipboard_;
  std::vector<std::string> openedUrls_;
};

}  // namespace morvane
