/*
 * Runs the boss lobby as a switch between two views, the boss list and the level list, with
 * active_ naming the current one. OnOpenUI and OnFireEnterDungeonUI open it, and FireOpenSubViewUI
 * changes the view: it stops the running fades, redraws the opening view from the host's data and
 * cross-fades. Tapping a boss selects its stage and opens its levels; a level's fight button leads
 * through OnEnterFightLevel to the enter dialog, whose answer calls enterFight_. Init has to run
 * before an opening, because the redraws use host_ and services_ unchecked.
 */
#include "dungeon/boss/BossDungeonLobbyUI.h"

#include "config/ConfigLookups.h"
#include "config/GameData.h"
#include "config/dungeons/BossDungeonConfigs.h"
#include "config/dungeons/DungeonConfigs.h"
#include "dungeon/boss/BossDungeonHost.h"
#include "dungeon/boss/BossFightEnterDialog.h"
#include "dungeon/boss/MonsterCharViewUI.h"
#include "engine/base/TextFormat.h"
#include "engine/scene/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "fight/FightServices.h"
#include "frame/context/AppContext.h"
#include "frame/data/Translations.h"
#include "frame/layout/Box.h"
#include "frame/layout/Theme.h"
#include "frame/resources/GameResources.h"
#include "frame/ui/ButtonControl.h"
#include "net/player/DungeonRecords.h"

