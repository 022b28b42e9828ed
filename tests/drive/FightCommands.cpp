#include <fmt/core.h>

#include "dungeon/DungeonScene.h"
#include "fight/run/SlotFight.h"
#include "tests/drive/Commands.h"
#include "tests/drive/Driver.h"

namespace morvane {
namespace {

// The running slot-machine fight of the scene in front, if any.
SlotFight* CurrentSlotFight() {
  auto* scene = dynamic_cast<SlotFightScene*>(SceneLogic::Current());
  return scene ? scene->Fight() : nullptr;
}

}  // namespace

void AddFightCommands(Driver& driver) {
  // wait-for-clear [SECONDS]: the fight's stage is cleared, its boss fallen and the heroes in their win pose.
  driver.AddCommand("wait-for-clear", [&driver](const Arguments& args) {
    driver.WaitWhile(
        [] {
          SlotFight* fight = CurrentSlotFight();
          if (!fight) return std::string("no slot-machine fight runs");
          const FightViewLogicState state = fight->Simulation().GameState();
          return state == FightViewLogicState::StageChange || state == FightViewLogicState::StageGameOver
                     ? std::string()
                     : std::string("the stage is not cleared");
        },
        args.NumberOr(0, Driver::kPatienceSeconds));
  });
  // wait-for-stage N|next [SECONDS]: the fight's stage N, or the one after the present one, has begun: the curtain
  // before it is at its darkest and starts to open.
  driver.AddCommand("wait-for-stage", [&driver](const Arguments& args) {
    SlotFight* running = CurrentSlotFight();
    if (!running) throw ScriptFailure("No slot-machine fight runs");
    const int wanted = args.Word(0) == "next" ? running->CurrentFightData().CurrentStage + 1 : args.Int(0);
    driver.WaitWhile(
        [wanted] {
          SlotFight* fight = CurrentSlotFight();
          if (!fight) return std::string("no slot-machine fight runs");
          const int stage = fight->CurrentFightData().CurrentStage;
          return stage >= wanted ? std::string() : fmt::format("the fight is in stage {}", stage);
        },
        args.NumberOr(1, Driver::kPatienceSeconds));
  });
}

}  // namespace morvane
