// The hero, relic and stone screens over a network client whose replies the test writes.
#include <gtest/gtest.h>

#include "config/items/NineStoneConfigs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "frame/ui/dialogs/DialogUISystem.h"
#include "frame/ui/dialogs/OverlayDialogUI.h"
#include "heroes/hero/HeroOverlayDialog.h"
#include "heroes/hero/HeroPartsItemCreateDialog.h"
#include "heroes/hero/HeroStats.h"
#include "heroes/model/HeroScreenServices.h"
#include "heroes/relic/RelicDetailInfoDialog.h"
#include "heroes/relic/RelicEquipCancelDialog.h"
#include "heroes/relic/RelicItemBoxUI.h"
#include "heroes/relic/RelicShortInfoUI.h"
#include "heroes/relic/RelicsPageUI.h"
#include "heroes/stone/NineStoneDetailDialog.h"
#include "heroes/stone/NineStoneEquipCancelDialog.h"
#include "heroes/stone/StoneItemBoxUI.h"
#include "heroes/widgets/EquipCancelDialog.h"
#include "heroes/widgets/RelicLevelUpView.h"
#include "net/wire/HeroMessages.h"
#include "tests/net/PlayerFixture.h"

namespace morvane {
namespace {

// Searches depth first, a parent before its children, and returns the first object of that name
// that is active in the hierarchy. A hidden object of the same name is passed over, so a closed
// dialog's button is not mistaken for the one on screen. The result is null when nothing visible
// matches.
SceneObject* FindNamed(SceneObject& root, std::string_view name) {
  if (root.Name() == name && root.IsActiveInHierarchy()) return &root;
  for (SceneObject* child : root.Children()) {
    if (SceneObject* found = FindNamed(*child, name)) return found;
  }
  return nullptr;
}

// Each test follows one order: fill the Store, log in, register the dialog templates it needs,
// open the screen, then answer the requests waiting in provider->calls. An answered request leaves
// that list, so a size of 1 means one new request rather than a running total.
class FlowTest : public PlayerFixture {
 protected:
  FlowTest() : screen(Canvas::Create(engine.SceneRoot(), "Canvas").Object()) {
    engine.Service<HeroScreenSources>().net = logic;
    engine.RegisterTemplate<HeroOverlayDialog>();
  }

  // The button's action is called directly, with no pointer input, so the interactable check here
  // is what stands in for a press the player could really make. A failed ASSERT leaves only this
  // helper, and the calling test goes on. The half second afterwards lets the screen react.
  void Tap(SceneObject& root, std::string_view name) {
    SceneObject* object = FindNamed(root, name);
    ASSERT_NE(object, nullptr) << name;
    ASSERT_TRUE(object->Get<ButtonControl>()->IsInteractable()) << name;
    object->Get<ButtonControl>()->action();
    Run(0.5f);
  }
  // A missing object and one without a Label both give an empty string, so a comparison with real
  // text fails as an ordinary expectation instead of crashing.
  static std::string TextOf(SceneObject& root, std::string_view name) {
    SceneObject* object = FindNamed(root, name);
    return object && object->Get<Label>() ? object->Get<Label>()->Text() : "";
  }
  // The time is run before the lookup so that the opening has played when the test starts tapping.
  // EXPECT is used because gtest's ASSERT macros need a function that returns void.
  HeroOverlayDialog& OpenHero(int hero) {
    HeroOverlayDialog::Open(hero, {}, {});
    Run(0.6f);
    auto* overlay =
        dynamic_cast<HeroOverlayDialog*>(OverlayDialogUISystem::Instance().FindDialog(HeroOverlayDialog::kName));
    EXPECT_NE(overlay, nullptr);
    return *overlay;
  }
  // An absent stat gives -1, which the caller's check for a value above 0 tells apart from a real
  // one.
  static float StatOf(const HeroOverlayDialog& overlay, ItemAttrIDs id) {
    for (const ItemAttributeInfo& attribute : overlay.Stats().Attributes()) {
      if (attribute.Id == id) return attribute.Value;
    }
    return -1;
  }

