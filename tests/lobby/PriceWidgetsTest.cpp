#include <gtest/gtest.h>

#include "engine/base/TextFormat.h"
#include "engine/gfx/Atlas.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/layout/Box.h"
#include "lobby/widgets/PossessionBoxUI.h"
#include "lobby/widgets/PriceUnitButton.h"
#include "net/client/IUserPossessionContext.h"
#include "tests/support/HeadlessCanvas.h"

namespace morvane {
namespace {

class Wallet : public IUserPossessionContext {
 public:
  int GetUserPossessionOf(PossessionType type) const override { return amounts[static_cast<int>(type)]; }
  Event<>& OnUpdatePossessionInfo() override { return changed; }
  void Set(PossessionType type, int amount) {
    amounts[static_cast<int>(type)] = amount;
    changed.Fire();
  }

  int amounts[6]{};
  Event<> changed;
};

class PriceWidgetsTest : public ::testing::Test {
 protected:
  PriceWidgetsTest() {
    const Box row(engine.SceneRoot().CreateChild("Row"));
    const Box face = row.Stack("Buy");
    face.Picture("Face", "sprites/ui/button_primary");
    Image& icon = face.Icon("Icon", "", 40);
    Label& price = face.Text("Price", "");
    button = &face.Add<PriceUnitButton>(&icon, &price);
    button->SetPossessionContext(&wallet);
    engine.Step(0.02f);
  }

