#include "lobby/MainScene.h"

#include <gtest/gtest.h>

#include "engine/host/Preferences.h"
#include "engine/scene/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "frame/scene/FrameWiring.h"
#include "frame/scene/LoadingScene.h"
#include "frame/ui/popups/MessageBox.h"
#include "lobby/notice/NoticeTicker.h"
#include "lobby/notice/NoticeViewPopup.h"
#include "lobby/notice/WebViewUI.h"

namespace morvane {
namespace {

using Page = MainScene::PageIndex;

TEST(NoticeTickerTest, EachTextTakesSixteenSecondsAndTheTextsComeRound) {
  NoticeTickerMotion motion;
  motion.Start(3, [](int index) { return 100.0f * static_cast<float>(index + 1); });
  motion.Advance(7.5f);
  EXPECT_FLOAT_EQ(motion.Offset(), 50);
  motion.Advance(8.0f);  // 15.5 s: past the edge, still the first text.
  EXPECT_EQ(motion.Index(), 0);
  EXPECT_GT(motion.Offset(), 100);
  motion.Advance(0.5f);
  EXPECT_EQ(motion.Index(), 1);
  EXPECT_FLOAT_EQ(motion.Offset(), 0);
  motion.Advance(0);  // A stopped game clock.
  EXPECT_FLOAT_EQ(motion.Offset(), 0);
  for (int i = 0; i < 2 * 32; ++i) motion.Advance(0.5f);
  EXPECT_EQ(motion.Index(), 0);
}

class LobbyTest : public testing::Test {
 protected:
  LobbyTest() {
    engine_.Clock().utcSeconds = 1.8e9;
    RegisterFrame(engine_);
    engine_.RegisterScene(std::string(MainScene::SceneName), MainScene::Build);
    engine_.RegisterScene("Elsewhere", [](SceneObject&) {});
  }

  void Run(int frames = 120) {
    for (int i = 0; i < frames; ++i) engine_.Step(1.0f / 30);
  }

