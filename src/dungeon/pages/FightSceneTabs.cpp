#include "dungeon/pages/FightSceneTabs.h"

#include "frame/ui/ButtonControl.h"

namespace morvane {

void FightSceneTabs::OnCreate() {
  for (int i = 0; i < kPageCount; ++i) {
    view_.tabs[i]->action = [this, i] { ShowPage(static_cast<Page>(i)); };
  }
  view_.container.SetActive(false);
}

void FightSceneTabs::Init(IFightShopPageContext& context) {
  for (FightPageUI* page : view_.pages) page->InitShopPageContext(context);
}

void FightSceneTabs::ShowPage(Page page) {
  // A second press on the open tab closes the pages.
  const bool close = open_ && page == current_;
  open_ = !close;
  current_ = page;
  view_.container.SetActive(open_);
  for (int i = 0; i < kPageCount; ++i) {
    const bool shown = open_ && static_cast<Page>(i) == current_;
    view_.pages[i]->Object().SetActive(shown);
    view_.pages[i]->OnShowPage(shown);
    view_.tabs[i]->SetHighlighted(shown);
  }
}

void FightSceneTabs::CloseUIs() {
  if (open_) ShowPage(current_);
}

}  // namespace morvane
