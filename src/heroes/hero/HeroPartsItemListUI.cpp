/*
 * Shows every part in the chain of one hero and part kind, with buttons to make or level them.
 * Setup chooses the hero and part and fades the panel in, but the rows are filled only by
 * OnUpdateView, which works out each row's state from the held part and the next one to make. A
 * row gets its config and state through OnUpdatePartsItem and then draws itself. Rows are built as
 * needed and reused for later chains, so each redraw must undo what an earlier part left behind.
 */
#include "heroes/hero/HeroPartsItemListUI.h"

#include "config/GameData.h"
#include "config/items/HeroPartsConfigs.h"
#include "engine/base/TextFormat.h"
#include "frame/data/Translations.h"
#include "frame/ui/anim/AniUtil.h"
#include "frame/ui/dialogs/DialogUISystem.h"
#include "heroes/hero/HeroConsumItemDialog.h"
#include "heroes/hero/HeroPartsItemCreateDialog.h"
#include "heroes/model/GradeText.h"
#include "heroes/model/HeroScreenServices.h"
#include "heroes/model/ItemSprites.h"
#include "heroes/widgets/ItemAttrGroupUI.h"
#include "heroes/widgets/ItemGradeMarkUI.h"
#include "heroes/widgets/PriceButton.h"
#include "net/client/NetClientLogic.h"
#include "net/player/HeroRecords.h"

