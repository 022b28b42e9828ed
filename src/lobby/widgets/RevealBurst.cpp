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
#include "net/client/NetClientLogic.h"
#include "net/player/NineStoneRecords.h"

namespace morvane {
namespace {

constexpr float kFlashSeconds = 0.5f;
constexpr float kGlowBreath = 1.2f;
// Degrees a second.
constexpr float kRaysTurn = 40;
constexpr int kSparksByGrade = 6;
// How much brighter the rays open than they stay, and how long they take to settle.
constexpr float kRaysFlash = 0.3f;
constexpr float kRaysSettle = 1;

// How loudly a grade shines once its burst has passed, while the player reads what came: the glow's width (of the
// burst's size) and brightness, how deep it breathes, and from Rare on the rays that keep turning behind it and the
// stars that keep rising. Each grade is louder than the one below it in every part it has.
struct Loudness {
  float reach;
  float glow;
  float breath;
  float rays;
  float stars;
};

constexpr Loudness kLoudness[] = {
    {.reach = 0.8f, .glow = 0.6f, .breath = 0.15f, .rays = 0, .stars = 0},        // Normal
    {.reach = 0.9f, .glow = 0.7f, .breath = 0.2f, .rays = 0, .stars = 0},         // Magic
    {.reach = 1.0f, .glow = 0.8f, .breath = 0.25f, .rays = 0.3f, .stars = 4},     // Rare
    {.reach = 1.1f, .glow = 0.9f, .breath = 0.3f, .rays = 0.45f, .stars = 8},     // Epic
    {.reach = 1.2f, .glow = 0.95f, .breath = 0.35f, .rays = 0.55f, .stars = 12},  // Hero
    {.reach = 1.3f, .glow = 1.0f, .breath = 0.4f, .rays = 0.65f, .stars = 16},    // Legend
};

const Loudness& LoudnessOf(ItemGradePosition grade) {
  const int level = std::clamp(static_cast<int>(grade), 1, static_cast<int>(std::size(kLoudness)));
  return kLoudness[static_cast<size_t>(level - 1)];
}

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

// Slow stars that drift up around a rare find for as long as it is shown, `rate` a second.
std::vector<ParticleEmitter> StarEmitters(float rate) {
  return {ParticleEmitter{.sprite = "sprites/ui/glow",
                          .rate = rate,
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
  const Loudness loud = LoudnessOf(grade);
  const bool rays = loud.rays > 0;
  const bool stars = loud.stars > 0;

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
  if (stars) {
    view_.stars.Effect() = Particles(StarEmitters(loud.stars));
    view_.stars.Effect().Play();
  }

  // The flash: the glow swells past its resting width at full light, and the rays open out brighter than they stay.
  const Handle<SceneObject> glowHandle(glow);
  const Handle<SceneObject> raysHandle(view_.rays.Object());
  Image* raysImage = &view_.rays;
  Image* glowImage = &view_.glow;
  const float raysFlash = std::min(1.0f, loud.rays + kRaysFlash);
  co_await Tween::Run(kFlashSeconds, Ease::OutBack,
                      [glowHandle, glowImage, raysHandle, raysImage, loud, rays, raysFlash](float t) {
                        if (glowHandle) glowHandle->scale = Vec2{1, 1} * (0.3f + (loud.reach - 0.3f) * t);
                        glowImage->SetAlpha(1 - (1 - loud.glow) * std::min(1.0f, t));
                        if (rays && raysHandle) {
                          raysHandle->scale = Vec2{1, 1} * (0.5f + 0.5f * t * loud.reach);
                          raysImage->SetAlpha(std::min(1.0f, t) * raysFlash);
                        }
                      });
  // Then it rests in its grade's light: it breathes, and the rays turn and settle, until the item is put away.
  for (float time = 0;; time += FrameDelta()) {
    // From its full resting light down by its depth and back, once a breath.
    const float breath = 0.5f + 0.5f * std::cos(time * 6.2832f / kGlowBreath);
    glowImage->SetAlpha(loud.glow * (1 - loud.breath + loud.breath * breath));
    if (rays && raysHandle) {
      raysHandle->rotation += kRaysTurn * FrameDelta();
      raysImage->SetAlpha(Lerp(raysFlash, loud.rays, std::min(1.0f, time / kRaysSettle)));
    }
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
  ParticleGraphic& stars = burst.Stack("Stars").Add<ParticleGraphic>(StarEmitters(0));
  return burst.Add<RevealBurst>(RevealBurst::View{glow, rays, sparks, stars});
}

}  // namespace morvane
