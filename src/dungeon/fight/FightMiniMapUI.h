// The stage's progress under the stage banner: the face of the boss last met, a bar that fills with the kills of the
// stage, the face of the boss that ends the stage, and the kills of the run.
#pragma once

#include "engine/scene/Component.h"
#include "fight/waves/FightViewLogicData.h"

namespace morvane {

class FightData;
class Image;
class Label;
class RigGraphic;

class FightMiniMapUI final : public Component {
 public:
  struct View {
    Image& fill;
    Label& info;
    RigGraphic& preBoss;
    RigGraphic& nextBoss;
  };

  explicit FightMiniMapUI(View view) : view_(view) {}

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
};

}  // namespace morvane
