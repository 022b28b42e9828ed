/*
 * Wraps the label on the same object, keeping the background picture's visibility and the
 * highlight in step with changes made through this class. The accessors look the label up on first
 * use, so they work before the component is enabled, and they tolerate an object with no label.
 * The highlight effect exists only between enabling and disabling, and calls back into
 * UpdateAnimation to draw itself.
 */
#include "frame/layout/TextControl.h"

#include "engine/base/TextFormat.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace morvane {

void TextControl::Init() {
  if (inited_) return;
  // Set before the lookup and whatever it finds, so a label added to the object later is not
  // picked up.
  inited_ = true;
  uguiText_ = Object().Get<Label>();
  RefreshBackground();
}

Label* TextControl::UGuiText() {
  Init();
  return uguiText_;
}

void TextControl::RefreshBackground() {
  if (!bgImage_) return;
  const bool visible = uguiText_ && uguiText_->IsEnabled() && !uguiText_->Text().empty() && uguiText_->GetColor().a > 0;
  bgImage_->SetEnabled(visible);
}

bool TextControl::Show() {
  Init();
  return uguiText_ && uguiText_->IsEnabled();
}

std::string TextControl::Text() {
  Init();
  return uguiText_ ? uguiText_->Text() : std::string();
}

void TextControl::SetText(const std::string& text) {
  Init();
  // An unchanged text leaves here, so it neither plays the highlight nor counts as a change.
  if (!uguiText_ || uguiText_->Text() == text) return;
  uguiText_->SetText(text);
  RefreshBackground();
  // The count is tested before it is raised: after CreateFx zeroes it, the first change sees 0 and
  // stays quiet, the second sees 1 and fires.
  if (updateCountForAnimation_ > 0 && !text.empty() && fxAnimation_) fxAnimation_->Fire();
  ++updateCountForAnimation_;
}

void TextControl::SetNumber(int64_t number) { SetText(FormatAmount(number)); }

Color TextControl::GetColor() {
  Init();
  return uguiText_ ? uguiText_->GetColor() : theme::kPlainText;
}

void TextControl::SetColor(Color color) {
  Init();
  if (uguiText_) {
    const Color now = uguiText_->GetColor();
    if (now.r == color.r && now.g == color.g && now.b == color.b && now.a == color.a) return;
    uguiText_->SetColor(color);
  }
  textColor_ = color;
  RefreshBackground();
}

void TextControl::FireFx() {
  if (fxAnimation_) fxAnimation_->Fire();
}

void TextControl::OnEnable() {
  Init();
  // The resting colours are taken before the effect is created, since UpdateAnimation blends from
  // them.
  textColor_ = GetColor();
  if (bgImage_) bgColor_ = bgImage_->GetColor();
  if (enableAnimation_) CreateFx();
}

void TextControl::CreateFx() {
  updateCountForAnimation_ = 0;
  if (!fxAnimation_) fxAnimation_ = std::make_unique<UiHighlightFx>(*this, *this);
}

void TextControl::EnableAnimation(bool enable) {
  if (enable == enableAnimation_) return;
  enableAnimation_ = enable;
  if (!enable) {
    fxAnimation_.reset();
  } else if (IsActiveAndEnabled()) {
    CreateFx();
  }
}

void TextControl::UpdateAnimation(float factor) {
  // The scale takes the signed factor, the colour only its size: -0.5 and 0.5 both blend halfway
  // to animationColor.
  const float amount = std::abs(factor);
  Object().scale = UiHighlightFx::ScaleAt(factor);
  if (bgImage_) {
    bgImage_->SetColor(Lerp(bgColor_, animationColor, amount));
  } else if (uguiText_) {
    uguiText_->SetColor(Lerp(textColor_, animationColor, amount));
  }
}

}  // namespace morvane
