// The player's currencies along the top of the lobby, redrawn whenever the amounts change.
#pragma once

#include <array>

#include "config/enums/Enums.h"
#include "engine/scene/Component.h"

namespace morvane {

class Label;
class IUserPossessionContext;

class CurrencyBar : public Component {
 public:
  static constexpr std::array kShown{PossessionType::Gold, PossessionType::Jewel, PossessionType::HeroMedal};

  explicit CurrencyBar(std::array<Label*, kShown.size()> amounts) : amounts_(amounts) {}

  void Refresh();

 protected:
  void OnEnable() override;

 private:
  std::array<Label*, kShown.size()> amounts_;
  IUserPossessionContext* source_ = nullptr;
};

}  // namespace morvane
