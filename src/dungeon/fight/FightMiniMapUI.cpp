#include "dungeon/fight/FightMiniMapUI.h"

#include "engine/base/TextFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "fight/record/FightData.h"

namespace morvane {

void FightMiniMapUI::Init(FightData& record) {
  record_ = record;
  stageKills_ = accumulated_ = 0;
  Redraw();
}

float FightMiniMapUI::Fill() const {
  return static_cast<float>(stageKills_) / static_cast<float>(std::max(info_.MonsterCount, 1));
}

void FightMiniMapUI::OnUpdateMinimapInfo(const FightStageMiniMapInfo& info) {
  info_ = info;
  view_.bossMark.Object().SetActive(info.BossMonsterResID > 0);
  stageKills_ = 0;
  Redraw();
}

void FightMiniMapUI::Redraw() {
  view_.fill.SetFillAmount(Fill());
  view_.info.SetText(FormatAmount(accumulated_));
}

void FightMiniMapUI::Update() {
  const FightData* record = record_.Get();
  if (!record) return;
  const int64_t kills = record->NumMonstersKilled + record->NumSkipMonster;
  if (kills == accumulated_) return;
  stageKills_ += kills - accumulated_;
  accumulated_ = kills;
  Redraw();
}

}  // namespace morvane