  // The sources outlive the engine, whose end disables the widgets.
  Wallet wallet;
  Wallet other;
  Engine engine;
  PriceUnitButton* button = nullptr;
};

TEST_F(PriceWidgetsTest, PriceButtonFollowsWhatThePlayerOwns) {
  wallet.amounts[1] = 999;
  button->SetPriceInfo(PossessionType::Gold, 1000);
  EXPECT_FALSE(button->IsInteractable());
  EXPECT_EQ(button->ValueText(), "1,000");
  wallet.Set(PossessionType::Gold, 1000);
  EXPECT_TRUE(button->IsInteractable());

  const struct {
    PossessionType unit;
    int price;
    bool extra;
    bool canBuy;
  } cases[] = {{PossessionType::Cash, 1200, true, true}, {PossessionType::Cash, 1200, false, false},
               {PossessionType::None, 0, true, false},   {PossessionType::Gold, -1, true, false},
               {PossessionType::Jewel, 1, true, false},  {PossessionType::Gold, 1000, true, true}};
  for (const auto& each : cases) {
    button->ExtraCanBuyFunc = [&each] { return each.extra; };
    button->SetPriceInfo(each.unit, each.price);
    EXPECT_EQ(button->IsInteractable(), each.canBuy) << static_cast<int>(each.unit) << " " << each.price;
  }
}

// A disabled or destroyed button must not stay subscribed to the source, which lives for the whole run.
TEST_F(PriceWidgetsTest, PriceButtonHoldsOneSubscriptionWhileEnabled) {
  button->SetPriceInfo(PossessionType::Gold, 10);
  button->SetEnabled(false);
  EXPECT_TRUE(wallet.changed.IsEmpty());
  EXPECT_EQ(button->PriceValue(), -1);
  button->SetEnabled(true);
  button->SetEnabled(true);
  EXPECT_FALSE(wallet.changed.IsEmpty());
  wallet.Set(PossessionType::Gold, 50);
  EXPECT_FALSE(button->IsInteractable()) << "the price was forgotten on disable";

  button->SetPossessionContext(&other);
  EXPECT_TRUE(wallet.changed.IsEmpty());
  button->Object().Destroy();
  engine.Step(0.02f);
  EXPECT_TRUE(other.changed.IsEmpty());
}

TEST_F(PriceWidgetsTest, APriceButtonWithoutItsPriceCannotBeTappedUntilItGetsOneAgain) {
  wallet.amounts[1] = 100;
  button->SetPriceInfo(PossessionType::Gold, 10);
  ASSERT_TRUE(button->IsInteractable());
  // Disabled and enabled again, it has forgotten its price, and taps no longer reach it.
  button->SetEnabled(false);
  button->SetEnabled(true);
  EXPECT_FALSE(button->IsInteractable());

  // A price shown as unavailable stays so, whatever the player gains, until it is set again; so does its icon.
  button->SetPriceInfo(PossessionType::Gold, 10);
  button->DisablePriceInfo(true);
  wallet.Set(PossessionType::Gold, 500);
  EXPECT_FALSE(button->IsInteractable());
  EXPECT_FALSE(button->PriceUnitImage->Object().IsActive());
  button->SetPriceInfo(PossessionType::Gold, 10);
  EXPECT_TRUE(button->IsInteractable());
  EXPECT_TRUE(button->PriceUnitImage->Object().IsActive());
}

// A restart ends the network client service while the scene's buttons still point at it.
TEST_F(PriceWidgetsTest, PriceButtonOutlivesATrackedSource) {
  struct TrackedWallet : Wallet, Tracked {};
  auto source = std::make_unique<TrackedWallet>();
  source->amounts[1] = 100;
  button->SetPossessionContext(source.get());
  button->SetPriceInfo(PossessionType::Gold, 10);
  EXPECT_TRUE(button->IsInteractable());
  source.reset();
  EXPECT_EQ(button->PossessionContext(), nullptr);
  button->UpdateView();
  EXPECT_FALSE(button->IsInteractable());
  button->SetEnabled(false);
}

TEST_F(PriceWidgetsTest, PossessionBoxRollsAndFlashesTowardGainOrLoss) {
  Label& text = Box(engine.SceneRoot()).Text("Gold", "");
  Image& background = Box(engine.SceneRoot()).Solid("Back", Color::Hex(0x202020));
  wallet.amounts[1] = 500;
  PossessionBoxUI& box = text.Object().Add<PossessionBoxUI>(PossessionType::Gold, text, &background);
  box.SetSource(&wallet);
  engine.Step(0.02f);
  EXPECT_EQ(text.Text(), "500");

  wallet.Set(PossessionType::Gold, 300);
  engine.Step(0.1f);
  EXPECT_GT(background.GetColor().r, background.GetColor().g) << "toward red";
  for (int i = 0; i < 100; ++i) engine.Step(0.05f);
  EXPECT_EQ(text.Text(), "300");
  wallet.Set(PossessionType::Gold, 800);
  engine.Step(0.1f);
  EXPECT_GT(background.GetColor().g, background.GetColor().r) << "toward green";
  for (int i = 0; i < 100; ++i) engine.Step(0.05f);
  EXPECT_EQ(text.Text(), "800");
}

// A currency box swells as its amount rolls to a new one: the digits at every size it swells through were made ready
// with the screen's texts, so that no glyph is rasterised while it does (its frame may be, once, as it swells).
TEST_F(PriceWidgetsTest, PossessionBoxSwellsWithoutRasterisingItsDigits) {
  HeadlessCanvas canvas(720, 1280);
  UiSystem::Current().SetScreenSize(kReferenceSize);
  const Widget<Image> pill = Box(Canvas::Create(engine.SceneRoot(), "Screen").Object())
                                 .Panel("Currency", PanelStyle::Pill)
                                 .AsRow()
                                 .Width(220)
                                 .Height(56);
  Label& amount = pill.Text("Amount", "0", TextRole::Value).Right().Grow();
  wallet.amounts[1] = 1200;
  pill.Add<PossessionBoxUI>(PossessionType::Gold, amount, &*pill).SetSource(&wallet);
  engine.Step(0.02f);
  canvas.Draw();
  canvas.painter.Rehearse([](Painter& rehearsing) { UiSystem::Current().RehearseTexts(rehearsing); });
  canvas.Draw();
  const int64_t ready = canvas.painter.Atlases().glyphsRasterised;

  for (const int gold : {987654, 2147483647, 35}) {
    wallet.Set(PossessionType::Gold, gold);
    for (int frame = 0; frame < 90; ++frame) {
      engine.Step(1.0f / 30);
      canvas.Draw();
    }
    EXPECT_EQ(amount.Text(), FormatAmount(gold));
    EXPECT_EQ(canvas.painter.Atlases().glyphsRasterised, ready) << "rolling to " << gold;
  }
}

}  // namespace
}  // namespace morvane
