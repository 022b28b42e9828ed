#include "lobby/widgets/RevealBurst.h"

#include <algorithm>

#include "config/GameData.h"
#include "config/items/NineStoneConfigs.h"
#include "config/items/RelicConfigs.h"
#include "engine/audio/Audio.h"
#include "engine/particles/ParticleGraphic.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Image.h"
#include "frame/context/AppContext.h"
#include "frame/layout/Theme.h"
#include "frame/resources/GameResources.h"
#include "net/client/NetClientLogic.h"
#include "net/player/NineStoneRecords.h"

namespace morvane {
namespace {

constexpr float kFlashSeconds = 0.5f;
constexpr float kGlowRest = 0.75f;
constexpr float kRaysAlpha = 0.55f;
constexpr float kGlowBreath = 1.2f;
// Degrees a second.
constexpr float kRaysTurn = 40;
constexpr int kSparksByGrade = 6;

std::vector<ParticleEmitter> SparkEmitters() {
  return {ParticleEmitter{.sprite = "fight/fx/burst",
                          .radius = {20, 50},
                          .life = {0.5f, 0.9f},
                          .speed = {160, 340},
                          .gravity = {0, 120},
                          .drag = 2.5f,
                          .size = {14, 26},
                          .endScale = 0.3f,
                          .spin = {-180, 180},
                          .fadeOut = 0.6f}};
}

// Slow stars that drift up around a great find for as long as it is shown.
std::vector<ParticleEmitter> StarEmitters() {
  return {ParticleEmitter{.sprite = "sprites/ui/glow",
                          .rate = 10,
                          .loop = true,
                          .area = {160, 120},
                          .life = {0.8f, 1.4f},
                          .direction = {-110, -70},
                          .speed = {30, 70},
                          .size = {10, 22},
                          .endScale = 0.2f,
                          .fadeIn = 0.3f,
                          .fadeOut = 0.5f}};
}

}  // namespace

ItemGradePosition RevealGradeOf(const QORRewardInfo& item) {
  const NetClientLogic* net = AppContext::NetLogic();
  switch (item.TypeId) {
    case RewardItemType::Relic: {
      const GameData* data = GameData::Current();
      const RelicItemConfig* relic = data ? data->GetRelicItemConfig(item.Identity) : nullptr;
      switch (relic ? relic->Rarity : RelicRarity::Common) {
        case RelicRarity::Trophy: return ItemGradePosition::Epic;
        case RelicRarity::Rare: return ItemGradePosition::Rare;
        default: return ItemGradePosition::Normal;
      }
    }
    case RewardItemType::NineStoneItem: {
      if (const UserNineStoneItem* owned = net ? net->GetNineStoneItem(item.Identity) : nullptr) {
        if (owned->Grade() > ItemGradePosition::None) return owned->Grade();
      }
      const GameData* data = GameData::Current();
      const NineStoneItemConfig* stone = data ? data->GetNineStoneItemConfig(item.Identity) : nullptr;
      return stone && stone->BeginGradeLevel > ItemGradePosition::None ? stone->BeginGradeLevel
                                                                       : ItemGradePosition::Magic;
    }
    // A hero's soul has no grade of its own; it still stands above plain goods.
    case RewardItemType::SoulStone: return ItemGradePosition::Magic;
    default: return ItemGradePosition::Normal;
  }
}

const Sprite* RevealFrameOf(const QORRewardInfo& item) {
  GameResources* resources = GameResources::Instance();
  if (!resources) return nullptr;
  switch (item.TypeId) {
    case RewardItemType::Relic: return resources->GetItemGradeFrameImage(static_cast<int>(RevealGradeOf(item)));
    case RewardItemType::NineStoneItem:
      return resources->GetNineStoneGradeFrameImage(static_cast<int>(RevealGradeOf(item)));
    default: return resources->GetRewardItemFrameImage(item.TypeId);
  }
}

void PlayRevealSound(ItemGradePosition grade) {
  Engine::Current().Service<Audio>().PlayEffect(grade >= ItemGradePosition::Epic ? "fx/slot_success"
                                                                                 : "fx/underground_item");
}

void RevealBurst::Hide() {
  shine_.Stop();
  grade_ = ItemGradePosition::None;
  view_.sparks.Effect().Clear();
  view_.stars.Effect().Stop();
  view_.stars.Effect().Clear();
  Object().SetActive(false);
}

void RevealBurst::Play(ItemGradePosition grade) {
  Object().SetActive(true);
  grade_ = grade;
  shine_.Stop();
  shine_ = StartRoutine(Shine(grade));
}

Routine RevealBurst::Shine(ItemGradePosition grade) {
  const int level = std::clamp(static_cast<int>(grade), 1, 6);
  const Color colour = theme::GradeColor(grade);
  // A louder grade: a wider glow and a longer spray, and from Epic on turning rays and rising stars.
  const float reach = 0.6f + 0.08f * static_cast<float>(level);
  const bool rays = level >= static_cast<int>(ItemGradePosition::Epic);
  const bool stars = level >= static_cast<int>(ItemGradePosition::Epic);

  view_.glow.SetColor(colour);
  view_.glow.SetAlpha(1);
  SceneObject& glow = view_.glow.Object();
  glow.scale = {0.3f, 0.3f};
  view_.rays.Object().SetActive(rays);
  view_.rays.SetColor(colour);
  view_.rays.SetAlpha(0);
  view_.rays.Object().scale = {0.5f, 0.5f};

  view_.sparks.SetColor(colour);
  Particles& sparks = view_.sparks.Effect();
  sparks.Clear();
  std::vector<ParticleEmitter> spray = SparkEmitters();
  spray[0].burst = kSparksByGrade * level;
  view_.sparks.Effect() = Particles(std::move(spray));
  view_.sparks.Effect().Play();
  view_.stars.Object().SetActive(stars);
  view_.stars.SetColor(colour);
  if (stars) view_.stars.Effect().Play();

  const Handle<SceneObject> glowHandle(glow);
  const Handle<SceneObject> raysHandle(view_.rays.Object());
  Image* raysImage = &view_.rays;
  Image* glowImage = &view_.glow;
  co_await Tween::Run(kFlashSeconds, Ease::OutBack,
                      [glowHandle, glowImage, raysHandle, raysImage, reach, rays](float t) {
                        if (glowHandle) glowHandle->scale = Vec2{1, 1} * (0.3f + (reach - 0.3f) * t);
                        glowImage->SetAlpha(1 - (1 - kGlowRest) * std::min(1.0f, t));
                        if (rays && raysHandle) {
                          raysHandle->scale = Vec2{1, 1} * (0.5f + 0.5f * t * reach);
                          raysImage->SetAlpha(std::min(1.0f, t) * kRaysAlpha);
                        }
                      });
  // Then it breathes, and the rays turn, until the item is put away.
  for (float time = 0;; time += FrameDelta()) {
    const float breath = 0.5f - 0.5f * std::cos(time * 6.2832f / kGlowBreath);
    glowImage->SetAlpha(kGlowRest + (1 - kGlowRest) * breath * 0.4f);
    if (rays && raysHandle) raysHandle->rotation += kRaysTurn * FrameDelta();
    co_await NextFrame{};
  }
}

RevealBurst& BuildRevealBurst(Box parent, std::string name, float size) {
  const Box burst = parent.Stack(std::move(name)).Floating().Size(size, size).Anchor(0.5f, 0.5f);
  Image& rays = burst.Picture("Rays", "sprites/ui/rays");
  Image& glow = burst.Picture("Glow", "sprites/ui/glow");
  rays.SetAdditive(true);
  glow.SetAdditive(true);
  ParticleGraphic& sparks = burst.Stack("Sparks").Add<ParticleGraphic>(SparkEmitters());
  ParticleGraphic& stars = burst.Stack("Stars").Add<ParticleGraphic>(StarEmitters());
  return burst.Add<RevealBurst>(RevealBurst::View{glow, rays, sparks, stars});
}

}  // namespace morvane
