// The wrapper through which screens set their texts. It can keep a background picture shown only behind visible
// text, and can play a short highlight whenever the text changes (never on the first change after it was switched
// on, nor for an empty text).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "frame/layout/Theme.h"
#include "frame/ui/anim/UiHighlightFx.h"

namespace morvane {

class Image;
class Label;

class TextControl : public Component, public IUiHighlightFxContext {
 public:
  // `background`, when given, is shown only behind visible, non-empty, non-transparent text.
  explicit TextControl(Image* background = nullptr, bool enableAnimation = false)
      : bgImage_(background), enableAnimation_(enableAnimation) {}

  bool Show();
  std::string Text();
  void SetText(const std::string& text);
  // Shown with group separators: 1234567 gives 1,234,567.
  void SetNumber(int64_t number);
  Color GetColor();
  void SetColor(Color color);
  Label* UGuiText();

  void FireFx();
  bool IsHighlighting() const { return fxAnimation_ && fxAnimation_->IsOnAnimation(); }
  void EnableAnimation(bool enable);
  void UpdateAnimation(float factor) override;

  // What the highlight blends toward.
  Color animationColor = theme::kTextHighlight;

 protected:
  void OnEnable() override;
  void OnDisable() override { fxAnimation_.reset(); }

 private:
  void Init();
  void RefreshBackground();
  void CreateFx();

  Image* bgImage_;
  bool enableAnimation_;
  bool inited_ = false;
  Label* uguiText_ = nullptr;
  Color textColor_;
  Color bgColor_;
  std::unique_ptr<UiHighlightFx> fxAnimation_;
  int updateCountForAnimation_ = 0;
};

}  // namespace morvane
