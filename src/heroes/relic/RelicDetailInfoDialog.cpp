/*
 * Shows one relic with its attributes and the commands to upgrade, equip, unequip or obtain it.
 * InitItem stores the relic, the display type and, for another player, the grade; Redraw then
 * derives the whole view from these and from the player's own record. Redraw runs on opening,
 * after a successful grade-up and when the net layer reports an equip change. The commands work
 * through the net client, the equip context or another dialog.
 */
#include "heroes/relic/RelicDetailInfoDialog.h"

#include "config/GameData.h"
#include "config/dungeons/BossDungeonConfigs.h"
#include "dungeon/boss/BossDungeonScene.h"
#include "engine/base/TextFormat.h"
#include "engine/scene/Engine.h"
#include "frame/data/Translations.h"
#include "frame/layout/Theme.h"
#include "frame/scene/SceneLogic.h"
#include "frame/ui/dialogs/DialogUISystem.h"
#include "frame/ui/popups/MessageBox.h"
#include "heroes/model/GradeText.h"
#include "heroes/model/HeroScreenServices.h"
#include "heroes/model/ItemAttrRows.h"
#include "heroes/relic/RelicEquipCancelDialog.h"
#include "heroes/widgets/DialogWindow.h"
#include "heroes/widgets/ItemAttrRow.h"
#include "heroes/widgets/ItemGradeMarkUI.h"
#include "heroes/widgets/RelicLevelUpView.h"
#include "lobby/MainScene.h"
#include "net/client/NetClientLogic.h"
#include "net/player/DungeonRecords.h"

