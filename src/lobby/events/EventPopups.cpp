/*
 * Builds and runs the two event popups, daily logins and quests, and the lobby buttons that open
 * them. Each Build makes a hidden template; OpenUI finds the scene's popup or instantiates it,
 * fills it from the game data and the net client's state, and scales it in. A claim sets pending_,
 * sends the request, and on success shows the reward and redraws, so one claim runs at a time in
 * each popup. Closing first calls the callback given to OpenUI, through which the buttons refresh
 * their alarm, and then fades the popup out and hides it.
 */
#include "lobby/events/EventPopups.h"

#include <algorithm>
#include <typeinfo>

#include "config/GameData.h"
#include "config/lobby/LoginRewardConfigs.h"
#include "config/lobby/QuestConfigs.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/context/AppContext.h"
#include "frame/data/Translations.h"
#include "frame/layout/Box.h"
#include "frame/layout/ScaleWithin.h"
#include "frame/resources/GameResources.h"
#include "frame/scene/SceneLogic.h"
#include "frame/time/TimeManager.h"
#include "lobby/rewards/AcquireItemWildPopupUI.h"
#include "lobby/services/AlarmIconControl.h"
#include "net/client/NetClientLogic.h"
#include "net/player/QuestRecords.h"
#include "net/player/RewardRecords.h"

