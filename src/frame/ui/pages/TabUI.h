// The row of tab buttons that chooses pages and highlights the current one, also while the strip moves: a tab's
// highlight follows how close the strip is to its page.
#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "frame/ui/ButtonControl.h"

namespace morvane {

class CanvasGroup;
class Graphic;
struct Sprite;

class TabUI : public Component {
 public:
  // Takes the button of every active child, in order; a tap raises onSelectTab with its index.
  void Init();
  void UpdateView(bool showFlag, int currentPage);
  void OnPagePositionChanged(Vec2 position);

  bool IsPagePositionChange = true;
  Event<int> onSelectTab;

 private:
  std::vector<ButtonControl*> openButtons_;
};

// A tab that rises by 20 units with its label shown as it becomes current, and may show another picture then.
class MainTabButton : public ButtonControl {
 public:
  static constexpr float kRaise = 20;

  MainTabButton(CanvasGroup* textLink, Graphic* highlightMark, std::string_view selectedSprite = {})
      : textLink_(textLink), highlightMark_(highlightMark), spriteBtnSelected_(selectedSprite) {}

  void Init();
  void SetHighlighted(bool highlighted) override;
  void SetBlendedHighlight(float blend) override;

 private:
  CanvasGroup* textLink_;
  Graphic* highlightMark_;
  std::string spriteBtnSelected_;
  const Sprite* spriteBtnDefault_ = nullptr;
  Vec2 originPos_{0, 0};
  bool inited_ = false;
  bool isSelected_ = false;
};

}  // namespace morvane
