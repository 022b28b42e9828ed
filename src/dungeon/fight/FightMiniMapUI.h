// The stage's progress under the stage banner: a bar that fills with the kills of the stage, the kills of the run, and
// a mark for a stage that ends with a boss.
#pragma once

#include "engine/scene/Component.h"
#include "fight/waves/FightViewLogicData.h"

namespace morvane {

class FightData;
class Image;
class Label;

class FightMiniMapUI final : public Component {
 public:
  struct View {
    Image& fill;
    Label& info;
    Image& bossMark;
  };

  explicit FightMiniMapUI(View view) : view_(view) {}

  void Init(FightData& record);
  void OnUpdateMinimapInfo(const FightStageMiniMapInfo& info);
  float Fill() const;
  int64_t Kills() const { return accumulated_; }

 protected:
  void Update() override;

 private:
  void Redraw();

  View view_;
  Handle<FightData> record_;
  FightStageMiniMapInfo info_;
  int64_t stageKills_ = 0;
  int64_t accumulated_ = 0;
};

}  // namespace morvane
