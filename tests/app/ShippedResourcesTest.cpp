/*
 * Walks the configuration tables and enums that ship with the game and asks, for the rows and
 * values it visits, whether the picture, rig, text or sound that belongs to them can be found.
 * Misses reach one shared list in two ways: an event that lookups raise by themselves, and an
 * explicit check of what a lookup returned. The fixture tests stop at no single miss; they fill
 * the list first and turn its entries into failures at the end, so one run names them together.
 * The coupon test stands apart and needs no engine: it reads the coupon file twice, as plain JSON
 * and through the server's loader, and compares the two.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "config/GameConfigs.h"
#include "config/GameData.h"
#include "config/Records.h"
#include "config/dungeons/GoldDungeonRoll.h"
#include "config/enums/Enums.h"
#include "dungeon/slot/SlotReels.h"
#include "engine/audio/Audio.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/TextFormat.h"
#include "engine/gfx/SpriteLibrary.h"
#include "engine/rig/RigLibrary.h"
#include "engine/scene/Engine.h"
#include "frame/data/Translations.h"
#include "frame/json/JsonMembers.h"
#include "frame/json/JsonReader.h"
#include "frame/resources/GameResources.h"
#include "heroes/model/GradeText.h"
#include "lobby/notice/NoticeTicker.h"
#include "lobby/settings/UserTextRules.h"
#include "server/Coupons.h"

namespace morvane {
namespace {

// The shipped configuration, its texts and the resource locator, and what they failed to find.
class ShippedResourcesTest : public testing::Test {
 protected:
  // The subscription comes before LoadGameData, so a miss reported while the data loads also lands
  // in the list. If loading fails, the fatal assertion leaves SetUp with resources_ still null,
  // and GoogleTest then skips the test body that would use it.
  void SetUp() override {
    ForgetMissing();
    // Kind and name arrive as views, so they are copied into a string of their own before they are
    // kept.
    OnMissing().Subscribe(&owner_, [this](std::string_view kind, std::string_view name) {
      missing_.push_back(std::string(kind) + " " + std::string(name));
    });
    ASSERT_TRUE(data_.LoadGameData()) << data_.LoadingError();
    resources_ = GameResources::Instance();
  }

  // Names what was asked for when nothing came back.
  void Expect(const void* found, const std::string& what) {
    // Records instead of failing, so that a walk goes on to the next row. A lookup that returns
    // null and also raises the event leaves two entries, which changes nothing in the outcome: a
    // single entry is enough to fail the test.
    if (!found) missing_.push_back(what);
  }

  // Must stay declared before data_, whose initializer already uses the engine's scene root.
  Engine engine_;
  // The subscriber handed to OnMissing; the fixture cannot take that part itself, because it does
  // not derive from Tracked.
  struct Owner : Tracked {
  } owner_;
  std::vector<std::string> missing_;
  GameData& data_ = engine_.SceneRoot().CreateChild("GameData").Add<GameData>();
  GameResources* resources_ = nullptr;
};

// Each block follows one table or enum and builds the lookup from the same field that the row
// offers for it. A new table needs a new block here, or its pictures go unchecked.
TEST_F(ShippedResourcesTest, EveryPictureThatTheConfigurationCanNameExists) {
  const auto reward = [&](RewardItemType type, int identity) {
    Expect(resources_->GetRewardItemImage(type, identity), FormatText("reward {0} {1}", EnumName(type), identity));
  };
  data_.ForEachHeroChar([&](const HeroCharacterConfig& hero) {
    // This one number selects the hero's pictures, its rig and its soul stone reward.
    const int id = hero.UniqNumber;
    Expect(resources_->GetHeroImage(id), FormatText("hero {0}", id));
    Expect(resources_->GetHeroSoulImage(id), FormatText("hero soul {0}", id));
    Expect(resources_->GetHeroSoulOnImage(id), FormatText("hero soul on {0}", id));
    Expect(resources_->GetHeroRingIcon(id), FormatText("hero ring {0}", id));
    Expect(GameResources::GetHeroCharacterSkeletonData(id), FormatText("hero rig {0}", id));
    reward(RewardItemType::SoulStone, id);
    hero.ForEachHeroSkill([&](const HeroFightSkillConfig& skill) {
      Expect(resources_->GetSkillIconImage(skill.UniqNumber), FormatText("skill {0}", skill.UniqNumber));
    });
  });
  data_.ForEachMonsterConfig([&](const MonsterCharConfig& monster) {
    // Rigs are found by ResId and not by the monster's own Id, so the message names the ResId to
    // look for.
    Expect(GameResources::GetMonsterCharacterSkeletonData(monster.ResId), FormatText("monster rig {0}", monster.ResId));
  });
  for (const auto& part : data_.Configs().HeroPartsItem.HeroPartItemConfigs) {
    Expect(resources_->GetHeroPartsItemImage(part.ItemUniqNum), FormatText("hero part {0}", part.ItemUniqNum));
  }
  data_.ForEachHeroPartsConsumableItem(
      [&](const ConsumableItemConfig& item) { reward(RewardItemType::PartsConsumItem, item.ItemNumber); });
  data_.ForEachHeroPartsBuildBuffitem(
      [&](const PartsMakeBuffItemConfig& item) { reward(RewardItemType::PartsBuildBuffItem, item.ItemNumber); });
  data_.ForEachRelicItem([&](const RelicItemConfig& relic) { reward(RewardItemType::Relic, relic.ItemNumber); });
  for (const UsingItemConfig& item : data_.Configs().UsingItemConfigs) {
    reward(RewardItemType::FightUsingItem, item.ItemNumber);
  }
  data_.ForEachFightBuffItem(
      [&](const BuffItemConfig& item) { reward(RewardItemType::FightBuffItem, item.ItemNumber); });
  data_.ForEachNineStoneItemConfig([&](const NineStoneItemConfig& stone) {
    reward(RewardItemType::NineStoneItem, stone.ItemNumber);
    // A stone needs a second picture besides the reward one, for its place in a slot reel.
    Expect(resources_->GetNineStonItemImageForSlot(stone.ItemNumber),
           FormatText("stone in a reel {0}", stone.ItemNumber));
  });
  for (const RewardItemType type :
       {RewardItemType::Gold, RewardItemType::Jewel, RewardItemType::HeroMedal, RewardItemType::TimePiece,
        RewardItemType::RelicJewelGachaCoin, RewardItemType::BossDungeonEnterCoin, RewardItemType::TemplarsPointCoin}) {
    // Identity 0 is passed because this loop has no item row to take a number from.
    reward(type, 0);
  }
  data_.ForEachAdvertisement([&](const VideoAdvertisementConfig& advert) {
    reward(advert.RewardType, advert.RewardDefID);
    // Expect judges a pointer, so an empty name is passed as null and a present one as the address
    // of the row, which serves only as something that is not null.
    Expect(data_.GetRewardItemName(advert.RewardType, advert.RewardDefID).empty() ? nullptr : &advert,
           FormatText("advert reward name {0}", advert.UniqNumber));
  });
  for (const RewardItemType type :
       {RewardItemType::PartsBuildBuffItem, RewardItemType::Relic, RewardItemType::FightUsingItem,
        RewardItemType::FightBuffItem, RewardItemType::NineStoneItem}) {
    Expect(resources_->GetRewardItemFrameImage(type), FormatText("reward frame {0}", EnumName(type)));
  }
  Expect(resources_->GetPossessionImage(PossessionType::Cash), "possession Cash");
  data_.ForEachAchievementsConfig([&](const AchievementsConfig& achievement) {
    Expect(resources_->GetAchievementsImage(achievement.Id), FormatText("achievement {0}", achievement.Id));
  });
  data_.ForEachShopItemConfig([&](const ShopItemConfig& product) {
    Expect(engine_.Service<SpriteLibrary>().FindOptional(ShopItemConfig::FindProductItemImage(product)),
           FormatText("shop product {0}", product.ProductId));
  });
  data_.Configs().BossDungeonFightConfigs.ForEachFightConfig([&](const BossDungeonFightInfo& boss) {
    Expect(resources_->GetBossDungeonStageImage(boss.BossStageNumber),
           FormatText("boss stage {0}", boss.BossStageNumber));
    // The boss's picture goes by stage number but its rig by CharResID, so one row can pass the
    // first check and fail the second.
    Expect(GameResources::GetMonsterCharacterSkeletonData(boss.CharResID), FormatText("boss rig {0}", boss.CharResID));
  });
  for (const FightSceneBgSetting& row : data_.Configs().FightSceneBg) {
    // A stage that borrows another's setting shows that one.
    const int setting = data_.FindFightSceneBg(row.stage)->stage;
    Expect(resources_->FindGameStageImage(setting), FormatText("stage picture {0}", setting));
    // Layer pictures are numbered from 1, so the end is inclusive: a LayerCount() of 3 asks for
    // layers 1, 2 and 3. The count comes from the row itself, the pictures from the setting it
    // shows.
    for (int layer = 1; layer <= row.LayerCount(); ++layer) {
      Expect(resources_->GetGameStageBgTexture(setting, layer), FormatText("stage {0} layer {1}", setting, layer));
    }
  }
  // Starts at 1, so value 0 is not required to have an icon; the chest and grade frame loops below
  // start at 0 and do require one.
  for (int attribute = 1; attribute < kEnumCount<ItemAttrIDs>; ++attribute) {
    Expect(resources_->GetAttrIconImage(static_cast<ItemAttrIDs>(attribute)),
           FormatText("attribute {0}", EnumName(static_cast<ItemAttrIDs>(attribute))));
  }
  for (int grade = 0; grade < kEnumCount<ChestGrade>; ++grade) {
    Expect(resources_->GetChestImage(static_cast<ChestGrade>(grade)),
           FormatText("chest {0}", EnumName(static_cast<ChestGrade>(grade))));
  }
  for (int position = 0; position < kEnumCount<ItemGradePosition>; ++position) {
    Expect(resources_->GetItemGradeFrameImage(position), FormatText("grade frame {0}", position));
  }
  // Stone frames are required only from position 3, which is Rare, upwards.
  for (int position = 3; position < kEnumCount<ItemGradePosition>; ++position) {
    Expect(resources_->GetNineStoneGradeFrameImage(position), FormatText("stone grade frame {0}", position));
  }
  for (int stone = 1; stone < kEnumCount<NineStoneIds>; ++stone) {
    Expect(resources_->GetNineStoneTitleImage(static_cast<NineStoneIds>(stone)), FormatText("stone title {0}", stone));
  }
  // ADD_FAILURE does not end the test, so each entry gets its own message.
  for (const std::string& what : missing_) ADD_FAILURE() << "missing: " << what;
}

// The names that the records translate when they are loaded are checked with the records; these are the ones that
// the game data puts together when they are shown.
TEST_F(ShippedResourcesTest, EveryNameThatTheGameDataCanShowHasAText) {
  for (int type = 1; type < kEnumCount<RewardItemType>; ++type) {
    // The fixture's own address stands for "found" here; only the emptiness of the name is tested.
    Expect(GameData::GetRewardItemPositionName(static_cast<RewardItemType>(type), 0).empty() ? nullptr : this,
           FormatText("reward kind name {0}", EnumName(static_cast<RewardItemType>(type))));
  }
  for (int grade = 1; grade < kEnumCount<ItemGradePosition>; ++grade) {
    // The returned name is dropped, so a missing text can fail this step only through the
    // OnMissing event. The same holds for the stone group names below.
    GameData::GetItemGradeName(static_cast<ItemGradePosition>(grade));
  }
  for (int stone = 1; stone < kEnumCount<NineStoneIds>; ++stone) {
    GameData::GetNineStoneGroupName(static_cast<NineStoneIds>(stone));
  }
  for (const std::string& what : missing_) ADD_FAILURE() << "missing: " << what;
}

// The screens key their texts, pictures and sounds by what they show: a skill, a dungeon, a boss, a grade, a symbol.
TEST_F(ShippedResourcesTest, EveryTextPictureAndSoundThatTheScreensPutTogetherExists) {
  const Translations& texts = Translations::Instance();
  // The value is ignored on purpose: a key without a text must show up through the OnMissing
  // event, not through a return value.
  const auto text = [&](const std::string& key) { texts.GetTextValue(key); };
  Audio& audio = engine_.Service<Audio>();
  // Audio answers with yes or no, which is turned into a pointer so that Expect can take it.
  const auto sound = [&](const std::string& path) { Expect(audio.Exists(path) ? this : nullptr, "sound " + path); };
  SpriteLibrary& sprites = engine_.Service<SpriteLibrary>();
  const auto picture = [&](const std::string& path) { Expect(sprites.FindOptional(path), "sprite " + path); };

  data_.ForEachHeroChar([&](const HeroCharacterConfig& hero) {
    // The name's key uses UniqNumber while the two sounds below use the number of HeroID. These
    // are separate fields and must not be swapped.
    text(FormatText("hero/name/{0}", hero.UniqNumber));
    // A hero's strike and its skill each have their own sound.
    sound(FormatText("fx/attack{0}", static_cast<int>(hero.HeroID)));
    sound(FormatText("fx/skill{0}", static_cast<int>(hero.HeroID)));
    hero.ForEachHeroSkill([&](const HeroFightSkillConfig& skill) {
      text(FormatText("hero/skill/name/{0}", skill.UniqNumber));
      // The path comes from the slot reels' own function, so a change to how they name skill
      // sprites is followed here.
      picture(SlotReels::SkillSprite(skill.UniqNumber));
      // The skill button tells how long the hero's active skill still holds.
      if (skill.Type == SkillType::Active) text(FormatText("hero/skill/status fmt/{0}", skill.UniqNumber));
    });
  });
  for (const int dungeon : GoldDungeonRoll::kGoldDungeonIds) {
    text(FormatText("dungeon/name/{0}", dungeon));
    // The number is padded to three digits: dungeon 4 asks for "fight/bg/bg-004" and dungeon 10
    // for "fight/bg/bg-010".
    picture(FormatText("fight/bg/bg-{0:000}", dungeon));
  }
  data_.Configs().BossDungeonFightConfigs.ForEachFightConfig([&](const BossDungeonFightInfo& boss) {
    text(FormatText("fight/boss/stage name/{0}", boss.BossStageNumber));
    text(FormatText("fight/boss/stage short name/{0}", boss.BossStageNumber));
  });
  // These names are written out rather than taken from an enum, so a further chest must be added
  // by hand. For "rare" the loop asks for "chest/name/rare" and "chest/sprite/rare_open".
  for (const std::string_view chest : {"normal", "magic", "rare", "epic"}) {
    text(FormatText("chest/name/{0}", chest));
    picture(FormatText("chest/sprite/{0}_open", chest));
  }
  // A relic is shown before any grade in the shop's pools; a stone always has one.
  text("relic/grade/none");
  for (int grade = 1; grade < kEnumCount<ItemGradePosition>; ++grade) {
    // Keys hold the enum name in lower case, so Rare leads to "relic/grade/rare" and
    // "stone/grade/rare". Renaming an enum value therefore changes the keys that are asked for.
    const std::string name = LowerName(static_cast<ItemGradePosition>(grade));
    text("relic/grade/" + name);
    text("stone/grade/" + name);
  }
  for (int attribute = 1; attribute < kEnumCount<ItemAttrIDs>; ++attribute) {
    const std::string name = LowerName(static_cast<ItemAttrIDs>(attribute));
    text("attr/name/" + name);
    text("attr/fmt/" + name);
  }
  // Another list kept by hand; it is not tied to NineStoneIds, so a new name has to be added here
  // too.
  for (const std::string_view stone :
       {"king", "sword1", "sword2", "sword3", "dark", "ground", "water", "fire", "potion", "sword"}) {
    text(FormatText("ninestone/name/{0}", stone));
  }
  // Notices count from 1 to kNoticeCount inclusive, unlike the enum loops, which stop before their
  // count.
  for (int notice = 1; notice <= NoticeTicker::kNoticeCount; ++notice) text(FormatText("main/notice/{0}", notice));
  for (const std::string_view music : {"bgm/main", "bgm/fight", "bgm/fight_hero", "bgm/boss"}) {
    Expect(audio.Exists(music) ? this : nullptr, "music " + std::string(music));
  }
  for (const std::string& what : missing_) ADD_FAILURE() << "missing: " << what;
}

// Holds just the code of a coupon, the one member that this test reads from the file.
struct ShippedCoupon {
  std::string Code;
  void Members(JsonMembers& m) { m("code", Code); }
};

// The root of the coupon file, whose "coupons" array fills the list.
struct ShippedCoupons {
  std::vector<ShippedCoupon> Coupons;
  void Members(JsonMembers& m) { m("coupons", Coupons); }
};

// A player types a code into the settings' coupon box, which takes only what the entry rule accepts; the server then
// looks up what the box sends.
TEST(ShippedCouponsTest, EveryShippedCodeCanBeTypedInAndIsFoundByTheServer) {
  const std::string path = AssetPath("data/coupons", ".json");
  ShippedCoupons shipped;
  JsonReader::ReadFromString(ReadWholeFile(path).value(), shipped, BindingFlags::Public);
  // An empty list would let the loop below pass without checking a single code.
  ASSERT_FALSE(shipped.Coupons.empty());
  server::CouponBook book;
  book.Load(path);
  for (const ShippedCoupon& coupon : shipped.Coupons) {
    // The lookup uses what the entry rule returns and not the code as written in the file, because
    // that is what the server receives. The assertion has to come first, since the next line
    // dereferences the optional.
    const std::optional<std::string> sent = ParseCouponCode(coupon.Code);
    ASSERT_TRUE(sent) << coupon.Code;
    EXPECT_NE(book.Find(*sent), nullptr) << coupon.Code;
  }
}

}  // namespace
}  // namespace morvane
