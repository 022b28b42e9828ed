// The stage's progress under the stage banner: the face of the boss last met, a bar that fills with the kills of the
// stage, the face of the boss that ends the stage, and the kills of the run.
#pragma once

#include "engine/scene/Component.h"
#include "fight/waves/FightViewLogicData.h"

namespace morvane {

class FightData;
class Image;
class Label;
class Painter;
class RigGraphic;

class FightMiniMapUI final : public Component {
 public:
  struct View {
    Image& fill;
    Label& info;
    RigGraphic& preBoss;
    RigGraphic& nextBoss;
  };

  // The side of the square in which a face is fitted, in reference pixels.
  static constexpr float kFaceSide = 44;

  explicit FightMiniMapUI(View view) : view_(view) {}

  // Rasterises the face of a boss as the mini map shows it, so that a fight can have it ready before it starts.
  static void RehearseFace(Painter& painter, int resId);

  void Init(FightData& record);
  void OnUpdateMinimapInfo(const FightStageMiniMapInfo& info);
  float Fill() const;
  int64_t Kills() const { return accumulated_; }
  int PreBossResId() const { return preBossResId_; }

 protected:
  void Update() override;

 private:
  void Redraw();
  static void ShowFace(RigGraphic& face, int resId);

  View view_;
  Handle<FightData> record_;
  FightStageMiniMapInfo info_;
  int64_t stageKills_ = 0;
  int64_t accumulated_ = 0;
  int preBossResId_ = 0;
  int nextBossResId_ = 0;
  bool announced_ = false;  // A stage has been announced since Init.
};

}  // namespace morvane
