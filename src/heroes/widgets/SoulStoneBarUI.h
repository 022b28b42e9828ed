// The soul-stone bars of the hero screens. The box bar (`HeroCostProgessUI`) shows a hero's soul stones against the
// cost of its next level at once; the overlay bar (`HeroCostChangeProgessUI`) fills with an animation, turns gold
// and pulses while full, and stops pulsing as soon as it is not full, also when there is no next level.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "frame/layout/Box.h"
#include "heroes/model/SoulStoneGauge.h"

namespace morvane {

struct SoulStoneBarParts {
  Image& icon;
  Slider& bar;
  Label& value;
};

class HeroCostProgessUI : public Component {
 public:
  static HeroCostProgessUI& Build(const BoxParent& parent, std::string name = "SoulStones");
  explicit HeroCostProgessUI(SoulStoneBarParts parts) : parts_(parts) {}

  void SetProgress(int count, int max);
  void SetGrayMaterial(bool grey);
  void DoCleanup();
  bool IsFullProgess() const { return full_; }
  // The glow over the soul stone of a hero that can level up.
  bool IsEffectOn() const { return effect_ && effect_->Object().IsActive(); }
  int HeroNum = -1;

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  SoulStoneBarParts parts_;
  Image* effect_ = nullptr;
  bool full_ = false;
  float glow_ = 0;
};

class HeroCostChangeProgessUI : public Component {
 public:
  static HeroCostChangeProgessUI& Build(const BoxParent& parent, std::string name = "SoulStones");
  explicit HeroCostChangeProgessUI(SoulStoneBarParts parts) : parts_(parts) {}

  void InitHeroNumber(int hero);
  void SetProgress(int count, int max);
  void SetGrayMaterial(bool grey) { parts_.icon.SetGrey(grey); }
  bool IsFullProgess() const { return full_; }
  bool IsPulsing() const { return pulse_.IsRunning(); }
  bool IsEffectOn() const;
  const Label& ValueLabel() const { return parts_.value; }
  int HeroNum() const { return hero_; }

 protected:
  void OnDisable() override;

 private:
  void ApplyLook(bool full);
  Routine Pulse();

  SoulStoneBarParts parts_;
  SoulStoneGauge gauge_;
  RoutineHandle pulse_;
  RoutineHandle rise_;
  int hero_ = -1;
  bool full_ = false;
};

}  // namespace morvane