  // The canvas that the relic page is built on. Dialogs are not under it; tests reach those
  // through their UI systems.
  Box screen;
};

// The level-up goes to the server, and what it answers shows in the level and in the fight's numbers.
TEST_F(FlowTest, AHeroLevelUpShowsInTheStats) {
  Store().UserHeroes.Add({.HeroUniqNumber = 1, .HeroLevel = 1, .SoulStone = 60});
  SetPossession(PossessionType::Gold, 100'000);
  ASSERT_TRUE(Login());
  HeroOverlayDialog& overlay = OpenHero(1);
  EXPECT_EQ(TextOf(overlay.Object(), "Level"), "Lv. 1");
  // The health before the level-up is kept as a baseline, so the test asks only for a rise and
  // does not depend on the configured numbers.
  const float health = StatOf(overlay, ItemAttrIDs::MaxHP);
  EXPECT_GT(health, 0);

  Tap(overlay.Object(), "LevelUp");
  // Asserted, not just expected, because the reply below needs a request that is waiting for it.
  ASSERT_EQ(provider->calls.size(), 1u);
  ResultHeroLevelUp accepted = Accepted<ResultHeroLevelUp>();
  // The reply carries the resulting totals, not the cost: 40 of the 60 soul stones and 99,000 of
  // the 100,000 gold are left, along with the new level 2.
  accepted.HeroInfo = {.HeroNumber = 1, .Level = 2, .SoulStoneCount = 40};
  accepted.SetPossessionOf(PossessionType::Gold, 99'000);
  provider->Reply(accepted);
  Run(0.5f);
  EXPECT_EQ(TextOf(overlay.Object(), "Level"), "Lv. 2");
  EXPECT_GT(StatOf(overlay, ItemAttrIDs::MaxHP), health);
}

// A refused level-up leaves the overlay as it was and usable.
TEST_F(FlowTest, ARefusedLevelUpChangesNothing) {
  Store().UserHeroes.Add({.HeroUniqNumber = 1, .HeroLevel = 1, .SoulStone = 60});
  SetPossession(PossessionType::Gold, 100'000);
  ASSERT_TRUE(Login());
  HeroOverlayDialog& overlay = OpenHero(1);
  Tap(overlay.Object(), "LevelUp");
  // The request ends here without any result message, so there is no new level or balance for the
  // overlay to show.
  provider->Drop();
  Run(0.5f);
  EXPECT_EQ(TextOf(overlay.Object(), "Level"), "Lv. 1");
  // The button must work again once the request is over; one left disabled would keep the player
  // from trying again.
  EXPECT_TRUE(FindNamed(overlay.Object(), "LevelUp")->Get<ButtonControl>()->IsInteractable());
}

// The held part at its top level offers the next one; the rest of the chain waits.
TEST_F(FlowTest, TheGearChainFollowsTheHeldPart) {
  // Weapon 1101 is stored at level 5, its top level, which is why its own row is expected to read
  // MAX and the row after it Craft.
  Store()
      .UserHeroes.Add({.HeroUniqNumber = 1, .HeroLevel = 5, .SoulStone = 0})
      .InsertPartsItem({.PartsID = HeroPartsIDs::Weapon, .ItemNumber = 1101, .Level = 5});
  ASSERT_TRUE(Login());
  HeroOverlayDialog& overlay = OpenHero(1);
  Tap(overlay.Object(), "Part0");
  SceneObject* rows = FindNamed(overlay.Object(), "Rows");
  ASSERT_NE(rows, nullptr);
  std::vector<std::string> makeTexts;
  rows->ForEachInChildren<Label>([&](const Label& label) {
    // Only a label directly under an object named Make counts, and only while it is visible. Rows
    // that offer nothing therefore add no text, and the size of the list tells how many rows show
    // such a label.
    if (label.Object().Parent()->Name() == "Make" && label.Object().IsActiveInHierarchy()) {
      makeTexts.push_back(label.Text());
    }
  });
  // At least two texts are needed before indexing. The exact count is checked last, so with a
  // surplus row the first two texts are still compared.
  ASSERT_GE(makeTexts.size(), 2u);
  EXPECT_EQ(makeTexts[0], "MAX");
  EXPECT_EQ(makeTexts[1], "Craft");
  EXPECT_EQ(makeTexts.size(), 2u) << "the parts above the next one stay out of reach";
}

// A failed craft keeps the dialog open with the materials it spent; the next craft, also when its reply is slow, shows
// its own outcome and closes the dialog.
TEST_F(FlowTest, ACraftFailsOnceAndThenSucceeds) {
  Store().UserHeroes.Add({.HeroUniqNumber = 1, .HeroLevel = 1, .SoulStone = 0});
  // Six materials cover both attempts: the failed craft leaves 3 and the successful one leaves 0.
  Store().UserConsumableItems.Add({.ItemNumber = 10001, .Count = 6});
  SetPossession(PossessionType::HeroMedal, 100);
  ASSERT_TRUE(Login());
  engine.RegisterTemplate<HeroPartsItemCreateDialog>();
  HeroPartsItemCreateDialog::Open(1101);
  Run(0.6f);
  SceneObject& dialogs = DialogUISystem::Instance().Object();
  const auto* dialog =
      dynamic_cast<HeroPartsItemCreateDialog*>(DialogUISystem::Instance().FindDialog(HeroPartsItemCreateDialog::kName));
  ASSERT_NE(dialog, nullptr);

  Tap(dialogs, "Craft");
  ASSERT_EQ(provider->calls.size(), 1u);
  // A failed craft is still an accepted reply. What marks it is that no item number or level is
  // filled in, while the materials left over are reported all the same.
  ResponseHeroPartsItemCreate failed = Accepted<ResponseHeroPartsItemCreate>();
  failed.ConsumItems = {{.ItemNumber = 10001, .Count = 3}};
  provider->Reply(failed);
  // Three seconds give the outcome time to play through, so the dialog is checked after it and not
  // in the middle.
  Run(3);
  EXPECT_TRUE(dialog->IsVisible());
  EXPECT_EQ(logic->GetHeroPartsItemInfo(1, HeroPartsIDs::Weapon), nullptr);

  Tap(dialogs, "Craft");
  // One call again, because the first was answered. It also shows that the failed attempt left the
  // button usable, which Tap checks.
  ASSERT_EQ(provider->calls.size(), 1u);
  // The reply is held back for two seconds to play the slow case; the outcome shown afterwards
  // must belong to this craft and not to the failed one.
  Run(2);
  ResponseHeroPartsItemCreate made = Accepted<ResponseHeroPartsItemCreate>();
  made.ItemNumber = 1101;
  made.ItemLevel = 1;
  made.ConsumItems = {{.ItemNumber = 10001, .Count = 0}};
  provider->Reply(made);
  Run(3);
  // The pointer taken before the crafts is read again here, so the test relies on closing to hide
  // the dialog and not destroy it.
  EXPECT_FALSE(dialog->IsVisible());
  ASSERT_NE(logic->GetHeroPartsItemInfo(1, HeroPartsIDs::Weapon), nullptr);
  EXPECT_EQ(logic->GetHeroPartsItemInfo(1, HeroPartsIDs::Weapon)->ItemNumber, 1101);
}

// Equipping goes straight into an open, empty slot; replacing a relic asks for jewels first; a locked slot takes none.
TEST_F(FlowTest, RelicsEquipIntoEmptySlotsAndReplaceForJewels) {
  Store().UserRelicItems.Add({.ItemNumber = 101, .GradeLevel = 2, .Count = 1});
  Store().UserRelicItems.Add({.ItemNumber = 102, .GradeLevel = 3, .Count = 1, .Using = true});
  Store().UserRelicItems.Add({.ItemNumber = 103, .GradeLevel = 1, .Count = 1});
  // Each entry gives the slot index, whether it is locked, and the relic in it, with 0 for none.
  // Slot 0 is open and empty, slot 1 holds 102, which is marked as in use above to match, and slot
  // 2 is locked.
  Store().UserRelicDeck.Deck = {{0, false, 0}, {1, false, 102}, {2, true, 0}};
  SetPossession(PossessionType::Jewel, 1000);
  ASSERT_TRUE(Login());
  engine.RegisterTemplate<RelicEquipCancelDialog>();
  RelicsPageUI::Build(screen.Stack("Page"));
  RelicsPageUI& page = *FindNamed(screen.Object(), "Page")->Get<RelicsPageUI>();
  page.OnShowPage(true);
  Run(0.2f);

  // Choosing a relic only puts the page into its equip state. The request goes out when a slot is
  // tapped.
  page.OnEquipRelicItem(*data->GetRelicItemConfig(101));
  EXPECT_TRUE(page.IsEquipItemState());
  EXPECT_FALSE(FindNamed(screen.Object(), "Slot2")->Get<ButtonControl>()->IsInteractable()) << "a locked slot";
  Tap(screen.Object(), "Slot0");
  ASSERT_EQ(provider->calls.size(), 1u);
  // The reply names both the slot and the relic, and the deck is read back from the client's own
  // data below to see that it took them over.
  ResultRelicItemSlotUpdate placed = Accepted<ResultRelicItemSlotUpdate>();
  placed.slotIndex = 0;
  placed.ItemNumber = 101;
  provider->Reply(placed);
  Run(0.5f);
  EXPECT_FALSE(page.IsEquipItemState());
  EXPECT_EQ(logic->GetAtRelicDeckSlot(0)->ItemNumber, 101);

  // The same steps again, now aimed at slot 1, where 102 already sits, so the tap must lead to the
  // paid question.
  page.OnEquipRelicItem(*data->GetRelicItemConfig(103));
  Tap(screen.Object(), "Slot1");
  EXPECT_TRUE(provider->calls.empty()) << "the paid question comes first";
  // Pay belongs to the dialog, so it is looked up under the dialog system and not on the page's
  // canvas.
  Tap(DialogUISystem::Instance().Object(), "Pay");
  ASSERT_EQ(provider->calls.size(), 1u);
  ResultRelicItemSlotUpdate replaced = Accepted<ResultRelicItemSlotUpdate>();
  replaced.slotIndex = 1;
  replaced.ItemNumber = 103;
  replaced.SetPossessionOf(PossessionType::Jewel, 900);
  provider->Reply(replaced);
  Run(0.5f);
  EXPECT_FALSE(page.IsEquipItemState());
  EXPECT_EQ(logic->GetAtRelicDeckSlot(1)->ItemNumber, 103);
}

// Taking a relic off a slot that the operation refuses (here a locked one) sends nothing and still closes the dialog.
TEST_F(FlowTest, ARefusedRelicTakeOffClosesItsDialog) {
  // The relic sits in a locked slot while 1000 jewels are at hand. Tap requires Pay to be
  // interactable, so it is not the price that stops the request.
  Store().UserRelicItems.Add({.ItemNumber = 102, .GradeLevel = 3, .Count = 1, .Using = true});
  Store().UserRelicDeck.Deck = {{0, true, 102}};
  SetPossession(PossessionType::Jewel, 1000);
  ASSERT_TRUE(Login());
  engine.RegisterTemplate<RelicEquipCancelDialog>();
  RelicEquipCancelDialog::Open(102, nullptr);
  Run(0.6f);
  const DialogUI* dialog = DialogUISystem::Instance().FindDialog(RelicEquipCancelDialog::kName);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(dialog->IsVisible());
  Tap(DialogUISystem::Instance().Object(), "Pay");
  Run(0.6f);
  EXPECT_TRUE(provider->calls.empty());
  EXPECT_FALSE(dialog->IsVisible());
}

// Short of the jewels, neither paid equip question lets the player pay: its button shows the price greyed, and a press
// sends nothing and leaves the question open.
TEST_F(FlowTest, TheEquipQuestionsTakeNoPaymentShortOfTheJewels) {
  Store().UserRelicItems.Add({.ItemNumber = 102, .GradeLevel = 3, .Count = 1, .Using = true});
  Store().UserRelicDeck.Deck = {{0, false, 102}};
  Store().UserNineStoneItems.Add({.ItemNumber = 1001, .Count = 2, .Level = 2, .GradeLevel = 3});
  // One jewel is enough to be short, provided the price is above 1, which the loop asserts for
  // each dialog.
  SetPossession(PossessionType::Jewel, 1);
  ASSERT_TRUE(Login());
  engine.RegisterTemplate<RelicEquipCancelDialog>();
  engine.RegisterTemplate<NineStoneEquipCancelDialog>();
  // Both dialogs are read through EquipCancelDialog, so one loop can put the same checks to each.
  // The name finds the dialog and also labels its failures.
  const std::pair<const char*, std::function<void()>> questions[] = {
      {RelicEquipCancelDialog::kName, [] { RelicEquipCancelDialog::Open(102, nullptr); }},
      {NineStoneEquipCancelDialog::kName, [] { NineStoneEquipCancelDialog::Open(1001, nullptr); }}};
  for (const auto& [name, open] : questions) {
    open();
    Run(0.8f);
    DialogUI* dialog = DialogUISystem::Instance().FindDialog(name);
    ASSERT_NE(dialog, nullptr) << name;
    ASSERT_TRUE(dialog->IsVisible()) << name;
    // The search starts at this dialog's own object, so the second round cannot pick up the Pay
    // button of the first.
    auto& pay = *FindNamed(dialog->Object(), "Pay")->Get<ButtonControl>();
    const auto* question = dynamic_cast<const EquipCancelDialog*>(dialog);
    ASSERT_NE(question, nullptr) << name;
    // Were the price 1 or less, the single jewel would cover it and a greyed button would prove
    // nothing.
    ASSERT_GT(question->Price(), 1) << name;
    EXPECT_EQ(TextOf(pay.Object(), "Label"), std::to_string(question->Price())) << name;
    EXPECT_FALSE(pay.IsInteractable()) << name;
    // Tap would fail on a greyed button, so the action is called directly. This shows that the
    // handler itself also refuses to send, whatever the button's state.
    pay.action();
    Run(0.5f);
    EXPECT_TRUE(provider->calls.empty()) << name;
    EXPECT_TRUE(dialog->IsVisible()) << name;
    // The question is closed before the next one opens, so each is checked on its own.
    dialog->CloseDialog();
    Run(0.5f);
  }
}

// An owned stone below its top level offers its level-up, priced and sent; equip asks for jewels first.
TEST_F(FlowTest, AnOwnedStoneLevelsUpAndEquipsThroughItsDialogs) {
  Store().UserNineStoneItems.Add({.ItemNumber = 1001, .Count = 2, .Level = 2, .GradeLevel = 3});
  SetPossession(PossessionType::Gold, 100'000);
  SetPossession(PossessionType::Jewel, 1000);
  ASSERT_TRUE(Login());
  engine.RegisterTemplate<NineStoneDetailDialog>();
  engine.RegisterTemplate<NineStoneEquipCancelDialog>();
  const NineStoneItemConfig* stone = data->GetNineStoneItemConfig(1001);
  // The callback receives the dialog and fills it with the stone. The display type passed here
  // decides how an owned stone is shown; the shop test below passes another for the same stone.
  NineStoneDetailDialog::Open(
      [stone](NineStoneDetailDialog& dialog) { dialog.InitItem(stone, StoneDisplayType::MainLobby); });
  Run(0.6f);
  SceneObject& dialogs = DialogUISystem::Instance().Object();
  const auto* detail =
      dynamic_cast<NineStoneDetailDialog*>(DialogUISystem::Instance().FindDialog(NineStoneDetailDialog::kName));
  ASSERT_NE(detail, nullptr);
  EXPECT_TRUE(detail->Commands().levelUp);
  EXPECT_FALSE(detail->Commands().gradeUp);
  Tap(dialogs, "LevelUp");
  EXPECT_EQ(provider->calls.size(), 1u);
  // The level-up is dropped so that no request is pending and the stone keeps its level when Equip
  // is tapped.
  provider->Drop();
  Run(0.5f);
  Tap(dialogs, "Equip");
  const auto* equip = dynamic_cast<NineStoneEquipCancelDialog*>(
      DialogUISystem::Instance().FindDialog(NineStoneEquipCancelDialog::kName));
  ASSERT_NE(equip, nullptr);
  EXPECT_TRUE(equip->IsVisible());
  EXPECT_TRUE(equip->IsAvailableEquip());
}

// Outside the lobby an owned stone is shown at its first grade and level 0, its box as well as its texts.
TEST_F(FlowTest, AStoneShownFromTheShopDrawsItsBoxAsItsTexts) {
  // The stored grade 4 and level 2 are what the shop view must not show: the box is expected to
  // have level 0 and the configured first grade, and to look inactive although the stone is owned.
  Store().UserNineStoneItems.Add({.ItemNumber = 1001, .Count = 2, .Level = 2, .GradeLevel = 4});
  ASSERT_TRUE(Login());
  engine.RegisterTemplate<NineStoneDetailDialog>();
  const NineStoneItemConfig* stone = data->GetNineStoneItemConfig(1001);
  NineStoneDetailDialog::Open(
      [stone](NineStoneDetailDialog& dialog) { dialog.InitItem(stone, StoneDisplayType::ShopGacha); });
  Run(0.6f);
  SceneObject& dialogs = DialogUISystem::Instance().Object();
  const StoneItemBoxUI* box = nullptr;
  dialogs.ForEachInChildren<StoneItemBoxUI>([&box](const StoneItemBoxUI& found) {
    // Hidden boxes are skipped. If several were visible, the last one visited would be kept.
    if (found.Object().IsActiveInHierarchy()) box = &found;
  });
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GradeLevel, 0);
  EXPECT_EQ(box->GradePosition, stone->BeginGradeLevel);
  EXPECT_EQ(box->StoneState, StoneItemBoxUI::STONESTATE::INACTIVE);
}

// A grade-up fades the window out for its show; closing before it comes back must not leave the next opening unseen.
TEST_F(FlowTest, ARelicDialogClosedDuringItsGradeUpOpensWholeAgain) {
  Store().UserRelicItems.Add({.ItemNumber = 101, .GradeLevel = 1, .Count = 100});
  ASSERT_TRUE(Login());
  engine.RegisterTemplate<RelicDetailInfoDialog>();
  engine.RegisterTemplate<RelicLevelUpView>();
  const RelicItemConfig* relic = data->GetRelicItemConfig(101);
  const auto open = [relic] {
    RelicDetailInfoDialog::Open([relic](RelicDetailInfoDialog& dialog) {
      dialog.InitItem(relic, nullptr, RelicDetailInfoDialog::DisplayType::MainLobby);
    });
  };
  open();
  Run(0.6f);
  SceneObject& dialogs = DialogUISystem::Instance().Object();
  Tap(dialogs, "GradeUp");
  ASSERT_EQ(provider->calls.size(), 1u);
  ResultRelicGradeLevelUp graded = Accepted<ResultRelicGradeLevelUp>();
  graded.Item = {.ItemNumber = 101, .GradeLevel = 2, .Count = 99};
  provider->Reply(graded);
  // A single frame of a thirtieth of a second, where Run would let more of the show pass, so that
  // the next check lands while the window is fading.
  engine.Step(1.0f / 30);
  const CanvasGroup& window = *FindNamed(dialogs, "Window")->Get<CanvasGroup>();
  // Without this the close below might happen at full opacity, and the test would pass without
  // meeting its case.
  EXPECT_LT(window.Alpha(), 1.0f);
  DialogUISystem::Instance().FindDialog(RelicDetailInfoDialog::kName)->CloseDialog();
  // Three seconds let whatever is left of the interrupted show play out before the dialog is
  // opened again.
  Run(3);
  open();
  Run(0.6f);
  // Opacity and scale are both checked, since the show changes both and either one left over would
  // spoil the next opening.
  EXPECT_FLOAT_EQ(FindNamed(dialogs, "Window")->Get<CanvasGroup>()->Alpha(), 1.0f);
  EXPECT_FLOAT_EQ(FindNamed(dialogs, "Window")->scale.x, 1.0f);
}

// As the window grows back after a grade-up, the relic flies into the window's own picture of it: in every frame in
// which both are seen, the picture, wherever the growing window has it, lies under the relic's frame.
TEST_F(FlowTest, ARelicGradeUpEndsWithTheRelicOnTheGrowingWindowsPicture) {
  Store().UserRelicItems.Add({.ItemNumber = 101, .GradeLevel = 1, .Count = 100});
  ASSERT_TRUE(Login());
  engine.RegisterTemplate<RelicDetailInfoDialog>();
  engine.RegisterTemplate<RelicLevelUpView>();
  const RelicItemConfig* relic = data->GetRelicItemConfig(101);
  RelicDetailInfoDialog::Open([relic](RelicDetailInfoDialog& dialog) {
    dialog.InitItem(relic, nullptr, RelicDetailInfoDialog::DisplayType::MainLobby);
  });
  Run(0.6f);
  SceneObject& dialogs = DialogUISystem::Instance().Object();
  Tap(dialogs, "GradeUp");
  ResultRelicGradeLevelUp graded = Accepted<ResultRelicGradeLevelUp>();
  graded.Item = {.ItemNumber = 101, .GradeLevel = 2, .Count = 99};
  provider->Reply(graded);
  // One frame is run after the reply so that the level-up view exists before it is looked up in
  // the scene.
  engine.Step(1.0f / 30);
  RelicLevelUpView* levelUp = engine.SceneRoot().GetInChildren<RelicLevelUpView>();
  ASSERT_NE(levelUp, nullptr);
  const SceneObject& shown = levelUp->Object();
  const UiRect& frame = *shown.Find("Item/Frame")->Ui();
  const CanvasGroup& item = *shown.Find("Item")->Get<CanvasGroup>();
  const UiRect& picture = *dialogs.GetInChildren<RelicShortInfoUI>()->Picture().Ui();
  const CanvasGroup& window = *FindNamed(dialogs, "Window")->Get<CanvasGroup>();
  int together = 0;
  // The loop ends as soon as the view goes inactive. The limit of 120 frames, 4 seconds at 30 a
  // second, keeps a show that never ends from hanging the test.
  for (int frameIndex = 0; frameIndex < 120 && shown.IsActive(); ++frameIndex) {
    engine.Step(1.0f / 30);
    // The item's group lies inside the view's, so their opacities multiply: 0.5 and 0.1 give 0.05,
    // which counts as unseen below.
    const float relicSeen = shown.Get<CanvasGroup>()->Alpha() * item.Alpha();
    // Frames in which either side is nearly invisible are left out, and so is the one in which the
    // step itself has just ended the view.
    if (window.Alpha() < 0.1f || relicSeen < 0.1f || !shown.IsActive()) continue;
    ++together;
    const Rect under = frame.CanvasBounds();
    EXPECT_TRUE(under.Contains(picture.CanvasCenter())) << frameIndex;
  }
  // At least three frames must have been compared; otherwise the loop could skip them all and the
  // test would pass empty.
  EXPECT_GE(together, 3);
  EXPECT_FALSE(shown.IsActive());
}

// Grade comes first, then the number of copies, both descending: 102 and 101 share grade 4, and 7
// copies go before 3; 103 follows with grade 2 in spite of its 9 copies. Relic 104 has the highest
// grade but is in use, so it is not listed.
TEST_F(FlowTest, RelicsListTheUnequippedByGradeThenCopies) {
  Store().UserRelicItems.Add({.ItemNumber = 101, .GradeLevel = 4, .Count = 3});
  Store().UserRelicItems.Add({.ItemNumber = 102, .GradeLevel = 4, .Count = 7});
  Store().UserRelicItems.Add({.ItemNumber = 103, .GradeLevel = 2, .Count = 9});
  Store().UserRelicItems.Add({.ItemNumber = 104, .GradeLevel = 6, .Count = 1, .Using = true});
  ASSERT_TRUE(Login());
  RelicsPageUI::Build(screen.Stack("Page"));
  RelicsPageUI& page = *FindNamed(screen.Object(), "Page")->Get<RelicsPageUI>();
  page.OnShowPage(true);
  Run(0.2f);
  std::vector<int> shown;
  FindNamed(screen.Object(), "Relics")->ForEachInChildren<RelicItemBoxUI>([&](const RelicItemBoxUI& box) {
    if (box.Object().IsActive()) shown.push_back(box.ItemNumber);
  });
  // Three relics do not fill the list, so it is padded to its minimum count with boxes whose item
  // number is -1, which is what the fourth entry below shows.
  ASSERT_EQ(shown.size(), static_cast<size_t>(RelicsPageUI::kMinRelicItemDisplayCount));
  EXPECT_EQ((std::vector<int>{shown[0], shown[1], shown[2], shown[3]}), (std::vector<int>{102, 101, 103, -1}));
}

}  // namespace
}  // namespace morvane
