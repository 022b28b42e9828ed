// One currency of the screen's top area. Its number rolls to each new amount, and the box swells and flashes green on
// a gain and red on a loss. It follows the network client service unless given another source.
#pragma once

#include <memory>
#include <optional>

#include "config/enums/Enums.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace morvane {

class AnimatableNumberUi;
class IUserPossessionContext;
class Image;
class Label;

class PossessionBoxUI : public Component {
 public:
  // `background` may be null.
  PossessionBoxUI(PossessionType possession, Label& text, Image* background);
  ~PossessionBoxUI() override;

  PossessionType Possession() const { return possession_; }
  void SetSource(IUserPossessionContext* source);
  void UpdateStat();
  // Shows the amount that the number is rolling towards at once, without the flash.
  void FinishRolling();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void Update() override;

 private:
  void OnIntValueChanged(int value);
  void UpdateAnimation(float factor);

  PossessionType possession_;
  Label& text_;
  Image* background_;
  IUserPossessionContext* Source() const;

  IUserPossessionContext* source_ = nullptr;
  std::optional<LifeToken> sourceLife_;
  int currentValue_ = 0;
  int lastDeltaValue_ = 0;
  int textValue_ = -1;
  bool hasValue_ = false;
  std::unique_ptr<AnimatableNumberUi> animationFx_;
  Color bgColor_;
};

}  // namespace morvane
