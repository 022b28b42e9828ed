// Small widgets of the kit: a touch area that draws nothing, the battery of the screen's top strip, and a text too
// long for one text element.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

namespace morvane {

class Image;
class Label;

// Takes touches and draws nothing.
class InvisibleUIGraphic : public Graphic {
 protected:
  void OnCreate() override;
  void Draw(const DrawContext& /*context*/) override {}
};

// Shows the battery's level, and a sign while it charges, at once and then every 10 seconds; nothing on a device
// without a battery.
class ScreenTopExpandAreaUI : public Component {
 public:
  static constexpr float kRefreshSeconds = 10;

  ScreenTopExpandAreaUI(Image& batteryBar, Image& batteryCharge) : bar_(batteryBar), charge_(batteryCharge) {}

  static ScreenTopExpandAreaUI& Build(SceneObject& parent);
  void ShowBattery();

 protected:
  void OnStart() override { StartRoutine(Watch()); }
  void OnDisable() override { StopAllRoutines(); }

 private:
  Routine Watch();

  Image& bar_;
  Image& charge_;
};

// Cuts a long text into blocks of at most 512 characters, preferring line breaks, each in a copy of the model text
// below the one before; its own height follows theirs.
class LongTextControl : public Component {
 public:
  static constexpr size_t kBlockSize = 512;

  // `model` is laid out in the screen; it stays hidden, and the blocks are made beside it.
  explicit LongTextControl(Label& model) : model_(model) {}

  const std::string& Text() const { return textValue_; }
  void SetText(const std::string& text);
  // Of the blocks in use, one below the other.
  float PreferredHeight(float width) const;
  // The blocks that a text is cut into.
  static std::vector<std::string> Cut(std::string_view text);

 private:
  Label& Block(size_t index);

  Label& model_;
  std::vector<Label*> textList_;
  std::string textValue_;
  size_t used_ = 0;
};

}  // namespace morvane