namespace morvane {
namespace {

constexpr float kIconSize = 112;
// The part's picture inside its frame.
constexpr float kPictureSize = kIconSize - 20;
constexpr float kFadeSeconds = 0.3f;

}  // namespace

HeroPartsItemSlotUI& HeroPartsItemSlotUI::Build(const BoxParent& parent) {
  const Widget<Image> row = parent.Panel("PartRow", PanelStyle::Card).AsRow().Gap(theme::kGap);
  const Box left = row.Column("Item").Gap(theme::kLineGap);
  const Widget<Image> iconFrame = left.Icon("IconFrame", "", kIconSize);
  Image& icon = *iconFrame.Icon("Icon", "", kPictureSize).Anchor(0.5f, 0.5f);
  Image& lock = *iconFrame.Icon("Lock", "sprites/ui/icon/lock", theme::kCornerLockIcon).Anchor(1, 1);
  Image& effect = *iconFrame.Picture("LevelUpEf", ItemSprites::Burst(), Image::Fit::Contain).Floating();
  effect.Object().SetActive(false);
  ItemGradeMarkUI& mark = ItemGradeMarkUI::Build(left, theme::kPartGradeMark);
  const Box middle = row.Column("Info").Grow().Gap(theme::kLineGap);
  Label& name = *middle.Text("Name", "", TextRole::Body).Left().Wrap();
  ItemAttrGroupUI& attributes = ItemAttrGroupUI::Build(middle);
  // The commands sit under the attributes, so that names and values keep the row's whole width.
  const Box right = middle.Row("Buttons").Justify(1);
  const Widget<ButtonControl> make = right.Button("Make", "", ButtonStyle::Primary).Width(theme::kSideButtonWidth);
  // It says what it does over its price, as every other level-up button does: a bare price reads as a counter.
  PriceUnitButton& upgrade = BuildPriceButton(right, "LevelUp", ButtonStyle::Positive, Tr("main/page/hero/level up"));
  upgrade.Object().Ui()->EditStyle().size.x = 170;
  // Filled by position: the row panel itself is the frame field and the icon's border is
  // iconFrame, so the order here matters.
  return row.Add<HeroPartsItemSlotUI>(
      View{*row, icon, *iconFrame, lock, mark, name, attributes, *make, LabelOf(*make), upgrade, effect});
}

void HeroPartsItemSlotUI::OnCreate() {
  view_.make.action = [this] {
    if (OnActionCrerate) OnActionCrerate(*this);
  };
  view_.upgrade.action = [this] {
    if (OnActionUpgrade) OnActionUpgrade(*this);
  };
}

// The state is stored on every call, as it can change while the part stays the same. The sprites
// are set only when the row gets a different config, compared by address.
void HeroPartsItemSlotUI::OnUpdatePartsItem(const HeroPartsItemConfig& config, ItemState state) {
  State = state;
  if (ItemConfig == &config) return;
  ItemConfig = &config;
  view_.icon.SetSprite(ItemSprites::HeroPart(config.ItemUniqNum));
  view_.iconFrame.SetSprite(ItemSprites::GradeFrame(config.Grade));
}

void HeroPartsItemSlotUI::OnUpdateView() {
  if (!ItemConfig) return;
  const HeroPartsItemConfig& item = *ItemConfig;
  const NetClientLogic* net = Net();
  IUserHeroPartsItemInfo* owned = net ? net->GetHeroPartsItemInfo(item.ItemUniqNum) : nullptr;
  // Must come before the name, the switch and the attributes, which all read ItemLevel. A part
  // without a record passes no level, and ShownHeroPartsLevel decides what to show.
  ItemLevel = ShownHeroPartsLevel(item, State, owned ? std::optional<int>(owned->Level) : std::nullopt);
  view_.name.SetText(HeroPartsRowName(item, State, ItemLevel));
  const bool preview = State == ItemState::Preview;
  for (Image* image : {&view_.icon, &view_.iconFrame, &view_.frame}) image->SetGrey(preview);
  view_.lockIcon.Object().SetActive(preview);
  // Puts the buttons back to a plain state before the switch. A reused row may last have shown
  // "MAX", with a grey button and half-faded text.
  view_.make.Object().SetActive(!preview);
  view_.upgrade.Object().SetActive(false);
  view_.make.Object().Get<Image>()->SetGrey(false);
  view_.makeText.SetAlpha(1);
  switch (State) {
    case ItemState::PreKeep:
    case ItemState::KeepItem:
      // An owned part shows either the priced upgrade button or a dead "MAX" button, never both.
      if (IsEnablePartsLevelUp()) {
        view_.make.Object().SetActive(false);
        view_.upgrade.Object().SetActive(true);
        // The price is that of the level to be reached: a part at level 3 asks for the cost of
        // level 4.
        const int price = item.GetLvUpCost(ItemLevel + 1);
        SetPrice(view_.upgrade, item.LvPriceUnit, price);
      } else {
        view_.make.SetInteractable(false);
        view_.make.Object().Get<Image>()->SetGrey(true);
        view_.makeText.SetText("MAX");
        view_.makeText.SetAlpha(0.5f);
      }
      break;
    case ItemState::Make:
      // Needed because a row that showed "MAX" before has its make button switched off.
      view_.make.SetInteractable(true);
      view_.makeText.SetText(Tr("main/page/hero/parts item create"));
      break;
    case ItemState::Preview: break;
  }
  view_.attributes.OnUpdateEntry(item.Attributes.Configs, ItemLevel, preview);
  view_.gradeMark.SetPosition(item.Grade);
  view_.gradeMark.SetDissalbeImageEf(preview);
}

bool HeroPartsItemSlotUI::IsEnablePartsLevelUp() const {
  // The namespace is spelled out because this method hides the free function of the same name;
  // without it the call would find only the member, which takes no arguments, and would not
  // compile.
  return ItemConfig && morvane::IsEnablePartsLevelUp(*ItemConfig, State, ItemLevel);
}

void HeroPartsItemSlotUI::ExecLevelUpEffect() {
  Image& effect = view_.effect;
  effect.Object().SetActive(true);
  // Ends a flash still running from a quick second level-up, so that two fades do not set the same
  // alpha. The alpha is 1 - t: at t = 0.25 the burst is at 0.75.
  flash_.Stop();
  flash_ = AniUtil::StartSmoothLerp(
      *this, 0.8f, [&effect](float t) { effect.SetAlpha(1 - t); }, [&effect] { effect.Object().SetActive(false); });
}

HeroPartsItemListUI& HeroPartsItemListUI::Build(const BoxParent& parent) {
  // An opaque ground under the panel: the overlay's headings would otherwise show through along its edges.
  const Box screen = parent.Stack("PartsList").Floating().BlockTouches();
  screen.Solid("Ground", theme::kInk);
  const Widget<Image> panel =
      screen.Panel("Window", PanelStyle::Window).Margin(theme::kGap, theme::kGap, theme::kGap, theme::kGap);
  const Box top = panel.Row("Top");
  const Widget<ButtonControl> materials = top.IconButton("Materials", CurrencyIcon(PossessionType::HeroMedal));
  Label& title = *top.Text("Title", "", TextRole::Title).Grow();
  const Widget<ButtonControl> close = top.IconButton("Close", "sprites/ui/icon/close");
  const Box rows = ContentOf(*panel.Panel("Well", PanelStyle::Inset).Grow().List("Rows")).Gap(theme::kRowGap);
  HeroPartsItemListUI& list = screen.Add<HeroPartsItemListUI>(View{title, *close, *materials, rows});
  // The panel starts hidden, and Setup is what shows it.
  screen.Object().SetActive(false);
  return list;
}

void HeroPartsItemListUI::OnCreate() {
  view_.close.action = [this] {
    // The listener has to run before CloseUi, because DoCleanup sets it to null.
    if (OnCloseUIAction) OnCloseUIAction();
    CloseUi();
  };
  view_.materials.action = [] { HeroConsumItemDialog::Open(); };
}

void HeroPartsItemListUI::Setup(int hero, HeroPartsIDs part) {
  // A change of hero or part also clears OnCloseUIAction through DoCleanup, so a caller has to
  // assign that callback after Setup, not before. Setting up the same pair again keeps it.
  if (hero != hero_ || part != part_) DoCleanup();
  Object().SetActive(true);
  CanvasGroup& group = Object().GetOrAdd<CanvasGroup>();
  AniUtil::StartSmoothLerp(*this, kFadeSeconds, [&group](float t) { group.SetAlpha(t); });
  hero_ = hero;
  part_ = part;
  // The key ends in the enum's name in lower case, so Weapon gives "consum
  // usage/heroparts/weapon".
  view_.title.SetText(Tr("consum usage/heroparts/" + Util::ToLower(EnumName(part))));
}

void HeroPartsItemListUI::OnUpdateView() {
  const GameData* data = Data();
  const NetClientLogic* net = Net();
  // After DoCleanup hero_ is -1, so a refresh that arrives while the panel is closed stops here.
  if (!data || hero_ <= 0) return;
  const HeroIDs heroId = static_cast<HeroIDs>(hero_);
  const auto* chain = data->GetHeroPartsList(heroId, part_);
  if (!chain || chain->empty()) return;
  IUserHeroPartsItemInfo* held = net ? net->GetHeroPartsItemInfo(hero_, part_) : nullptr;
  const HeroPartsItemConfig* heldConfig = held ? data->GetHeroPartsItem(held->ItemNumber) : nullptr;
  // The chain is made in order of MakeIndex. Holding the part with index 2 makes 3 the next; with
  // no part held the search starts at 0.
  const HeroPartsItemConfig* next =
      data->GetHeroPartsByItemMakeIndex(heroId, part_, heldConfig ? heldConfig->MakeIndex + 1 : 0);
  const UserGameHeroInfo* hero = net ? net->GetHeroCharInfo(hero_) : nullptr;
  const bool active = hero && hero->HeroLevel > 0;
  for (size_t i = 0; i < chain->size(); ++i) {
    // The index rises by one each round, so it can meet the end of rows_ but never skip past it,
    // and one new row at a time is enough.
    if (i == rows_.size()) {
      HeroPartsItemSlotUI& row = HeroPartsItemSlotUI::Build(view_.rows);
      // The config is read from the tapped row at the time of the tap, so the handler stays right
      // when the row is reused for another part.
      row.OnActionCrerate = [](HeroPartsItemSlotUI& tapped) {
        if (tapped.ItemConfig) HeroPartsItemCreateDialog::Open(tapped.ItemConfig->ItemUniqNum);
      };
      row.OnActionUpgrade = [this](HeroPartsItemSlotUI& tapped) { LevelUp(tapped); };
      rows_.push_back(&row);
    }
    const HeroPartsItemConfig& item = *(*chain)[i];
    rows_[i]->Object().SetActive(true);
    // State and config go in first, since OnUpdateView draws from them and returns early without a
    // config.
    rows_[i]->OnUpdatePartsItem(item, GetHeroPartsItemState(item, active, heldConfig, held ? held->Level : 0, next));
    rows_[i]->OnUpdateView();
  }
  // A shorter chain leaves rows over; they are hidden and kept for the next longer one.
  for (size_t i = chain->size(); i < rows_.size(); ++i) rows_[i]->Object().SetActive(false);
}

void HeroPartsItemListUI::LevelUp(HeroPartsItemSlotUI& row) {
  NetClientLogic* net = Net();
  if (!net || !row.ItemConfig) return;
  // The answer comes later, when the row may be gone, so the callback holds a handle and tests it
  // before playing the effect. It plays only the flash; the new level appears with the next
  // OnUpdateView.
  Handle<HeroPartsItemSlotUI> target(row);
  net->ExecuteHeroPartItemLevelUpAsync(*row.ItemConfig, Bind(this, [target](bool ok) {
    if (ok && target) target->ExecLevelUpEffect();
  }));
}

void HeroPartsItemListUI::CloseUi() {
  DoCleanup();
  Object().SetActive(false);
}

// The values -1 and NumValues mark that nothing is shown, so the next Setup for a real hero counts
// as a change. The rows are only hidden and stay in rows_ for reuse.
void HeroPartsItemListUI::DoCleanup() {
  OnCloseUIAction = nullptr;
  hero_ = -1;
  part_ = HeroPartsIDs::NumValues;
  for (HeroPartsItemSlotUI* row : rows_) row->Object().SetActive(false);
}

}  // namespace morvane
