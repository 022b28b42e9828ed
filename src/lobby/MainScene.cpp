#include "lobby/MainScene.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Engine.h"
#include "engine/ui/UiSystem.h"
#include "lobby/LobbyPageUI.h"
#include "lobby/notice/NoticeViewPopup.h"

namespace morvane {
namespace {

// What outlives one lobby: the page that the next lobby opens on.
struct LobbyReservation {
  MainScene::PageIndex page = MainScene::PageIndex::NumValues;
};

}  // namespace

void MainScene::Load(PageIndex page) {
  Engine& engine = Engine::Current();
  if (engine.SceneName() != SceneName) {
    SetReservedPage(page);
    engine.LoadSceneInBackground(SceneName);
  } else if (MainScene* lobby = Current()) {
    lobby->ShowPage(page);
  }
}

MainScene::PageIndex MainScene::ReservedPage() { return Engine::Current().Service<LobbyReservation>().page; }

void MainScene::SetReservedPage(PageIndex page) { Engine::Current().Service<LobbyReservation>().page = page; }

MainScene* MainScene::Current() {
  Engine& engine = Engine::Current();
  return engine.SceneName() == SceneName ? engine.SceneRoot().GetInChildren<MainScene>() : nullptr;
}

void MainScene::OnCreate() {
  const TopBar& top = view_.topBar;
  top.achievements.action = [] { Engine::Current().LoadSceneInBackground("Achievements"); };
  top.notice.action = [this] { view_.notice.OpenUI(); };
  top.rank.action = [] { Engine::Current().LoadSceneInBackground("RankScene"); };
  top.setting.action = [] { Engine::Current().LoadSceneInBackground("SettingScene"); };
  for (int i = 0; i < kLobbyPageCount; ++i) {
    view_.tabs[static_cast<size_t>(i)]->action = [this, i] { ShowPage(static_cast<PageIndex>(i)); };
  }
  view_.quitYes.action = [] { Engine::Current().RequestQuit(); };
  view_.quitNo.action = [this] { view_.quitQuestion.SetActive(false); };
}

void MainScene::OnStart() {
  Engine::Current().Service<Audio>().PlayMusic("bgm/main");
  ShowPage(kLobbyHomePage);
  const PageIndex reserved = ReservedPage();
  if (reserved != PageIndex::NumValues) {
    SetReservedPage(PageIndex::NumValues);
    ShowPage(reserved);
  }
}

void MainScene::Update() {
  if (UiSystem::Current().BackKeyPressed()) OnBackBtn();
}

void MainScene::ShowPage(PageIndex page) {
  if (!IsLobbyPage(page)) page = kLobbyHomePage;
  current_ = page;
  for (int i = 0; i < kLobbyPageCount; ++i) {
    const bool shown = static_cast<PageIndex>(i) == page;
    view_.pages[static_cast<size_t>(i)]->SetActive(shown);
    if (LobbyPageUI* ui = PageUIAt(static_cast<PageIndex>(i))) ui->Show(shown);
  }
  UpdateTabs();
}

void MainScene::UpdateTabs() {
  for (int i = 0; i < kLobbyPageCount; ++i) {
    view_.tabs[static_cast<size_t>(i)]->SetHighlighted(static_cast<PageIndex>(i) == current_);
  }
}

LobbyPageUI* MainScene::PageUIAt(PageIndex page) const {
  return IsLobbyPage(page) ? view_.pages[static_cast<size_t>(page)]->GetInChildren<LobbyPageUI>() : nullptr;
}

bool MainScene::OnBackBtn() {
  if (view_.quitQuestion.IsActive()) {
    view_.quitQuestion.SetActive(false);
  } else if (view_.notice.IsVisible()) {
    view_.notice.CloseUI();
  } else if (LobbyPageUI* page = PageUIAt(current_); page && page->OnBackBtn()) {
    // The page used the key.
  } else if (current_ != kLobbyHomePage && (!page || page->OnFireGoHomePage())) {
    ShowPage(kLobbyHomePage);
  } else {
    view_.quitQuestion.SetActive(true);
  }
  return true;
}

}  // namespace morvane
