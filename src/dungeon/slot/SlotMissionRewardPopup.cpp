#include "dungeon/slot/SlotMissionRewardPopup.h"

#include "engine/base/Random.h"
#include "engine/base/TextFormat.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/layout/Box.h"
#include "frame/time/QORTime.h"

namespace morvane {
namespace {

constexpr float kCoinSize = 36;

}  // namespace

std::string_view SlotMissionRewardPopup::PossessionSprite(PossessionType type) {
  switch (type) {
    case PossessionType::Jewel: return "sprites/possession/jewel";
    case PossessionType::HeroMedal: return "sprites/possession/heromedal";
    case PossessionType::TimePiece: return "sprites/possession/timepiece";
    default: return "sprites/possession/gold";
  }
}

void SlotMissionRewardPopup::StartRain(PossessionType reward, int count, std::function<void()> onPopup) {
  Object().SetActive(true);
  ++runs_;
  StartRoutine(Rain(reward, count, std::move(onPopup)));
}

Routine SlotMissionRewardPopup::Rain(PossessionType reward, int count, std::function<void()> onPopup) {
  // Each completion has a run of its own. Runs may overlap; the newest one moves the box, and the last to end puts
  // the popup away, so that no run ends another before it has paid.
  const int run = ++newestRun_;
  const auto newest = [this, run] { return run == newestRun_; };
  coinSprite_ = PossessionSprite(reward);
  view_.rewardImage.SetSprite(coinSprite_);
  view_.rewardText.SetText(FormatText("+{0:N0}", count));
  view_.group.SetAlpha(0);
  view_.group.SetBlocksTouches(true);
  // Paid as the box comes in, whether or not it can be seen then: what holds the popup only puts off its showing.
  // A box that came in unseen comes in again once let go, with the news of what was paid.
  if (onPopup) unpaid_.emplace(run, std::move(onPopup));
  co_await Slide(run);
  PayRun(run);
  while (held_) co_await SlideIn(run);
  coinsToCreate_ = std::clamp(count, kFewestCoins, kMostCoins);
  createTime_ = 0;
  while (coinsToCreate_ > 0) {
    if (held_) co_await SlideIn(run);
    co_await NextFrame{};
  }
  SceneObject& box = view_.infoBox.Object();
  co_await Tween::Run(kSlideOutSeconds, Ease::InQuad, [this, &box, newest](float t) {
    if (!newest()) return;
    box.position.y = Lerp(0.0f, kHiddenOffset, t);
    view_.group.SetAlpha(held_ ? 0 : 1 - t);
  });
  if (--runs_ > 0) co_return;
  view_.group.SetBlocksTouches(false);
  Object().SetActive(false);
}

Routine SlotMissionRewardPopup::SlideIn(int run) {
  while (held_) {
    if (run == newestRun_) view_.group.SetAlpha(0);
    co_await NextFrame{};
  }
  co_await Slide(run);
}

Routine SlotMissionRewardPopup::Slide(int run) {
  const auto newest = [this, run] { return run == newestRun_; };
  SceneObject& box = view_.infoBox.Object();
  if (newest()) box.position.y = kHiddenOffset;
  co_await Tween::Run(kSlideInSeconds, Ease::OutBack, [this, &box, newest](float t) {
    if (!newest()) return;
    box.position.y = Lerp(kHiddenOffset, 0.0f, t);
    view_.group.SetAlpha(held_ ? 0 : std::min(1.0f, t * 2));
  });
}

void SlotMissionRewardPopup::OnDisable() {
  // A reward whose box had not come in yet stays owed: the end of the run pays it.
  runs_ = 0;
  coinsToCreate_ = 0;
}

void SlotMissionRewardPopup::DropCoin() {
  SceneObject* coin = nullptr;
  for (const Handle<SceneObject>& reused : coins_) {
    if (reused && !reused->IsActive()) coin = reused.Get();
  }
  if (!coin) {
    coin = &Box(view_.rainArea).Icon("Coin", coinSprite_, kCoinSize).Floating().Anchor(0, 0).Object();
    coins_.emplace_back(*coin);
  }
  coin->Get<Image>()->SetSprite(coinSprite_);
  coin->SetActive(true);
  Random& random = Random::Cosmetic();
  // Anywhere across the area, from its top; the coin's whole square stays within it.
  coin->position = {random.Range(0.0f, std::max(0.0f, view_.rainArea.Size().x - kCoinSize)), 0};
  coin->rotation = random.Range(0.0f, 360.0f);
  coin->scale = Vec2{1, 1} * random.Range(0.7f, 1.0f);
}

void SlotMissionRewardPopup::PayRun(int run) {
  const auto found = unpaid_.find(run);
  if (found == unpaid_.end()) return;
  const std::function<void()> pay = std::move(found->second);
  unpaid_.erase(found);
  pay();
}

void SlotMissionRewardPopup::PayUnpaid() {
  while (!unpaid_.empty()) PayRun(unpaid_.begin()->first);
}

void SlotMissionRewardPopup::HideCoins() {
  for (const Handle<SceneObject>& coin : coins_) {
    if (coin) coin->SetActive(false);
  }
}

void SlotMissionRewardPopup::Update() {
  if (held_) return HideCoins();
  const float dt = QORTime::DeltaTime();
  const float bottom = view_.rainArea.Size().y;
  for (const Handle<SceneObject>& coin : coins_) {
    if (!coin || !coin->IsActive()) continue;
    coin->position.y += kCoinSpeed * dt;
    if (coin->position.y > bottom) coin->SetActive(false);
  }
  if (coinsToCreate_ <= 0) return;
  createTime_ += dt;
  for (; createTime_ >= 1 / kCoinRate && coinsToCreate_ > 0; createTime_ -= 1 / kCoinRate) {
    DropCoin();
    --coinsToCreate_;
  }
}

}  // namespace morvane
