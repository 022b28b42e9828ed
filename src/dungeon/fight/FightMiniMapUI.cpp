#include "dungeon/fight/FightMiniMapUI.h"

#include <algorithm>
#include <string>

#include "engine/base/TextFormat.h"
#include "engine/gfx/Painter.h"
#include "engine/rig/RigGraphic.h"
#include "engine/rig/RigLibrary.h"
#include "engine/rig/RigPlayer.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "fight/record/FightData.h"

namespace morvane {
namespace {

std::string FacePath(int resId) { return FormatText("fight/monsters/{0:000}", resId); }

int64_t KillsOf(const FightData& record) { return record.NumMonstersKilled + record.NumSkipMonster; }

}  // namespace

void FightMiniMapUI::RehearseFace(Painter& painter, int resId) {
  const Rig* rig = Engine::Current().Service<RigLibrary>().FindOptional(FacePath(resId));
  if (!rig) return;
  RigPlayer player;
  player.SetRig(rig);
  const Rect bounds = player.RestBounds();
  if (bounds.IsEmpty()) return;
  // The scale at which the face's graphic fits its rig into the window.
  const float fit = std::min(kFaceSide / bounds.width, kFaceSide / bounds.height);
  RigPlayer::Rehearse(*rig, painter, Affine::Scaling(Vec2(fit * painter.PixelScale())));
}

void FightMiniMapUI::Init(FightData& record) {
  record_ = record;
  preBossResId_ = nextBossResId_ = 0;
  ShowFace(view_.preBoss, 0);
  ShowFace(view_.nextBoss, 0);
  stageKills_ = accumulated_ = 0;
  announced_ = false;
  Redraw();
}

float FightMiniMapUI::Fill() const {
  return static_cast<float>(stageKills_) / static_cast<float>(std::max(info_.MonsterCount, 1));
}

void FightMiniMapUI::OnUpdateMinimapInfo(const FightStageMiniMapInfo& info) {
  const bool stageChanged = announced_ && info.StageIndex != info_.StageIndex;
  announced_ = true;
  info_ = info;
  if (info.PreBossMonsterResID != preBossResId_) {
    preBossResId_ = info.PreBossMonsterResID;
    ShowFace(view_.preBoss, std::max(preBossResId_, 0));
  }
  if (info.BossMonsterResID != nextBossResId_) {
    nextBossResId_ = info.BossMonsterResID;
    ShowFace(view_.nextBoss, nextBossResId_);
  }
  // On a change of stage the kills made so far belong to the stages before, also the one that ended the last stage
  // and that the map has not seen yet: the fight may announce the next stage in the step that fells the boss. At the
  // first stage's start they are left to the next frame, so that a boss level fought again fills its bar with the
  // monsters beaten in earlier tries.
  const FightData* record = record_.Get();
  if (stageChanged && record) accumulated_ = KillsOf(*record);
  stageKills_ = 0;
  Redraw();
}

// A boss's face is its rig at rest; without a boss its frame goes.
void FightMiniMapUI::ShowFace(RigGraphic& face, int resId) {
  const bool shown = resId > 0 && face.Load(FacePath(resId));
  SceneObject* frame = face.Object().Parent();
  (frame ? *frame : face.Object()).SetActive(shown);
}

void FightMiniMapUI::Redraw() {
  view_.fill.SetFillAmount(Fill());
  view_.info.SetText(FormatAmount(accumulated_));
}

void FightMiniMapUI::Update() {
  const FightData* record = record_.Get();
  if (!record) return;
  const int64_t kills = KillsOf(*record);
  if (kills == accumulated_) return;
  stageKills_ += kills - accumulated_;
  accumulated_ = kills;
  Redraw();
}

}  // namespace morvane
