#include "frame/layout/Widgets.h"

#include "engine/host/Device.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/layout/Box.h"

namespace morvane {
namespace {

// The phone's battery, drawn as a phone draws it: a case whose level fills it from the left in a plain light colour
// (nothing like a fighter's green or red bar), and a bolt beside it while it charges.
constexpr float kChargeSize = 26;
constexpr float kBatteryWidth = 48;
constexpr float kBatteryHeight = 26;
// The case's hollow, inside its rim and short of its terminal on the right.
constexpr float kBatteryInset = 5;
constexpr float kBatteryTerminal = 10;

}  // namespace

void InvisibleUIGraphic::OnCreate() {
  Graphic::OnCreate();
  Object().GetOrAdd<UiRect>().touchTarget = true;
}

ScreenTopExpandAreaUI& ScreenTopExpandAreaUI::Build(SceneObject& parent) {
  const Box battery = Box(parent).Row("Battery").Gap(theme::kIconGap);
  Image& charge = battery.Icon("Charge", "sprites/ui/icon/bolt", kChargeSize);
  const Box well = battery.Picture("Case", "sprites/ui/icon/battery")
                       .Size(kBatteryWidth, kBatteryHeight)
                       .Padding(kBatteryInset, kBatteryInset, kBatteryTerminal, kBatteryInset);
  Image& bar = well.Solid("Level", theme::kText);
  bar.SetFill(Image::Fill::LeftToRight);
  return battery.Add<ScreenTopExpandAreaUI>(bar, charge);
}

void ScreenTopExpandAreaUI::ShowBattery() {
  if (!Object().IsActiveInHierarchy()) return;
  const BatteryStatus battery = Engine::Current().Service<Device>().Battery();
  // A device without a battery (most desktops) shows none rather than an empty one.
  const bool known = battery.level >= 0;
  if (SceneObject* well = bar_.Object().Parent()) well->SetActive(known);
  charge_.SetEnabled(known && battery.state == BatteryState::Charging);
  bar_.SetFillAmount(std::max(battery.level, 0.0f));
}

Routine ScreenTopExpandAreaUI::Watch() {
  while (true) {
    ShowBattery();
    co_await Seconds{kRefreshSeconds};
  }
}

std::vector<std::string> LongTextControl::Cut(std::string_view text) {
  std::vector<std::string> blocks;
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(start + kBlockSize, text.size() - 1);
    const size_t lineBreak = text.substr(start, end - start + 1).rfind('\n');
    if (lineBreak != std::string_view::npos) {
      blocks.emplace_back(text.substr(start, lineBreak));
      start += lineBreak + 1;
    } else if (end < text.size() - 1) {
      // A cut inside a character would break it in both blocks: it moves back to where that character starts.
      size_t cut = end;
      while (cut > start + 1 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
      blocks.emplace_back(text.substr(start, cut - start));
      start = cut;
    } else {
      blocks.emplace_back(text.substr(start));
      break;
    }
  }
  return blocks;
}

Label& LongTextControl::Block(size_t index) {
  while (textList_.size() <= index) {
    const Widget<Label> block = Box(*model_.Object().Parent()).Text("Block", "", TextRole::Body).Wrap().Left();
    block->SetStyle(model_.Style());
    block->SetColor(model_.GetColor());
    textList_.push_back(&*block);
  }
  return *textList_[index];
}

float LongTextControl::PreferredHeight(float width) const {
  float height = 0;
  for (size_t i = 0; i < used_; ++i) height += textList_[i]->PreferredHeight(width);
  return height;
}

void LongTextControl::SetText(const std::string& text) {
  if (text == textValue_) return;
  textValue_ = text;
  model_.Object().SetActive(false);
  const std::vector<std::string> blocks = Cut(text);
  for (size_t i = 0; i < blocks.size(); ++i) {
    Label& block = Block(i);
    block.SetText(blocks[i]);
    block.Object().SetActive(true);
  }
  for (size_t i = blocks.size(); i < textList_.size(); ++i) {
    textList_[i]->SetText("");
    textList_[i]->Object().SetActive(false);
  }
  used_ = blocks.size();
}

}  // namespace morvane
