/*
 * Checks the button of an advertisement offer against a clock and an offer record that the test
 * sets. The fixture allows 5 tries with 600 seconds between them. Each test fills in the record,
 * initialises the box, and reads the button's text and state as time runs.
 */
#include "lobby/services/AdvertisementBoxUI.h"

#include <gtest/gtest.h>

#include "config/Records.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "frame/layout/Box.h"
#include "net/player/RewardRecords.h"
#include "tests/support/EngineTest.h"

namespace morvane {
namespace {

// A fixed moment, 08:00 UTC, so a record dated a given number of seconds before it leaves the same
// wait on each run.
constexpr double kNow = 1.8e9;

// A box whose views of the offer are the test's.
class TestedAdsBox final : public AdvertisementBoxUI {
 public:
  using AdvertisementBoxUI::AdvertisementBoxUI;
  const UserAdvertisementInfo* UserAdsInfo() const override { return &Info; }

  UserAdvertisementInfo Info;
};

class AdvertisementBoxTest : public EngineTest {
 protected:
  AdvertisementBoxTest() : EngineTest(0.25f, true) {
    engine.Clock().utcSeconds = kNow;
    config.UniqNumber = 1;
    config.Available = true;
    config.LimitedTryCount = 5;
    config.IntervalTime = 600;
    const Box card = Box(Canvas::Create(engine.SceneRoot(), "Screen").Object()).Column("Card");
    ButtonControl& button = card.Button("Try", "");
    box = &card.Add<TestedAdsBox>(AdvertisementBoxUI::View{nullptr, nullptr, nullptr, button, &LabelOf(button)});
    this->button = &button;
  }

  std::string ButtonText() const { return LabelOf(*button).Text(); }

  VideoAdvertisementConfig config;
  TestedAdsBox* box = nullptr;
  ButtonControl* button = nullptr;
};

TEST_F(AdvertisementBoxTest, TheButtonWaitsForTheIntervalWhileTheTimeShownRunsAMinuteLate) {
  // 590 of the 600 seconds have passed, so 10 are left, but the time shown is 70 and reads "1
  // min". The button goes by the interval itself and is free after 10.5 seconds, not after 70.
  box->Info = {.UniqNumber = 1, .Count = 2, .UpdateTime = DateTime::FromUnixSeconds(kNow - 590)};
  box->InitBoxUI(config, nullptr);
  EXPECT_NEAR(box->OnUpdateTimeLimit(), 70, 1e-6);
  EXPECT_EQ(ButtonText(), "1 min");
  EXPECT_FALSE(button->IsInteractable());
  Run(10.5f);
  EXPECT_TRUE(button->IsInteractable());
  EXPECT_EQ(ButtonText(), box->DefaultButtonText());
}

TEST_F(AdvertisementBoxTest, AtTheDailyLimitItWaitsForTomorrow) {
  // Count equals the limit of 5, and 5000 seconds is well past the interval but still the same UTC
  // day, so only the daily limit can hold the button back.
  box->Info = {.UniqNumber = 1, .Count = 5, .UpdateTime = DateTime::FromUnixSeconds(kNow - 5000)};
  box->InitBoxUI(config, nullptr);
  Run(2);
  EXPECT_EQ(ButtonText(), "Tomorrow");
  EXPECT_FALSE(button->IsInteractable());
}

}  // namespace
}  // namespace morvane
