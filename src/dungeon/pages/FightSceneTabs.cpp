#include "dungeon/pages/FightSceneTabs.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "frame/ui/pages/PagesUI.h"
#include "frame/ui/pages/TabUI.h"

namespace morvane {

void FightSceneTabs::OnCreate() {
  view_.tabs.onSelectTab.Add(this, [this](int index) { ShowPage(static_cast<Page>(index)); });
  view_.pages.onUpdateView.Add(this,
                               [this] { view_.tabs.UpdateView(view_.pages.ShowFlag(), view_.pages.CurrentPage()); });
  view_.pages.onPagePositionChanged.Add(this, [this](Vec2 position) { OnPagePositionChanged(position); });
  for (ButtonControl* close : view_.closeButtons) close->action = [this] { view_.pages.ClosePages(); };
}

void FightSceneTabs::Init(IFightShopPageContext& context) {
  for (FightPageUI* page : view_.pageUis) page->InitShopPageContext(context);
  SceneObject& container = view_.pages.Object();
  container.SetActive(true);
  for (FightPageUI* page : view_.pageUis) page->Object().SetActive(true);
  // Hidden just below the container, from where the pages slide up.
  view_.pages.HideBelow();
  view_.tabs.Init();
  view_.pages.Init(0, true);
}

void FightSceneTabs::ShowPage(Page page) {
  view_.pages.Object().SetActive(true);
  view_.pages.ShowPage(static_cast<int>(page));
}

void FightSceneTabs::ShowFightShopPage() {
  if (!IsOpen() || Current() != Page::Shop) ShowPage(Page::Shop);
}

void FightSceneTabs::CloseUIs() {
  if (IsOpen()) view_.pages.ShowPage(view_.pages.CurrentPage());
}

void FightSceneTabs::CloseUIsAtOnce() { view_.pages.ClosePagesAtOnce(); }

bool FightSceneTabs::IsOpen() const { return view_.pages.ShowFlag(); }

bool FightSceneTabs::IsShown() const { return IsOpen() || view_.pages.Object().IsActive(); }

FightSceneTabs::Page FightSceneTabs::Current() const { return static_cast<Page>(view_.pages.CurrentPage()); }

void FightSceneTabs::OnPagePositionChanged(Vec2 position) {
  view_.tabs.OnPagePositionChanged(position);
  // Down is 0 while the pages are in place and 1 once they have slid away.
  view_.shade.SetAlpha(1 - position.y);
  // Once slid away, the pages leave the field and the reels to the player's touches.
  if (!IsOpen() && position.y >= 1) view_.pages.Object().SetActive(false);
}

void FightTabButton::SetBlendedHighlight(float blend) { glow_.SetAlpha(Clamp01(blend)); }

}  // namespace morvane
