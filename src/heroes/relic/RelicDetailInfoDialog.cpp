#include "heroes/relic/RelicDetailInfoDialog.h"

#include "config/GameData.h"
#include "config/dungeons/BossDungeonConfigs.h"
#include "dungeon/boss/BossDungeonScene.h"
#include "engine/base/TextFormat.h"
#include "engine/scene/Engine.h"
#include "frame/data/Translations.h"
#include "frame/resources/GameResources.h"
#include "frame/scene/SceneLogic.h"
#include "frame/ui/anim/AniUtil.h"
#include "frame/ui/dialogs/DialogUISystem.h"
#include "frame/ui/popups/MessageBox.h"
#include "heroes/HeroScreenServices.h"
#include "heroes/model/AttrText.h"
#include "heroes/model/GradeText.h"
#include "heroes/model/ItemAttrRows.h"
#include "heroes/model/ItemSprites.h"
#include "heroes/relic/RelicEquipCancelDialog.h"
#include "heroes/widgets/ItemAttrRow.h"
#include "heroes/widgets/ItemGradeMarkUI.h"
#include "heroes/widgets/RelicLevelUpView.h"
#include "lobby/MainScene.h"
#include "net/client/NetClientLogic.h"
#include "net/player/DungeonRecords.h"

namespace morvane {
namespace {

constexpr float kReturnSeconds = 0.3f;

std::string GradeText(ItemGradePosition grade) { return Tr("relic/grade/" + LowerName(grade)); }

SceneObject& BuildRelicDetail(SceneObject& parent) {
  const Box dialog = Box(parent).Stack(RelicDetailInfoDialog::kName).BlockTouches();
  dialog.Solid("Shade", theme::kShade);
  const Widget<Image> window = dialog.Panel("Window", PanelStyle::Window).Width(660).MaxSize(660, 1180).AnchorY(0.5f);
  RelicShortInfoUI& shortInfo = RelicShortInfoUI::Build(window);
  const Box lists = ContentOf(*window.Panel("Well", PanelStyle::Inset).Grow().MinSize(0, 300).List("Lists")).Gap(4);
  lists.Text("AutoTitle", Tr("main/page/relic/auto attr"), TextRole::Heading).Left();
  const Box autoRows = lists.Column("AutoRows").Gap(4);
  Label& guide = *lists.Text("EquipGuide", "", TextRole::Heading).Left();
  const Box equipRows = lists.Column("EquipRows").Gap(4);
  const Box commands = window.Grid("Commands", 2).Gap(10);
  const Widget<ButtonControl> levelUp =
      commands.Button("GradeUp", Tr("main/page/relic/grade up"), ButtonStyle::Positive);
  const Widget<ButtonControl> equip = commands.Button("Equip", Tr("main/page/relic/equip"), ButtonStyle::Primary);
  const Widget<ButtonControl> unequip = commands.Button("Unequip", Tr("main/page/relic/unequip"), ButtonStyle::Danger);
  const Widget<ButtonControl> goTake = commands.Button("GoTake", Tr("main/page/relic/go take"), ButtonStyle::Info);
  const Widget<ButtonControl> close = window.Button("Close", Tr("common/close"), ButtonStyle::Secondary).Width(240);
  dialog.Add<RelicDetailInfoDialog>(RelicDetailInfoDialog::View{shortInfo, autoRows, equipRows, guide, *levelUp, *equip,
                                                                *unequip, *goTake, *close, window.Group()});
  return dialog.Object();
}

}  // namespace

RelicShortInfoUI& RelicShortInfoUI::Build(const BoxParent& parent) {
  const Box row = parent.Row("ShortInfo").Gap(16);
  const Box left = row.Column("Item").Gap(4);
  const Widget<Image> frame = left.Icon("Frame", "", 170);
  Image& icon = *frame.Icon("Icon", "", 140).Anchor(0.5f, 0.5f);
  ItemGradeMarkUI& mark = ItemGradeMarkUI::Build(left, 22);
  const Box texts = row.Column("Texts").Grow().Gap(4);
  Label& name = *texts.Text("Name", "", TextRole::Title).Left();
  Label& grade = *texts.Text("Grade", "", TextRole::Value).Left();
  Label& desc = *texts.Text("Desc", "", TextRole::Caption).Left().Wrap();
  Label& cost = *texts.Text("Cost", "", TextRole::Value).Left();
  return row.Add<RelicShortInfoUI>(View{*frame, icon, mark, name, grade, desc, cost});
}

void RelicShortInfoUI::UpdateItem(const RelicItemConfig* config, ItemGradePosition grade) {
  Object().SetActive(config != nullptr);
  if (!config) return;
  const Color color = GameResources::GetItemGradeColor(grade);
  view_.icon.SetSprite(ItemSprites::Relic(config->ItemNumber));
  view_.icon.SetGrey(grade == ItemGradePosition::None);
  view_.frame.SetSprite(ItemSprites::GradeFrame(grade));
  view_.gradeMark.SetPosition(grade);
  view_.name.SetText(config->Name);
  view_.name.SetColor(color);
  view_.grade.SetText(GradeText(grade == ItemGradePosition::None ? ItemGradePosition::Normal : grade));
  view_.grade.SetColor(color);
  view_.desc.SetText(config->ItemDesc);

  const NetClientLogic* net = Net();
  IUserRelicItem* owned = net ? net->GetRelicItem(config->ItemNumber) : nullptr;
  if (grade == ItemGradePosition::Legend) {
    view_.cost.Object().SetActive(true);
    view_.cost.SetText("MAX LEVEL");
  } else if (owned) {
    const int need = config->GetGradeLevelUpCost(static_cast<ItemGradePosition>(static_cast<int>(grade) + 1));
    view_.cost.Object().SetActive(true);
    view_.cost.SetText(
        FormatText(owned->Count >= need ? "{0} : <color=#12c90e>{1:N0}</color> / {2:N0}" : "{0} : {1:N0} / {2:N0}",
                   Tr("main/page/relic/grade up cost"), owned->Count, need));
  } else {
    view_.cost.Object().SetActive(false);
  }
}

RelicItemAttrSlotUI& RelicItemAttrSlotUI::Build(const BoxParent& parent) {
  const ItemAttrRowParts parts = BuildItemAttrRow(parent, false);
  return parts.row.Add<RelicItemAttrSlotUI>(parts.view);
}

void RelicItemAttrSlotUI::OnUpdateViewInfo(const RelicItemAttributeInfo& info) {
  if (shown_ && *shown_ == info) return;
  shown_ = info;
  view_.icon.SetSprite(ItemSprites::Attribute(info.Attribute.Id));
  Redraw();
}

void RelicItemAttrSlotUI::Redraw() {
  const bool valid = shown_ && shown_->IsValid();
  view_.active.SetAlpha(valid ? 1 : 0);
  if (!valid) return;
  const RelicItemAttributeInfo& info = *shown_;
  ShowItemAttrGrade(view_, info.GradePosition, info.IsActive);
  const std::string name = AttrName(info.Attribute.Id);
  const std::string amount = AttrValueText(info.Attribute.Id, info.Attribute.Value);
  view_.value.SetText(info.IsActive
                          ? FormatText("<color=#ffffffff>{0}  </color><color=#12c90e>+ {1}</color>", name, amount)
                          : FormatText("<color=#8a8a8a>{0} + {1}</color>", name, amount));
}

void RelicDetailInfoDialog::RegisterTemplate(Engine& engine) { engine.RegisterTemplate(kTemplate, BuildRelicDetail); }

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
  // A grade-up closed before the window came back leaves it faded out: every opening starts whole.
  view_.main.SetAlpha(1);
  view_.main.Object().scale = {1, 1};
  Redraw();
}