namespace morvane {
namespace {

// The tallest that the dialog grows, and the least height of the well of the relic's attributes.
constexpr float kDetailHeight = 1180;
constexpr float kAttrWellHeight = 300;

// Lays out the window once. The two attribute columns start empty and are filled by FillRows, and
// Redraw decides which command buttons are shown, enabled or greyed.
SceneObject& BuildRelicDetail(SceneObject& parent) {
  const auto [dialog, shell] = BuildDialogWindow(parent, RelicDetailInfoDialog::kName, "Window");
  const Widget<Image> window = shell.MaxSize(theme::kDetailDialogWidth, kDetailHeight);
  RelicShortInfoUI& shortInfo = RelicShortInfoUI::Build(window);
  const Box lists = ContentOf(*window.Panel("Well", PanelStyle::Inset).Grow().MinSize(0, kAttrWellHeight).List("Lists"))
                        .Gap(theme::kTextGap);
  lists.Text("AutoTitle", Tr("main/page/relic/auto attr"), TextRole::Heading).Left();
  const Box autoRows = lists.Column("AutoRows").Gap(theme::kTextGap);
  Label& guide = *lists.Text("EquipGuide", "", TextRole::Heading).Left();
  const Box equipRows = lists.Column("EquipRows").Gap(theme::kTextGap);
  const Box commands = window.Grid("Commands", 2).Gap(theme::kGap);
  const Widget<ButtonControl> levelUp =
      commands.Button("GradeUp", Tr("main/page/relic/grade up"), ButtonStyle::Positive);
  const Widget<ButtonControl> equip = commands.Button("Equip", Tr("main/page/relic/equip"), ButtonStyle::Primary);
  const Widget<ButtonControl> unequip = commands.Button("Unequip", Tr("main/page/relic/unequip"), ButtonStyle::Danger);
  const Widget<ButtonControl> goTake = commands.Button("GoTake", Tr("main/page/relic/go take"), ButtonStyle::Info);
  const Widget<ButtonControl> close =
      window.Button("Close", Tr("common/close"), ButtonStyle::Secondary).Width(theme::kDialogButtonWidth);
  dialog.Add<RelicDetailInfoDialog>(RelicDetailInfoDialog::View{shortInfo, autoRows, equipRows, guide, *levelUp, *equip,
                                                                *unequip, *goTake, *close, window.Group()});
  return dialog.Object();
}

}  // namespace

SceneObject& RelicDetailInfoDialog::Build(SceneObject& parent) { return BuildRelicDetail(parent); }

// The callback is expected to call one of the InitItem overloads, since Redraw works on the fields
// these set.
void RelicDetailInfoDialog::Open(std::function<void(RelicDetailInfoDialog&)> fillIn) {
  DialogUISystem::Instance().OpenDialogWithTemplate<RelicDetailInfoDialog>(kTemplate, kName, fillIn);
}

void RelicDetailInfoDialog::OnCreate() {
  view_.levelUp.action = [this] { OnGradeUp(); };
  view_.equip.action = [this] { OnEquip(); };
  view_.unequip.action = [this] { OnUnequip(); };
  view_.goTake.action = [this] { OnGoTake(); };
  view_.close.action = [this] { CloseDialog(); };
}

void RelicDetailInfoDialog::OnWillOpen() {
  ShowWindowWhole(view_.main);
  Redraw();
}

void RelicDetailInfoDialog::OnEnable() {
  // This subscription brings equip changes into the open dialog, so OnEquip and OnUnequip do not
  // redraw it themselves. OnDisable unsubscribes with the same key.
  if (NetClientLogic* net = Net()) net->OnUpdateRelicItemEquip().Subscribe(this, [this] { Redraw(); });
}

void RelicDetailInfoDialog::OnDisable() {
  if (NetClientLogic* net = Net()) net->OnUpdateRelicItemEquip().Unsubscribe(this);
  grade_ = ItemGradePosition::None;
}

// Resets grade and equip state along with the relic, so nothing of the previously shown one
// remains; Redraw replaces them if the player owns the relic. The context is kept as a bare
// pointer and must stay alive while the dialog can use it.
void RelicDetailInfoDialog::InitItem(const RelicItemConfig* config, IRelicItemEquipContext* context,
                                     DisplayType display) {
  display_ = display;
  config_ = config;
  context_ = context;
  usingItem_ = false;
  grade_ = ItemGradePosition::None;
  SetBuildScreenCapture(display == DisplayType::OtherUser);
}

void RelicDetailInfoDialog::InitItem(const RelicItemConfig* config, ItemGradePosition grade, DisplayType display) {
  // Has to come first, because this overload clears the grade and the equip state that are set
  // below. For displays other than OtherUser the grade argument is not used.
  InitItem(config, nullptr, display);
  if (display == DisplayType::OtherUser) {
    grade_ = grade;
    usingItem_ = true;
  }
}

const UserRelicItem* RelicDetailInfoDialog::UserItem() const {
  const NetClientLogic* net = Net();
  // Another player's relic yields null even if the local player owns the same one, so the local
  // grade and equip state cannot mix into that view.
  return net && config_ && display_ != DisplayType::OtherUser ? net->GetRelicItem(config_->ItemNumber) : nullptr;
}

// True only if the net client, the config and the owned record all exist. The command branch of
// Redraw relies on this when it dereferences them without checks.
bool RelicDetailInfoDialog::CommandsEnabled() const { return display_ == DisplayType::MainLobby && UserItem(); }

void RelicDetailInfoDialog::Redraw() {
  const UserRelicItem* owned = UserItem();
  // In the lobby the player's record overrides the stored grade, which is how a Redraw after a
  // grade-up shows the new one. Other displays keep what InitItem set.
  if (display_ == DisplayType::MainLobby && owned) {
    grade_ = owned->GradePosition();
    usingItem_ = owned->Using;
  }
  view_.shortInfo.UpdateItem(config_, grade_);
  const bool graded = grade_ > ItemGradePosition::None;
  view_.equipGuide.Object().SetActive(graded);
  if (graded) {
    view_.equipGuide.SetColor(theme::GradeColor(grade_));
    view_.equipGuide.SetText(FormatText("[ {0} ] <color=#01FE00FF>{1}</color>", RelicGradeName(grade_),
                                        Tr("main/page/relic/equip on attr fmt")));
  }

  const NetClientLogic* net = Net();
  const auto enable = [](ButtonControl& button, bool on) {
    button.SetInteractable(on);
    button.Object().Get<Image>()->SetGrey(!on);
  };
  // Without commands, upgrade and equip stay visible but greyed, and unequip is hidden, so the
  // window keeps its usual buttons.
  if (!CommandsEnabled()) {
    view_.unequip.Object().SetActive(false);
    view_.levelUp.Object().SetActive(true);
    view_.equip.Object().SetActive(true);
    enable(view_.levelUp, false);
    enable(view_.equip, false);
  } else {
    enable(view_.levelUp, net->IsEnableLevelUpRelicItemGrade(*config_));
    view_.equip.Object().SetActive(true);
    // Equipping needs a graded relic that is not in use and a context to carry it out. Without a
    // context the button is greyed and unequip is hidden, while upgrading is still possible.
    enable(view_.equip, owned->GradePosition() > ItemGradePosition::None && context_ && !owned->Using);
    view_.unequip.Object().SetActive(context_ && owned->Using);
  }
  // Hidden just for another player's empty slot, where there is no relic to look for.
  view_.goTake.Object().SetActive(display_ != DisplayType::OtherUser || config_);

  FillRows(view_.autoRows, autoSlots_,
           config_ ? RelicAutoAttributeRows(*config_, grade_) : std::vector<RelicItemAttributeInfo>{});
  FillRows(view_.equipRows, equipSlots_,
           config_ ? RelicEquipAttributeRows(*config_, grade_, usingItem_) : std::vector<RelicItemAttributeInfo>{});
}

// Serves both lists, each with its own slot vector, so that their row widgets are not mixed. The
// row callback refers to infos, which must therefore live until the call returns.
void RelicDetailInfoDialog::FillRows(Box rows, std::vector<RelicItemAttrSlotUI*>& slots,
                                     const std::vector<RelicItemAttributeInfo>& infos) {
  ShowItemAttrRows(rows, slots, infos.size(),
                   [&infos](RelicItemAttrSlotUI& slot, size_t i) { slot.OnUpdateViewInfo(infos[i]); });
}

void RelicDetailInfoDialog::OnGradeUp() {
  NetClientLogic* net = Net();
  if (!net || !config_) return;
  // The operation sends nothing for a relic that cannot go up a grade.
  const int itemNumber = config_->ItemNumber;
  net->ExecuteRelicItemGradeLevelUpAsync(*config_, Bind(this, [this, itemNumber](bool ok) {
    if (!ok) return;
    // The window is made transparent while the level-up view plays, and RegrowWindow brings it
    // back when that view calls its callback.
    view_.main.SetAlpha(0);
    // Must precede OnFireLevelUp, which is given grade_: this call refreshes it from the player's
    // record.
    Redraw();
    SceneLogic* scene = SceneLogic::Current();
    // The effect goes to the scene's popup layer, or to the dialog's own object if there is no
    // current scene.
    SceneObject& layer = scene ? scene->PopupView() : Object();
    RelicLevelUpView::OnFireLevelUp(layer, itemNumber, grade_, Bind(this, [this] { RegrowWindow(*this, view_.main); }),
                                    &view_.shortInfo.Picture());
  }));
}

void RelicDetailInfoDialog::OnEquip() {
  const UserRelicItem* owned = UserItem();
  if (!context_ || !owned || owned->Using) return;
  // Context and config are taken before CloseDialog, so the call after it reads no member of the
  // closed dialog. Closing first also leaves the screen free for what the context does next.
  IRelicItemEquipContext* context = context_;
  const RelicItemConfig& config = *config_;
  CloseDialog();
  context->OnEquipRelicItem(config);
}

void RelicDetailInfoDialog::OnUnequip() {
  const UserRelicItem* owned = UserItem();
  if (!owned || !owned->Using) return;
  const int itemNumber = owned->ItemNumber;
  // Nothing is unequipped here; the cancel dialog takes over from the item number.
  RelicEquipCancelDialog::Open(itemNumber, nullptr);
}

// Leads to where the relic can be obtained: the boss stage that rewards it, or the shop page if no
// stage does.
void RelicDetailInfoDialog::OnGoTake() {
  const GameData* data = Data();
  NetClientLogic* net = Net();
  if (!config_ || !data || !net) return;
  const BossDungeonStageConfig* stage =
      data->BossDungeonFightStageConfig().SearchBossStageLevelFromRewardRelic(config_->ItemNumber);
  if (!stage) {
    CloseDialog();
    MainScene::Load(SceneLogic::Current(), MainScene::PageIndex::ShopPage);
    return;
  }
  // The numbers are copied so that the reply handler does not hold on to the stage config.
  const int bossStage = stage->BossStageNumber;
  const int level = stage->StageLevel;
  net->ExecuteEnterBossDungeonAsync(Bind(this, [this, bossStage, level](bool ok) {
    const NetClientLogic* client = Net();
    if (!ok || !client) return;
    // The configured stage must also be found in the client's dungeon data once the reply is in.
    // If not, a message appears and this dialog stays open; a failed request also leaves it open.
    if (!client->BossDungeonData().FindStageLevel(bossStage, level)) {
      MessageBox::ShowOKMessage("main/page/relic/acqure relic error");
      return;
    }
    CloseDialog();
    BossDungeonScene::OnFireEnterDungeon(SceneLogic::Current(), bossStage, level);
  }));
}

}  // namespace morvane
