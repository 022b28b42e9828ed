#include "lobby/MainScene.h"

#include "engine/scene/Engine.h"
#include "frame/audio/BGMControl.h"
#include "frame/context/AppContext.h"
#include "frame/scene/LoadingScene.h"
#include "lobby/LobbyPageUI.h"
#include "lobby/notice/NoticeViewPopup.h"
#include "lobby/rank/RankScene.h"
#include "net/client/NetClientLogic.h"

namespace morvane {
namespace {

// What outlives one lobby: the page that the next lobby opens on.
struct LobbyReservation {
  MainScene::PageIndex page = MainScene::PageIndex::NumValues;
};

}  // namespace

void MainScene::Load(SceneLogic* fromScene, PageIndex page) {
  if (LoadingScene::CurrentSceneName() != SceneName) {
    SetReservedPage(page);
    LoadingScene::LoadLevel(fromScene, std::string(SceneName));
  } else if (MainScene* lobby = Current()) {
    lobby->ShowPage(page);
  }
}

MainScene::PageIndex MainScene::ReservedPage() { return Engine::Current().Service<LobbyReservation>().page; }

void MainScene::SetReservedPage(PageIndex page) { Engine::Current().Service<LobbyReservation>().page = page; }

MainScene* MainScene::Current() { return dynamic_cast<MainScene*>(SceneLogic::Current()); }

void MainScene::BindButtons() {
  const TopBar& top = view_->topBar;
  top.achievements.action = [this] { LoadingScene::LoadLevel(this, "Achievements"); };
  top.notice.action = [this] { view_->notice.OpenUI(); };
  top.rank.action = [this] { RankScene::Load(this); };
  top.setting.action = [this] { LoadingScene::LoadLevel(this, "SettingScene"); };
  for (int i = 0; i < kLobbyPageCount; ++i) {
    view_->tabs[static_cast<size_t>(i)]->action = [this, i] { ShowPage(static_cast<PageIndex>(i)); };
  }
  view_->quitYes.action = [] { AppContext::ExecuteApplicationQuit(); };
  view_->quitNo.action = [this] { view_->quitQuestion.SetActive(false); };
}

void MainScene::OnStart() {
  QORSceneLogic::OnStart();
  BindButtons();
  if (BGMControl* music = AppContext::BGMController()) music->PlayAudio("bgm/main");
  if (NetClientLogic* net = AppContext::NetLogic()) net->OnEnterMainScene();
  ShowPage(kLobbyHomePage);
  const PageIndex reserved = ReservedPage();
  if (reserved != PageIndex::NumValues) {
    SetReservedPage(PageIndex::NumValues);
    ShowPage(reserved);
  }
}

void MainScene::ShowPage(PageIndex page) {
  if (!IsLobbyPage(page)) page = kLobbyHomePage;
  current_ = page;
  for (int i = 0; i < kLobbyPageCount; ++i) {
    const bool shown = static_cast<PageIndex>(i) == page;
    view_->pages[static_cast<size_t>(i)]->SetActive(shown);
    if (LobbyPageUI* ui = PageUIAt(static_cast<PageIndex>(i))) ui->Show(shown);
  }
  UpdateTabs();
}

void MainScene::UpdateTabs() {
  for (int i = 0; i < kLobbyPageCount; ++i) {
    view_->tabs[static_cast<size_t>(i)]->SetHighlighted(static_cast<PageIndex>(i) == current_);
  }
}

LobbyPageUI* MainScene::PageUIAt(PageIndex page) const {
  return IsLobbyPage(page) ? view_->pages[static_cast<size_t>(page)]->GetInChildren<LobbyPageUI>() : nullptr;
}

bool MainScene::OnBackBtn() {
  if (view_->quitQuestion.IsActive()) {
    view_->quitQuestion.SetActive(false);
  } else if (view_->notice.IsVisible()) {
    view_->notice.CloseUI();
  } else if (LobbyPageUI* page = PageUIAt(current_); (page && page->OnBackBtn()) || SceneLogic::OnBackBtn()) {
    // The page or a dialog used the key.
  } else if (current_ != kLobbyHomePage && (!page || page->OnFireGoHomePage())) {
    ShowPage(kLobbyHomePage);
  } else {
    view_->quitQuestion.SetActive(true);
  }
  return true;
}

}  // namespace morvane
