#include "lobby/gacha/GachaItemOpenUI.h"

#include <algorithm>
#include <set>

#include "config/GameData.h"
#include "config/items/GachaConfigs.h"
#include "engine/audio/Audio.h"
#include "engine/particles/ParticleGraphic.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "frame/context/AppContext.h"
#include "frame/data/Translations.h"
#include "frame/layout/Theme.h"
#include "frame/resources/GameResources.h"
#include "frame/ui/ButtonControl.h"
#include "frame/ui/anim/GroundFirstFade.h"
#include "lobby/widgets/PriceUnitButton.h"
#include "lobby/widgets/RevealBurst.h"
#include "net/client/NetClientLogic.h"
#include "net/player/GachaRecords.h"
#include "net/wire/ProgressData.h"

namespace morvane {
namespace {

constexpr float kOpenFadeSeconds = 0.5f;
// A paid draw begins as its question starts to close, over a dialog's 0.3 s: the crystal rises once the question has
// gone, so nothing is ever drawn over it. The shade comes up meanwhile.
constexpr float kQuestionCloseSeconds = 0.3f;
constexpr float kCloseFadeSeconds = 1;
constexpr float kOpeningSeconds = 1;
constexpr float kPickupScaleSeconds = 0.6f;
constexpr float kCommandFadeSeconds = 0.5f;
constexpr float kCommandRise = 100;
constexpr float kPunchSeconds = 1;
constexpr float kPulseScale = 1.07f;
constexpr float kPulseSeconds = 0.5f;
// The chest of a relic draw falls in for this long, then shakes open in what is left of the opening.
constexpr float kChestDropSeconds = 0.6f;
constexpr int kChestShakes = 4;
constexpr float kChestShakeDegrees = 7;
// Degrees a second, and how far the picture floats up and down, while the reveal goes on.
constexpr float kRaysTurn = 30;
constexpr float kFloat = 8;

// Once the finds show, the opening's light turns to the colour of the finest one's grade and grows with it, so that a
// rare find reads at a glance from across the room: the glow's size and the rays' strength, from Normal to Legend. The
// picture of the draw's kind stays behind several finds; for a lone find it opens out into the light and is gone, and
// the find rises into the light in its place.
struct FindLight {
  float glow;
  float rays;
};
constexpr FindLight kFindLight[] = {
    {.glow = 0.8f, .rays = 0.12f},   // Normal
    {.glow = 0.95f, .rays = 0.35f},  // Magic
    {.glow = 1.1f, .rays = 0.6f},    // Rare
    {.glow = 1.25f, .rays = 0.85f},  // Epic
    {.glow = 1.35f, .rays = 0.95f},  // Hero
    {.glow = 1.45f, .rays = 1.0f},   // Legend
};
const FindLight& FindLightOf(ItemGradePosition grade) {
  const int level = std::clamp(static_cast<int>(grade), 1, static_cast<int>(std::size(kFindLight)));
  return kFindLight[static_cast<size_t>(level - 1)];
}
constexpr float kArtBehindAlpha = 1;
constexpr float kArtBehindLoneAlpha = 0;
constexpr float kArtBehindLoneScale = 1.15f;
// A lone find grows by this much, upwards, so that it keeps its name below it.
constexpr float kLoneFindScale = 1.5f;

bool IsStoneDraw(GachaType type) { return type == GachaType::NineStoneDefault || type == GachaType::NineStoneMultiple; }

// Stones rise as a crystal out of a cold light; relics come in a chest, in gold.
constexpr std::string_view kStoneArt = "sprites/lobby/gacha/crystal";
constexpr std::string_view kRelicArt = "chest/sprite/epic_open";

}  // namespace

int NextPickupGroupSize(int listSize, int pickedUp, bool quick) {
  const int left = std::max(0, listSize - pickedUp);
  return quick ? left : std::min(GachaItemOpenUI::kGroupSize, left);
}

void GachaItemOpenUI::OnCreate() {
  Object().Add<GroundFirstFade>(kQuestionCloseSeconds / kOpenFadeSeconds);
  view_.nextButton.action = [this] { OnStartNineStoneMultiple(false); };
  view_.skipButton.action = [this] { OnStartNineStoneMultiple(true); };
  for (CommandView* command : view_.commands) command->exit.action = [this] { OnCloseUI(); };
  if (const SceneObject* caption = view_.pickupBoxes[0]->caption; caption && caption->Ui()) {
    captionWidth_ = caption->Ui()->Style().size.x;
  }
  Object().SetActive(false);
}

void GachaItemOpenUI::OnEnable() {
  SetAllHiddenCommandView();
  pickupIndex_ = 0;
  view_.resultView.GetOrAdd<CanvasGroup>().SetAlpha(0);
  // Hiding stopped the opening fade wherever it was; it goes on from there.
  GroundFirstFade& fade = Object().GetOrAdd<GroundFirstFade>();
  if (fade.Alpha() < 1) fade_ = StartRoutine(Tween::Fade(&fade, 1, kOpenFadeSeconds, Ease::Linear));
  // Shown again with a draw still open (its page was left mid-reveal): the grid was emptied, so the whole draw is
  // picked up at once and ends on its command view, which has the way out.
  if (type_ != GachaType::NumValues && !received_.empty()) {
    pickup_ = StartRoutine(Pickup(received_, true));
  }
}

void GachaItemOpenUI::OnDisable() {
  // A hidden overlay runs no reveal: the countdown would otherwise start the reveal again from the first item.
  autoNext_.Stop();
  pickup_.Stop();
  waiting_.clear();
  entries_.clear();
  resultBoxesUsed_ = 0;
  for (ResultBox* box : resultBoxes_) box->Object().SetActive(false);
  for (ResultBox* box : view_.pickupBoxes) ShowPickupBox(*box, false);
  // The close fade stopped with the page: close now, or the overlay would come back with no way out.
  if (closing_) FinishClose();
}

void GachaItemOpenUI::OnOpenUI() {
  // Another draw from a command view starts on the overlay already shown, or still fading out: it fades in again from
  // where it is, since dropping it to clear would let the page flash through.
  const bool shown = Object().IsActive();
  closing_ = false;
  Object().SetActive(true);
  Object().GetOrAdd<CanvasGroup>().SetInteractable(true);
  // The shade covers the page before the crystal and the finds come up over it, evenly, so that the question that
  // began the draw has faded before they do.
  GroundFirstFade& fade = Object().GetOrAdd<GroundFirstFade>();
  if (!shown) fade.SetAlpha(0);
  fade_.Stop();
  fade_ = StartRoutine(Tween::Fade(&fade, 1, kOpenFadeSeconds, Ease::Linear));
  PlayOpening();
}

void GachaItemOpenUI::OnCloseUI() {
  if (const auto end = std::exchange(endAction_, nullptr)) end();
  type_ = GachaType::NumValues;
  opening_.Stop();
  view_.opening.root.SetActive(false);
  autoNext_.Stop();
  // A hidden overlay runs no fade (a reply that arrives after its page was left): it closes at once.
  if (!Object().IsActiveInHierarchy()) return FinishClose();
  closing_ = true;
  Object().GetOrAdd<CanvasGroup>().SetInteractable(false);
  fade_.Stop();
  fade_ = StartRoutine(
      Tween::Then(Tween::Fade(&Object().GetOrAdd<GroundFirstFade>(), 0, kCloseFadeSeconds), [this] { FinishClose(); }));
}

bool GachaItemOpenUI::OnBackKey() {
  if (!Object().IsActiveInHierarchy()) return false;
  const bool offersExit = std::ranges::any_of(view_.commands, [](const CommandView* command) {
    return command->root.IsActiveInHierarchy() && command->exit.IsInteractable();
  });
  if (offersExit && !closing_) OnCloseUI();
  return true;
}

void GachaItemOpenUI::FinishClose() {
  closing_ = false;
  Object().GetOrAdd<CanvasGroup>().SetInteractable(true);
  Object().SetActive(false);
}

void GachaItemOpenUI::BeginDraw(GachaType type, std::function<void()> endAction) {
  // Nothing of the last draw is kept: showing the overlay would otherwise reveal its finds again while this one
  // waits for its reply. The kind comes before the overlay shows, since the opening shows it.
  received_.clear();
  type_ = type;
  OnOpenUI();
  endAction_ = std::move(endAction);
}

void GachaItemOpenUI::ExecuteTryNineStoneGacha(bool isDefault, std::function<void()> endAction) {
  BeginDraw(isDefault ? GachaType::NineStoneDefault : GachaType::NineStoneMultiple, std::move(endAction));
  ProcTryNineStoneGacha(isDefault);
}

void GachaItemOpenUI::ExecuteTryRelicGacha(bool isJewelGacha, bool usingFreeCoin, std::function<void()> endAction) {
  BeginDraw(isJewelGacha ? GachaType::RelicJewel : GachaType::RelicGold, std::move(endAction));
  ProcTryRelicGacha(isJewelGacha, usingFreeCoin);
}

void GachaItemOpenUI::ProcTryNineStoneGacha(bool isDefault) {
  NetClientLogic* net = AppContext::NetLogic();
  if (!net || !net->IsEnableTryNineStoneGacha(isDefault)) return OnCloseUI();
  SetAllHiddenCommandView();
  received_.clear();
  net->ExecuteTryNineStoneGachaAsync(isDefault, Bind(this, [this](const NetGachaOpenResult* result) {
                                       OnReceiveRewards(result ? &result->Reward : nullptr);
                                     }));
}

void GachaItemOpenUI::ProcTryRelicGacha(bool isJewel, bool freeCoin) {
  NetClientLogic* net = AppContext::NetLogic();
  const bool allowed = net && (isJewel ? net->IsEnableTryRelicJewelGacha(freeCoin) : net->IsEnableTryRelicGoldGacha());
  if (!allowed) return OnCloseUI();
  SetAllHiddenCommandView();
  received_.clear();
  net->ExecuteTryRelicGachaAsync(isJewel, freeCoin, Bind(this, [this](const NetGachaOpenResult* result) {
                                   OnReceiveRewards(result ? &result->Reward : nullptr);
                                 }));
}

void GachaItemOpenUI::OnReceiveRewards(const std::vector<QORRewardInfo>* rewards) {
  if (!rewards) return OnCloseUI();
  received_ = *rewards;
  pickupIndex_ = 0;
  // A reply without finds is picked up as one empty group, which ends on the command view and its way out.
  if (type_ == GachaType::NineStoneMultiple && !received_.empty()) return OnStartNineStoneMultiple(false);
  pickup_.Stop();
  pickup_ = StartRoutine(Pickup(received_, true));
}

void GachaItemOpenUI::OnStartNineStoneMultiple(bool quickPickup) {
  if (received_.empty()) return;
  autoNext_.Stop();
  const int size = static_cast<int>(received_.size());
  if (pickupIndex_ >= size) return;
  const int count = NextPickupGroupSize(size, pickupIndex_, quickPickup);
  const auto from = received_.begin() + pickupIndex_;
  pickup_.Stop();
  pickup_ = StartRoutine(Pickup({from, from + count}, pickupIndex_ + count >= size));
}

void GachaItemOpenUI::PlayOpening() {
  view_.opening.root.SetActive(true);
  opening_.Stop();
  opening_ = StartRoutine(Opening(type_));
}

Routine GachaItemOpenUI::Opening(GachaType type) {
  const bool stones = IsStoneDraw(type);
  const Color light = stones ? theme::kInfo : theme::kGold;
  view_.opening.art.SetSprite(stones ? kStoneArt : kRelicArt);
  view_.opening.rays.SetColor(light);
  view_.opening.glow.SetColor(light);
  view_.opening.embers.SetColor(light);
  view_.opening.embers.Effect().Play();
  view_.opening.art.SetAlpha(1);
  view_.opening.art.Object().SetActive(true);
  const Handle<SceneObject> art(view_.opening.art.Object());
  const Handle<SceneObject> rays(view_.opening.rays.Object());
  const Handle<SceneObject> glow(view_.opening.glow.Object());
  art->position = {0, 0};
  art->rotation = 0;
  rays->rotation = 0;
  if (stones) {
    // The crystal turns upright as it grows out of its light.
    co_await Tween::Run(kOpeningSeconds, Ease::OutBack, [art, glow](float t) {
      if (art) {
        art->scale = Vec2{1, 1} * (0.4f + 0.6f * t);
        art->rotation = -25 * (1 - t);
      }
      if (glow) glow->scale = Vec2{1, 1} * (0.2f + 0.8f * t);
    });
  } else {
    // The chest falls in, light bursting from it as it lands, and shakes.
    art->scale = {1, 1};
    art->position = {0, -300};
    glow->scale = {0.2f, 0.2f};
    co_await Tween::Move(art, {0, 0}, kChestDropSeconds, Ease::InQuad);
    StartRoutine(Tween::Scale(glow, 1, kOpeningSeconds - kChestDropSeconds, Ease::OutBack));
    const float shake = (kOpeningSeconds - kChestDropSeconds) / static_cast<float>(kChestShakes);
    for (int i = 0; i < kChestShakes && art; ++i) {
      art->rotation = (i % 2 == 0 ? 1.0f : -1.0f) * kChestShakeDegrees * static_cast<float>(kChestShakes - i) /
                      static_cast<float>(kChestShakes);
      co_await Seconds{shake};
    }
    if (art) art->rotation = 0;
  }
  // Behind the reveal the light turns and the picture floats, until the overlay closes.
  for (float time = 0; art && rays; time += FrameDelta()) {
    rays->rotation += kRaysTurn * FrameDelta();
    art->position = {0, kFloat * std::sin(time * 2)};
    co_await NextFrame{};
  }
}

Routine GachaItemOpenUI::LightFinds(ItemGradePosition grade, bool lone) {
  const struct Opening& opening = view_.opening;
  const FindLight& loud = FindLightOf(grade);
  Color to = theme::GradeColor(grade);
  const Color raysFrom = opening.rays.GetColor();
  const Color glowFrom = opening.glow.GetColor();
  const float glowSize = opening.glow.Object().scale.x;
  const float artFrom = opening.art.Alpha();
  const float artTo = lone ? kArtBehindLoneAlpha : kArtBehindAlpha;
  const float artSize = lone ? kArtBehindLoneScale : 1;
  opening.embers.SetColor(to);
  if (grade >= ItemGradePosition::Rare) opening.embers.Effect().Play();
  const Handle<SceneObject> art(opening.art.Object());
  const Handle<SceneObject> glow(opening.glow.Object());
  co_await Tween::Run(kPickupScaleSeconds, Ease::OutCubic, [&, to, raysFrom, glowFrom, glowSize, artFrom](float t) {
    Color rays = Lerp(raysFrom, to, t);
    rays.a = Lerp(raysFrom.a, loud.rays, t);
    opening.rays.SetColor(rays);
    opening.glow.SetColor(Lerp(glowFrom, to, t));
    if (glow) glow->scale = Vec2{1, 1} * Lerp(glowSize, loud.glow, t);
    opening.art.SetAlpha(Lerp(artFrom, artTo, t));
    if (art) art->scale = Vec2{1, 1} * Lerp(1, artSize, t);
  });
  // Gone, not merely clear, so that nothing takes it for part of the reveal.
  if (artTo <= 0 && art) art->SetActive(false);
}

const SceneObject& GachaItemOpenUI::AutoNextPulse() const { return *view_.autoNextMessage.Object().Parent(); }

Routine GachaItemOpenUI::Pickup(std::vector<QORRewardInfo> items, bool lastGroup) {
  SetAllHiddenCommandView();
  ShowPickupView(false);
  ListWaitingFinds();
  if (view_.fitResults) {
    // The grid takes the rows of all the finds that this opening will have shown once the draw is revealed.
    std::set<std::pair<RewardItemType, int>> distinct;
    for (const auto& [key, entry] : entries_) distinct.insert(key);
    for (const QORRewardInfo& item : received_) distinct.insert({item.TypeId, item.Identity});
    for (const QORRewardInfo& item : items) distinct.insert({item.TypeId, item.Identity});
    view_.fitResults(distinct.size());
  }
  PlayOpening();
  co_await Seconds{kOpeningSeconds};
  // At most the last four are shown; all of them are counted.
  const size_t first = items.size() > kPickupBoxes ? items.size() - kPickupBoxes : 0;
  GameResources* resources = GameResources::Instance();
  const GameData* data = GameData::Current();
  size_t box = 0;
  std::vector<std::pair<RevealBurst*, ItemGradePosition>> bursts;
  for (size_t i = first; i < items.size() && box < kPickupBoxes; ++i, ++box) {
    ResultBox& shown = *view_.pickupBoxes[box];
    ShowPickupBox(shown, true);
    const QORRewardInfo& item = items[i];
    shown.icon.SetSprite(resources ? resources->GetRewardItemImage(item.TypeId, item.Identity) : nullptr);
    const Sprite* frame = resources ? resources->GetRewardItemFrameImage(item.TypeId) : nullptr;
    shown.frame.SetSprite(frame);
    shown.frame.Object().SetActive(frame != nullptr);
    if (shown.name) shown.name->SetText(data ? data->GetRewardItemName(item.TypeId, item.Identity) : std::string());
    if (shown.burst) bursts.emplace_back(shown.burst, RevealGradeOf(item));
  }
  for (; box < kPickupBoxes; ++box) ShowPickupBox(*view_.pickupBoxes[box], false);
  pickupIndex_ += static_cast<int>(items.size());
  // Listed once the row has scaled in; a group stopped on the way is listed as the next one begins.
  waiting_ = items;
  ShowPickupView(true);
  for (const auto& [burst, grade] : bursts) burst->Play(grade);
  // The light and the sound say the finest of the finds, also of those the row has no room to show.
  ItemGradePosition loudest = ItemGradePosition::None;
  for (const QORRewardInfo& find : items) loudest = std::max(loudest, RevealGradeOf(find));
  if (!bursts.empty()) PlayRevealSound(loudest);
  // A lone find stands larger, growing upwards from over its name, and its name takes the width it grows to.
  const bool lone = bursts.size() == 1;
  for (size_t i = 0; i < kPickupBoxes; ++i) {
    if (SceneObject* caption = view_.pickupBoxes[i]->caption) {
      caption->GetOrAdd<UiRect>().EditStyle().size.x = captionWidth_ * (lone && i == 0 ? kLoneFindScale : 1);
    }
  }
  SceneObject* item = view_.pickupBoxes[0]->Object().Find("Item");
  SceneObject& leading = item ? *item : view_.pickupBoxes[0]->Object();
  const float grow = lone ? kLoneFindScale : 1;
  leading.scale = {grow, grow};
  leading.position = {0, leading.Ui() ? -leading.Ui()->Placed().height * (grow - 1) / 2 : 0};
  // A lone find takes the place of the picture, in the middle of the light, and its name comes up with it to stand
  // under it. The row scales in around the find's own place, so that the find never passes over its name.
  view_.pickupView.position = {0, 0};
  if (view_.pickupNames) view_.pickupNames->position = {0, 0};
  const UiRect* lightRect = view_.opening.root.Ui();
  if (lone && lightRect && leading.Ui()) {
    view_.pickupView.scale = {1, 1};
    const float rise = lightRect->CanvasBounds().Center().y - leading.Ui()->CanvasBounds().Center().y;
    view_.pickupView.position.y = rise;
    if (view_.pickupNames) view_.pickupNames->position.y = rise;
  }
  light_.Stop();
  if (loudest > ItemGradePosition::None) light_ = StartRoutine(LightFinds(loudest, lone));
  view_.pickupView.scale = {0, 0};
  // Without overshoot: the row fills the screen's width within its margins, and growing past them would push the
  // outer names off the screen.
  co_await Tween::Scale(Handle<SceneObject>(view_.pickupView), 1, kPickupScaleSeconds, Ease::OutCubic);
  ListWaitingFinds();
  AfterPickup(lastGroup);
}

void GachaItemOpenUI::ListWaitingFinds() {
  for (const QORRewardInfo& item : std::exchange(waiting_, {})) AppendResultItem(item);
}

void GachaItemOpenUI::ShowPickupView(bool shown) {
  view_.pickupView.SetActive(shown);
  if (view_.pickupNames) view_.pickupNames->SetActive(shown);
}

void GachaItemOpenUI::ShowPickupBox(ResultBox& box, bool shown) {
  box.Object().SetActive(shown);
  if (box.caption) box.caption->SetActive(shown);
}

void GachaItemOpenUI::AfterPickup(bool lastGroup) {
  if (type_ != GachaType::NineStoneMultiple || lastGroup) return OpenCommandView();
  autoNext_ = StartRoutine(AutoNext(kAutoNextSeconds));
}

Routine GachaItemOpenUI::AutoNext(float seconds) {
  view_.autoNextView.SetActive(true);
  CanvasGroup& group = view_.autoNextView.GetOrAdd<CanvasGroup>();
  group.SetAlpha(0);
  StartRoutine(Tween::Fade(&group, 1, kCommandFadeSeconds));
  view_.autoNextMessage.SetText(std::string());
  SceneObject& pulse = *view_.autoNextMessage.Object().Parent();
  pulse.scale = {1, 1};
  if (!pulse_.IsRunning()) {
    const Handle<SceneObject> target(pulse);
    pulse_ = StartRoutine(Tween::PingPong(kPulseSeconds, Ease::InOutSine, [target](float t) {
      if (target) target->scale = Vec2{1, 1} * (1 + (kPulseScale - 1) * t);
    }));
  }
  for (float t = 0;; t += 1) {
    if (t >= seconds) {
      view_.autoNextView.SetActive(false);
      OnStartNineStoneMultiple(false);
      co_return;
    }
    view_.autoNextMessage.SetText(Tr("shop/gacha/auto recall", seconds - t));
    co_await Seconds{1};
  }
}

void GachaItemOpenUI::AppendResultItem(const QORRewardInfo& item) {
  CanvasGroup& grid = view_.resultView.GetOrAdd<CanvasGroup>();
  if (grid.Alpha() < 1) StartRoutine(Tween::Fade(&grid, 1, kOpenFadeSeconds));
  auto [found, added] = entries_.try_emplace({item.TypeId, item.Identity});
  Entry& entry = found->second;
  if (added) {
    if (resultBoxesUsed_ == resultBoxes_.size()) resultBoxes_.push_back(&view_.makeResultBox());
    entry.box = resultBoxes_[resultBoxesUsed_++];
    entry.box->Object().SetActive(true);
    entry.box->Object().MoveToFront();
    GameResources* resources = GameResources::Instance();
    entry.box->icon.SetSprite(resources ? resources->GetRewardItemImage(item.TypeId, item.Identity) : nullptr);
    const Sprite* frame = resources ? resources->GetRewardItemFrameImage(item.TypeId) : nullptr;
    entry.box->frame.SetSprite(frame);
    entry.box->frame.Object().SetActive(frame != nullptr);
  }
  entry.count += item.Count;
  entry.box->count->SetText(FormatText("X{0}", entry.count));
  const Handle<SceneObject> root(entry.box->Object());
  StartRoutine(Tween::Then(Tween::Scale(root, kPunchScale, kPunchSeconds),
                           [this, root] { StartRoutine(Tween::Scale(root, 1, kPunchSeconds)); }));
  // The grid glides to its end, where the latest finds are.
  if (ScrollView* list = view_.resultView.GetInChildren<ScrollView>()) list->GlideTo(list->MaxOffset());
}

int GachaItemOpenUI::ResultCountOf(const QORRewardInfo& item) const {
  const auto found = entries_.find({item.TypeId, item.Identity});
  return found == entries_.end() ? 0 : found->second.count;
}

void GachaItemOpenUI::SetAllHiddenCommandView() {
  for (CommandView* command : view_.commands) command->root.SetActive(false);
  view_.autoNextView.SetActive(false);
}

void GachaItemOpenUI::OpenCommandView() {
  if (type_ == GachaType::NumValues) return;
  CommandView& command = *view_.commands[static_cast<size_t>(type_)];
  NetClientLogic* net = AppContext::NetLogic();
  const GameData* data = GameData::Current();
  command.root.SetActive(true);
  CanvasGroup& group = command.root.GetOrAdd<CanvasGroup>();
  group.SetAlpha(0);
  StartRoutine(Tween::Fade(&group, 1, kCommandFadeSeconds));
  command.root.position = {0, kCommandRise};
  StartRoutine(
      Tween::Move(Handle<SceneObject>(command.root), {0, 0}, type_ == GachaType::NineStoneMultiple ? 0.8f : 1.0f));
  if (!net || !data) return;
  const IUserGachaInfo& gacha = net->GachaInfo();
  const auto offer = [&command](PossessionType unit, int price, std::function<void()> draw) {
    command.oneMore.Object().SetActive(true);
    command.oneMore.SetPriceInfo(unit, price);
    command.oneMore.action = command.oneMore.CanBuy() ? std::move(draw) : nullptr;
  };
  switch (type_) {
    case GachaType::NineStoneDefault:
      offer(PossessionType::Jewel, data->NineStoneGachaConfigs().DefaultJewelPrice,
            [this] { ExecuteTryNineStoneGacha(true, std::exchange(endAction_, nullptr)); });
      break;
    case GachaType::NineStoneMultiple:
      offer(PossessionType::Jewel, data->NineStoneGachaConfigs().MultipleJewelPrice,
            [this] { ExecuteTryNineStoneGacha(false, std::exchange(endAction_, nullptr)); });
      break;
    case GachaType::RelicGold:
      offer(PossessionType::Gold, gacha.FindGoldGachaPrice(),
            [this] { ExecuteTryRelicGacha(false, false, std::exchange(endAction_, nullptr)); });
      break;
    case GachaType::RelicJewel: {
      const int coins = net->GetUserMultiPointOf(MultiPurposePoint::JewelRelcGacha);
      if (command.oneMorePoint) command.oneMorePoint->Object().SetActive(coins > 0);
      if (coins > 0) {
        command.oneMore.Object().SetActive(false);
        if (command.oneMorePointText) command.oneMorePointText->SetText(Tr("shop/fmt/gacha/keep point", coins));
        if (command.oneMorePoint) {
          command.oneMorePoint->action = [this] {
            ExecuteTryRelicGacha(true, true, std::exchange(endAction_, nullptr));
          };
        }
        break;
      }
      offer(PossessionType::Jewel, gacha.FindJewelGachaPrice(),
            [this] { ExecuteTryRelicGacha(true, false, std::exchange(endAction_, nullptr)); });
      command.oneMore.ExtraCanBuyFunc = [net] { return net->IsEnableTryRelicJewelGacha(false); };
      command.oneMore.UpdateView();
      const int daily = data->RelicGachaConfigs().DailyJewelGachaCount();
      if (command.oneMoreText) {
        command.oneMoreText->SetText(FormatText("{0}\n( {1} / {2} )", Tr("common/remaincount"),
                                                daily - gacha.RelicJewelGacha.DailyTryPayCount, daily));
      }
      break;
    }
    default: break;
  }
}

}  // namespace morvane
