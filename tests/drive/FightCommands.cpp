#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include "dungeon/DungeonScene.h"
#include "dungeon/fight/FightCharControl.h"
#include "engine/rig/WorldRig.h"
#include "engine/scene/Engine.h"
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

// A cell of a pinned spin: a stone, or the stone so many after the current mission's (wrapping from the potion to
// the king).
struct PinnedCell {
  bool fromMission = false;
  int value = 0;
};
using PinnedGrid = std::array<PinnedCell, SlotmachineLogic::N>;

constexpr int kFirstStone = static_cast<int>(NineStoneIds::King);
constexpr int kStoneCount = static_cast<int>(NineStoneIds::Potion) - kFirstStone + 1;

PinnedCell ParsePinnedCell(const std::string& word) {
  const auto number = [&word](std::string_view digits) {
    constexpr size_t kMostDigits = 2;
    if (digits.size() > kMostDigits) throw ScriptFailure(fmt::format("A cell is a stone 1-9, m or m+N: {}", word));
    int value = 0;
    for (const char c : digits) {
      if (c < '0' || c > '9') throw ScriptFailure(fmt::format("A cell is a stone 1-9, m or m+N: {}", word));
      value = value * 10 + (c - '0');
    }
    return value;
  };
  if (word == "m") return {.fromMission = true};
  if (word.starts_with("m+") && word.size() > 2) return {.fromMission = true, .value = number(word.substr(2))};
  const int stone = word.empty() ? 0 : number(word);
  if (stone < kFirstStone || stone >= kFirstStone + kStoneCount) {
    throw ScriptFailure(fmt::format("A cell is a stone 1-9, m or m+N: {}", word));
  }
  return {.value = stone};
}

// The grid as it stands for the fight's current mission, which a spin may yet start.
SlotmachineLogic::Grid ResolvePin(const PinnedGrid& pinned, SlotFight& fight) {
  const int mission = static_cast<int>(fight.SlotMissions().CurrentMission().nineStoneId);
  SlotmachineLogic::Grid grid{};
  for (size_t i = 0; i < grid.size(); ++i) {
    const PinnedCell cell = pinned[i];
    grid[i] = cell.fromMission ? kFirstStone + (mission - kFirstStone + cell.value) % kStoneCount : cell.value;
  }
  return grid;
}

// The spin pinned by next-spin until it starts, and the logic that holds it (only compared, never followed).
struct PendingPin {
  PinnedGrid cells{};
  const NormalSlotmachineLogic* logic = nullptr;
};

// The figure of the fighter of that name on a field ("player1", "enemy7"); fails naming those there are.
WorldRig& FighterFigure(const std::string& name) {
  WorldRig* figure = nullptr;
  std::string present;
  Engine::Current().SceneRoot().ForEachInChildren<FightCharControl>([&](const FightCharControl& fighter) {
    if (fighter.IsFree() || !fighter.Object().IsActiveInHierarchy() || !fighter.Figure()) return;
    if (fighter.Object().Name() == name && !figure) figure = fighter.Figure();
    present += (present.empty() ? "" : ", ") + fighter.Object().Name();
  });
  if (!figure) throw ScriptFailure(fmt::format("No fighter {} is on a field (there are: {})", name, present));
  return *figure;
}

}  // namespace

void AddFightCommands(Driver& driver) {
  // pose FIGHTER MOTION SECONDS: the fighter shows that moment of its motion, for the shots and checks before the next
  // frame, which goes on with what the fighter was doing; the fight never learns of it.
  driver.AddCommand("pose", [&driver](const Arguments& args) {
    if (args.Count() != 3) throw ScriptFailure("pose takes a fighter, a motion and the seconds into it");
    driver.App();
    WorldRig& figure = FighterFigure(args.Word(0));
    const Rig* rig = figure.Player().GetRig();
    if (!rig || !rig->FindAnimation(args.Word(1))) {
      throw ScriptFailure(fmt::format("{} has no motion {}", args.Word(0), args.Word(1)));
    }
    figure.Player().ShowMoment(args.Word(1), static_cast<float>(args.Number(2)));
  });
  // next-spin CELL x9: the next normal spin of the running fight shows these stones, in reading order.
  auto pending = std::make_shared<std::optional<PendingPin>>();
  driver.AddCommand("next-spin", [pending](const Arguments& args) {
    if (args.Count() != SlotmachineLogic::N) throw ScriptFailure("next-spin takes nine cells");
    SlotFight* fight = CurrentSlotFight();
    if (!fight) throw ScriptFailure("No slot-machine fight runs");
    PendingPin pin{.logic = &fight->InputLogicContext().NormalLogic()};
    for (size_t i = 0; i < pin.cells.size(); ++i) pin.cells[i] = ParsePinnedCell(args.Word(i));
    const bool needsMission = std::ranges::any_of(pin.cells, [](const PinnedCell& cell) { return cell.fromMission; });
    if (needsMission && fight->SlotMissions().CurrentMission().nineStoneId == NineStoneIds::None) {
      throw ScriptFailure("The fight has no mission");
    }
    fight->InputLogicContext().NormalLogic().PinNextValues(ResolvePin(pin.cells, *fight));
    *pending = pin;
  });
  // A mission that changes before the spin starts changes the cells drawn from it.
  driver.onBeforeStep.Add([pending] {
    if (!pending->has_value()) return;
    SlotFight* fight = CurrentSlotFight();
    NormalSlotmachineLogic* logic = fight ? &fight->InputLogicContext().NormalLogic() : nullptr;
    if (!logic || logic != (*pending)->logic || !logic->HasPinnedValues()) {
      pending->reset();
      return;
    }
    if (fight->SlotMissions().CurrentMission().nineStoneId == NineStoneIds::None) return;
    logic->PinNextValues(ResolvePin((*pending)->cells, *fight));
  });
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
  // wait-for-spin [SECONDS]: the running fight's next normal spin has begun, its reels turning; a spin already under
  // way, and a skill's spin, do not count.
  driver.AddCommand("wait-for-spin", [&driver](const Arguments& args) {
    const auto normalSpinUnderWay = [] {
      SlotFight* fight = CurrentSlotFight();
      const SlotMachineSpinInfo* spin = fight ? fight->SlotInput().SpinUnderWay() : nullptr;
      return spin && !spin->IsSkillSpin();
    };
    bool between = !normalSpinUnderWay();
    driver.WaitWhile(
        [&] {
          if (!CurrentSlotFight()) return std::string("no slot-machine fight runs");
          const bool underWay = normalSpinUnderWay();
          if (underWay && between) return std::string();
          between = between || !underWay;
          return std::string("no new normal spin has begun");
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
