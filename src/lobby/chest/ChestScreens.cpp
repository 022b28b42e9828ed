/*
 * Plays the opening of a finished chest and keeps the lobby's chest widget current. The widget's
 * open button calls the popup, which sends the request and hands the answer to the reward view;
 * that view reveals rewards on a card and gathers them in the grid, then calls DoEndAction, on
 * which the popup shows the next chest or closes. The popup and the reward view hold separate
 * copies of the answer, so the view can drop its own when it is hidden. The reward view must be
 * disabled between two openings, because that empties its grid.
 */
#include "lobby/chest/ChestScreens.h"

#include <set>

#include "config/GameData.h"
#include "config/lobby/ChestConfigs.h"
#include "engine/scene/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/context/AppContext.h"
#include "frame/data/Translations.h"
#include "frame/layout/Theme.h"
#include "frame/resources/GameResources.h"
#include "frame/time/TimeManager.h"
#include "frame/ui/ButtonControl.h"
#include "lobby/widgets/RevealBurst.h"
#include "net/client/NetClientLogic.h"
#include "net/player/RewardRecords.h"

namespace morvane {
namespace {

constexpr float kFadeSeconds = 1;
constexpr float kViewFadeSeconds = 0.5f;
constexpr float kCardRise = 150;
constexpr float kCardMoveSeconds = 1;
constexpr float kShakeSeconds = 0.1f;
// Degrees a second, and how strongly the chest's colour shows in its rays.
constexpr float kRaysTurn = 12;
constexpr float kRaysAlpha = 0.35f;
// A finer grade glows the stronger behind its card.
float HaloAlpha(ItemGradePosition grade) { return std::min(0.95f, 0.35f + 0.15f * static_cast<float>(grade)); }

// Gives the word used in sprite paths and translation keys. A negative grade turns into a huge
// size_t and so fails the same range test as one that is too high; both give "normal".
std::string GradeName(ChestGrade grade) {
  constexpr std::array<const char*, 4> kNames{"normal", "magic", "rare", "epic"};
  const auto index = static_cast<size_t>(grade);
  return index < kNames.size() ? kNames[index] : "normal";
}

// The chest grades, Normal to Epic, take the colours of the first four item grades.
Color ChestGradeColor(ChestGrade grade) {
  const int value = static_cast<int>(grade);
  return theme::GradeColor(value >= 0 && value < kEnumCount<ChestGrade> ? value + 1 : 0);
}

std::string ChestPicture(ChestGrade grade, bool open) {
  return "chest/sprite/" + GradeName(grade) + (open ? "_open" : "");
}

RoutineHandle Fade(Component& owner, SceneObject& object, float from, float to, float seconds) {
  CanvasGroup& group = object.GetOrAdd<CanvasGroup>();
  group.SetAlpha(from);
  return owner.StartRoutine(Tween::Fade(&group, to, seconds, Ease::Smooth));
}

}  // namespace

// A second reward of the type already shown adds to the count: 100 and then 50 show 150. The
// identity is not compared here, so callers must keep kinds apart: Land picks the box by type and
// identity, and ShowCard clears the card first.
void OpenChestRewardBoxUI::Fill(const QORRewardInfo& reward) {
  if (reward_ && reward_->TypeId == reward.TypeId && view_.icon.GetSprite()) {
    count_ += reward.Count;
    view_.count.SetText(FormatText("{0:N0}", count_));
    return;
  }
  reward_ = reward;
  count_ = reward.Count;
  GameResources* resources = GameResources::Instance();
  view_.icon.SetSprite(resources ? resources->GetRewardItemImage(reward.TypeId, reward.Identity) : nullptr);
  view_.count.SetText(FormatText("{0:N0}", count_));
  const Sprite* frame = resources ? resources->GetRewardItemFrameImage(reward.TypeId) : nullptr;
  view_.frame.SetSprite(frame);
  view_.frame.Object().SetActive(frame != nullptr);
  // Boxes without a name label end here. A View that sets `name` must set `position` and `nameEx`
  // as well, since they are used below without a test.
  if (!view_.name) return;
  const int type = static_cast<int>(reward.TypeId);
  const GameData* data = GameData::Current();
  const std::string name = data ? data->GetRewardItemName(reward.TypeId, reward.Identity) : std::string();
  // Types 1 to 4 show their name alone in nameEx; higher types show name and position. Type 0 or
  // less hides all three labels.
  const bool currency = type >= 1 && type <= 4;
  view_.name->Object().SetActive(!currency && type > 0);
  view_.position->Object().SetActive(!currency && type > 0);
  view_.nameEx->Object().SetActive(currency);
  if (currency) return view_.nameEx->SetText(name);
  view_.name->SetText(name);
  view_.position->SetText(reward.TypeId == RewardItemType::SoulStone
                              ? Tr(FormatText("hero/name/{0}", reward.Identity))
                              : GameData::GetRewardItemPositionName(reward.TypeId, reward.Identity));
}

void OpenChestRewardBoxUI::Clear() {
  view_.icon.SetSprite(nullptr);
  reward_.reset();
  count_ = 0;
}

// Hiding a box empties it, so a box taken from the pool for the next opening does not add to an
// old count.
void OpenChestRewardBoxUI::OnDisable() {
  Clear();
  Object().GetOrAdd<CanvasGroup>().SetAlpha(0);
}

void OpenChestViewUI::OnCreate() {
  view_.confirm.action = [this] { OnConfirmReward(); };
  view_.next.action = [this] {
    if (const auto end = DoEndAction) end();
  };
  // Read once, before a reveal has moved the card. Later positions are measured from here;
  // measured from the card itself, each rise would start 150 higher than the last.
  cardStart_ = view_.card.Object().position;
}

// Copies the result but keeps a pointer to the config, which must outlive the showing. The grid
// and the number of boxes in use are not reset here: OnDisable of the last showing has done that.
void OpenChestViewUI::OpenChest(const ChestConfig& config, const NetChestOpenResult& result) {
  Object().SetActive(true);
  view_.card.Object().SetActive(false);
  revealIndex_ = -1;
  carded_ = -1;
  StopTweens();
  view_.next.Object().SetActive(false);
  view_.confirm.Object().SetActive(false);
  result_ = result;
  config_ = &config;
  view_.chest.SetSprite(ChestPicture(config.GradePos, false));
  if (view_.burst) view_.burst->Hide();
  if (view_.halo) view_.halo->Object().SetActive(false);
  // An empty grid would stand as a bare frame under the chest: it shows with its first reward.
  if (view_.grid) view_.grid->GetOrAdd<CanvasGroup>().SetAlpha(0);
  if (view_.fitGrid) {
    // Counts kinds, not rewards, because Land merges rewards of one type and identity in one box:
    // three rewards, two of them alike, need room for 2.
    std::set<std::pair<RewardItemType, int>> distinct;
    for (const QORRewardInfo& reward : result.Reward) distinct.insert({reward.TypeId, reward.Identity});
    view_.fitGrid(distinct.size());
  }
  Fade(*this, Object(), 0, 1, kViewFadeSeconds);
  StartRoutine(Opening());
  if (view_.rays) {
    Color colour = ChestGradeColor(config.GradePos);
    colour.a = kRaysAlpha;
    view_.rays->SetColor(colour);
    rays_.Stop();
    rays_ = StartRoutine(TurnRays());
  }
}

Routine OpenChestViewUI::TurnRays() {
  const Handle<SceneObject> rays(view_.rays->Object());
  while (rays) {
    rays->rotation += kRaysTurn * FrameDelta();
    co_await NextFrame{};
  }
}

Routine OpenChestViewUI::Opening() {
  co_await Seconds{kOpeningSeconds};
  // A chest with nothing in it leads straight on.
  if (result_ && result_->Reward.empty()) co_return ShowNext();
  view_.confirm.Object().SetActive(true);
  // The last reveal of an earlier opening left the button disabled, as EndReveal enables it again
  // just when rewards remain.
  view_.confirm.SetInteractable(true);
}

void OpenChestViewUI::ShowNext() {
  view_.confirm.Object().SetActive(false);
  view_.next.Object().SetActive(true);
}

void OpenChestViewUI::OnConfirmReward() {
  if (!result_) return;
  const int count = static_cast<int>(result_->Reward.size());
  // revealIndex_ starts at -1, so the first press reveals index 0. With 3 rewards, a press at
  // index 2 finds 3 >= 3 and leads on.
  if (revealIndex_ + 1 >= count) return ShowNext();
  reveal_ = StartRoutine(Reveal(++revealIndex_));
}

// One step: shake, card, rise, then the box in the grid. It marks its progress in revealing_,
// carded_ and landing_ as it goes, so that FinishReveal can complete it from wherever a back press
// finds it.
Routine OpenChestViewUI::Reveal(int index) {
  // Off until EndReveal, so a second press cannot start another step over this one.
  view_.confirm.SetInteractable(false);
  StopTweens();
  const std::vector<QORRewardInfo>& rewards = result_->Reward;
  if (index >= static_cast<int>(rewards.size())) co_return;
  revealing_ = index;
  landing_ = nullptr;
  view_.chest.SetSprite(ChestPicture(config_->GradePos, true));
  view_.chest.Object().rotation = 6;
  co_await Seconds{kShakeSeconds};
  view_.chest.Object().rotation = 0;
  const QORRewardInfo reward = rewards[static_cast<size_t>(index)];
  ShowCard(index);
  SceneObject& card = view_.card.Object();
  const Vec2 risen = cardStart_ - Vec2{0, kCardRise};
  // What runs beside the card's rise belongs to this step: a back press stops it with the step.
  tweens_.push_back(Fade(*this, card, 0, 1, kViewFadeSeconds));
  if (view_.halo) {
    // A grade of value 2 glows at 0.35 + 0.15 * 2 = 0.65; from value 4 on the glow stays at 0.95.
    tweens_.push_back(StartRoutine(Tween::Fade(view_.halo, HaloAlpha(RevealGradeOf(reward)), kViewFadeSeconds)));
    tweens_.push_back(StartRoutine(Tween::Move(Handle<SceneObject>(view_.halo->Object()), risen, kCardMoveSeconds)));
  }
  co_await Tween::Move(Handle<SceneObject>(card), risen, kCardMoveSeconds);
  if (view_.grid) {
    CanvasGroup& grid = view_.grid->GetOrAdd<CanvasGroup>();
    if (grid.Alpha() < 1) tweens_.push_back(StartRoutine(Tween::Fade(&grid, 1, kViewFadeSeconds, Ease::Smooth)));
  }
  CanvasGroup& group = Land(reward);
  // Set with no wait after Land. A back press between the two would find landing_ empty and count
  // the reward a second time.
  landing_ = &group;
  group.SetAlpha(0);
  co_await Tween::Fade(&group, 1, kViewFadeSeconds, Ease::Smooth);
  EndReveal();
}

void OpenChestViewUI::ShowCard(int index) {
  const QORRewardInfo& reward = result_->Reward[static_cast<size_t>(index)];
  carded_ = index;
  SceneObject& card = view_.card.Object();
  card.position = cardStart_;
  card.SetActive(true);
  // The card shows one reward at a time: a second of the same kind must not add to the first.
  view_.card.Clear();
  view_.card.Fill(reward);
  card.GetOrAdd<CanvasGroup>().SetAlpha(0);
  // The card rises with its reward in the light of its grade.
  const ItemGradePosition grade = RevealGradeOf(reward);
  if (view_.burst) view_.burst->Play(grade);
  PlayRevealSound(grade);
  if (view_.halo) {
    SceneObject& halo = view_.halo->Object();
    halo.SetActive(true);
    Color colour = theme::GradeColor(grade);
    colour.a = 0;
    view_.halo->SetColor(colour);
    halo.position = cardStart_;
  }
}

void OpenChestViewUI::StopTweens() {
  for (const RoutineHandle& tween : tweens_) tween.Stop();
  tweens_.clear();
}

// Pressed during the shake, carded_ does not name this reward yet, so ShowCard runs, and landing_
// is null, so Land adds the reward. Pressed while the box fades in, landing_ is set and its alpha
// alone is raised; calling Land again would add the count twice.
void OpenChestViewUI::FinishReveal() {
  if (!revealing_ || !result_) return;
  const int index = *revealing_;
  const QORRewardInfo& reward = result_->Reward[static_cast<size_t>(index)];
  // The step stops where it is, with all that runs beside it, and everything it was bringing is put where it would
  // have come to. Pressed before the card came up, the card shows this reward first, in its light.
  reveal_.Stop();
  // Must come before the end values are set, or a tween still running would overwrite them on its
  // next frame.
  StopTweens();
  view_.chest.Object().rotation = 0;
  if (carded_ != index) ShowCard(index);
  SceneObject& card = view_.card.Object();
  card.GetOrAdd<CanvasGroup>().SetAlpha(1);
  card.position = cardStart_ - Vec2{0, kCardRise};
  if (view_.halo) {
    view_.halo->Object().position = card.position;
    Color colour = view_.halo->GetColor();
    colour.a = HaloAlpha(RevealGradeOf(reward));
    view_.halo->SetColor(colour);
  }
  if (view_.grid) view_.grid->GetOrAdd<CanvasGroup>().SetAlpha(1);
  (landing_ ? *landing_ : Land(reward)).SetAlpha(1);
  EndReveal();
}

void OpenChestViewUI::EndReveal() {
  const int index = revealing_.value_or(revealIndex_);
  revealing_.reset();
  landing_ = nullptr;
  if (result_ && index < static_cast<int>(result_->Reward.size()) - 1) {
    view_.confirm.SetInteractable(true);
  } else {
    ShowNext();
  }
}

// `box` refers to the map's own slot, which starts null for a new kind, so assigning it also
// records the box in the grid. boxes_ is a pool that outlasts an opening and used_ counts those
// handed out: after an opening with 5 kinds, one with 3 takes the first three and makes none.
CanvasGroup& OpenChestViewUI::Land(const QORRewardInfo& reward) {
  OpenChestRewardBoxUI*& box = grid_[{reward.TypeId, reward.Identity}];
  if (!box) {
    if (used_ == boxes_.size()) boxes_.push_back(&view_.makeBox());
    box = boxes_[used_++];
    box->Object().SetActive(true);
  }
  box->Fill(reward);
  return box->Object().GetOrAdd<CanvasGroup>();
}

void OpenChestViewUI::OnBackKey() {
  if (view_.next.Object().IsActive()) {
    if (const auto end = DoEndAction) end();
    return;
  }
  // A reward on its way comes to its place at once, and the key waits for the next press.
  if (revealing_) return FinishReveal();
  // True while no step runs and the button is on show: it is hidden during the opening and after
  // the last reward, and disabled during a reveal.
  const bool between = view_.confirm.Object().IsActive() && view_.confirm.IsInteractable();
  if (!result_ || !between) return;
  const std::vector<QORRewardInfo>& rewards = result_->Reward;
  const int count = static_cast<int>(rewards.size());
  // With 5 rewards and revealIndex_ at 1, this lands 2, 3 and 4 without a card.
  for (int i = revealIndex_ + 1; i < count; ++i) Land(rewards[static_cast<size_t>(i)]).SetAlpha(1);
  revealIndex_ = count - 1;
  if (view_.grid) view_.grid->GetOrAdd<CanvasGroup>().SetAlpha(1);
  ShowNext();
}

int OpenChestViewUI::GridCountOf(const QORRewardInfo& reward) const {
  const auto found = grid_.find({reward.TypeId, reward.Identity});
  return found == grid_.end() ? 0 : found->second->Count();
}

void OpenChestViewUI::CloseViewUI() { Object().SetActive(false); }

// Puts the view back to its state before an opening. All routines stop first, so the handles in
// tweens_ can be dropped as they are. The boxes stay in the pool for the next opening.
void OpenChestViewUI::OnDisable() {
  StopAllRoutines();
  tweens_.clear();
  carded_ = -1;
  revealing_.reset();
  landing_ = nullptr;
  result_.reset();
  config_ = nullptr;
  grid_.clear();
  used_ = 0;
  for (OpenChestRewardBoxUI* box : boxes_) box->Object().SetActive(false);
}

void AcquireChestViewUI::OpenAcquireChestUI(int chestNumber) {
  Object().SetActive(true);
  view_.name.Object().SetActive(false);
  view_.confirm.action = [this] {
    if (const auto end = DoEndAction) end();
  };
  const GameData* data = GameData::Current();
  // The chest grades run a step below the item grades whose colours they share.
  ItemGradePosition light = ItemGradePosition::Normal;
  if (const ChestConfig* config = data ? data->GetChestConfig(chestNumber) : nullptr) {
    light = static_cast<ItemGradePosition>(static_cast<int>(config->GradePos) + 1);
    view_.icon.SetSprite(ChestPicture(config->GradePos, false));
    view_.name.SetText(Tr(FormatText("chest/name/{0}", GradeName(config->GradePos))));
    view_.name.SetColor(ChestGradeColor(config->GradePos));
  }
  SceneObject& icon = view_.icon.Object();
  icon.position = {0, -500};
  if (view_.burst) view_.burst->Hide();
  light_ = light;
  landed_ = false;
  // An earlier drop still running would call Land for this chest before it has come down.
  drop_.Stop();
  drop_ = StartRoutine(
      Tween::Then(Tween::Move(Handle<SceneObject>(icon), {0, 0}, kDropSeconds, Ease::InSine), [this] { Land(); }));
  CanvasGroup& group = Object().GetOrAdd<CanvasGroup>();
  group.SetAlpha(0);
  fade_.Stop();
  fade_ = StartRoutine(Tween::Fade(&group, 1, kDropSeconds, Ease::Smooth));
}

// Reached from the end of the drop or from a back press in mid-fall, hence the position is set
// here again. OnBackKey stops the drop first, so the light does not play twice.
void AcquireChestViewUI::Land() {
  view_.icon.Object().position = {0, 0};
  view_.name.Object().SetActive(true);
  if (view_.burst) view_.burst->Play(light_);
  landed_ = true;
}

void AcquireChestViewUI::OnBackKey() {
  if (!landed_) {
    // The chest lands at once, in full sight, so that it is seen before the next press leads on.
    drop_.Stop();
    fade_.Stop();
    Object().GetOrAdd<CanvasGroup>().SetAlpha(1);
    return Land();
  }
  if (const auto end = DoEndAction) end();
}

void OpenChestPopupUI::OnCreate() {
  open_.DoEndAction = [this] {
    // OnCloseUI resets result_ at once while the popup is still fading out, so a press during the
    // fade does nothing.
    if (!shown_ || !result_) return;
    open_.CloseViewUI();
    if (result_->AcquireChest.UniqNumber <= 0) return OnCloseUI();
    acquire_.OpenAcquireChestUI(result_->AcquireChest.UniqNumber);
  };
  acquire_.DoEndAction = [this] {
    if (shown_ && result_) OnCloseUI();
  };
  open_.Object().SetActive(false);
  acquire_.Object().SetActive(false);
  Object().SetActive(false);
}

void OpenChestPopupUI::OnOpenChest() {
  NetClientLogic* net = AppContext::NetLogic();
  const UserChestInfo* chest = net ? &net->ChestInfo() : nullptr;
  if (!chest || !chest->IsCompleted() || shown_) return OnCloseUI();
  const ChestConfig* config = chest->Config();
  if (!config) return;
  // Set before the request, so OnBackKey takes the key while the answer is awaited.
  shown_ = true;
  Object().SetActive(true);
  Fade(*this, Object(), 0, 1, kFadeSeconds);
  net->ExecuteOpenChestAsync(
      Bind(this, [this, config](const NetChestOpenResult* result) { OnOpenResult(*config, result); }));
}

// Sets shown_ and the popup active itself, so it also works without OnOpenChest before it. The
// result is copied because the popup needs it long after this call returns; a null result closes
// the popup.
void OpenChestPopupUI::OnOpenResult(const ChestConfig& config, const NetChestOpenResult* result) {
  shown_ = true;
  Object().SetActive(true);
  if (!result) return OnCloseUI();
  result_ = *result;
  open_.OpenChest(config, *result_);
}

// True means the key is taken. Without a result, while waiting for the answer or fading out, the
// key is taken and does nothing.
bool OpenChestPopupUI::OnBackKey() {
  if (!shown_) return false;
  if (!result_) return true;
  if (acquire_.Object().IsActive()) {
    acquire_.OnBackKey();
  } else if (open_.Object().IsActive()) {
    open_.OnBackKey();
  }
  return true;
}

// Notifies the net client even when the popup is not on screen, as after a refused OnOpenChest.
// shown_ stays true until the fade is over, so back presses do not reach anything else before
// then.
void OpenChestPopupUI::OnCloseUI() {
  result_.reset();
  if (NetClientLogic* net = AppContext::NetLogic()) net->OnFireEventNotify();
  if (!Object().IsActive()) return;
  CanvasGroup& group = Object().GetOrAdd<CanvasGroup>();
  StartRoutine(Tween::Then(Tween::Fade(&group, 0, kFadeSeconds, Ease::Smooth), [this] {
    shown_ = false;
    open_.Object().SetActive(false);
    acquire_.Object().SetActive(false);
    Object().SetActive(false);
  }));
}

void UserChestStatusUI::OnCreate() {
  view_.open.action = [this] {
    const NetClientLogic* net = AppContext::NetLogic();
    if (net && net->ChestInfo().IsCompleted()) view_.popup.OnOpenChest();
  };
  view_.open.Object().SetActive(false);
}

void UserChestStatusUI::OnEnable() {
  if (NetClientLogic* net = AppContext::NetLogic())
    net->OnUpdateChestInfo().Subscribe(this, [this] { OnUpdateView(); });
  OnUpdateView();
  OnStartupUpdateChest();
}

void UserChestStatusUI::OnDisable() {
  if (NetClientLogic* net = AppContext::NetLogic()) net->OnUpdateChestInfo().Unsubscribe(this);
  poll_.Stop();
}

void UserChestStatusUI::OnUpdateView() {
  const NetClientLogic* net = AppContext::NetLogic();
  const UserChestInfo* chest = net ? &net->ChestInfo() : nullptr;
  const ChestConfig* config = chest ? chest->Config() : nullptr;
  if (!chest || !chest->IsVaild() || !config) return SetActive(false);
  if (chest->UniqNumber != chestNumber_) chestNumber_ = chest->UniqNumber;
  view_.icon.SetSprite(ChestPicture(config->GradePos, chest->IsCompleted()));
  // With a daily maximum of 5, a TryIndexCount of 1 shows 5 / 5 and one of 5 shows 1 / 5.
  view_.remain.SetText(FormatText("( {0} / {1} )", ChestConfig::DailyMaxOpenCount + 1 - chest->TryIndexCount,
                                  ChestConfig::DailyMaxOpenCount));
  view_.name.SetText(Tr(FormatText("chest/name/{0}", GradeName(config->GradePos))));
  // The open button takes the place of today's count.
  view_.remain.Object().Parent()->SetActive(!chest->IsCompleted());
  if (chest->IsCompleted()) {
    view_.progressView.GetOrAdd<CanvasGroup>().SetAlpha(0);
    view_.points.Object().SetActive(false);
    view_.message.Object().SetActive(false);
    view_.open.Object().SetActive(true);
    view_.name.SetColor(ChestGradeColor(config->GradePos));
    return;
  }
  view_.open.Object().SetActive(false);
  view_.progressView.GetOrAdd<CanvasGroup>().SetAlpha(1);
  view_.points.Object().SetActive(true);
  view_.message.Object().SetActive(true);
  // Shows what is still missing: a goal of 100 with 30 reached shows 70.
  view_.points.SetText(FormatText("{0:N0}", chest->GoalPoint - chest->AchievePoint));
  const bool available = chest->IsAvailable();
  view_.name.SetColor(available ? ChestGradeColor(config->GradePos) : theme::kLocked);
  view_.message.SetColor(available ? theme::kText : theme::kLockedCaption);
  view_.remain.SetColor(available ? theme::kText : theme::kBad);
  view_.icon.Ui().greyed = !available;
}

// Polls just when at most 20 minutes, 1200 seconds, remain. Stopping the old poll first keeps it
// to one, as this runs on enable and after a successful refresh.
void UserChestStatusUI::OnStartupUpdateChest() {
  poll_.Stop();
  const NetClientLogic* net = AppContext::NetLogic();
  if (net && net->ChestInfo().IsVaild() && TimeManager::FindReamin24h() <= kPollWindowSeconds) {
    poll_ = StartRoutine(Poll());
  }
}

// Tries at once and then every 10 seconds while the client turns the request down. After a
// successful refresh OnStartupUpdateChest decides anew whether to poll.
Routine UserChestStatusUI::Poll() {
  for (;;) {
    // The refresh goes out, and the poll ends, only once the chest's day is over.
    NetClientLogic* net = AppContext::NetLogic();
    if (net && CallsBack(net->ExecuteUpdateChestAsync(Bind(this, [this](bool ok) {
          if (ok) OnStartupUpdateChest();
        })))) {
      co_return;
    }
    co_await Seconds{kPollSeconds};
  }
}

}  // namespace morvane