void RelicDetailInfoDialog::OnEnable() {
  if (NetClientLogic* net = Net()) net->OnUpdateRelicItemEquip().Subscribe(this, [this] { Redraw(); });
}

void RelicDetailInfoDialog::OnDisable() {
  if (NetClientLogic* net = Net()) net->OnUpdateRelicItemEquip().Unsubscribe(this);
  grade_ = ItemGradePosition::None;
}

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
  InitItem(config, nullptr, display);
  if (display == DisplayType::OtherUser) {
    grade_ = grade;
    usingItem_ = true;
  }
}

const UserRelicItem* RelicDetailInfoDialog::UserItem() const {
  const NetClientLogic* net = Net();
  return net && config_ && display_ != DisplayType::OtherUser ? net->GetRelicItem(config_->ItemNumber) : nullptr;
}

bool RelicDetailInfoDialog::CommandsEnabled() const { return display_ == DisplayType::MainLobby && UserItem(); }

void RelicDetailInfoDialog::Redraw() {
  const UserRelicItem* owned = UserItem();
  if (display_ == DisplayType::MainLobby && owned) {
    grade_ = owned->GradePosition();
    usingItem_ = owned->Using;
  }
  view_.shortInfo.UpdateItem(config_, grade_);
  const bool graded = grade_ > ItemGradePosition::None;
  view_.equipGuide.Object().SetActive(graded);
  if (graded) {
    view_.equipGuide.SetColor(GameResources::GetItemGradeColor(grade_));
    view_.equipGuide.SetText(
        FormatText("[ {0} ] <color=#01FE00FF>{1}</color>", GradeText(grade_), Tr("main/page/relic/equip on attr fmt")));
  }

  const NetClientLogic* net = Net();
  const auto enable = [](ButtonControl& button, bool on) {
    button.SetInteractable(on);
    button.Object().Get<Image>()->SetGrey(!on);
  };
  if (!CommandsEnabled()) {
    view_.unequip.Object().SetActive(false);
    view_.levelUp.Object().SetActive(true);
    view_.equip.Object().SetActive(true);
    enable(view_.levelUp, false);
    enable(view_.equip, false);
  } else {
    enable(view_.levelUp, net->IsEnableLevelUpRelicItemGrade(*config_));
    view_.equip.Object().SetActive(true);
    enable(view_.equip, owned->GradePosition() > ItemGradePosition::None && context_ && !owned->Using);
    view_.unequip.Object().SetActive(context_ && owned->Using);
  }
  view_.goTake.Object().SetActive(display_ != DisplayType::OtherUser || config_);

  FillRows(view_.autoRows, autoSlots_,
           config_ ? RelicAutoAttributeRows(*config_, grade_) : std::vector<RelicItemAttributeInfo>{});
  FillRows(view_.equipRows, equipSlots_,
           config_ ? RelicEquipAttributeRows(*config_, grade_, usingItem_) : std::vector<RelicItemAttributeInfo>{});
}

