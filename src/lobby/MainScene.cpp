/*
 * Runs the lobby on the view that the layout hands over. A tab press or a call to ShowPage goes to
 * the pages, and the pages report their flags, current page and position back to the tabs, so the
 * pages hold the state and the tabs follow it. SetView has to come before OnStart, which uses the
 * view unchecked.
 */
#include "lobby/MainScene.h"

#include "engine/scene/Engine.h"
#include "engine/ui/UiRect.h"
#include "frame/audio/BGMControl.h"
#include "frame/context/AppContext.h"
#include "frame/scene/LoadingScene.h"
#include "frame/ui/dialogs/DialogUISystem.h"
#include "frame/ui/pages/PagesUI.h"
#include "frame/ui/pages/TabUI.h"
#include "frame/ui/popups/BackKeyTaker.h"
#include "frame/ui/popups/MessageBox.h"
#include "lobby/achievements/AchievementsScene.h"
#include "lobby/events/EventPopups.h"
#include "lobby/notice/NoticeViewPopup.h"
#include "lobby/rank/RankScene.h"
#include "lobby/rewards/DailyRewardsPopupDialog.h"
#include "lobby/rewards/MailBoxDialog.h"
#include "lobby/settings/SettingScene.h"
#include "net/client/NetClientLogic.h"

namespace morvane {
void MainScene::Load(SceneLogic* fromScene, PageIndex page) {
  if (LoadingScene::CurrentSceneName() != SceneName) {
    LoadLobbyScene(fromScene, page);
  } else if (MainScene* lobby = Current()) {
    lobby->ShowPage(page);
  }
}

MainScene* MainScene::Current() { return dynamic_cast<MainScene*>(SceneLogic::Current()); }

void MainScene::BindButtons() {
  const TopBar& top = view_->topBar;
  top.achievements.action = [this] { AchievementsScene::Load(this); };
  top.notice.action = [this] { view_->notice.OpenUI(); };
  top.rank.action = [this] { RankScene::Load(this); };
  top.mailBox.action = [] { DialogUISystem::Instance().OpenDialog(MailBoxDialog::kName); };
  top.dailyRewards.action = [] { DialogUISystem::Instance().OpenDialog(DailyRewardsPopupDialog::kName); };
  top.setting.action = [this] { SettingScene::Load(this); };
  view_->tabs.onSelectTab.Add(this, [this](int index) { view_->pages.ShowPage(index); });
  view_->pages.onUpdateView.Add(
      this, [this] { view_->tabs.UpdateView(view_->pages.ShowFlag(), view_->pages.CurrentPage()); });
  view_->pages.onPagePositionChanged.Add(this, [this](Vec2 position) { view_->tabs.OnPagePositionChanged(position); });
}

void MainScene::OnStart() {
  QORSceneLogic::OnStart();
  // Bound before the pages are initialised, so that whatever Init reports already reaches the
  // tabs.
  BindButtons();
  if (BGMControl* music = AppContext::BGMController()) music->PlayAudio("bgm/main");
  view_->tabs.Init();
  view_->pages.Init(static_cast<int>(kLobbyHomePage), false);
  if (NetClientLogic* net = AppContext::NetLogic()) net->OnEnterMainScene();
  const PageIndex reserved = ReservedLobbyPage();
  if (reserved != PageIndex::NumValues) {
    // Cleared as soon as it is read, so the request serves one visit; otherwise the next start of
    // the lobby would open the same page again.
    SetReservedLobbyPage(PageIndex::NumValues);
    ShowPage(reserved);
  }
}

void MainScene::ShowPage(PageIndex page) {
  // A value outside the lobby's pages, such as NumValues, falls back to the home page, so a
  // request without a page made inside the lobby also leads home.
  view_->pages.ShowPage(static_cast<int>(IsLobbyPage(page) ? page : kLobbyHomePage));
}

MainScene::PageIndex MainScene::CurrentPage() const { return static_cast<PageIndex>(view_->pages.CurrentPage()); }

bool MainScene::OnBackBtn() {
  PageUI* page = view_->pages.PageUIAt(view_->pages.CurrentPage());
  // The order is the priority: the first taker ends the chain and the later ones are not asked.
  // From the shop page with nothing open, one press leads home and the next asks whether to quit.
  if (view_->notice.IsVisible()) {
    view_->notice.CloseUI();
  } else if (OfferBackKey(Object()) || CloseEventPopups(PopupView()) || (page && page->OnBackBtn()) ||
             SceneLogic::OnBackBtn()) {
    // A show over the lobby, an event popup, the page or a dialog took the key.
  } else if (CurrentPage() != kLobbyHomePage && (!page || page->OnFireGoHomPage())) {
    ShowPage(kLobbyHomePage);
  } else {
    MessageBox::ShowYesNoMessageT("message/exitgame", [](bool yes) {
      if (yes) AppContext::ExecuteApplicationQuit();
    });
  }
  return true;
}

SceneLogic::ToastPlace MainScene::ToastPlacement() const {
  // Before SetView there is no ticker to point at, so the default placement stands in.
  if (!view_) return {};
  // The notice and the event popups stand over the lobby as dialogs do, as tall as their contents, and may reach over
  // the ticker where toasts show: a toast waits until they have gone.
  if (view_->notice.IsVisible() || ShowsEventPopup(PopupView())) return {.waits = true};
  // The six top bar buttons share one row and one size, so the rectangle of the first marks for
  // all of them where a growing toast has to stop.
  return {.band = &view_->ticker, .line = true, .ceiling = &view_->topBar.achievements.Object().GetOrAdd<UiRect>()};
}

}  // namespace morvane
