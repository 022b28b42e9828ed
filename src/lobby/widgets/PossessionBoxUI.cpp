/*
 * Turns the amounts of a possession source into a rolling number with a swell and a tint. The
 * source's update event calls UpdateStat, which hands a changed amount to the animation; Update
 * advances that animation, and its two callbacks write the text and set the scale and colour.
 * OnCreate builds the animation, so it has to run before an amount can be shown.
 */
#include "lobby/widgets/PossessionBoxUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/context/AppContext.h"
#include "frame/layout/Theme.h"
#include "frame/time/QORTime.h"
#include "frame/ui/anim/AnimatableNumberUi.h"
#include "frame/ui/anim/UiHighlightFx.h"
#include "net/client/NetClientLogic.h"

namespace morvane {
namespace {

constexpr float kFlashShare = 0.5f;

}  // namespace

// A source without a token counts as alive, so one that is not Tracked must outlive its use here.
IUserPossessionContext* PossessionBoxUI::Source() const {
  return !sourceLife_ || sourceLife_->IsAlive() ? source_ : nullptr;
}

PossessionBoxUI::PossessionBoxUI(PossessionType possession, Label& text, Image* background)
    : possession_(possession), text_(text), background_(background) {}

// Defined where AnimatableNumberUi is a complete type, which the unique_ptr needs to delete it.
PossessionBoxUI::~PossessionBoxUI() = default;

void PossessionBoxUI::OnCreate() {
  if (background_) bgColor_ = background_->GetColor();
  // The box swells as its number rolls: the digits are made ready at the swelled size too.
  text_.ShowsCount(UiHighlightFx::kSwellScale);
  animationFx_ = std::make_unique<AnimatableNumberUi>(*this);
  animationFx_->onUpdateAnimation = [this](float factor) { UpdateAnimation(factor); };
  animationFx_->onIntValueChanged = [this](int value) { OnIntValueChanged(value); };
  OnIntValueChanged(0);
}

void PossessionBoxUI::OnStart() {
  if (!Source()) SetSource(AppContext::NetLogic());
  UpdateStat();
}

void PossessionBoxUI::SetSource(IUserPossessionContext* source) {
  if (IUserPossessionContext* old = Source()) old->OnUpdatePossessionInfo().Unsubscribe(this);
  source_ = source;
  const auto* tracked = dynamic_cast<const Tracked*>(source);
  sourceLife_ = tracked ? std::optional(tracked->Token()) : std::nullopt;
  if (source) source->OnUpdatePossessionInfo().Subscribe(this, [this] { UpdateStat(); });
}

void PossessionBoxUI::UpdateStat() {
  const IUserPossessionContext* source = Source();
  if (!source) return;
  const int amount = source->GetUserPossessionOf(possession_);
  // Without hasValue_ a first amount of 0 would equal the initial currentValue_ and not count as
  // shown, so the next gain would jump instead of rolling.
  if (hasValue_ && amount == currentValue_) return;
  lastDeltaValue_ = amount - currentValue_;
  currentValue_ = amount;
  // The first amount is shown at once, later ones roll.
  if (!std::exchange(hasValue_, true)) return animationFx_->Reset(amount);
  animationFx_->SetValue(amount);
}

void PossessionBoxUI::FinishRolling() {
  if (hasValue_) animationFx_->Reset(currentValue_);
}

void PossessionBoxUI::Update() { animationFx_->Advance(QORTime::DeltaTime()); }

void PossessionBoxUI::OnIntValueChanged(int value) {
  if (value == textValue_) return;
  textValue_ = value;
  text_.SetText(FormatAmount(value));
}

void PossessionBoxUI::UpdateAnimation(float factor) {
  const float amount = std::abs(factor);
  Object().scale = UiHighlightFx::ScaleAt(amount);
  if (!background_) return;
  // From 100 to 70 the delta is -30, so the flash is kBad; at an amount of 1 the tint stands
  // halfway to it.
  const Color flash = lastDeltaValue_ > 0 ? theme::kGood : theme::kBad;
  background_->SetColor(Lerp(bgColor_, flash, amount * kFlashShare));
}

}  // namespace morvane
