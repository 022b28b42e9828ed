/*
 * Covers the smaller lobby services, each on its own and without a running lobby scene. Components
 * are created as children of the scene root and advanced by stepping the engine. Where an ad is
 * involved, the test holds the answer callback and calls it when it chooses, which makes the
 * states between request and answer visible.
 */
#include <gtest/gtest.h>

#include "config/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "lobby/services/AdvertisementLogic.h"
#include "lobby/services/AlarmIconControl.h"
#include "lobby/services/CountPerTime.h"
#include "lobby/services/Notification.h"
#include "lobby/services/PowerSavingModeLogic.h"
#include "platform/ads/LocalAdsService.h"
#include "tests/support/EngineTest.h"

namespace morvane {
namespace {

using Result = AdvertisementShowResult;

TEST(CountPerTimeTest, ForgetsWhatIsOlderThanItsWindow) {
  CountPerTime kills(60);
  // Each row adds one at its time. At 61 the entry from 0 has left the 60 second window, so 30 and
  // 61 remain. At 90 the entry from 30 is exactly 60 seconds old and still counts, which makes 3.
  // At 200 only the new one is left.
  const std::pair<double, int> cases[] = {{0, 1}, {30, 2}, {61, 2}, {90, 3}, {200, 1}};
  for (const auto& [time, total] : cases) {
    kills.AddCount(1, time);
    EXPECT_EQ(kills.Count(), total) << time;
  }
  kills.Reset();
  EXPECT_EQ(kills.Count(), 0);
}

TEST(LocalAdsTest, TheSheetDecidesHowTheAdEnds) {
  SimulatedSheet sheet;
  LocalAdsService ads(sheet);
  std::vector<Result> results;
  const auto note = [&](Result result) { results.push_back(result); };
  ads.Show("rewardedVideo", note);  // No sheet can be shown.

  SimulatedSheet::Callback pending;
  // Keeps the answer instead of giving it, so the sheet stays open until the test decides.
  sheet.SetPresenter([&](const SheetRequest& request, SimulatedSheet::Callback answer) {
    EXPECT_EQ(request.Title, "simulated/ads/title");
    pending = std::move(answer);
  });
  ads.Show("rewardedVideo", note);
  EXPECT_TRUE(ads.IsShowing());
  ads.Show("rewardedVideo", note);  // One at a time.
  // The exchange empties pending before the callback runs, so a callback stored during that call
  // would not be overwritten.
  std::exchange(pending, {})(SheetAnswer::Accept);
  ads.Show("rewardedVideo", note);
  std::exchange(pending, {})(SheetAnswer::Cancel);
  EXPECT_FALSE(ads.IsShowing());
  // The first Failed is the call without a presenter, the second is the call made while a sheet
  // was open. That refusal is reported before the open ad's own Finished.
  EXPECT_EQ(results, (std::vector{Result::Failed, Result::Failed, Result::Finished, Result::Skipped}));
}

// Stores the callback and never answers by itself, so an empty pending means that the request did
// not get this far. Show does not set showing: a test sets it by hand.
class FakeAds final : public IAdsService {
 public:
  bool IsShowing() const override { return showing; }
  bool IsReady(const std::string& placement) const override { return ready && placement == "rewardedVideo"; }
  void Show(const std::string&, Callback callback) override { pending = std::move(callback); }

