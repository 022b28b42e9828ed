// The resource locator keeps its own copies of the configuration's reward and possession types, as it lies below the
// configuration. Here, where both are seen, every value is checked, so that the two cannot drift apart unnoticed.
#include "config/enums/ItemEnums.h"
#include "frame/resources/GameResources.h"

namespace morvane {
namespace {

template <auto Located, auto Configured>
constexpr bool kAgree = static_cast<int>(Located) == static_cast<int>(Configured);

using Reward = GameResources::RewardKind;
static_assert(kAgree<Reward::None, RewardItemType::None>);
static_assert(kAgree<Reward::Gold, RewardItemType::Gold>);
static_assert(kAgree<Reward::Jewel, RewardItemType::Jewel>);
static_assert(kAgree<Reward::HeroMedal, RewardItemType::HeroMedal>);
static_assert(kAgree<Reward::TimePiece, RewardItemType::TimePiece>);
static_assert(kAgree<Reward::PartsConsumItem, RewardItemType::PartsConsumItem>);
static_assert(kAgree<Reward::PartsBuildBuffItem, RewardItemType::PartsBuildBuffItem>);
static_assert(kAgree<Reward::Relic, RewardItemType::Relic>);
static_assert(kAgree<Reward::SoulStone, RewardItemType::SoulStone>);
static_assert(kAgree<Reward::FightUsingItem, RewardItemType::FightUsingItem>);
static_assert(kAgree<Reward::FightBuffItem, RewardItemType::FightBuffItem>);
static_assert(kAgree<Reward::NineStoneItem, RewardItemType::NineStoneItem>);

using Possession = GameResources::PossessionKind;
static_assert(kAgree<Possession::None, PossessionType::None>);
static_assert(kAgree<Possession::Gold, PossessionType::Gold>);
static_assert(kAgree<Possession::Jewel, PossessionType::Jewel>);
static_assert(kAgree<Possession::HeroMedal, PossessionType::HeroMedal>);
static_assert(kAgree<Possession::TimePiece, PossessionType::TimePiece>);
static_assert(kAgree<Possession::Cash, PossessionType::Cash>);

}  // namespace
}  // namespace morvane
