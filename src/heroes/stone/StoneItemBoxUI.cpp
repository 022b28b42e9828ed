/*
 * Builds the box of one nine stone, loads the stone's state and draws it. InitItem fills the
 * public fields without touching the screen, and OnUpdateView then draws from those fields, so a
 * caller runs them in that order. The kind is not kept after Build: parts that a kind lacks are
 * null in the view, and the drawing code tests for that. A tap hands the box itself to
 * OnSelectAction.
 */
#include "heroes/stone/StoneItemBoxUI.h"

#include "config/GameData.h"
#include "config/characters/LevelUpCost.h"
#include "config/items/NineStoneConfigs.h"
#include "engine/base/TextFormat.h"
#include "frame/resources/GameResources.h"
#include "heroes/model/GradeText.h"
#include "heroes/model/HeroScreenServices.h"
#include "heroes/model/ItemSprites.h"
#include "heroes/widgets/ItemGradeMarkUI.h"
#include "heroes/widgets/LevelPill.h"
#include "net/client/NetClientLogic.h"
#include "net/player/NineStoneRecords.h"

namespace morvane {
namespace {

// A group's stone names may reach a little past the box.
constexpr float kNameOverhang = 20;
// Of the box's side: the stone's picture, and its grade mark.
constexpr float kIconShare = 0.72f;
constexpr float kMarkShare = 0.125f;

}  // namespace

// The parts scale with the side of the box: at size 100 the icon gets 72, the grade mark 12.5 and
// a group's name 120 of width.
StoneItemBoxUI& StoneItemBoxUI::Build(const BoxParent& parent, std::string name, Kind kind, float size) {
  // Boxes of a row line up by their tops, whether their names take one line or two.
  const Box outer = parent.Column(std::move(name)).Gap(theme::kLineGap).AnchorY(0);
  const Box box = outer.Stack("Box").Size(size, size);
  Image* empty = nullptr;
  if (kind == Kind::Group) {
    empty = &*box.Picture("Empty", ItemSprites::StoneSocket(), Image::Fit::Contain);
  }
  // Everything that pictures the stone sits in this one stack, so a single alpha hides it. The
  // empty socket and the badge hang on the box instead and are switched separately.
  const Box main = box.Stack("Main");
  Image& frame = *main.Picture("Frame", ItemSprites::StoneGradeFrame(ItemGradePosition::None), Image::Fit::Contain);
  Image& icon = *main.Icon("Icon", "", size * kIconShare).Anchor(0.5f, 0.45f);
  ItemGradeMarkUI& mark = ItemGradeMarkUI::Build(main, size * kMarkShare);
  mark.Object().Ui()->EditStyle().anchor = {0.5f, 0.86f};
  Label& level = BuildLevelPill(main, 0.5f, 0);
  SceneObject* badge = kind == Kind::Deck ? &box.Badge("Badge").Object() : nullptr;
  Label* stoneName = nullptr;
  Label* amount = nullptr;
  if (kind == Kind::Group) {
    stoneName = &*outer.Text("Name", "", TextRole::Caption).Width(size + kNameOverhang);
    amount = &*outer.Text("Amount", "", TextRole::Small);
  }
  ButtonControl& button = box.Tappable();
  // A box without a stone cannot be tapped; its empty setting keeps its own colours rather than greying.
  if (kind == Kind::Group) button.Button().SetGreysWhenDisabled(false);
  return outer.Add<StoneItemBoxUI>(
      View{button, main.Group(), frame, icon, level, mark, stoneName, amount, empty, badge});
}

void StoneItemBoxUI::OnCreate() {
  // The callback is looked up at the tap, not here, so an owner may set or replace it after the
  // box is created.
  view_.button.action = [this] {
    if (OnSelectAction) OnSelectAction(*this);
  };
}

// Resets the data alone. The picture stays as it was until the next OnUpdateView or SetEmptyBox,
// and OnSelectAction is kept.
void StoneItemBoxUI::DoCleanup() {
  ItemNumber = -1;
  ItemConfig = nullptr;
  UserItemInfo = nullptr;
  StoneState = STONESTATE::EMPTY;
  GradePosition = ItemGradePosition::None;
  GradeLevel = 0;
}

void StoneItemBoxUI::InitItem(int itemNumber) {
  DoCleanup();
  ItemNumber = itemNumber;
  const GameData* data = Data();
  const NetClientLogic* net = Net();
  ItemConfig = data && itemNumber > 0 ? data->GetNineStoneItemConfig(itemNumber) : nullptr;
  UserItemInfo = net && itemNumber > 0 ? net->GetNineStoneItem(itemNumber) : nullptr;
  // Without a configuration the fields keep their cleaned values, and OnUpdateView draws the box
  // as empty.
  if (!ItemConfig) return;
  if (UserItemInfo) {
    GradeLevel = UserItemInfo->Level;
    GradePosition = UserItemInfo->Grade();
    // Owning a stone is not enough to make it active: a record at level 0 is INACTIVE, one at
    // level 1 is ACTIVE.
    StoneState = GradeLevel <= 0 ? STONESTATE::INACTIVE : STONESTATE::ACTIVE;
  } else {
    // StoneState stays EMPTY from the cleanup. A group box then shows its socket, while the other
    // kinds draw the stone in grey at its beginning grade.
    GradePosition = ItemConfig->BeginGradeLevel;
  }
}

// UserItemInfo stays null here, so this player's own record has no influence on the box and the
// deck's badge stays off.
void StoneItemBoxUI::InitItem(int itemNumber, ItemGradePosition grade, int level) {
  DoCleanup();
  ItemNumber = itemNumber;
  const GameData* data = Data();
  ItemConfig = data ? data->GetNineStoneItemConfig(itemNumber) : nullptr;
  GradePosition = grade;
  GradeLevel = level;
  StoneState = level <= 0 ? STONESTATE::INACTIVE : STONESTATE::ACTIVE;
}

// Both texts are blanked whichever way the flag goes, so whoever passes false has to write them
// afterwards.
void StoneItemBoxUI::SetEmptyBox(bool empty) {
  view_.main.SetAlpha(empty ? 0 : 1);
  if (view_.empty) view_.empty->Object().SetActive(empty);
  if (view_.name) view_.name->SetText("");
  if (view_.amount) view_.amount->SetText("");
}

void StoneItemBoxUI::OnUpdateView() {
  // The configuration alone decides this, so a stone that the player does not own still answers a
  // tap.
  view_.button.SetInteractable(ItemConfig != nullptr);
  if (view_.badge) view_.badge->SetActive(false);
  if (!ItemConfig) {
    view_.main.SetAlpha(0);
    SetEmptyBox(true);
    return;
  }
  view_.main.SetAlpha(1);
  const bool active = StoneState == STONESTATE::ACTIVE;
  view_.level.SetText(FormatText("<size=20>Lv {0:N0}</size>", GradeLevel));
  view_.icon.SetSprite(ItemSprites::NineStone(ItemNumber));
  view_.frame.SetSprite(ItemSprites::StoneGradeFrame(GradePosition));
  view_.icon.SetGrey(!active);
  view_.frame.SetGrey(!active);
  view_.gradeMark.SetPosition(GradePosition);
  view_.gradeMark.SetDissalbeImageEf(!active);

  const NetClientLogic* net = Net();
  if (view_.badge) {
    view_.badge->SetActive(UserItemInfo && net && net->IsNeedNineStoneLevelUpOrGradeUp(ItemConfig->Id));
  }
  // Only group boxes have a name label; the other kinds are finished here, before the EMPTY state
  // is looked at.
  if (!view_.name) return;
  if (StoneState == STONESTATE::EMPTY) {
    SetEmptyBox(true);
    return;
  }
  // Has to come before the name and amount are written, since it clears them.
  SetEmptyBox(false);
  view_.main.SetAlpha(1);
  view_.name->SetText(InGradeColor(UserItemInfo ? UserItemInfo->Grade() : GradePosition, ItemConfig->Name));
  const GameData* data = Data();
  // The cost is that of the next level within the present grade: a stone at level 4 asks for level
  // 5. With 3 copies and a cost of 10 the text reads "3 / 10"; when no cost comes back it reads
  // "Max Level".
  const LevelUpCost* cost = data && UserItemInfo
                                ? data->GetNineStoneItemLevelUpCostInfo(UserItemInfo->Grade(), UserItemInfo->Level + 1)
                                : nullptr;
  view_.amount->SetText(cost ? FormatText("{0} / {1}", UserItemInfo->Count, cost->Cost) : "Max Level");
}

}  // namespace morvane