void RelicDetailInfoDialog::FillRows(Box rows, std::vector<RelicItemAttrSlotUI*>& slots,
                                     const std::vector<RelicItemAttributeInfo>& infos) {
  ShowItemAttrRows(rows, slots, infos.size(),
                   [&infos](RelicItemAttrSlotUI& slot, size_t i) { slot.OnUpdateViewInfo(infos[i]); });
}

void RelicDetailInfoDialog::OnGradeUp() {
  NetClientLogic* net = Net();
  const UserRelicItem* owned = UserItem();
  if (!net || !owned || !net->IsEnableLevelUpRelicItemGrade(*config_)) return;
  const int itemNumber = config_->ItemNumber;
  net->ExecuteRelicItemGradeLevelUpAsync(*config_, Bind(this, [this, itemNumber](bool ok) {
    if (!ok) return;
    CanvasGroup& main = view_.main;
    main.SetAlpha(0);
    Redraw();
    SceneLogic* scene = SceneLogic::Current();
    SceneObject& layer = scene ? scene->PopupView() : Object();
    RelicLevelUpView::OnFireLevelUp(layer, itemNumber, grade_, Bind(this, [this, &main] {
                                      AniUtil::StartSmoothLerp(*this, kReturnSeconds, [&main](float t) {
                                        main.SetAlpha(t);
                                        main.Object().scale = {t, t};
                                      });
                                    }));
  }));
}

void RelicDetailInfoDialog::OnEquip() {
  const UserRelicItem* owned = UserItem();
  if (!context_ || !owned || owned->Using) return;
  IRelicItemEquipContext* context = context_;
  const RelicItemConfig& config = *config_;
  CloseDialog();
  context->OnEquipRelicItem(config);
}

void RelicDetailInfoDialog::OnUnequip() {
  const UserRelicItem* owned = UserItem();
  if (!owned || !owned->Using) return;
  const int itemNumber = owned->ItemNumber;
  RelicEquipCancelDialog::Open(itemNumber, nullptr);
}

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
  const int bossStage = stage->BossStageNumber;
  const int level = stage->StageLevel;
  net->ExecuteEnterBossDungeonAsync(Bind(this, [this, bossStage, level](bool ok) {
    const NetClientLogic* client = Net();
    if (!ok || !client) return;
    if (!client->BossDungeonData().FindStageLevel(bossStage, level)) {
      MessageBox::ShowOKMessage("main/page/relic/acqure relic error");
      return;
    }
    CloseDialog();
    BossDungeonScene::OnFireEnterDungeon(SceneLogic::Current(), bossStage, level);
  }));
}

}  // namespace morvane
