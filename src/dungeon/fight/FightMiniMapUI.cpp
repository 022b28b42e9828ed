#include "dungeon/fight/FightMiniMapUI.h"

#include <algorithm>
#include <optional>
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

Rect Union(const Rect& a, const Rect& b) {
  if (a.IsEmpty()) return b;
  return Rect::FromCorners({std::min(a.x, b.x), std::min(a.y, b.y)},
                           {std::max(a.Max().x, b.Max().x), std::max(a.Max().y, b.Max().y)});
}

// The rest pose's pictures that carry the face: those its rig marks as its face (a trunk's maw); for a rig that marks
// none, those on the head and the bones below it but a weapon held there; for a rig with neither (a crawler with its
// eyes on its body), all of it.
bool IsWeapon(const RigBone& bone) { return bone.name.starts_with("weapon"); }

// A weapon a boss holds up at rest would hide its face in so small a window: the portrait leaves it out.
bool HeldWeapon(const Rig& rig, const RigSlot& slot) {
  for (int bone = slot.bone; bone >= 0; bone = rig.bones[bone].parent) {
    if (IsWeapon(rig.bones[bone])) return true;
  }
  return false;
}

Rect FaceBounds(const RigPlayer& player) {
  const Rig& rig = *player.GetRig();
  const int head = rig.FindBone("head");
  Rect onHead, marked;
  player.ForEachPart([&](const RigSlot& slot, const Sprite& sprite, const Affine& placed, Color) {
    const Rect part = placed.Bounds(sprite.AroundPivot());
    if (slot.face) marked = Union(marked, part);
    int bone = slot.bone;
    while (bone >= 0 && bone != head && !IsWeapon(rig.bones[bone])) bone = rig.bones[bone].parent;
    if (head >= 0 && bone == head) onHead = Union(onHead, part);
  });
  if (!marked.IsEmpty()) return marked;
  return onHead.IsEmpty() ? player.RestBounds() : onHead;
}

// The scale at which a boss's face fills the window, the tallest boss's as the smallest's, and where the rig's origin
// then lies, in fractions of the window, so that the face is in its middle.
struct FaceFrame {
  float scale = 0;
  Vec2 origin;
};

std::optional<FaceFrame> FrameOf(const RigPlayer& player) {
  const Rect face = FaceBounds(player);
  if (face.IsEmpty()) return std::nullopt;
  const float scale = std::min(FightMiniMapUI::kFaceSide / face.width, FightMiniMapUI::kFaceSide / face.height);
  return FaceFrame{scale, Vec2(0.5f) - face.Center() * scale / FightMiniMapUI::kFaceSide};
}

}  // namespace

void FightMiniMapUI::RehearseFace(Painter& painter, int resId) {
  const Rig* rig = Engine::Current().Service<RigLibrary>().FindOptional(FacePath(resId));
  if (!rig) return;
  RigPlayer player;
  player.SetRig(rig);
  if (const std::optional<FaceFrame> frame = FrameOf(player)) {
    RigPlayer::Rehearse(*rig, painter, Affine::Scaling(Vec2(frame->scale * painter.PixelScale())));
  }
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

// A boss's face is its rig's head at rest, filling the window; the window's frame cuts off the body below it.
// Without a boss its frame goes.
void FightMiniMapUI::ShowFace(RigGraphic& face, int resId) {
  const bool shown = resId > 0 && face.Load(FacePath(resId));
  const std::optional<FaceFrame> fitted = shown ? FrameOf(face.Player()) : std::nullopt;
  face.scale = fitted ? std::optional(fitted->scale) : std::nullopt;
  if (fitted) face.origin = fitted->origin;
  if (const Rig* rig = shown ? face.Player().GetRig() : nullptr) {
    face.ShowOnly([rig](const RigSlot& slot) { return !HeldWeapon(*rig, slot); });
  }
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
