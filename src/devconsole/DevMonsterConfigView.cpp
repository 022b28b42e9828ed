/*
 * Pages through the configured monsters and previews the selected one. ListFrom draws a page by
 * table position, while ListById turns an id into a position and also selects that monster.
 * SelectId loads the rig and hands the monster's scale to SetPreviewScale, which a typed scale
 * reaches as well.
 */
#include "devconsole/DevMonsterConfigView.h"

#include <algorithm>

#include "config/GameData.h"
#include "config/Records.h"
#include "devconsole/DevInputPopupDialog.h"
#include "engine/base/TextFormat.h"
#include "engine/rig/RigGraphic.h"
#include "engine/ui/Label.h"
#include "frame/data/Translations.h"
#include "frame/resources/GameResources.h"
#include "frame/ui/ButtonControl.h"

namespace morvane {
namespace {

// Canvas units to a rig pixel at preview scale 1: a monster of scale 1 then stands about as tall as the stage.
constexpr float kStageUnitsPerPixel = 1.6f;
constexpr std::string_view kPreviewMotion = "idle";

std::string ScaleLine(float scale) { return FormatText("Scale : {0}", scale); }

}  // namespace

void DevMonsterConfigView::OnCreate() {
  SetPreviewScale(1);
  view_.findCharButton.action = [this] {
    DevInputPopupDialog::AskInteger(Bind(this, [this](int id) { ListById(id); }));
  };
  view_.setScaleButton.action = [this] {
    DevInputPopupDialog::AskDecimal(Bind(this, [this](float scale) { SetPreviewScale(scale); }));
  };
  view_.preViewBtn.action = [this] { ListFrom(currentViewIndex_ - kPageStep); };
  view_.nextViewBtn.action = [this] { ListFrom(currentViewIndex_ + kPageStep); };
}

void DevMonsterConfigView::SetActive(bool active) {
  Object().SetActive(active);
  if (active) ListById(1);
}

// The page starts at the match itself: an id found at position 70 lists from 70. An unknown id
// lists from position 0, and SelectId then leaves the preview as it was.
void DevMonsterConfigView::ListById(int id) {
  const GameData* config = GameData::Current();
  if (!config) return;
  int start = 0;
  for (int i = 0; i < config->MonsterConfigCount(); ++i) {
    if (config->GetAtMonsterConfig(i)->Id == id) {
      start = i;
      break;
    }
  }
  SelectId(id);
  ListFrom(start);
}

void DevMonsterConfigView::ListFrom(int start) {
  const GameData* config = GameData::Current();
  const int count = config ? config->MonsterConfigCount() : 0;
  // Also covers a missing configuration, where count is 0 and no start is valid. The current page
  // then stays as it is.
  if (start < 0 || start >= count) return;
  const int end = std::min(count, start + kPageStep);
  int next = 0;
  // The end is included, which makes the pages overlap by one: with 120 monsters, start 0 lists
  // positions 0 to 50 and start 50 lists 50 to 100. On the last page end equals count, and the
  // bounds test below drops that position.
  for (int position = start; position <= end; ++position) {
    const MonsterCharConfig* monster = position < count ? config->GetAtMonsterConfig(position) : nullptr;
    if (!monster) continue;
    if (next == static_cast<int>(rows_.size())) rows_.push_back(view_.makeRow());
    const Row& row = rows_[next++];
    row.root.SetActive(true);
    row.name.SetText(FormatText("Name : {0}", monster->Name));
    row.id.SetText(FormatText("Id : {0}", monster->Id));
    row.resId.SetText(FormatText("ResId : {0}", monster->ResId));
    row.scale.SetText(ScaleLine(monster->ScaleInDungeon));
    // Keeps the id and not the record's pointer, so a tap looks the monster up afresh.
    row.button.action = [this, id = monster->Id] { SelectId(id); };
  }
  for (size_t i = next; i < rows_.size(); ++i) rows_[i].root.SetActive(false);
  shown_ = next;
  currentViewIndex_ = start;
  // With 120 monsters and start 100, the previous page at 50 exists, but 150 is past the table, so
  // only the previous button takes taps.
  view_.preViewBtn.SetInteractable(start - kPageStep >= 0);
  view_.nextViewBtn.SetInteractable(start + kPageStep < count);
}

void DevMonsterConfigView::SelectId(int id) {
  const GameData* config = GameData::Current();
  const MonsterCharConfig* monster = config && id > 0 ? config->GetMonsterConfigWithId(id) : nullptr;
  // Both lookups come before any change, so an unknown id or a missing rig keeps the old selection
  // and preview together.
  if (!monster) return;
  const Rig* rig = GameResources::GetMonsterCharacterSkeletonData(monster->ResId);
  if (!rig) return;
  selectedId_ = id;
  RigGraphic& preview = view_.monsterAnimation;
  preview.Player().SetRig(rig);
  preview.Player().Play(kPreviewMotion, true);
  SetPreviewScale(monster->ScaleInDungeon);
}

// The label shows the plain scale, while the rig gets the product: scale 1 gives 1.6 * 0.4 * 1 =
// 0.64.
void DevMonsterConfigView::SetPreviewScale(float scale) {
  view_.monsterAnimation.scale = kStageUnitsPerPixel * kCharModelScale * scale;
  view_.scaleText.SetText(ScaleLine(scale));
}

}  // namespace morvane