namespace morvane {
namespace {

constexpr int kClearMarks = 3;
constexpr float kBossRowHeight = 120;
constexpr float kLevelRowHeight = 150;
constexpr float kLevelRowSide = 14;
constexpr float kLevelRowTop = 10;
constexpr float kLevelInfoWidth = 150;

// Only a relic reward has details to show.
void ShowReward(const BossDungeonStageConfig& level) {
  if (level.RewardType != RewardItemType::Relic) return;
  if (IRelicDetailsOpener* opener = Engine::Current().FindService<IRelicDetailsOpener>()) {
    opener->OpenRelicDetails(level.RewardDefID);
  }
}

std::string RewardName(const BossDungeonStageConfig& level) {
  const GameData* data = AppContext::GameConfigData();
  return data ? data->GetRewardItemName(level.RewardType, level.RewardDefID) : std::string();
}

}  // namespace

// Sets up a lobby that can only be left. host_ and services_ stay null, so the views must not be
// opened after this.
void BossDungeonLobbyUI::InitLeaveOnly(std::function<void()> sceneBack) {
  view_.bossBack.action = sceneBack;
  view_.levelBack.action = std::move(sceneBack);
  // Without a run there are no coins to count or buy and no relics to show, so those go.
  if (SceneObject* pill = view_.coins.Object().Parent()) pill->SetActive(false);
  view_.buyCoins.Object().SetActive(false);
  view_.relicPage.Object().SetActive(false);
}

// Keeps the addresses of host and services, so both have to outlive the lobby. The views end up
// transparent and inactive, the state from which FireOpenSubViewUI fades a view in.
void BossDungeonLobbyUI::Init(IBossDungeonHost& host, const FightServices& services, EnterFightAction enter,
                              std::function<void()> sceneBack, std::function<void()> buyCoins,
                              std::function<void()> relicPage) {
  host_ = &host;
  services_ = &services;
  enterFight_ = std::move(enter);
  sceneBack_ = std::move(sceneBack);
  view_.bossBack.action = [this] { OnBackButtonAction(); };
  view_.levelBack.action = [this] { OnBackButtonAction(); };
  view_.buyCoins.action = std::move(buyCoins);
  view_.relicPage.action = std::move(relicPage);
  view_.bossView.SetAlpha(0);
  view_.levelView.SetAlpha(0);
  view_.bossView.Object().SetActive(false);
  view_.levelView.Object().SetActive(false);
  view_.banner.group.Object().SetActive(false);
}

void BossDungeonLobbyUI::OnOpenUI(bool fightResult) {
  Object().SetActive(true);
  UpdateCoins();
  FireOpenSubViewUI(fightResult ? LobbySubViewType::StageLevelListView : LobbySubViewType::BossSelectView);
  // Only a fight can open a stage; opening the lobby otherwise shows no banner.
  const int last = LastBossStageNum();
  // If 3 was the highest stage before the fight and 4 is now, the banner shows 4. Storing the new
  // value right after keeps the next opening from showing it again.
  if (fightResult && preLastBossStage_ < last) OpenNewStageUi(last);
  preLastBossStage_ = last;
}

// Gives the highest stage number that the configuration lists and the player has, whatever the
// order of the list; 0 when there is none.
int BossDungeonLobbyUI::LastBossStageNum() const {
  int last = 0;
  if (!host_ || !services_) return last;
  services_->Config.BossDungeonFightStageConfig().ForEachFightConfig([&](const BossDungeonFightInfo& boss) {
    if (host_->Data().FindBossStage(boss.BossStageNumber)) last = std::max(last, boss.BossStageNumber);
  });
  return last;
}

void BossDungeonLobbyUI::OpenNewStageUi(int bossStage) {
  view_.banner.stage.SetSprite(GameResources::BossDungeonStageImagePath(bossStage));
  view_.banner.name.SetText(FormatText("{0:N0}. {1}", bossStage,
                                       Translations::Instance().GetTextValuef("fight/boss/stage name/{0}", bossStage)));
  // The banner runs on its own object, so that the views' fades do not stop it.
  banner_.Stop();
  view_.banner.group.Object().SetActive(true);
  banner_ = view_.banner.group.StartRoutine(ShowBanner());
}

bool BossDungeonLobbyUI::IsBannerShown() const { return view_.banner.group.Object().IsActive(); }

// Fade-in and scaling run side by side, because the fade is started without being awaited. The
// show time counts from the end of the scaling, when the panel has shrunk from 1.5 to its normal
// size. Hiding the group at the end is what makes IsBannerShown false again.
Routine BossDungeonLobbyUI::ShowBanner() {
  CanvasGroup& group = view_.banner.group;
  SceneObject& panel = view_.banner.panel.Object();
  group.SetAlpha(0);
  panel.scale = {1.5f, 1.5f};
  group.StartRoutine(Tween::Fade(&group, 1.0f, kBannerFadeInSeconds));
  co_await Tween::Scale(&panel, 1, kBannerGrowSeconds, Ease::OutSine);
  co_await Seconds{kBannerShowSeconds};
  co_await Tween::Fade(&group, 0.0f, kBannerFadeOutSeconds);
  group.Object().SetActive(false);
  view_.banner.stage.SetSprite("");
}

// Opens the lobby straight at one level with its enter dialog. It falls back to the boss list when
// the level is not configured or the player does not have the stage.
void BossDungeonLobbyUI::OnFireEnterDungeonUI(int stage, int level) {
  const BossDungeonStageConfig* config =
      services_ ? services_->Config.BossDungeonFightStageConfig().FindBossStage(stage, level) : nullptr;
  if (!config) return OnOpenUI(false);
  Object().SetActive(true);
  UpdateCoins();
  // Taken before the fight, so that the opening after it can tell whether a new stage was added.
  preLastBossStage_ = LastBossStageNum();
  // The level view and the dialog over it show the reserved boss, when the player has reached it.
  if (!host_->SelectStage(stage)) return OnOpenUI(false);
  // RedrawLevels reads the current boss from the host, so the stage has to be selected before
  // this.
  FireOpenSubViewUI(LobbySubViewType::StageLevelListView);
  OnEnterFightLevel(*config);
}

void BossDungeonLobbyUI::OnCloseUI() {
  StopAllRoutines();
  // Hidden at once with the lobby, so that the boss fades in again when the level view comes back.
  view_.preview.OnVisible(false);
  banner_.Stop();
  view_.banner.group.Object().SetActive(false);
  // Stopping the routines may have cut a fade short, so both views are switched off directly. The
  // next opening then fades in from zero.
  view_.bossView.Object().SetActive(false);
  view_.levelView.Object().SetActive(false);
  active_ = LobbySubViewType::None;
  Object().SetActive(false);
}

void BossDungeonLobbyUI::FireOpenSubViewUI(LobbySubViewType type) {
  // Without this, the fade-out of a view that is being reopened would go on and deactivate it at
  // its end.
  StopAllRoutines();
  const bool level = type == LobbySubViewType::StageLevelListView;
  CanvasGroup& opening = level ? view_.levelView : view_.bossView;
  CanvasGroup& closing = level ? view_.bossView : view_.levelView;
  if (closing.Object().IsActive()) {
    // The boss fades out with the level view.
    if (!level) view_.preview.OnVisible(false);
    StartRoutine(Fade(closing, false, kBossViewFade));
  }
  // Only a hidden view starts from zero. One that was still fading out keeps its alpha and turns
  // back from there without a jump.
  if (!opening.Object().IsActive()) opening.SetAlpha(0);
  opening.Object().SetActive(true);
  if (level) {
    RedrawLevels();
  } else {
    RedrawBosses();
  }
  StartRoutine(Fade(opening, true, level ? kLevelViewFade : kBossViewFade));
  active_ = type;
}

// Taps are switched before the fade, so a closing view takes none while it can still be seen. It
// is deactivated last, which tells FireOpenSubViewUI that it is closed.
Routine BossDungeonLobbyUI::Fade(CanvasGroup& group, bool open, float seconds) {
  group.SetInteractable(open);
  co_await Tween::Fade(&group, open ? 1.0f : 0.0f, seconds, Ease::Smooth);
  group.SetAlpha(open ? 1 : 0);
  if (!open) group.Object().SetActive(false);
}

void BossDungeonLobbyUI::OnSelectBossStageNum(int bossStage) {
  if (host_ && host_->SelectStage(bossStage)) FireOpenSubViewUI(LobbySubViewType::StageLevelListView);
}

void BossDungeonLobbyUI::OnBackButtonAction() {
  if (active_ == LobbySubViewType::StageLevelListView) return FireOpenSubViewUI(LobbySubViewType::BossSelectView);
  if (sceneBack_) sceneBack_();
}

// A level the player has no record of stays shut: nothing opens. Otherwise the dialog takes over,
// and the number of tries comes back through the callback.
void BossDungeonLobbyUI::OnEnterFightLevel(const BossDungeonStageConfig& config) {
  const UserBossStageInfo* record = host_->Data().FindStageLevel(config.BossStageNumber, config.StageLevel);
  if (!record) return;
  view_.enterDialog.TryInit(config, record->IsCompleteClear(), [this](const BossDungeonStageConfig& level, int tries) {
    if (enterFight_) enterFight_(level, tries);
  });
}

void BossDungeonLobbyUI::UpdateCoins() {
  if (!host_ || !services_) return;
  const int coins = host_->EnterCoins();
  view_.coins.SetText(Translations::Instance().Format("fight/gold/dungeon enter count", coins,
                                                      services_->Config.BossDungeonSettingConfig().DefaultCoinCount));
  // Buying is offered only with no coin left and a purchase still to be had: at 1 coin the button
  // is off even when there is a price.
  view_.buyCoins.SetInteractable(coins < 1 && host_->CoinPrice().has_value());
}

// Refreshes the open view in place, without the fades of a view change. An inactive lobby is left
// alone, since its next opening redraws anyway.
void BossDungeonLobbyUI::OnUpdateView() {
  if (!Object().IsActive()) return;
  UpdateCoins();
  if (active_ == LobbySubViewType::StageLevelListView) RedrawLevels();
  if (active_ == LobbySubViewType::BossSelectView) RedrawBosses();
}

// A row is built the first time its boss comes up and found again by its name, such as Boss3, on
// later redraws. What can change, like the lock, is set on every pass. The child names used in
// Find must match those given when the row is built.
void BossDungeonLobbyUI::RedrawBosses() {
  Box list(view_.bossList);
  int position = 0;
  services_->Config.BossDungeonFightStageConfig().ForEachFightConfig([&](const BossDungeonFightInfo& boss) {
    const std::string name = FormatText("Boss{0}", boss.BossStageNumber);
    SceneObject* row = list.Object().Find(name);
    if (!row) {
      const Box box =
          list.Panel(name, PanelStyle::Card).AsRow().Height(kBossRowHeight).Gap(theme::kGap).Padding(theme::kGap);
      box.Icon("Thumb", GameResources::BossDungeonStageImagePath(boss.BossStageNumber), theme::kStageThumbnail);
      box.Text("Name", "", TextRole::Heading).Left().Grow();
      box.Icon("Lock", "sprites/ui/icon/lock", theme::kRowLockIcon);
      box.Tappable();
      row = &box.Object();
    }
    const bool locked = host_->Data().FindBossStage(boss.BossStageNumber) == nullptr;
    Label& label = *row->Find("Name")->Get<Label>();
    label.SetText(
        FormatText("{0:N0}. {1}", boss.BossStageNumber,
                   Translations::Instance().GetTextValuef("fight/boss/stage name/{0}", boss.BossStageNumber)));
    label.SetColor(locked ? theme::kLocked : theme::kPlainText);
    row->Find("Thumb")->Get<Image>()->SetGrey(locked);
    row->Find("Lock")->SetActive(locked);
    ButtonControl& button = *row->Get<ButtonControl>();
    button.SetInteractable(!locked);
    const int number = boss.BossStageNumber;
    // The number is captured by value, because the reference `boss` belongs to the callback and
    // the tap comes later.
    button.action = [this, number] { OnSelectBossStageNum(number); };
    ++position;
  });
}

void BossDungeonLobbyUI::RedrawLevels() {
  const int boss = host_->Data().CurrentBossStage;
  const BossDungeonFightConfig& stages = services_->Config.BossDungeonFightStageConfig();
  // Preview and title change only with the boss, so redrawing the same one does not set its idle
  // animation anew.
  if (boss != shownBoss_) {
    shownBoss_ = boss;
    // A boss without a picture leaves the last one shown.
    if (const std::optional<BossDungeonFightInfo> info = stages.FindFightConfig(boss)) {
      view_.preview.UpdateCharAnim(info->CharResID, "idle", true);
      // Background number 7 gives fight/bg/lair-007.
      view_.backdrop.SetSprite(FormatText("fight/bg/lair-{0:000}", info->StageBgNumber));
    }
    view_.levelTitle.SetText(Translations::Instance().GetTextValuef("fight/boss/stage name/{0}", boss));
  }
  view_.preview.OnVisible(true);
  Box list(view_.levelList);
  // The rows are shared between bosses. All are hidden first and the loop shows those it needs, so
  // after a boss with 10 levels one with 8 leaves Level9 and Level10 hidden.
  for (SceneObject* child : list.Object().Children()) child->SetActive(false);
  const BossDungeonConfig& settings = services_->Config.BossDungeonSettingConfig();
  GameResources* resources = AppContext::Resources();
  stages.ForEachStageConfig(boss, [&](const BossDungeonStageConfig& level) {
    const std::string name = FormatText("Level{0}", level.StageLevel);
    SceneObject* row = list.Object().Find(name);
    if (!row) {
      const Box box = list.Panel(name, PanelStyle::Card)
                          .AsRow()
                          .Height(kLevelRowHeight)
                          .Gap(theme::kGap)
                          .Padding(kLevelRowSide, kLevelRowTop);
      const Box left = box.Column("Info").Width(kLevelInfoWidth).Gap(theme::kTextGap);
      left.Text("Level", "", TextRole::Title);
      left.Text("Enemy", "", TextRole::Small).Wrap();
      const Box middle = box.Column("Reward").Grow().Gap(theme::kTextGap);
      const Box rewardRow = middle.Row("Item").Gap(theme::kRowGap);
      rewardRow.Icon("Icon", "sprites/possession/gold", theme::kBarIcon);
      rewardRow.Text("Text", "", TextRole::Small).Left().Grow().Wrap();
      rewardRow.Tappable();
      const Box marks = middle.Row("Marks").Gap(theme::kIconGap);
      for (int i = 0; i < kClearMarks; ++i)
        marks.Icon(FormatText("Mark{0}", i + 1), "sprites/ui/icon/star", theme::kMarkIcon);
      const Box right = box.Column("Enter").Width(theme::kRowButtonWidth).Gap(theme::kTextGap);
      const Box today = right.Row("Today").Gap(theme::kIconGap).Justify(0.5f);
      today.Text("Caption", Tr("fight/boss/entries today"), TextRole::Small);
      today.Text("Count", "", TextRole::Value);
      right.Button("Fight", Tr("fight/boss/fight"), ButtonStyle::Primary).Height(theme::kTouchSize);
      row = &box.Object();
    }
    row->SetActive(true);
    const UserBossStageInfo* record = host_->Data().FindStageLevel(level.BossStageNumber, level.StageLevel);
    const int enemy = record ? record->CurrentEnemyIndex : 0;
    // With a limit of 3 and 1 entry used, 2 are left. Without a record the full limit is shown,
    // but the fight button stays off.
    const int left = settings.DungeonEnterCount - (record ? record->EnterCount : 0);
    Label& levelText = *row->Find("Info/Level")->Get<Label>();
    levelText.SetText(FormatText("Lv.{0}", level.StageLevel));
    levelText.SetColor(record ? theme::kPlainText : theme::kLocked);
    Label& enemyText = *row->Find("Info/Enemy")->Get<Label>();
    enemyText.SetText(Translations::Instance().Format("fight/boss/current fight index fmt", enemy, level.MonsterCount));
    enemyText.SetColor(record ? theme::kReached : theme::kLocked);
    Image& icon = *row->Find("Reward/Item/Icon")->Get<Image>();
    if (resources) icon.SetSprite(resources->GetRewardItemImage(level.RewardType, level.RewardDefID));
    icon.SetGrey(!record);
    Label& reward = *row->Find("Reward/Item/Text")->Get<Label>();
    // With a record only the heading is coloured; without one the grey covers the whole text.
    reward.SetText(
        FormatText(record ? "<color=#EF792EFF>{0}\n</color>{1} X {2}" : "<color=#6b6b6b>{0}\n{1} X {2}</color>",
                   Tr("fight/boss/reward"), RewardName(level), level.RewardCount));
    // ClearType is used as a number: 2 shows Mark1 and Mark2 and hides Mark3, and no record shows
    // none.
    const int marks = record ? static_cast<int>(record->ClearType) : 0;
    for (int i = 0; i < kClearMarks; ++i) row->Find(FormatText("Reward/Marks/Mark{0}", i + 1))->SetActive(i < marks);
    row->Find("Enter/Today/Count")->Get<Label>()->SetText(FormatText("{0} / {1}", left, settings.DungeonEnterCount));
    ButtonControl& fight = *row->Find("Enter/Fight")->Get<ButtonControl>();
    fight.SetInteractable(record && left > 0);
    // The buttons keep a pointer to the level's configuration instead of a copy, so the stage
    // configs have to stay in place as long as the rows can be tapped.
    const BossDungeonStageConfig* config = &level;
    fight.action = [this, config] { OnEnterFightLevel(*config); };
    ButtonControl& rewardButton = *row->Find("Reward/Item")->Get<ButtonControl>();
    // Only a relic has details to show; the other rewards keep their look and take no taps.
    rewardButton.SetEnabled(level.RewardType == RewardItemType::Relic);
    rewardButton.action = [config] { ShowReward(*config); };
    row->Get<Image>()->SetGrey(!record);
  });
  // Each boss, and each way back from a fight, starts at its first level.
  if (ScrollView* scroll = list.Object().GetInParents<ScrollView>()) scroll->SetOffset(0);
}

}  // namespace morvane