namespace morvane {
namespace {

constexpr float kOpenSeconds = 0.5f;
constexpr float kCloseSeconds = 1;
constexpr float kStampSeconds = 1;
constexpr float kAcquireSeconds = 2;
// How many boxes the templates hold. A group with fewer entries leaves the rest unused, and
// entries beyond them have no box.
constexpr int kLoginDays = 7;
constexpr int kQuestCount = 7;
constexpr float kLoginBoxWidth = 140;
constexpr float kLoginBoxHeight = 170;
constexpr float kQuestRewardBox = 72;
constexpr Insets kQuestPadding{10, 6, 10, 6};
constexpr float kGroupButtonWidth = 220;
constexpr float kQuestStripIcon = 40;
constexpr float kDayLock = 34;
constexpr float kClaimedStamp = 44;
constexpr float kStampOut = 14;

// The scene's popup of this class, made from the class's own template on first use, on top and shown. A template
// or a popup of that name that is no Popup opens nothing and is logged.
template <class Popup>
Popup* LoadPopup() {
  SceneLogic* scene = SceneLogic::Current();
  if (!scene) return nullptr;
  Popup* popup = nullptr;
  // The popup is kept, hidden, after closing, so later openings find it by name. What OnCreate set
  // up still stands then, and callers set what differs per opening.
  if (SceneObject* kept = scene->PopupView().Find(Popup::kName)) {
    popup = kept->Get<Popup>();
    if (!popup) Engine::ReportNotCarried(Popup::kTemplate, typeid(Popup).name());
  } else if ((popup = Engine::Current().Instantiate<Popup>(scene->PopupView()))) {
    popup->Object().SetName(Popup::kName);
    popup->Object().scale = {1, 1};
  }
  if (!popup) return nullptr;
  popup->Object().MoveToFront();
  popup->Object().SetActive(true);
  return popup;
}

// The alpha goes back to 1 because a popup used before was left at 0 by FadeOutAndHide.
void ScaleIn(Component& owner, SceneObject& view) {
  owner.Object().GetOrAdd<CanvasGroup>().SetAlpha(1);
  view.scale = {0.5f, 0.5f};
  owner.StartRoutine(ScaleWithin(Handle<SceneObject>(view), 1, kOpenSeconds, Ease::OutBack));
}

void FadeOutAndHide(Component& owner) {
  CanvasGroup& group = owner.Object().GetOrAdd<CanvasGroup>();
  owner.StartRoutine(Tween::Then(Tween::Fade(&group, 0, kCloseSeconds), [&owner] { owner.Object().SetActive(false); }));
}

// Returns the MainView box, not the popup: its parent is the popup itself, and both Build methods
// rely on that. They also look up "Date" and "Top/ExitButton" by name, so these names must stay in
// step.
Box PopupFrame(SceneObject& parent, const char* name, const LocalizedString& title) {
  const Box popup = Box(parent).Stack(name).Floating().BlockTouches();
  popup.Solid("Shade", theme::kShade);
  const Box main =
      popup.Panel("MainView", PanelStyle::Window).Width(theme::kDetailDialogWidth).AnchorY(0.5f).Gap(theme::kGap);
  const Box top = main.Row("Top").Gap(theme::kGap);
  top.TitleBar("Ribbon", title);
  top.IconButton("ExitButton", "sprites/ui/icon/close");
  main.Text("Date", "", TextRole::Caption).Tint(theme::kMuted);
  return main;
}

constexpr int kLastCalendarYear = 9999;

std::string EventDates(const EventPeriodConfig& config) {
  const auto day = [](DateTime time) {
    const CalendarTime c = time.ToLocal();
    return FormatText("{0}-{1:00}-{2:00}", c.Year, c.Month, c.Day);
  };
  // An event that ends in the calendar's last year runs for good.
  if (config.EndDate.ToCalendar().Year >= kLastCalendarYear) return Tr("event/fmt/open", day(config.BeginDate));
  return Tr("event/fmt/datetime", day(config.BeginDate), day(config.EndDate));
}

// A box has room for one picture, so the first reward of the list stands for them all; a claim
// still shows the whole list. No list, an empty one or missing resources give null.
const Sprite* FirstRewardImage(const RewardLists& rewards) {
  const auto list = rewards.GetRewardList();
  GameResources* resources = GameResources::Instance();
  if (!resources || !list || list->empty()) return nullptr;
  return resources->GetRewardItemImage(list->front().TypeId, list->front().Identity);
}

// The amount of the reward whose picture a box shows, so that a player knows what a day or a quest is worth.
std::string FirstRewardAmount(const RewardLists& rewards) {
  const auto list = rewards.GetRewardList();
  if (!list || list->empty()) return {};
  return FormatText("{0:N0}", list->front().Count);
}

}  // namespace

void LoginEventBoxUI::OnCreate() {
  view_.take.action = [this] {
    if (take_) take_(*this);
  };
}

// Keeps a pointer to the config, which must outlive the box's use. It runs at each opening of the
// popup and replaces the callback.
void LoginEventBoxUI::InitConfig(const EventLoginRewardConfig& config, std::function<void(LoginEventBoxUI&)> take) {
  config_ = &config;
  take_ = std::move(take);
  view_.day.SetText(Tr("daily/fmt/day", config.Sequence));
  if (Image* icon = Object().Find("Face/Art/Icon") ? Object().Find("Face/Art/Icon")->Get<Image>() : nullptr) {
    icon->SetSprite(FirstRewardImage(config));
  }
  if (view_.amount) view_.amount->SetText(FirstRewardAmount(config));
}

void LoginEventBoxUI::OnUpdateView() {
  const NetClientLogic* net = AppContext::NetLogic();
  const UserEventLoginInfo* state = net && config_ ? net->GetEventLoginInfo(config_->GroupSequence) : nullptr;
  if (!state) return;
  const int today = state->Sequence;
  const int mine = config_->Sequence;
  // With today at 3: day 2 is stamped, day 3 can be taken or, once completed, is stamped, and day
  // 4 is locked. Every day but an open one is greyed.
  const bool open = mine == today && state->IsAvailableTryComplete();
  view_.face.Ui().greyed = !open;
  view_.take.SetInteractable(open);
  if (view_.completed) view_.completed->SetActive(mine < today || (mine == today && state->Completed));
  if (view_.locked) view_.locked->SetActive(mine > today);
}

// Redraws the box as taken, then brings the stamp from double size to its own in one second and
// calls back when it has landed, so the reward popup waits for it. The fade takes 1.5 seconds and
// is still running then.
void LoginEventBoxUI::OnFireComplete(std::function<void()> callback) {
  OnUpdateView();
  if (!view_.completed) return;
  SceneObject& stamp = *view_.completed;
  stamp.SetActive(true);
  stamp.scale = {2, 2};
  CanvasGroup& group = stamp.GetOrAdd<CanvasGroup>();
  group.SetAlpha(0);
  StartRoutine(Tween::Fade(&group, 1, kStampSeconds * 1.5f));
  StartRoutine(
      Tween::Then(Tween::Scale(Handle<SceneObject>(stamp), 1, kStampSeconds, Ease::InQuad), std::move(callback)));
}

// Names carry the structure: OnEnable finds the boxes as BoxUI1 to BoxUI7 and InitConfig finds the
// picture at Face/Art/Icon, so a part renamed here must be renamed there too.
SceneObject& LoginEventPopupUI::Build(SceneObject& parent) {
  const Box main = PopupFrame(parent, kName, Tr("event/event login/title"));
  const Box boxes = main.Grid("BoxUIView", 4).Gap(theme::kRowGap);
  for (int day = 1; day <= kLoginDays; ++day) {
    const Box box = boxes.Stack(FormatText("BoxUI{0}", day)).Size(kLoginBoxWidth, kLoginBoxHeight);
    const Widget<Image> face =
        box.Picture("Face", theme::SpriteOf(PanelStyle::Card)).AsColumn().Justify(0.5f).Gap(theme::kLineGap);
    Label& label = face.Text("Day", "", TextRole::Small);
    const Box art = face.Stack("Art").Size(theme::kDayIcon, theme::kDayIcon).AnchorX(0.5f);
    art.Picture("Icon", "", Image::Fit::Contain);
    // A day still ahead: the greyed box and a lock on the picture's corner, as the daily rewards show it.
    const Box locked = art.Stack("Locked").Hidden();
    locked.Icon("Lock", "sprites/ui/icon/lock", kDayLock).Anchor(1, 0);
    Label& amount = face.Text("Amount", "", TextRole::Value).Tint(theme::kGold);
    ButtonControl& take = box.Tappable();
    const Box stamp = box.Stack("Completed").Floating().Hidden();
    stamp.Icon("Stamp", "sprites/ui/icon/check", theme::kDayStamp).Anchor(0.5f, 0.55f);
    box.Add<LoginEventBoxUI>(LoginEventBoxUI::View{take, face, &stamp.Object(), label, &amount, &locked.Object()});
  }
  SceneObject& popup = *main.Object().Parent();
  popup.Add<LoginEventPopupUI>(View{*main.Object().Find("Date")->Get<Label>(), boxes.Object(), main.Object(),
                                    *main.Object().Find("Top/ExitButton")->Get<ButtonControl>()});
  popup.SetActive(false);
  return popup;
}

LoginEventPopupUI* LoginEventPopupUI::OpenUI(int /*group*/, std::function<void()> closeCallback) {
  LoginEventPopupUI* popup = LoadPopup<LoginEventPopupUI>();
  if (!popup) return nullptr;
  popup->onClose_ = std::move(closeCallback);
  popup->Opening();
  return popup;
}

void LoginEventPopupUI::OnCreate() {
  view_.exit.action = [this] { OnCloseUI(); };
}

// Gathers the boxes anew each time the popup is activated. LoadPopup activates it before OpenUI
// calls Opening, which relies on this list.
void LoginEventPopupUI::OnEnable() {
  boxes_.clear();
  const GameData* data = GameData::Current();
  const EventLoginRewardGroupConfig* group = data ? data->GetLoginEventGroupConfig(kEventGroupNumber) : nullptr;
  if (!group) return;
  for (int day = 1; day <= group->ConfigCount(); ++day) {
    if (SceneObject* box = view_.boxes.Find(FormatText("BoxUI{0}", day))) boxes_.push_back(box->Get<LoginEventBoxUI>());
  }
}

void LoginEventPopupUI::Opening() {
  const GameData* data = GameData::Current();
  const EventLoginRewardGroupConfig* group = data ? data->GetLoginEventGroupConfig(kEventGroupNumber) : nullptr;
  if (group) {
    size_t k = 0;
    group->ForEachConfigs([this, &k](const EventLoginRewardConfig& day) {
      // Days are paired with boxes in the config's order; an eighth day with seven boxes would be
      // passed over.
      if (k >= boxes_.size()) return;
      LoginEventBoxUI& box = *boxes_[k++];
      box.Object().SetActive(true);
      box.InitConfig(day, [this](LoginEventBoxUI& taken) { OnTake(taken); });
      box.OnUpdateView();
    });
    view_.date.SetText(EventDates(*group));
  }
  ScaleIn(*this, view_.mainView);
}

void LoginEventPopupUI::OnTake(LoginEventBoxUI& box) {
  NetClientLogic* net = AppContext::NetLogic();
  const EventLoginRewardConfig* day = box.Config();
  const UserEventLoginInfo* state = net && day ? net->GetEventLoginInfo(kEventGroupNumber) : nullptr;
  // Checked again at the press, since the state may have moved on since the box was drawn. Just
  // the current day can be taken, one request at a time.
  if (!state || pending_ || day->Sequence != state->Sequence || !state->IsAvailableTryComplete()) return;
  // Copied before the request, because the answer brings no more than a yes or no.
  const std::vector<QORRewardInfo> rewards = day->GetRewardList().value_or(std::vector<QORRewardInfo>{});
  pending_ = true;
  // The answer comes later, when the box may be gone; the handle is tested before the stamp plays.
  const Handle<LoginEventBoxUI> taken(box);
  net->ExecuteTryEventLoginRewardAsync(kEventGroupNumber, Bind(this, [this, taken, rewards](bool ok) {
                                         pending_ = false;
                                         if (!ok || !taken) return;
                                         // The stamp lands first, then the reward popup opens, and
                                         // then all boxes are redrawn from the new state.
                                         taken->OnFireComplete(Bind(this, [this, rewards] {
                                           AcquireItemWildPopupUI::OpenUI(Tr("event/event login/reward title"),
                                                                          kAcquireSeconds, rewards);
                                           for (LoginEventBoxUI* each : boxes_) each->OnUpdateView();
                                         }));
                                       }));
}

// The copy of the callback stays alive while it runs. It is called before the fade, so the
// button's alarm is refreshed while the popup is still going.
void LoginEventPopupUI::OnCloseUI() {
  if (!Object().IsActive()) return;
  if (const auto close = onClose_) close();
  FadeOutAndHide(*this);
}

SceneObject& EventQuestPopupUI::Build(SceneObject& parent) {
  const Box main = PopupFrame(parent, kName, Tr("event/event quest/title"));
  const Box strip = main.Row("QuestCompletedImg").Gap(theme::kGap).AnchorX(0.5f);
  // Held in quest order, so quest n is at index n - 1; OnUpdateView relies on it.
  std::vector<Image*> questCompleted;
  for (int quest = 1; quest <= kQuestCount; ++quest) {
    Image& place = strip.Icon(FormatText("Quest{0}", quest), "sprites/ui/icon/star", kQuestStripIcon);
    questCompleted.push_back(&place);
  }
  const Box boxes = main.Column("BoxUIView").Gap(theme::kBoxGap);
  // OnCreate looks up the parts of each row by path, such as Texts/Goal and Right/Completed, and
  // uses the labels without a test, so these names must not change alone.
  for (int quest = 1; quest <= kQuestCount; ++quest) {
    const Box box =
        boxes.Panel(FormatText("BoxUI{0}", quest), PanelStyle::Card).AsRow().Gap(theme::kGap).Padding(kQuestPadding);
    const Box reward = box.Stack("Reward").Size(kQuestRewardBox, kQuestRewardBox);
    reward.Icon("Icon", "", kQuestRewardBox).Anchor(0.5f, 0.5f);
    reward.Text("Amount", "", TextRole::Small).Right().Anchor(1, 1);
    const Box texts = box.Column("Texts").Grow().Gap(0);
    texts.Text("Goal", "", TextRole::Body).Left();
    texts.Text("Progress", "", TextRole::Caption).Left().Tint(theme::kMuted);
    const Box right = box.Stack("Right").Width(theme::kRowButtonWidth);
    right.Button("Button", Tr("event/quest/claim"), ButtonStyle::Positive);
    // On the greyed button's corner, clear of its caption.
    const Box stamp = right.Stack("Completed").Hidden();
    stamp.Icon("Stamp", "sprites/ui/icon/check", kClaimedStamp).Anchor(1, 0).Offset(kStampOut, -kStampOut);
  }
  const Box group = main.Row("Group").Gap(theme::kGap);
  group.Text("GroupText", Tr("event/quest/group"), TextRole::Body).Left().Grow().Wrap();
  const Box groupRight = group.Stack("GroupRight").Width(kGroupButtonWidth);
  ButtonControl& groupReward =
      groupRight.Button("GroupCompletedRewardBtn", Tr("event/quest/claim"), ButtonStyle::Primary);
  const Box done = groupRight.Stack("GroupCompleted").Hidden();
  done.Icon("Stamp", "sprites/ui/icon/star", kClaimedStamp).Anchor(1, 0).Offset(kStampOut, -kStampOut);
  SceneObject& popup = *main.Object().Parent();
  popup.Add<EventQuestPopupUI>(View{*main.Object().Find("Date")->Get<Label>(), boxes.Object(), main.Object(),
                                    *main.Object().Find("Top/ExitButton")->Get<ButtonControl>(), groupReward,
                                    done.Object(), std::move(questCompleted)});
  popup.SetActive(false);
  return popup;
}

// The group argument is not used: the popup serves kEventGroupNumber. The rows were filled in
// OnCreate, so an opening needs to refresh just the progress, the stamps and the buttons.
EventQuestPopupUI* EventQuestPopupUI::OpenUI(int /*group*/, std::function<void()> closeCallback) {
  EventQuestPopupUI* popup = LoadPopup<EventQuestPopupUI>();
  if (!popup) return nullptr;
  popup->onClose_ = std::move(closeCallback);
  popup->OnUpdateView();
  ScaleIn(*popup, popup->view_.mainView);
  return popup;
}

void EventQuestPopupUI::OnCreate() {
  view_.exit.action = [this] { OnCloseUI(); };
  view_.groupReward.action = [this] { ClaimGroup(); };
  const GameData* data = GameData::Current();
  const QuestGroupConfig* group = data ? data->GetQuestGroup(kEventGroupNumber) : nullptr;
  // All rows are hidden and all stars greyed first, and the config then brings back its own: with
  // quests 1 to 5, rows 6 and 7 stay hidden.
  for (SceneObject* child : view_.boxes.Children()) child->SetActive(false);
  for (Image* place : view_.questCompleted) place->SetGrey(true);
  if (!group) return;
  view_.date.SetText(EventDates(*group));
  group->ForEachConfigs([this](const QuestConfig& quest) {
    // Matched by the quest's own number, not by its place in the list, so a gap in the numbers
    // leaves that row hidden.
    SceneObject* box = view_.boxes.Find(FormatText("BoxUI{0}", quest.Sequence));
    if (!box) return;
    box->SetActive(true);
    const std::string goal = quest.HeroId == HeroIDs::None
                                 ? Tr("event/quest/fmt/kill", quest.GoalPoint)
                                 : Tr("event/quest/fmt/herokill", quest.GoalPoint,
                                      Tr(FormatText("hero/name/{0}", static_cast<int>(quest.HeroId))));
    box->Find("Texts/Goal")->Get<Label>()->SetText(goal);
    if (Image* icon = box->Find("Reward/Icon")->Get<Image>()) icon->SetSprite(FirstRewardImage(quest));
    box->Find("Reward/Amount")->Get<Label>()->SetText(FirstRewardAmount(quest));
    // The parts are kept so that OnUpdateView need not search for them again. Quests without an
    // entry here are passed over there.
    boxes_[quest.Sequence] = QuestBox{box->Find("Right/Button")->Get<ButtonControl>(), box->Find("Right/Completed"),
                                      box->Find("Texts/Progress")->Get<Label>()};
  });
}

void EventQuestPopupUI::OnUpdateView() {
  const GameData* data = GameData::Current();
  const NetClientLogic* net = AppContext::NetLogic();
  const QuestGroupConfig* group = data ? data->GetQuestGroup(kEventGroupNumber) : nullptr;
  const UserQuestGroupInfo* state = net && group ? net->GetQuestGroup(kEventGroupNumber) : nullptr;
  if (!state) return;
  // Claimed rewards keep their buttons, greyed, under their stamps.
  view_.groupCompleted.SetActive(state->IsCompleted());
  // pending_ disables this and every quest's button, so a claim must change it before it calls
  // OnUpdateView.
  view_.groupReward.SetInteractable(state->IsAvailableCompleteReward() && !pending_);
  group->ForEachConfigs([&](const QuestConfig& quest) {
    const auto found = boxes_.find(quest.Sequence);
    const UserQuestInfo* mine = net->GetQuestInfo(kEventGroupNumber, quest.Sequence);
    if (found == boxes_.end() || !mine) return;
    const QuestBox& box = found->second;
    const int sequence = quest.Sequence;
    // Captures the number by value, as the button outlives this call and looks the quest up afresh
    // when pressed.
    box.reward->action = [this, sequence] { ClaimQuest(sequence); };
    box.completed->SetActive(mine->Completed);
    box.reward->SetInteractable(mine->IsAvailableReward() && !pending_);
    // Quest 1 has index 0; the test keeps a quest beyond the strip's last star from reading past
    // the end.
    if (sequence <= static_cast<int>(view_.questCompleted.size()))
      view_.questCompleted[static_cast<size_t>(sequence - 1)]->SetGrey(!mine->Completed);
    // Progress stops at the goal: 12 points towards 10 show 10 / 10.
    box.progress->SetText(
        FormatText("{0:N0} / {1:N0}", std::min(mine->AchievePoint, quest.GoalPoint), quest.GoalPoint));
  });
}

// The state is checked here again, as it may have changed since the button was drawn. The redraw
// after setting pending_ greys all claim buttons until the answer comes.
void EventQuestPopupUI::ClaimQuest(int sequence) {
  const GameData* data = GameData::Current();
  NetClientLogic* net = AppContext::NetLogic();
  const QuestConfig* quest = data ? data->GetQuestConfig(kEventGroupNumber, sequence) : nullptr;
  const UserQuestInfo* state = net && quest ? net->GetQuestInfo(kEventGroupNumber, sequence) : nullptr;
  if (!state || pending_ || !state->IsAvailableReward()) return;
  const std::vector<QORRewardInfo> rewards = quest->GetRewardList().value_or(std::vector<QORRewardInfo>{});
  pending_ = true;
  OnUpdateView();
  // False when the client will not call back. The block is then lifted below, as the callback
  // would not do it and the popup would take no more claims.
  const bool answers = CallsBack(net->ExecuteTryQuestCompleteAsync(
      kEventGroupNumber, sequence, Bind(this, [this, rewards](bool ok) {
        // Lifted before the redraw, which reads it, and on failure too, so the player can try
        // again.
        pending_ = false;
        if (ok) AcquireItemWildPopupUI::OpenUI(Tr("event/event quest/reward title"), kAcquireSeconds, rewards);
        OnUpdateView();
      })));
  if (!answers) {
    pending_ = false;
    OnUpdateView();
  }
}

// The same steps for the group's own reward. It shares pending_ with the quests, so neither kind
// of claim can start while the other is under way.
void EventQuestPopupUI::ClaimGroup() {
  const GameData* data = GameData::Current();
  NetClientLogic* net = AppContext::NetLogic();
  const QuestGroupConfig* group = data ? data->GetQuestGroup(kEventGroupNumber) : nullptr;
  const UserQuestGroupInfo* state = net && group ? net->GetQuestGroup(kEventGroupNumber) : nullptr;
  if (!state || pending_ || !state->IsAvailableCompleteReward()) return;
  const std::vector<QORRewardInfo> rewards = group->GetRewardList().value_or(std::vector<QORRewardInfo>{});
  pending_ = true;
  OnUpdateView();
  const bool answers = CallsBack(net->ExecuteTryQuestGroupCompleteAsync(
      kEventGroupNumber, Bind(this, [this, rewards](bool ok) {
        pending_ = false;
        if (ok) AcquireItemWildPopupUI::OpenUI(Tr("event/reward"), kAcquireSeconds, rewards);
        OnUpdateView();
      })));
  if (!answers) {
    pending_ = false;
    OnUpdateView();
  }
}

// An inactive popup returns at once, so its callback does not run again once it is hidden.
void EventQuestPopupUI::OnCloseUI() {
  if (!Object().IsActive()) return;
  if (const auto close = onClose_) close();
  FadeOutAndHide(*this);
}

// Goes by the component, not the name, and passes over popups kept hidden from earlier openings.
// The result tells the caller whether there was one to close.
bool CloseEventPopups(SceneObject& popupView) {
  bool closed = false;
  for (SceneObject* child : popupView.Children()) {
    if (!child->IsActive()) continue;
    if (auto* login = child->Get<LoginEventPopupUI>()) {
      login->OnCloseUI();
      closed = true;
    } else if (auto* quests = child->Get<EventQuestPopupUI>()) {
      quests->OnCloseUI();
      closed = true;
    }
  }
  return closed;
}

// A popup that is fading out is still active and counts as shown until it is hidden.
bool ShowsEventPopup(const SceneObject& popupView) {
  return std::ranges::any_of(popupView.Children(), [](const SceneObject* child) {
    return child->IsActive() && (child->Get<LoginEventPopupUI>() || child->Get<EventQuestPopupUI>());
  });
}

void EventButtonControl::OnCreate() {
  ButtonControl::OnCreate();
  const GameData* data = GameData::Current();
  const DateTime now = TimeManager::Now();
  // The cast is needed: the two branches give pointers to different config classes, and the
  // conditional needs one common type.
  const EventPeriodConfig* period =
      !data ? nullptr
      : kind_ == Kind::Login
          ? static_cast<const EventPeriodConfig*>(data->GetLoginEventGroupConfig(LoginEventPopupUI::kEventGroupNumber))
          : data->GetQuestGroup(EventQuestPopupUI::kEventGroupNumber);
  // Outside the event's period, or without data, the button hides and gets no action. The period
  // is judged here, at creation, and not again on a press.
  if (!period || !period->IsAvailable(now)) {
    SetActive(false);
    return;
  }
  // Passed to the popup as its closing callback, so the alarm is refreshed when the player comes
  // back from claiming.
  const auto update = Bind(this, [this] { OnUpdateAlarmControl(); });
  action = [this, update] {
    if (kind_ == Kind::Login) {
      LoginEventPopupUI::OpenUI(0, update);
    } else {
      EventQuestPopupUI::OpenUI(0, update);
    }
  };
}

// Without a state from the net client the alarm stays as it was.
void EventButtonControl::OnUpdateAlarmControl() {
  const NetClientLogic* net = AppContext::NetLogic();
  if (!net || !alarm_) return;
  if (kind_ == Kind::Login) {
    if (const UserEventLoginInfo* state = net->GetEventLoginInfo(LoginEventPopupUI::kEventGroupNumber)) {
      alarm_->SetFireAnimaiton(state->IsAvailableTryComplete());
    }
  } else if (const UserQuestGroupInfo* state = net->GetQuestGroup(EventQuestPopupUI::kEventGroupNumber)) {
    alarm_->SetFireAnimaiton(state->IsExisitCompleteReay());
  }
}

}  // namespace morvane
