/*
 * Drives two soul-stone bars that share the layout from BuildParts. The box bar takes its state
 * afresh from BoxSoulStoneBar in SetProgress, and Update animates its glow. The overlay bar keeps
 * a SoulStoneGauge and acts on the change flags it returns, with one routine for the pulse and
 * another for the rise. Both need their hero number before SetProgress, since without a positive
 * one the icon is left alone.
 */
#include "heroes/widgets/SoulStoneBarUI.h"

#include "frame/layout/Theme.h"
#include "frame/time/QORTime.h"
#include "frame/ui/anim/AniUtil.h"
#include "heroes/model/ItemSprites.h"

namespace morvane {
namespace {

constexpr float kRiseSeconds = 1;
constexpr float kGlowScale = 1.5f;
constexpr float kGlowDegreesPerSecond = 40;

SoulStoneBarParts BuildParts(const Box row, BarStyle style) {
  Image& icon = *row.Icon("Icon", "", theme::kBarIcon);
  const Widget<Slider> bar = row.Bar("Bar", style).Grow();
  bar->SetRange(0, 1);
  Label& value = *bar.Text("Value", "", TextRole::Small);
  return {icon, *bar, value};
}

}  // namespace

HeroCostProgessUI& HeroCostProgessUI::Build(const BoxParent& parent, std::string name) {
  const Box row = parent.Row(std::move(name)).Gap(theme::kIconGap);
  return row.Add<HeroCostProgessUI>(BuildParts(row, BarStyle::Purple));
}

void HeroCostProgessUI::OnCreate() {
  const Box icon(parts_.icon.Object());
  effect_ = &*icon.Picture("EnableLevelUpEf", ItemSprites::Burst(), Image::Fit::Contain).Floating();
  effect_->Object().scale = {kGlowScale, kGlowScale};
  // Added to the picture beneath it, so that the stone shines through.
  effect_->SetAdditive(true);
  effect_->Object().SetActive(false);
}

void HeroCostProgessUI::SetProgress(int count, int max) {
  const SoulStoneBarView view = BoxSoulStoneBar(count, max);
  full_ = view.full;
  parts_.value.SetText(view.text);
  parts_.bar.SetValue(view.target);
  parts_.bar.FillImage().SetSprite(theme::SpriteOf(full_ ? BarStyle::Gold : BarStyle::Purple));
  if (HeroNum > 0) parts_.icon.SetSprite(ItemSprites::HeroSoul(HeroNum, full_));
  if (effect_) effect_->Object().SetActive(HeroNum > 0 && full_);
}

// The glow turns slowly and breathes while it is on.
void HeroCostProgessUI::Update() {
  if (!IsEffectOn()) return;
  // This time runs on only while the glow is lit and is not reset, so a glow that comes back goes
  // on from its last angle; at 40 degrees a second a full turn takes 9 seconds.
  glow_ += QORTime::DeltaTime();
  effect_->Object().rotation = glow_ * kGlowDegreesPerSecond;
  effect_->SetAlpha(SoulStonePulseAlpha(glow_));
}

void HeroCostProgessUI::SetGrayMaterial(bool grey) {
  parts_.icon.SetGrey(grey);
  parts_.bar.FillImage().SetGrey(grey);
  if (effect_) effect_->SetGrey(grey);
}

void HeroCostProgessUI::DoCleanup() {
  // With no hero number, a later SetProgress leaves the icon alone and the glow off, even at a
  // full count.
  HeroNum = -1;
  parts_.icon.SetSprite(nullptr);
  if (effect_) effect_->Object().SetActive(false);
  SetGrayMaterial(false);
}

HeroCostChangeProgessUI& HeroCostChangeProgessUI::Build(const BoxParent& parent, std::string name) {
  const Box row = parent.Row(std::move(name)).Gap(theme::kIconGap);
  HeroCostChangeProgessUI& bar = row.Add<HeroCostChangeProgessUI>(BuildParts(row, BarStyle::Purple));
  bar.parts_.bar.Object().Ui()->EditStyle().size.y = 40;
  return bar;
}

void HeroCostChangeProgessUI::InitHeroNumber(int hero) {
  hero_ = hero;
  gauge_.Reset();
  full_ = false;
  pulse_.Stop();
  // SetProgress redraws the look only when the gauge reports a change, so the plain look is drawn
  // here for the new hero.
  ApplyLook(false);
}

bool HeroCostChangeProgessUI::IsEffectOn() const { return full_; }

void HeroCostChangeProgessUI::SetProgress(int count, int max) {
  const SoulStoneGauge::Change change = gauge_.SetProgress(count, max);
  full_ = change.view.full;
  parts_.value.SetText(change.view.text);
  Image& fill = parts_.bar.FillImage();
  // Undoes the alpha that a running pulse left on the fill; a pulse that goes on sets it again in
  // its next frame.
  fill.SetAlpha(1);
  if (change.stopPulse) pulse_.Stop();
  if (change.lookChanged) ApplyLook(full_);
  if (change.startPulse && Object().IsActiveInHierarchy()) pulse_ = StartRoutine(Pulse());

  parts_.bar.SetValue(0);
  // An earlier rise has to end here, or it would go on writing its own target into the bar.
  rise_.Stop();
  const float target = change.view.target;
  if (target > 0 && Object().IsActiveInHierarchy()) {
    // With a target of 0.6, a t of 0.5 puts the bar at 0.3.
    rise_ = AniUtil::StartSmoothLerp(*this, kRiseSeconds, [this, target](float t) { parts_.bar.SetValue(target * t); });
  } else {
    parts_.bar.SetValue(target);
  }
}

void HeroCostChangeProgessUI::ApplyLook(bool full) {
  if (hero_ > 0) parts_.icon.SetSprite(ItemSprites::HeroSoul(hero_, full));
  parts_.bar.FillImage().SetSprite(theme::SpriteOf(full ? BarStyle::Gold : BarStyle::Purple));
  parts_.value.SetColor(full ? theme::kFull : theme::kPlainText);
}

Routine HeroCostChangeProgessUI::Pulse() {
  float t = 0;
  while (true) {
    co_await NextFrame{};
    t += QORTime::DeltaTime();
    parts_.bar.FillImage().SetAlpha(SoulStonePulseAlpha(t));
  }
}

void HeroCostChangeProgessUI::OnDisable() {
  pulse_.Stop();
  // The fill would otherwise keep whatever alpha the pulse had reached.
  parts_.bar.FillImage().SetAlpha(1);
}

}  // namespace morvane
