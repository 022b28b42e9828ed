// The player's options on this device. A new record holds the defaults.
#pragma once

namespace morvane {

class JsonMembers;

struct UserGameOptionInfo {
  void Members(JsonMembers& m);
  // Sets the master volume and the frame rate.
  void ApplyOption() const;
  bool operator==(const UserGameOptionInfo&) const = default;

  bool EnableSound = true;
  bool EnableHighQuality = true;
  bool FightEndVibrate = true;
  bool EnableAutoSpin = false;
};

using IUserGameOptionInfo = UserGameOptionInfo;

}  // namespace morvane
