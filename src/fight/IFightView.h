// The presentation of one fight as the simulation drives it. A view makes its character controls itself, from
// FightViewLogic::onCharStateChanged with the previous state Prepar.
#pragma once

namespace morvane {

class FightViewLogic;

class IFightView {
 public:
  virtual void Init(FightViewLogic& logic) = 0;
  virtual void OnStartGame() = 0;
  virtual void ClearCurrentGame() = 0;
  // A dead enemy is leaving the simulation.
  virtual void UnlinkCharacterWithId(int id) = 0;
  virtual void SetupBg(int background) = 0;
  virtual void SetPaused(bool paused) = 0;

 protected:
  ~IFightView() = default;
};

}  // namespace morvane
