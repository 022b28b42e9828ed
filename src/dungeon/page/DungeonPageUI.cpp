/*
 * Fills the lobby's dungeon cards, sends the enter requests and keeps the badges up to date. Build
 * lays out the page and gives each card its dungeon and its widgets. A press on a card runs
 * OnEnterDungeon, whose request ends in a callback that loads the scene or leaves the card ready
 * for another press. Badges belong to MainScene rather than to this page, so each badge update
 * first looks up the current lobby and the net logic and does nothing when one of them is absent.
 */
#include "dungeon/page/DungeonPageUI.h"

#include "dungeon/boss/BossDungeonScene.h"
#include "dungeon/gold/GoldDungeonScene.h"
#include "dungeon/normal/NormalDungeonScene.h"
#include "dungeon/page/DungeonListUI.h"
#include "engine/base/Log.h"
#include "engine/base/TextFormat.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "frame/context/AppContext.h"
#include "frame/data/Translations.h"
#include "frame/layout/Box.h"
#include "frame/scene/SceneLogic.h"
#include "lobby/MainScene.h"
#include "lobby/services/AchievementsLogic.h"
#include "lobby/services/AlarmIconControl.h"
#include "net/client/NetClientLogic.h"
#include "net/player/DungeonRecords.h"

namespace morvane {
namespace {

constexpr float kPageButtonHeight = 84;
// A dungeon card's picture inside its frame.
constexpr Insets kPictureInset{8, 8, 8, 8};

}  // namespace

void DungeonInfoUI::OnCreate() {
  view_.enter.action = [this] { OnEnterDungeon(); };
  view_.record.Object().SetActive(false);
}

// Can be called at any time and as often as needed, since it sets everything from the current
// records. The record line is hidden first, so the early return for the boss dungeon, which shows
// no score, leaves it hidden. For the other two dungeons it comes back only with a best count
// above 0.
void DungeonInfoUI::UpdateView() {
  view_.record.Object().SetActive(false);
  if (dungeon_ == DungeonIds::BossDungeon) return view_.name.SetText(Tr("common/boss dungeon"));
  const bool gold = dungeon_ == DungeonIds::GoldDungeon;
  view_.name.SetText(Tr(gold ? "common/gold dungeon" : "common/normal dungeon"));
  const NetClientLogic* net = AppContext::NetLogic();
  int64_t best = 0;
  if (net) best = gold ? net->GoldDungeonData().NumMaxKilled : net->NormalDungeonData().NumMaxKilled;
  view_.record.Object().SetActive(best > 0);
  if (best > 0) view_.record.SetText(FormatText("{0} : {1:N0}", Tr("common/bestscore"), best));
}

void DungeonInfoUI::OnEnterDungeon() {
  LogInfo(FormatText("OnEnterDungeon{0}", static_cast<int>(dungeon_)));
  NetClientLogic* net = AppContext::NetLogic();
  // entering_ is set before the request goes out and cleared first thing in the reply, whether it
  // succeeded or not. A refused entry therefore leaves the button usable again, while a second
  // press before the reply sends nothing.
  if (!net || entering_) return;
  entering_ = true;
  if (dungeon_ == DungeonIds::BossDungeon) {
    net->ExecuteEnterBossDungeonAsync(Bind(this, [this](bool ok) {
      entering_ = false;
      // The scene to leave is looked up when the reply arrives, not when the button was pressed.
      if (ok) BossDungeonScene::Load(SceneLogic::Current());
    }));
    return;
  }
  if (dungeon_ == DungeonIds::GoldDungeon) {
    net->ExecuteEnterGoldDungeonAsync(Bind(this, [this](bool ok) {
      entering_ = false;
      if (ok) GoldDungeonScene::Load(SceneLogic::Current());
    }));
    return;
  }
  // What is neither the boss nor the gold dungeon is entered as the normal one, in line with the
  // choice of name in UpdateView.
  net->ExecuteEnterNormalDungeonAsync(Bind(this, [this](bool ok) {
    entering_ = false;
    if (ok) NormalDungeonScene::Load(SceneLogic::Current());
  }));
}

void DungeonPageUI::OnShowPage(bool isCurrent) {
  if (!isCurrent) return;
  // The cards are drawn again at each showing, so a record set in a run since the last one appears
  // without an event of its own.
  Object().ForEachInChildren<DungeonInfoUI>([](DungeonInfoUI& card) { card.UpdateView(); });
  OnUpdatePageView();
}

// Pairs with OnDisable: subscriptions last only while the page is enabled. Changes missed in
// between are made good by OnUpdatePageView, which sets these two badges again when the page is
// shown as the current one.
void DungeonPageUI::OnEnable() {
  LobbyPageUI::OnEnable();
  if (NetClientLogic* net = AppContext::NetLogic()) {
    net->OnUpdateMailBoxInfo().Subscribe(this, [this] { UpdateMailBadge(); });
    net->OnUpdatDailyReward().Subscribe(this, [this] { UpdateDailyRewardBadge(); });
  }
}

void DungeonPageUI::OnDisable() {
  LobbyPageUI::OnDisable();
  // The instance is checked before NetLogic is asked for, because the page can also be disabled
  // while the application is being torn down and the context is already gone.
  if (NetClientLogic* net = AppContext::HasInstance() ? AppContext::NetLogic() : nullptr) {
    net->OnUpdateMailBoxInfo().Unsubscribe(this);
    net->OnUpdatDailyReward().Unsubscribe(this);
  }
}

// Sets the whole row of badges in one go. Achievements, relics, stones and heroes are refreshed
// only here; mail and the daily reward also have their own methods, so that their events can
// update one badge without the rest.
void DungeonPageUI::OnUpdatePageView() {
  const MainScene* lobby = MainScene::Current();
  const MainScene::Badges* badges = lobby ? lobby->PageBadges() : nullptr;
  const NetClientLogic* net = AppContext::NetLogic();
  if (!badges || !net) return;
  const AchievementsLogic* achievements = AppContext::Achievements();
  badges->achievements.SetFireAnimaiton(achievements && achievements->IsKeepCompletedCount());
  badges->relics.SetFireAnimaiton(net->IsNeedRelicItemGradeUp());
  badges->nineStones.SetFireAnimaiton(net->IsNeedNineStoneLevelUpOrGradeUp());
  // One badge stands for three reasons, and any one of them lights it: a hero level, a hero skill
  // level or a hero part to create.
  badges->heroes.SetFireAnimaiton(net->IsNeedHeroLevelUp() || net->IsNeedHeroSkillLevelUp() ||
                                  net->IsNeedHeroCreatePartsItem());
  UpdateMailBadge();
  UpdateDailyRewardBadge();
}

void DungeonPageUI::UpdateMailBadge() {
  const MainScene* lobby = MainScene::Current();
  const NetClientLogic* net = AppContext::NetLogic();
  if (lobby && lobby->PageBadges() && net) lobby->PageBadges()->mailBox.SetFireAnimaiton(net->IsNeedOpenMailBox());
}

void DungeonPageUI::UpdateDailyRewardBadge() {
  const MainScene* lobby = MainScene::Current();
  const NetClientLogic* net = AppContext::NetLogic();
  if (lobby && lobby->PageBadges() && net) {
    lobby->PageBadges()->dailyReward.SetFireAnimaiton(net->IsNeedDailyReward());
  }
}

// Builds the row of page buttons above the paged list, then hands both to a DungeonListUI.
void DungeonPageUI::Build(Box page) {
  page.Add<DungeonPageUI>();
  const Box column = page.Column("Dungeons").Padding(theme::kMargin).Gap(theme::kGap);
  const Box pagination = column.Row("Pagination").Height(kPageButtonHeight).Gap(theme::kGap);
  const Widget<ScrollView> list = column.PagedList("List");
  const Box cards = ContentOf(list).Gap(theme::kGap);
  std::vector<DungeonListUI::PageButton> buttons;
  // Adds one dungeon to both places at once: a button in the row and a card in the list. Doing
  // both in one call keeps button i and card i on the same dungeon, which DungeonListUI relies on
  // when it matches them by index.
  const auto addCard = [&](std::string name, std::string_view picture, DungeonIds dungeon) {
    const Box button = pagination.Stack(name + "Page").Grow().Tall().BlockTouches();
    button.Panel("Frame", PanelStyle::Card).Floating();
    const Widget<Image> light = button.Panel("Light", PanelStyle::CardLit).Floating();
    // The inset of 8 on each side leaves a rim around the picture where the frame, or the light of
    // the page in view, can be seen.
    button.Picture("Picture", picture, Image::Fit::Cover).Margin(kPictureInset).Clip();
    buttons.push_back({button.Tappable(), *light});

    const Box card = cards.Panel(std::move(name), PanelStyle::Card).Gap(theme::kGap);
    card.Picture("Picture", picture, Image::Fit::Cover).Grow().Clip();
    const Box texts = card.Row("Texts");
    Label& title = texts.Text("Name", "", TextRole::Heading).Left().Grow();
    Label& record = texts.Text("Record", "", TextRole::Caption).Right();
    const Widget<ButtonControl> enter = card.Button("Enter", Tr("common/enter dungeon"), ButtonStyle::Positive);
    // The card keeps references to these widgets, so they have to be created before it.
    card.Add<DungeonInfoUI>(dungeon, DungeonInfoUI::View{title, record, enter});
  };
  addCard("NormalDungeon", "fight/bg/bg-001", DungeonIds::NormalDungeon);
  addCard("BossDungeon", "fight/bg/bg-003", DungeonIds::BossDungeon);
  addCard("GoldDungeon", "fight/bg/bg-002", DungeonIds::GoldDungeon);
  // Comes after the last addCard, because the buttons are moved out of the vector here and later
  // additions would not reach the list.
  column.Add<DungeonListUI>(*list, std::move(buttons));
}

}  // namespace morvane
