/*
 * Shows one possession of the fight record as a rolling number. The record's update event leads to
 * Refresh, which hands a changed amount to the animated number; Update advances that number, and
 * its callbacks write the text, scale and colours. OnCreate has to come before Init, because
 * Refresh uses the number built there.
 */
#include "dungeon/fight/FightPossessionBoxUI.h"

#include <cmath>

#include "engine/base/TextFormat.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "fight/record/FightData.h"
#include "frame/layout/Theme.h"
#include "frame/ui/anim/UiHighlightFx.h"

namespace morvane {
namespace {

// How strongly a pulse at its height lights the background.
constexpr float kGlowStrength = 0.45f;

}  // namespace

void FightPossessionBoxUI::OnCreate() {
  textColor_ = text_.GetColor();
  text_.ShowsCount(UiHighlightFx::kSwellScale);
  glow_.SetAdditive(true);
  glow_.SetColor(Color::Clear());
  number_.emplace(*this);
  number_->onIntValueChanged = [this](int value) { text_.SetText(FormatAmount(value)); };
  number_->onUpdateAnimation = [this](float factor) {
    // The strength ignores the factor's sign; the colour comes from lastDelta_ instead.
    const float pulse = std::abs(factor);
    const Color towards = lastDelta_ > 0 ? theme::kGood : theme::kBad;
    text_.Object().scale = UiHighlightFx::ScaleAt(pulse);
    text_.SetColor(Lerp(textColor_, towards, pulse));
    glow_.SetColor(towards.WithA(kGlowStrength * pulse));
  };
}

void FightPossessionBoxUI::Init(FightData& record) {
  record_ = record;
  record.OnUpdateFightPossessions.Subscribe(this, [this] { Refresh(); });
  // Marks that nothing is shown yet, so the first amount, even 0, appears at once without a pulse.
  value_ = -1;
  Refresh();
}

void FightPossessionBoxUI::Refresh() {
  const FightData* record = record_.Get();
  if (!record) return;
  const int value = record->GetPossessionOf(possession_, FightData::CurrentFight | FightData::CurrentUser);
  if (value == value_) return;
  const bool first = value_ < 0;
  // Set before Fire, as the pulse reads it: going from 100 to 70 gives -30 and the bad colour.
  lastDelta_ = value - value_;
  value_ = value;
  if (first) {
    number_->Reset(value);
    text_.SetText(FormatAmount(value));
  } else {
    number_->SetValue(value);
    number_->Fire();
  }
}

void FightPossessionBoxUI::Update() {
  if (number_) number_->Advance(FrameDelta());
}

}  // namespace morvane
