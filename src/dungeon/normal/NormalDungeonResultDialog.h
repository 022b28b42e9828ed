// The dialog that ends a run of the normal dungeon: it counts the kills up, then shows the medals, the gold bonus and
// the templar points of the result, and offers to multiply the points, paid with a templar coin when the player has
// one and otherwise with jewels. It fades in when it opens. The exit, or the reply to a multiply request, runs the
// scene's exit and closes the dialog at once (the scene itself leaves once the server has answered the result). Only
// one multiply request is ever sent: presses while it is out do nothing.
#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Component.h"
#include "fight/record/FightNormalDungeonResultLogic.h"
#include "frame/ui/anim/NumberAnimation.h"

namespace morvane {

class ButtonControl;
class IDungeonHost;
class IUserPossessionContext;
class Label;
class PriceUnitButton;

class NormalDungeonResultDialog final : public Component, private INumberAnimationContext {
 public:
  static constexpr float kOpenSeconds = 0.5f;
  static constexpr float kCloseSeconds = 0.3f;
  static constexpr float kCountUpDelay = 0.5f;

  struct View {
    ButtonControl& exit;
    ButtonControl& useCoin;
    PriceUnitButton& price;
    Label& kills;
    Label& medals;
    Label& gold;
    Label& templarsPoint;
    Label& keptCoins;
    Label& status;
  };

  explicit NormalDungeonResultDialog(View view) : view_(view), killCount_(*this) {}

  // Before it opens. The kills come from the record; the rest from the result.
  void InitFightData(const FightNormalDungeonResultLogic& result, int64_t kills, int templarsPoint,
                     IUserPossessionContext* possessions, std::function<void()> exitAction);
  void Open();
  void OnRecvDungeonResult(bool ok);
  void OnUpdateTemplarsPointPrice();
  void TryBuyTemplarsPointMultiple();
  void OnExitButtonAction();

  bool IsCounted() const { return counted_; }
  // From the start of the open until the start of the close.
  bool IsShown() const { return shown_; }

 protected:
  void OnCreate() override;

 private:
  Routine CountUp();
  Routine Fade(float from, float to, float seconds);
  void Close();
  void OnValueChanged(double value, bool firstUpdate) override;
  int TemplarCoins() const;

  View view_;
  IDungeonHost* host_ = nullptr;
  std::optional<FightNormalDungeonResultLogic> result_;
  std::function<void()> exitAction_;
  int64_t kills_ = 0;
  int templarsPoint_ = 0;
  bool replied_ = false;
  bool counted_ = false;
  bool multiplying_ = false;
  bool shown_ = false;
  NumberAnimation killCount_;
  RoutineHandle fade_;
};

}  // namespace morvane