  bool showing = false;
  bool ready = true;
  Callback pending;
};

class ServicesTest : public EngineTest {
 protected:
  template <class T, class... Args>
  T& Make(Args&&... args) {
    return engine.SceneRoot().CreateChild(typeid(T).name()).Add<T>(std::forward<Args>(args)...);
  }
};

TEST_F(ServicesTest, AnAdPlaysOnlyWhenOneIsReadyAndNoneIsShowing) {
  std::vector<Result> results;
  const auto note = [&](Result result) { results.push_back(result); };
  AdvertisementLogic& without = Make<AdvertisementLogic>();
  without.OnStartup();
  // With no ads service provided the caller hears Failed at once, unlike the two requests further
  // down, which get no answer.
  without.OnFireAdvertisement(AdvertisementLogic::kRewardedVideo, note);
  EXPECT_EQ(results, std::vector{Result::Failed});

  auto installed = std::make_unique<FakeAds>();
  // Taken before the move, because the engine owns the service afterwards.
  FakeAds& ads = *installed;
  engine.Provide<IAdsService>(std::move(installed));
  AdvertisementLogic& logic = Make<AdvertisementLogic>();
  logic.OnStartup();
  EXPECT_EQ(logic.GetProvider(AdsProvider::Dev_Dummy), nullptr);
  ads.ready = false;
  logic.OnFireAdvertisement(AdvertisementLogic::kRewardedVideo, note);
  ads.ready = true;
  ads.showing = true;
  logic.OnFireAdvertisement(AdvertisementLogic::kRewardedVideo, note);
  EXPECT_FALSE(ads.pending);  // Both dropped, with no answer.
  ads.showing = false;
  logic.OnFireAdvertisement(AdvertisementLogic::kRewardedVideo, note);
  ASSERT_TRUE(ads.pending);
  ads.pending(Result::Skipped);
  EXPECT_EQ(results, (std::vector{Result::Failed, Result::Skipped}));
}

TEST_F(ServicesTest, TheToastQueueKeepsOneEntryOfAnIdentity) {
  Notification& notice = Make<Notification>();
  int added = 0;
  notice.onEntryAdded.Subscribe(&notice, [&] { ++added; });
  // Two entries without an id are both kept, even under the same title. Only the second
  // achievement3-0 is turned away, although its title differs, so four calls leave 3 entries.
  notice.AddEntry({.title = "Relic slot unlocked"});
  notice.AddEntry({.title = "Relic slot unlocked"});
  notice.AddEntry({.title = "Level", .id = "achievement3-0"});
  notice.AddEntry({.title = "Level again", .id = "achievement3-0"});
  EXPECT_EQ(notice.NumEntries(), 3);
  EXPECT_EQ(added, 3);
  EXPECT_TRUE(notice.HasEntry("achievement3-0"));
  EXPECT_FALSE(notice.HasEntry("achievement3-1"));
  for (int frame = 0; frame < 200; ++frame) engine.Step(1.0f / 30);
  EXPECT_EQ(notice.NumEntries(), 3);  // No scene has begun.
  EXPECT_EQ(notice.Widget(), nullptr);
}

TEST_F(ServicesTest, LeavingPowerSavingGivesTheSoundOfTheOptionAndWakesOnlyWhatItSwitchedOff) {
  GameData& data = Make<GameData>();
  Canvas& awake = Canvas::Create(engine.SceneRoot(), "Awake");
  Canvas& asleep = Canvas::Create(engine.SceneRoot(), "Asleep");
  asleep.SetEnabled(false);
  PowerSavingModeLogic& logic = BuildPowerSavingOverlay(engine.SceneRoot());
  logic.SetTurnOff({&awake, &asleep});
  Audio& audio = engine.Service<Audio>();

  for (const bool sound : {false, true}) {
    SCOPED_TRACE(sound);
    // Entering silences the sound in both passes, so the volume after leaving must come from this
    // option: 0 when it is off, 1 when it is on.
    data.GameOption().EnableSound = sound;
    audio.SetMasterVolume(sound ? 1 : 0);
    logic.OnFireEnterPowerSavingMode();
    EXPECT_TRUE(logic.IsActivePowerSavingMode());
    EXPECT_EQ(audio.MasterVolume(), 0);
    // Long enough for the fade in to end, since the canvases are switched off only after it.
    Run(1.2f);
    EXPECT_FALSE(awake.IsEnabled());
    logic.OnFireInputTrigger();
    EXPECT_FALSE(logic.IsActivePowerSavingMode());
    EXPECT_EQ(audio.MasterVolume(), sound ? 1 : 0);
    EXPECT_TRUE(awake.IsEnabled());
    EXPECT_FALSE(asleep.IsEnabled());
  }

  logic.OnFireEnterPowerSavingMode();
  Run(0.5f);
  logic.OnPress({});  // Still fading in: nothing has been switched off, and nothing will be.
  // Runs past the moment at which the full fade would have ended, so a switch-off still waiting
  // would show in the check below.
  Run(1.5f);
  EXPECT_TRUE(awake.IsEnabled());
  EXPECT_FLOAT_EQ(logic.Object().Get<CanvasGroup>()->Alpha(), 0);
}

// The emblem and its words come in with the overlay's fade, the glow starting lit, and go at the touch.
TEST_F(ServicesTest, ThePowerSavingEmblemFadesInWithItsOverlayFromTheStart) {
  Make<GameData>();
  PowerSavingModeLogic& logic = BuildPowerSavingOverlay(engine.SceneRoot());
  const CanvasGroup& overlay = *logic.Object().Get<CanvasGroup>();
  const CanvasGroup& emblem = *logic.Object().Find("Emblem")->Get<CanvasGroup>();
  const Image& glow = *logic.Object().Find("Emblem/Ring/Glow")->Get<Image>();
  logic.OnFireEnterPowerSavingMode();
  EXPECT_FLOAT_EQ(glow.Alpha(), 1);
  // Part of the way into the fade the emblem's own alpha is already 1, so what is seen of it
  // follows the overlay's alpha. The glow has begun to dim from its full start.
  Run(0.5f);
  EXPECT_GT(overlay.Alpha(), 0.3f);
  EXPECT_LT(overlay.Alpha(), 0.7f);
  EXPECT_FLOAT_EQ(emblem.Alpha(), 1) << "The emblem fades in with the overlay, not after it";
  EXPECT_GT(glow.Alpha(), 0.5f);
  EXPECT_LT(glow.Alpha(), 1);
  Run(1);
  EXPECT_FLOAT_EQ(emblem.Alpha(), 1);
  logic.OnFireInputTrigger();
  // No frame runs after the touch, so the emblem has to vanish within the call itself.
  EXPECT_FLOAT_EQ(emblem.Alpha(), 0);
}

TEST_F(ServicesTest, ABadgePulsesWhileOnAndHidesAtOnce) {
  SceneObject& badge = engine.SceneRoot().CreateChild("Badge");
  AlarmIconControl& alarm = badge.Add<AlarmIconControl>();
  alarm.SetFireAnimaiton(true);
  // Turning on a badge that is already on must leave the pulse within its range, between
  // kSmallScale and 1.
  alarm.SetFireAnimaiton(true);
  engine.Step(0.5f);
  EXPECT_GT(badge.scale.x, AlarmIconControl::kSmallScale);
  EXPECT_LT(badge.scale.x, 1);
  // Hiding and showing again are both checked without a step, so each has to take effect within
  // the call.
  alarm.SetFireAnimaiton(false);
  EXPECT_FALSE(badge.IsActive());
  EXPECT_FALSE(alarm.IsFireAnimaiton());
  alarm.SetFireAnimaiton(true);
  EXPECT_TRUE(badge.IsActive());
}

}  // namespace
}  // namespace morvane
