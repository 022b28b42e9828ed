/*
 * Lets the player make one hero part and shows how the request turned out. Open hands the item
 * number to InitPartsItem, OnWillOpen gathers the charms, and OnUpdateView redraws the whole
 * window from part_, buff_ and the counts in the player's records. Craft passes the server request
 * to production_ and starts Produce, which steps production_ frame by frame until it yields an
 * outcome. part_ and buff_ point at config entries and are dropped in OnClose, so the drawing and
 * crafting methods first check that a part with a recipe is set.
 */
#include "heroes/hero/HeroPartsItemCreateDialog.h"

#include <cmath>

#include "config/GameData.h"
#include "config/items/HeroPartsConfigs.h"
#include "config/items/ItemConfigs.h"
#include "engine/base/TextFormat.h"
#include "engine/scene/Engine.h"
#include "engine/ui/BackdropBlur.h"
#include "frame/data/Translations.h"
#include "frame/layout/Theme.h"
#include "frame/time/QORTime.h"
#include "frame/ui/dialogs/DialogUISystem.h"
#include "frame/ui/popups/MessageBox.h"
#include "heroes/model/HeroScreenServices.h"
#include "heroes/model/ItemSprites.h"
#include "heroes/widgets/DialogWindow.h"
#include "heroes/widgets/ItemAttrGroupUI.h"
#include "heroes/widgets/PriceButton.h"
#include "net/client/NetClientLogic.h"
#include "net/player/HeroRecords.h"
#include "net/player/ItemRecords.h"

