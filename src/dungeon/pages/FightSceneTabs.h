// The row of tabs over the fight and the pages it opens: shop, inventory and guide. The pages lie side by side on a
// strip that slides up over the field when a tab is chosen and back down when the open tab is chosen again or a page
// is closed; while they are open a swipe moves to the next or previous page, and the tab of the page in view glows,
// following the strip as it moves. Every page learns the scene's context once. The fight goes on behind them.
#pragma once

#include <array>

#include "engine/base/Math.h"
#include "frame/ui/ButtonControl.h"
#include "frame/ui/pages/PageUI.h"

namespace morvane {

class CanvasGroup;
class Graphic;
class IFightShopPageContext;
class FightPageUI;
class PagesUI;
class TabUI;

class FightSceneTabs final : public Component {
 public:
  enum class Page { Shop, Inventory, Guide, Count };
  static constexpr int kPageCount = static_cast<int>(Page::Count);

  struct View {
    TabUI& tabs;
    PagesUI& pages;
    // The strip of pages; where it lies when laid out is ignored, it is put below the container to hide.
    SceneObject& strip;
    std::array<FightPageUI*, kPageCount> pageUis;
    std::array<ButtonControl*, kPageCount> closeButtons;
    // Darkens the field behind the pages as they slide in.
    CanvasGroup& shade;
  };

  explicit FightSceneTabs(View view) : view_(view) {}

  void Init(IFightShopPageContext& context);
  // A tab's choice: opens that page, or closes the pages when it is the one open.
  void ShowPage(Page page);
  // Opens the shop, also when it is open already.
  void ShowFightShopPage();
  // Closes the pages when they are open.
  void CloseUIs();
  // The same without the slide: the pages and what they asked are gone in this frame.
  void CloseUIsAtOnce();
  bool IsOpen() const;
  // Open, or still sliding away after being closed.
  bool IsShown() const;
  Page Current() const;

 protected:
  void OnCreate() override;

 private:
  void OnPagePositionChanged(Vec2 position);

  View view_;
};

// A tab of the fight's pages, which glows while its page is in view.
class FightTabButton final : public ButtonControl {
 public:
  explicit FightTabButton(Graphic& glow) : glow_(glow) {}

  void SetHighlighted(bool highlighted) override { SetBlendedHighlight(highlighted ? 1 : 0); }
  void SetBlendedHighlight(float blend) override;

 private:
  Graphic& glow_;
};

// A page of the fight's tabs. It is told when it comes into view as the current page and when it leaves, and gets
// the scene's context once.
class FightPageUI : public PageUI {
 public:
  virtual void InitShopPageContext(IFightShopPageContext& context) { context_ = &context; }
  void OnShowPage(bool show, bool isCurrent) final { OnShowFightPage(show && isCurrent); }
  virtual void OnShowFightPage(bool shown) = 0;

 protected:
  IFightShopPageContext* Context() const { return context_; }

 private:
  IFightShopPageContext* context_ = nullptr;
};

}  // namespace morvane
