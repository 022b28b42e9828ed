/*
 * Turns ids, grades and kinds into resource paths and fetches the sprite or rig behind them. Most
 * sprite getters build a path, by pattern or from a table, and pass it through Cached to
 * CashSpriteGroups, which remembers both hits and misses until DoEndScene clears it. Icons of
 * sprite groups, stage backgrounds and rigs take their own way past that cache. An index outside a
 * table comes back as an empty path, which the getters turn into nullptr before any lookup.
 */
#include "frame/resources/GameResources.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/base/Log.h"
#include "engine/base/TextFormat.h"
#include "engine/gfx/SpriteLibrary.h"
#include "engine/rig/RigLibrary.h"
#include "frame/resources/SpriteGroups.h"

namespace morvane {
namespace {

// The effects with the volume at which each sounds right beside the others.
constexpr std::array<std::pair<std::string_view, float>, 12> kEffects{{
    {"fx/click_button", 0.8f},
    {"fx/attack1", 0.7f},
    {"fx/attack2", 0.7f},
    {"fx/attack3", 0.7f},
    {"fx/attack4", 0.7f},
    {"fx/get_coin", 0.8f},
    {"fx/skill1", 0.9f},
    {"fx/skill2", 0.9f},
    {"fx/skill3", 0.9f},
    {"fx/skill4", 0.9f},
    {"fx/slot_success", 0.9f},
    {"fx/underground_item", 0.8f},
}};

// By grade position, None first.
constexpr std::array<std::string_view, GameResources::kGradeCount> kItemGradeFrames{
    "sprites/grade/frame0", "sprites/grade/frame1", "sprites/grade/frame2", "sprites/grade/frame3",
    "sprites/grade/frame4", "sprites/grade/frame5", "sprites/grade/frame6"};
// From the rare grade up.
constexpr std::array<std::string_view, 4> kStoneGradeFrames{"sprites/grade/stone3", "sprites/grade/stone4",
                                                            "sprites/grade/stone5", "sprites/grade/stone6"};
// King, the swords, dark, ground, water, fire, potion.
constexpr std::array<std::string_view, 7> kStoneTitles{
    "sprites/ninestone/title/king",   "sprites/ninestone/title/sword", "sprites/ninestone/title/dark",
    "sprites/ninestone/title/ground", "sprites/ninestone/title/water", "sprites/ninestone/title/fire",
    "sprites/ninestone/title/potion"};

// The icons of the sprite group, by possession kind.
constexpr std::array<std::pair<GameResources::PossessionKind, std::string_view>, 5> kPossessionIcons{{
    {GameResources::PossessionKind::Gold, "possession/Gold"},
    {GameResources::PossessionKind::Jewel, "possession/Jewel"},
    {GameResources::PossessionKind::HeroMedal, "possession/HeroMedal"},
    {GameResources::PossessionKind::TimePiece, "possession/TimePiece"},
    {GameResources::PossessionKind::Cash, "possession/Cash"},
}};

using Reward = GameResources::RewardKind;
using Possession = GameResources::PossessionKind;
// A currency given as a reward shows as the possession of the same value.
static_assert(static_cast<int>(Reward::Gold) == static_cast<int>(Possession::Gold) &&
              static_cast<int>(Reward::Jewel) == static_cast<int>(Possession::Jewel) &&
              static_cast<int>(Reward::HeroMedal) == static_cast<int>(Possession::HeroMedal) &&
              static_cast<int>(Reward::TimePiece) == static_cast<int>(Possession::TimePiece));

// Gives an empty view for an index outside the list, so callers can pass a computed index
// unchecked. The sign is tested before the cast, since a negative int would turn into a huge
// size_t.
template <size_t N>
std::string_view At(const std::array<std::string_view, N>& list, int index) {
  return index >= 0 && static_cast<size_t>(index) < N ? list[static_cast<size_t>(index)] : std::string_view{};
}

}  // namespace

// Answers from the found sprites first, then from the known misses, and asks the library only for
// a path in neither. An empty path gives nullptr with no lookup and no report.
const Sprite* CashSpriteGroups::getSprite(std::string_view path, bool errormsg) {
  const Sprite* sprite = nullptr;
  if (const auto found = spriteMap_.find(path); found != spriteMap_.end()) {
    sprite = found->second;
  } else if (!path.empty() && !nullSprites_.contains(path)) {
    // Counts only real library lookups: asking three times for the same missing path in a scene
    // adds one.
    ++lookups_;
    sprite = Engine::Current().Service<SpriteLibrary>().FindOptional(path);
    if (sprite) {
      spriteMap_.emplace(path, sprite);
    } else {
      // Remembering the miss saves the lookup but not the report: a path first asked for with
      // `errormsg` false is still reported when a later call passes true.
      nullSprites_.emplace(path);
    }
  }
  // Reported, not only logged: the play scripts fail on any picture that a screen asks for and does not find.
  if (!sprite && errormsg && !path.empty()) ReportMissing("sprite", path);
  return sprite;
}

// Both containers go together, so a path that was missing gets a new lookup in the next scene. The
// lookup count runs on.
void CashSpriteGroups::Clear() {
  spriteMap_.clear();
  nullSprites_.clear();
}

GameResourcesData::AudioInfo GameResourcesData::GetAudioClip(std::string_view name) {
  std::string lowered(name);
  // The table's paths are in lower case, so "FX/Get_Coin" finds "fx/get_coin" at volume 0.8. The
  // lambda takes unsigned char because tolower is undefined for negative values other than EOF.
  std::ranges::transform(lowered, lowered.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const auto& [path, volume] : kEffects) {
    if (path == lowered) return {lowered, std::string(path), volume};
  }
  // An unknown name gives empty strings and the default volume of 1, so callers tell a miss by the
  // empty name, not by the volume.
  return {};
}

std::string_view GameResourcesData::ItemGradeFrame(int position) { return At(kItemGradeFrames, position); }
std::string_view GameResourcesData::StoneGradeFrame(int index) { return At(kStoneGradeFrames, index); }
std::string_view GameResourcesData::StoneTitleImage(int index) { return At(kStoneTitles, index); }

// Uses the same pattern as GetSkillIconImage, so the path and the sprite for a number stay in
// step.
std::string GameResources::SkillIconPath(int number) { return FormatText(kSkillIconPattern, number); }

std::string GameResources::BossDungeonStageImagePath(int stage) { return FormatText(kBossStageImagePattern, stage); }

void GameResources::DoEndScene(std::string_view /*sceneName*/) { cache_.Clear(); }

std::string GameResources::Lowered(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

const Sprite* GameResources::Numbered(std::string_view pattern, int number, bool logs) {
  // The formatted path is a temporary that lives until the call ends; the cache copies it into its
  // own key, so no view of it is left behind.
  return Cached(FormatText(pattern, number), logs);
}

const Sprite* GameResources::GetShopItemImage(std::string_view name) {
  // Without the empty test the bare folder prefix would be looked up as a path. A missing shop
  // picture is not reported, so callers have to expect nullptr.
  return name.empty() ? nullptr : Cached(FormatText("sprites/shop_item/{0}", name), false);
}

const Sprite* GameResources::GetGameStageBgTexture(int stage, int subStage) {
  const std::string path = FormatText("fight/bg/bg-{0:000}-{1:000}", stage, subStage);
  return Engine::Current().Service<SpriteLibrary>().Find(path);
}

const Rig* GameResources::FindRig(const std::string& path) {
  return Engine::Current().Service<RigLibrary>().Find(path);
}

const Rig* GameResources::GetHeroCharacterSkeletonData(int id) {
  return id > 0 ? FindRig(FormatText("fight/heroes/{0:000}", id)) : nullptr;
}

const Rig* GameResources::GetMonsterCharacterSkeletonData(int id) {
  return id > 0 ? FindRig(FormatText("fight/monsters/{0:000}", id)) : nullptr;
}

const Sprite* GameResources::GetIconImage(std::string_view key) { return SpriteGroups::Instance().GetSprite(key); }

const Sprite* GameResources::PossessionImage(int type) {
  // Compares by value, so a kind without an entry, such as None, gives nullptr without a report.
  for (const auto& [kind, key] : kPossessionIcons) {
    if (static_cast<int>(kind) == type) return GetIconImage(key);
  }
  return nullptr;
}

// `identity` is the number within the kind; currencies and coins ignore it. Currencies can pass
// `type` straight on as a possession because the static_assert above holds their values equal.
// None and unlisted values give nullptr.
const Sprite* GameResources::RewardItemImage(int type, int identity) {
  switch (static_cast<Reward>(type)) {
    case Reward::Gold:
    case Reward::Jewel:
    case Reward::HeroMedal:
    case Reward::TimePiece: return PossessionImage(type);
    case Reward::PartsConsumItem: return GetHeroPartsConsumableItem(identity);
    case Reward::PartsBuildBuffItem: return GetHeroPartsBuildBuffItem(identity);
    case Reward::Relic: return GetRelicItemImage(identity);
    case Reward::SoulStone: return GetheroSoulRewardImage(identity);
    case Reward::FightUsingItem: return GetFightUsingItemImage(identity);
    case Reward::FightBuffItem: return GetFightBuffItemImage(identity);
    case Reward::NineStoneItem: return GetNineStoneItemImage(identity);
    // The coins look as they do in the shop.
    case Reward::RelicJewelGachaCoin: return GetShopItemImage("gacha_coin");
    case Reward::BossDungeonEnterCoin: return GetShopItemImage("boss_coin");
    case Reward::TemplarsPointCoin: return GetShopItemImage("templar_coin");
    default: return nullptr;
  }
}

// A kind without a case, such as Gold, has no frame and gives nullptr quietly, while a listed
// frame that cannot be found is reported.
const Sprite* GameResources::RewardItemFrameImage(int type) {
  switch (static_cast<Reward>(type)) {
    case Reward::PartsBuildBuffItem: return Cached("sprites/reward_item_frame/partsbuildbuff", true);
    case Reward::Relic: return Cached("sprites/reward_item_frame/relic", true);
    case Reward::FightUsingItem:
    case Reward::FightBuffItem: return Cached("sprites/reward_item_frame/default", true);
    case Reward::NineStoneItem: return Cached("sprites/reward_item_frame/ninestone", true);
    default: return nullptr;
  }
}

const Sprite* GameResources::GetItemGradeFrameImage(int position) {
  const std::string_view path = GameResourcesData::ItemGradeFrame(position);
  return path.empty() ? nullptr : Cached(path, true);
}

const Sprite* GameResources::GetNineStoneGradeFrameImage(int position) {
  // The stone list starts at grade 3: position 3 reads index 0 (stone3) and position 6 reads index
  // 3 (stone6). Position 2 becomes -1, which At answers with an empty path, so lower grades give
  // nullptr.
  const std::string_view path = GameResourcesData::StoneGradeFrame(position - 3);
  return path.empty() ? nullptr : Cached(path, true);
}

const Sprite* GameResources::NineStoneTitleImage(int id) {
  // The three swords share one title.
  constexpr int kKing = 1;
  constexpr int kLastSword = 4;
  // King (1) takes title 0 and ids 2 to 4 share title 1. From 5 on, the two spare swords and the
  // 1-based start are taken off: 5 gives 2 (dark), 9 gives 6 (potion). Id 0 gives -1 and id 10
  // gives 7, both outside the list, so the result is nullptr.
  const int index = id == kKing ? 0 : id <= kLastSword ? (id > kKing ? 1 : -1) : id - 3;
  const std::string_view path = GameResourcesData::StoneTitleImage(index);
  return path.empty() ? nullptr : Cached(path, true);
}

}  // namespace morvane