namespace morvane {
namespace {

constexpr float kOutcomeSeconds = 1;

// A missing client or a missing record counts as zero held, so callers can compare the result with
// a cost directly.
int Held(int itemNumber) {
  const NetClientLogic* net = Net();
  IUserConsumableItem* item = net ? net->GetConsumableItem(itemNumber) : nullptr;
  return item ? item->Count : 0;
}

SceneObject& BuildCreateDialog(SceneObject& parent) {
  const auto [dialog, shell] = BuildDialogWindow(parent, HeroPartsItemCreateDialog::kName, "Window");
  const Widget<Image> window = shell.Gap(theme::kDetailGap);
  const Box head = window.Row("Head").Gap(theme::kPortraitGap);
  const Widget<Image> frame = head.Icon("Frame", "", theme::kCraftFrame);
  Image& icon = *frame.Icon("Icon", "", theme::kCraftIcon).Anchor(0.5f, 0.5f);
  Image& production = *frame.Picture("Production", ItemSprites::Burst(), Image::Fit::Contain).Floating();
  Image& outcome = *frame.Picture("Outcome", ItemSprites::Burst(), Image::Fit::Contain).Floating();
  const Box info = head.Column("Info").Grow().Gap(theme::kTextGap);
  Label& name = *info.Text("Name", "", TextRole::Title).Left();
  ItemAttrGroupUI& attributes = ItemAttrGroupUI::Build(info);

  window.Text("MaterialsTitle", Tr("main/page/hero/parts recipe"), TextRole::Heading).Left();
  // makeMaterial copies this box by value, because the closure is kept in the View and runs long
  // after this function has returned.
  const Box materialsRow = window.Grid("Materials", 2).Gap(theme::kRowGap);
  // One slot a material and one a charm, made as a recipe or the charm list first needs them.
  auto makeMaterial = [materialsRow](size_t index) -> HeroPartsItemCreateDialog::MaterialSlot {
    const Widget<Image> slot =
        materialsRow.Panel(FormatText("Material{0}", index), PanelStyle::Inset).AsRow().Gap(theme::kRowGap);
    Image& slotIcon = *slot.Icon("Icon", "", theme::kRecipeIcon);
    const Box texts = slot.Column("Texts").Grow().Gap(0);
    Label& slotName = *texts.Text("Name", "", TextRole::Caption).Left();
    Label& count = *texts.Text("Count", "", TextRole::Value).Left();
    return {slot.Object(), slotIcon, slotName, count};
  };

  window.Text("BuffsTitle", Tr("main/page/hero/parts charm"), TextRole::Heading).Left();
  const Box buffsColumn = window.Column("Buffs").Gap(theme::kDetailGap);
  auto makeBuff = [buffsColumn](size_t index) -> HeroPartsItemCreateDialog::BuffSlot {
    const Widget<Image> slot =
        buffsColumn.Panel(FormatText("Buff{0}", index), PanelStyle::Card).AsRow().Gap(theme::kGap);
    Image& slotIcon = *slot.Icon("Icon", "", theme::kCardIcon);
    const Box texts = slot.Column("ItemInfo").Grow().Gap(0);
    Label& slotName = *texts.Text("Name", "", TextRole::Body).Left();
    Label& desc = *texts.Text("Value", "", TextRole::Caption).Left().Wrap();
    const Widget<ButtonControl> apply =
        slot.Button("ApplyButton", Tr("main/page/hero/charm use"), ButtonStyle::Info).Width(theme::kRowButtonWidth);
    const Widget<ButtonControl> cancel =
        slot.Button("CancelButton", Tr("main/page/hero/charm cancel"), ButtonStyle::Secondary)
            .Width(theme::kRowButtonWidth);
    return {slot.Object(), slotIcon, slotName, desc, *apply, *cancel};
  };

  Label& message = *window.Text("Message", "", TextRole::Heading);
  const Box buttons = window.Row("Buttons").Justify(0.5f).Gap(theme::kButtonGap);
  const Widget<ButtonControl> close =
      buttons.Button("Close", Tr("common/close"), ButtonStyle::Secondary).Width(theme::kButtonWidth);
  PriceUnitButton& price =
      BuildPriceButton(buttons, "Craft", ButtonStyle::Primary, Tr("main/page/hero/parts item create"));
  price.Object().Ui()->EditStyle().size.x = 260;
  // The View is filled by position, so this order must match its fields. The two empty braces are
  // the material and buff slot lists, which OnUpdateView fills through makeMaterial and makeBuff.
  dialog.Add<HeroPartsItemCreateDialog>(HeroPartsItemCreateDialog::View{
      icon, *frame, name, attributes, {}, {}, makeMaterial, makeBuff, price, production, outcome, message, *close});
  return dialog.Object();
}

}  // namespace

SceneObject& HeroPartsItemCreateDialog::Build(SceneObject& parent) { return BuildCreateDialog(parent); }

void HeroPartsItemCreateDialog::Open(int itemNumber) {
  DialogUISystem::Instance().OpenDialogWithTemplate<HeroPartsItemCreateDialog>(
      kTemplate, kName, [itemNumber](HeroPartsItemCreateDialog& dialog) { dialog.InitPartsItem(itemNumber); });
}

void HeroPartsItemCreateDialog::OnCreate() {
  view_.price.action = [this] { Craft(); };
  view_.close.action = [this] { CloseDialog(); };
  view_.production.Object().SetActive(false);
  view_.outcome.Object().SetActive(false);
}

// An unknown number leaves part_ null; OnUpdateView then draws nothing and Craft does nothing.
void HeroPartsItemCreateDialog::InitPartsItem(int itemNumber) {
  const GameData* data = Data();
  part_ = data ? data->GetHeroPartsItem(itemNumber) : nullptr;
}

// The charm list has to be complete before OnUpdateView runs, since that makes one slot for each
// entry. Clearing buff_ here means that a charm chosen earlier is not carried into a new opening.
void HeroPartsItemCreateDialog::OnWillOpen() {
  buffConfigs_.clear();
  if (const GameData* data = Data()) {
    data->ForEachHeroPartsBuildBuffitem([this](const PartsMakeBuffItemConfig& buff) { buffConfigs_.push_back(&buff); });
  }
  buff_ = nullptr;
  view_.message.SetText("");
  view_.production.Object().SetActive(false);
  view_.outcome.Object().SetActive(false);
  OnUpdateView();
}

void HeroPartsItemCreateDialog::OnUpdateView() {
  if (!part_ || !part_->Recipe) return;
  const GameData* data = Data();
  view_.icon.SetSprite(ItemSprites::HeroPart(part_->ItemUniqNum));
  view_.frame.SetSprite(ItemSprites::GradeFrame(part_->Grade));
  view_.name.SetText(part_->Name);
  view_.name.SetColor(theme::GradeColor(static_cast<int>(part_->Grade)));
  view_.attributes.OnUpdateEntry(part_->Attributes.Configs, 0, false);

  // Slots are added but never removed. After a recipe of five materials, one of three reuses slots
  // 0 to 2, and slots 3 and 4 are hidden because their index lies past the recipe.
  const std::vector<ConsumableItemInfo>& recipe = part_->Recipe->GetConsumableItem();
  while (view_.materials.size() < recipe.size()) view_.materials.push_back(view_.makeMaterial(view_.materials.size()));
  for (size_t i = 0; i < view_.materials.size(); ++i) {
    MaterialSlot& slot = view_.materials[i];
    const ConsumableItemConfig* config =
        i < recipe.size() && data ? data->GetPartsConsumableItem(recipe[i].ItemNum) : nullptr;
    slot.object.SetActive(config != nullptr);
    if (!config) continue;
    const int held = Held(recipe[i].ItemNum);
    slot.icon.SetSprite(ItemSprites::PartsMaterial(recipe[i].ItemNum));
    slot.name.SetText(config->Name);
    // The held count is red only when it is below the cost: 3 held of 5 is red, while 5 of 5 is
    // already green.
    slot.count.SetText(FormatText(
        held < recipe[i].Cost ? "(<color=#ff0000>{0:N0}</color> / {1:N0})" : "(<color=#12c90e>{0:N0}</color> / {1:N0})",
        held, recipe[i].Cost));
  }

  // A failed craft may have used up the last of the chosen charm. The choice is dropped before the
  // slots are drawn, so that the next Craft does not ask for a charm the player no longer has.
  if (buff_ && Held(buff_->ItemNumber) <= 0) buff_ = nullptr;
  while (view_.buffs.size() < buffConfigs_.size()) {
    const size_t index = view_.buffs.size();
    BuffSlot& made = view_.buffs.emplace_back(view_.makeBuff(index));
    // Both buttons carry the slot's index instead of a reference to the slot, as the vector may
    // move its slots when it grows. The index is looked up in buffConfigs_ at the time of the tap.
    made.apply.action = [this, index] { SelectBuff(index); };
    made.cancel.action = [this, index] { SelectBuff(index); };
  }
  for (size_t i = 0; i < view_.buffs.size(); ++i) {
    BuffSlot& slot = view_.buffs[i];
    const PartsMakeBuffItemConfig* config = i < buffConfigs_.size() ? buffConfigs_[i] : nullptr;
    slot.object.SetActive(config != nullptr);
    if (!config) continue;
    const int held = Held(config->ItemNumber);
    // Comparing addresses is enough, because buff_ is only ever set from an entry of buffConfigs_.
    const bool selected = buff_ == config;
    slot.icon.SetSprite(ItemSprites::PartsBuildBuff(config->ItemNumber));
    // No blanks inside the brackets, so that a long name never wraps between them and the count.
    slot.name.SetText(FormatText("{0} <color=yellow>({1:N0})</color>", config->Name, held));
    slot.desc.SetText(config->Desc);
    slot.cancel.Object().SetActive(selected);
    slot.apply.Object().SetActive(!selected);
    slot.apply.SetInteractable(held > 0);
    slot.apply.Object().Get<Image>()->SetGrey(held <= 0);
  }

  // The price button needs both the client's check of this part and an idle production_, so a
  // redraw during a craft cannot open it again.
  const NetClientLogic* net = Net();
  const bool ready = net && net->IsEnableFullCheckMakeHeroPartsItem(*part_);
  SetPrice(view_.price, PossessionType::HeroMedal, part_->Recipe->MedalCost, ready && !production_.IsRunning());
}

// Works as a toggle, which is why the apply and cancel buttons can share it. With charm 0 chosen,
// tapping charm 2 replaces it, and tapping charm 2 again leaves none; at most one is chosen at a
// time.
void HeroPartsItemCreateDialog::SelectBuff(size_t index) {
  if (index >= buffConfigs_.size()) return;
  buff_ = buff_ == buffConfigs_[index] ? nullptr : buffConfigs_[index];
  OnUpdateView();
}

void HeroPartsItemCreateDialog::Craft() {
  if (!part_ || !part_->Recipe || production_.IsRunning()) return;
  NetClientLogic* net = Net();
  const bool hasHero = net && net->GetHeroCharInfo(static_cast<int>(part_->HeroID));
  // The request gets its own copies of the two pointers, since OnClose sets the members to null.
  const HeroPartsItemConfig* part = part_;
  const PartsMakeBuffItemConfig* buff = buff_;
  production_.Begin(hasHero, [this, net, part, buff](PartsCraftProduction::Reply reply) {
    // When CallsBack reports that no answer will come for this call, a failure is replied at once;
    // otherwise Produce would be left waiting for an outcome.
    if (!CallsBack(net->ExecuteHeroPartItemCreateAsync(*part, buff, Bind(this, [reply](bool ok) { reply(ok); }))))
      reply(false);
  });
  // Stops an earlier run first, so that two routines never drive the same two pictures and
  // message.
  routine_.Stop();
  routine_ = StartRoutine(Produce());
  // Greyed as well as closed while the crafting runs, so that it does not look as if it could be tapped again.
  SetPrice(view_.price, PossessionType::HeroMedal, part->Recipe->MedalCost, false);
}

Routine HeroPartsItemCreateDialog::Produce() {
  view_.message.SetText("");
  view_.outcome.Object().SetActive(false);
  Image& production = view_.production;
  production.Object().SetActive(true);
  float t = 0;
  std::optional<bool> outcome;
  // The optional stays empty until Advance has an outcome, so the loop ends on success and failure
  // alike. The wait comes first, so each step uses the time of a new frame.
  while (!outcome) {
    co_await NextFrame{};
    const float delta = QORTime::DeltaTime();
    t += delta;
    // The alpha swings between 0.1 and 1.0, and one full pulse takes 2π / 8, about 0.79 seconds.
    production.SetAlpha(0.55f + 0.45f * std::sin(t * 8));
    outcome = production_.Advance(delta);
  }
  production.Object().SetActive(false);
  Image& shown = view_.outcome;
  shown.Object().SetActive(true);
  // One picture serves both outcomes: untinted for a success, grey and in the locked colour for a
  // failure.
  shown.SetGrey(!*outcome);
  shown.SetColor(*outcome ? theme::kUntinted : theme::kLocked);
  co_await Seconds{kOutcomeSeconds};
  shown.Object().SetActive(false);
  if (*outcome) {
    MessageBox::ShowOKMessage("main/page/hero/create success");
    CloseDialog();
  } else {
    MessageBox::ShowOKMessage("main/page/hero/create fail");
    view_.message.SetText(Tr("main/page/hero/create fail"));
    // Draws the counts anew and sets the price button again, which Craft had greyed.
    OnUpdateView();
  }
}

void HeroPartsItemCreateDialog::OnWillClose() {}

// Produce is stopped before the state is cleared, so it cannot go on to show an outcome or call
// CloseDialog for a dialog that has already closed.
void HeroPartsItemCreateDialog::OnClose() {
  routine_.Stop();
  production_.Cancel();
  part_ = nullptr;
  buff_ = nullptr;
  view_.attributes.DoCleanup();
  view_.production.Object().SetActive(false);
  view_.outcome.Object().SetActive(false);
}

}  // namespace morvane