  Engine engine_;
};

TEST_F(LobbyTest, MissingTextsShowTheirKeysSoThereAreAlwaysEight) {
  const std::vector<std::string> notices = NoticeTicker::MakeNotices(7);
  ASSERT_EQ(notices.size(), 8u);
  EXPECT_NE(notices, NoticeTicker::MakeNotices(8));
}

// From the lobby's first frame a notice stands in the strip, its first words in sight, and it then crosses to past the
// left edge, so that the strip is not an empty bar when the lobby comes up and shows each text for the whole of its
// crossing.
TEST_F(LobbyTest, ANoticeIsInItsStripFromTheLobbysFirstFrameAndForAllOfItsCrossing) {
  MainScene::Load(nullptr, Page::DungeonsPage);
  for (int frame = 0; frame < 120 && !MainScene::Current(); ++frame) Run(1);
  ASSERT_NE(MainScene::Current(), nullptr);
  SceneObject* strip = nullptr;
  engine_.SceneRoot().ForEachInChildren<NoticeTicker>([&strip](NoticeTicker& ticker) { strip = &ticker.Object(); });
  ASSERT_NE(strip, nullptr);
  const SceneObject& text = *strip->Find("Text");
  // Frame by frame: from its start it is in the strip for all of its 15 s crossing after the wait, leaves the strip's
  // left edge as the crossing ends, and the next text stands at its start once the second after it has gone by.
  const auto seconds = [](float at) { return static_cast<int>(at * 30 + 0.5f); };
  const int crossed = seconds(NoticeTicker::kStartDelay + NoticeTickerMotion::kScrollSeconds);
  const int next = crossed + seconds(NoticeTickerMotion::kTrailSeconds + NoticeTicker::kArriveSeconds);
  for (int frame = 0; frame <= next; ++frame) {
    const float left = text.position.x;
    const float right = left + text.Ui()->Size().x;
    const bool crossing = frame < crossed - 1 || frame >= next;
    EXPECT_FALSE(text.Get<Label>()->Text().empty()) << frame;
    if (crossing) {
      EXPECT_LT(left, strip->Ui()->Size().x - NoticeTicker::kLeadIn / 2) << frame;
      EXPECT_GT(right, 0) << frame;
    }
    if (frame == crossed + 1) {
      EXPECT_LE(right, 0) << frame;
    }
    Run(1);
  }
}

TEST_F(LobbyTest, AReservedPageIsShownOnceAndALoadInsideTheLobbyShowsThePageAtOnce) {
  LoadingScene::LoadLevel(nullptr, "Elsewhere");
  Run();
  MainScene::Load(nullptr, Page::RelicsPage);
  Run();
  ASSERT_NE(MainScene::Current(), nullptr);
  EXPECT_EQ(MainScene::Current()->CurrentPage(), Page::RelicsPage);
  EXPECT_EQ(MainScene::ReservedPage(), Page::NumValues);

  MainScene::Load(nullptr, Page::ShopPage);
  Run(1);
  EXPECT_EQ(engine_.SceneName(), MainScene::SceneName);
  EXPECT_EQ(MainScene::Current()->CurrentPage(), Page::ShopPage);

  LoadingScene::LoadLevel(nullptr, "Elsewhere");
  Run();
  MainScene::Load(nullptr, Page::NumValues);
  Run();
  EXPECT_EQ(MainScene::Current()->CurrentPage(), Page::DungeonsPage);
}

TEST_F(LobbyTest, TheBackKeyGoesHomeAndThenAsksBeforeQuitting) {
  MainScene::Load(nullptr, Page::NineStonePage);
  Run();
  MainScene& lobby = *MainScene::Current();
  const auto asking = [] {
    const MessageBox* box = MessageBox::Find(MessageBox::Kind::YesNo);
    return box && box->IsShown();
  };
  lobby.OnBackBtn();
  Run(10);
  EXPECT_EQ(lobby.CurrentPage(), Page::DungeonsPage);
  EXPECT_FALSE(asking());
  lobby.OnBackBtn();
  Run(10);
  EXPECT_TRUE(asking());
  EXPECT_EQ(MessageBox::Find(MessageBox::Kind::YesNo)->Text(), "Leave Morvane for now?");
  lobby.OnBackBtn();
  Run(10);
  EXPECT_FALSE(asking());
  EXPECT_FALSE(engine_.IsQuitRequested());
}

TEST_F(LobbyTest, NoticesSwitchedOffStayOffUntilTheNextDay) {
  Preferences& preferences = engine_.Service<Preferences>();
  const DateTime now = DateTime::FromUnixSeconds(engine_.Clock().utcSeconds);
  EXPECT_TRUE(NoticeViewPopup::TryNoticeOpenAvailable());
  preferences.SetString(NoticeViewPopup::kPreferenceKey, std::to_string(EncodeNoticeMoment(now)));
  EXPECT_FALSE(NoticeViewPopup::TryNoticeOpenAvailable());
  preferences.SetString(NoticeViewPopup::kPreferenceKey, std::to_string(EncodeNoticeMoment(now.AddDays(-1))));
  EXPECT_TRUE(NoticeViewPopup::TryNoticeOpenAvailable());
  preferences.SetString(NoticeViewPopup::kPreferenceKey, "soon");
  EXPECT_FALSE(NoticeViewPopup::TryNoticeOpenAvailable());
  EXPECT_LT(EncodeNoticeMoment(now), 0);
  EXPECT_EQ(DecodeNoticeMoment(std::to_string(EncodeNoticeMoment(now))), now);
}

// The notice closed as it comes up goes out from where it stood, its page with it: nothing of it is shown whole for a
// moment on the way out.
TEST_F(LobbyTest, ANoticeClosedAsItOpensFadesOutFromWhereItStood) {
  MainScene::Load(nullptr, Page::DungeonsPage);
  Run();
  NoticeViewPopup* notice = engine_.SceneRoot().GetInChildren<NoticeViewPopup>();
  ASSERT_NE(notice, nullptr);
  WebViewUI* page = notice->Object().GetInChildren<WebViewUI>();
  ASSERT_NE(page, nullptr);
  const auto shown = [](const Component& view) { return view.Object().GetOrAdd<CanvasGroup>().Alpha(); };
  notice->OpenUI();
  Run(1);
  const float popupAtClose = shown(*notice);
  const float pageAtClose = shown(*page);
  ASSERT_LT(popupAtClose, 1);
  ASSERT_LT(pageAtClose, 1);
  notice->CloseUI();
  for (int frame = 0; frame < 40 && notice->IsVisible(); ++frame) {
    Run(1);
    EXPECT_LE(shown(*notice), popupAtClose) << frame;
    if (page->IsVisible()) {
      EXPECT_LE(shown(*page), pageAtClose) << frame;
    }
  }
  EXPECT_FALSE(notice->IsVisible());
}

}  // namespace
}  // namespace morvane
