// The row of tabs over the fight: shop, inventory and guide. A tab opens its page over the field, a second press on
// the open tab closes the pages, and every page learns the scene's context. The fight goes on behind them.
#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace morvane {

class ButtonControl;
class IFightShopPageContext;
class FightPageUI;

class FightSceneTabs final : public Component {
 public:
  enum class Page { Shop, Inventory, Guide, Count };
  static constexpr int kPageCount = static_cast<int>(Page::Count);

  struct View {
    std::array<ButtonControl*, kPageCount> tabs;
    std::array<FightPageUI*, kPageCount> pages;
    SceneObject& container;
  };

  explicit FightSceneTabs(View view) : view_(view) {}

  void Init(IFightShopPageContext& context);
  void ShowPage(Page page);
  void ShowFightShopPage() { ShowPage(Page::Shop); }
  void CloseUIs();
  bool IsOpen() const { return open_; }
  Page Current() const { return current_; }

 protected:
  void OnCreate() override;

 private:
  View view_;
  Page current_ = Page::Shop;
  bool open_ = false;
};

// A page of the fight's tabs. It is told when it is shown or hidden, and gets the scene's context once.
class FightPageUI : public Component {
 public:
  virtual void InitShopPageContext(IFightShopPageContext& context) { context_ = &context; }
  virtual void OnShowPage(bool shown) = 0;

 protected:
  IFightShopPageContext* Context() const { return context_; }

 private:
  IFightShopPageContext* context_ = nullptr;
};

}  // namespace morvane
