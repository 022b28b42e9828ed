#include <gtest/gtest.h>

#include "config/GameData.h"
#include "engine/ui/Label.h"
#include "frame/ui/dialogs/DialogUISystem.h"
#include "heroes/hero/HeroPartsItemCreateDialog.h"
#include "heroes/other/OtherUserInfoDialog.h"
#include "heroes/relic/RelicDetailInfoDialog.h"
#include "heroes/stone/NineStoneDetailDialog.h"
#include "tests/heroes/HeroesFixture.h"

namespace morvane {
namespace {

class ScreensTest : public HeroesFixture {
 protected:
  ScreensTest() {
    GameData& data = engine.SceneRoot().CreateChild("GameData").Add<GameData>();
    EXPECT_TRUE(data.LoadGameData());
    engine.RegisterTemplate<OtherUserInfoDialog>();
    engine.RegisterTemplate<RelicDetailInfoDialog>();
    engine.RegisterTemplate<NineStoneDetailDialog>();
    engine.RegisterTemplate<HeroPartsItemCreateDialog>();
  }

  template <class T>
  T* Open(const char* name) const {
    T* dialog = dynamic_cast<T*>(DialogUISystem::Instance().FindDialog(name));
    return dialog && dialog->IsVisible() ? dialog : nullptr;
  }

  OtherUserInfoDialog& ShowOtherPlayer() {
    NetFightOtherUserInfo info;
    info.NickName = "<b>모르벤";
    info.HeroId = 2;
    info.HeroLevel = 31;
    info.TemplarsLevel = 7;
    info.NineStone = {{1001, 3, 4}, {7777, 2, 3}};
    info.Relic = {{0, {0, 0}}, {1, {101, 3}}, {2, {9999, 2}}, {7, {102, 1}}};
    OtherUserInfoDialog::Open(info);
    Run(0.6f);
    OtherUserInfoDialog* dialog = Open<OtherUserInfoDialog>(OtherUserInfoDialog::kName);
    EXPECT_NE(dialog, nullptr);
    return *dialog;
  }

  void Tap(const char* path) {
    SceneObject* object = DialogUISystem::Instance().Object().Find(path);
    ASSERT_NE(object, nullptr) << path;
    object->Get<ButtonControl>()->action();
    Run(0.6f);
  }
};

// Every material of a recipe has its slot, however many there are, so that none the player lacks is hidden.
TEST_F(ScreensTest, TheCraftingDialogShowsEveryMaterialOfTheRecipe) {
  const HeroPartsItemConfig* part = GameData::Current()->GetHeroPartsItem(1101);
  ASSERT_TRUE(part && part->Recipe);
  // A recipe longer than the shipped ones.
  auto& recipe = const_cast<std::vector<ConsumableItemInfo>&>(part->Recipe->GetConsumableItem());
  recipe.clear();
  for (int material = 10001; material <= 10006; ++material) recipe.push_back({material, 2});
  HeroPartsItemCreateDialog::Open(1101);
  Run(0.6f);
  const SceneObject* materials =
      DialogUISystem::Instance().Object().Find(FormatText("{0}/Window/Materials", HeroPartsItemCreateDialog::kName));
  ASSERT_NE(materials, nullptr);
  int shown = 0;
  for (int i = 0; i < 8; ++i) {
    const SceneObject* slot = materials->Find(FormatText("Material{0}", i));
    if (slot && slot->IsActiveInHierarchy()) ++shown;
  }
  EXPECT_EQ(shown, 6);
}

TEST_F(ScreensTest, OtherPlayerShowsItsStonesAndItsOpenSlots) {
  const OtherUserInfoDialog& dialog = ShowOtherPlayer();
  EXPECT_EQ(dialog.ShownStones(), 2);
  // Keys 0 to 2 are open slots of the five; key 7 is beyond the deck.
  EXPECT_EQ(dialog.OpenRelicSlots(), 3);
  const SceneObject* level = dialog.Object().Find("Window/Head/Texts/HeroLevel");
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->Get<Label>()->Text(), "HeroLv. 31");
}

// A name is outside text: its tags are shown as typed, not obeyed, and a broken byte is shown as a replacement mark.
TEST_F(ScreensTest, OtherPlayersNameIsShownAsItStands) {
  NetFightOtherUserInfo info;
  info.NickName = "<color=red><b>Evil</b></color>\xFF\xF0\x9F\x98\x80";
  info.HeroId = 2;
  OtherUserInfoDialog::Open(info);
  Run(0.6f);
  OtherUserInfoDialog* dialog = Open<OtherUserInfoDialog>(OtherUserInfoDialog::kName);
  ASSERT_NE(dialog, nullptr);
  Label& name = *dialog->Object().Find("Window/Head/Texts/NickName")->Get<Label>();
  std::u32string shown;
  bool bold = false;
  for (const TextLayout::PlacedGlyph& glyph : name.Layout().Glyphs()) {
    shown += glyph.character;
    bold = bold || glyph.bold;
  }
  EXPECT_EQ(shown.substr(0, 11), U"<color=red>");
  EXPECT_NE(shown.find(U"Evil</b>"), std::u32string::npos);
  EXPECT_NE(shown.find(char32_t{0xFFFD}), std::u32string::npos);
  EXPECT_FALSE(bold);
}

// An open slot without a relic still opens its dialog, whose go-take has nothing to look for.
TEST_F(ScreensTest, AnEmptyRelicSlotOpensADialogThatLeadsNowhere) {
  ShowOtherPlayer();
  Tap("OtherUserInfoDialog/Window/Relics/Boxes/Relic0");
  RelicDetailInfoDialog* relic = Open<RelicDetailInfoDialog>(RelicDetailInfoDialog::kName);
  ASSERT_NE(relic, nullptr);
  EXPECT_EQ(relic->ItemConfig(), nullptr);
  EXPECT_FALSE(relic->CommandsEnabled());
  relic->OnGoTake();
  Run(0.6f);
  EXPECT_NE(Open<RelicDetailInfoDialog>(RelicDetailInfoDialog::kName), nullptr);
}

// A stone that the configuration does not know is not shown at all.
TEST_F(ScreensTest, AStoneWithoutConfigurationIgnoresTaps) {
  ShowOtherPlayer();
  Tap("OtherUserInfoDialog/Window/Stones/Boxes/Stone1");
  EXPECT_EQ(Open<NineStoneDetailDialog>(NineStoneDetailDialog::kName), nullptr);
  Tap("OtherUserInfoDialog/Window/Stones/Boxes/Stone0");
  const NineStoneDetailDialog* stone = Open<NineStoneDetailDialog>(NineStoneDetailDialog::kName);
  ASSERT_NE(stone, nullptr);
  EXPECT_FALSE(stone->Commands().area);
}

}  // namespace
}  // namespace morvane
