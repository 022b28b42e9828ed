// Commands that set up accounts on the game's own server for what a script shows: other players for the rankings,
// a player far enough on for every reward to be claimed, and a player who has reached a realm's boss lair. The server
// changes at once; the game sees the signed-in player's new state at its next login, or, for the lairs, as soon as
// the command has asked for the boss dungeon again.
#include <algorithm>
#include <memory>
#include <optional>

#include "app/Application.h"
#include "config/ConfigLookups.h"
#include "config/dungeons/BossDungeonConfigs.h"
#include "config/lobby/AchievementsConfig.h"
#include "config/lobby/QuestConfigs.h"
#include "engine/base/TextFormat.h"
#include "frame/context/AppContext.h"
#include "net/client/NetClientLogic.h"
#include "net/player/AccountRecords.h"
#include "server/GameServer.h"
#include "server/LocalServer.h"
#include "server/Player.h"
#include "tests/drive/Commands.h"
#include "tests/drive/Driver.h"

namespace morvane {
namespace {

constexpr int kRivalKillStep = 300;
// Past the goal of any chest of the day.
constexpr int64_t kChestPoints = 100000;

server::GameServer& AccountServer(Driver& driver) {
  server::LocalServer* local = driver.App().LocalServer();
  if (!local) throw ScriptFailure("the game plays on an outside server");
  return local->Game();
}

int64_t SignedInUser() {
  const NetClientLogic* net = AppContext::NetLogic();
  const UserInfo* user = net ? net->AppUserInfo() : nullptr;
  if (!user || user->GameUserNum <= 0) throw ScriptFailure("nobody is signed in");
  return user->GameUserNum;
}

// Every quest at its goal, the chest full, and each achievement at the goal of its current level.
void FillProgress(server::Player& player) {
  for (auto& [number, group] : player.QuestGroups) {
    if (const QuestGroupConfig* config = player.Config.GetQuestGroup(number)) {
      config->ForEachConfigs([&group](const QuestConfig& quest) {
        if (NetQuestData* state = server::Find(group.Quests, quest.Sequence)) {
          state->AchievePoint = std::max(state->AchievePoint, quest.GoalPoint);
        }
      });
    }
  }
  if (player.Chest.UniqNumber > 0) player.Chest.AchievePoint = std::max(player.Chest.AchievePoint, kChestPoints);
  for (auto& [id, achievement] : player.Achievements) {
    const AchievementsConfig* config = player.Config.GetAchievementsConfig(id);
    const AchievementInfo info = config ? config->FindAchievementsInfo(achievement.Level) : AchievementInfo{};
    if (info.IsValid()) achievement.AchievePoint = std::max(achievement.AchievePoint, info.GoalPoint);
  }
}

// Opens the first level of every lair up to `realm`'s, as clearing the lairs before it would. That level's next try
// starts after `beaten` of its monsters (at its boss, for -1), as after a lost try that had reached it.
void ReachLair(server::Player& player, int realm, int beaten) {
  const BossDungeonFightConfig& lairs = player.Config.BossDungeonFightStageConfig();
  const BossDungeonStageConfig* level = lairs.FindBossStage(realm, 1);
  if (!level) throw ScriptFailure(FormatText("there is no boss lair {0}", realm));
  const int boss = level->MonsterCount - 1;
  if (beaten > boss) throw ScriptFailure(FormatText("lair {0} has {1} monsters before its boss", realm, boss));
  lairs.ForEachFightConfig([&](const BossDungeonFightInfo& lair) {
    if (lair.BossStageNumber <= realm) player.OpenBossLevel(lair.BossStageNumber, 1);
  });
  player.FindBossLevel(realm, 1)->CurrentEnemyIndex = beaten < 0 ? boss : beaten;
}

// Asks for the boss dungeon as its lobby does, and waits for the answer.
void RefreshBossDungeon(Driver& driver) {
  NetClientLogic* net = AppContext::NetLogic();
  auto answer = std::make_shared<std::optional<bool>>();
  net->ExecuteEnterBossDungeonAsync([answer](bool ok) { *answer = ok; }, true);
  driver.WaitWhile([&] { return answer->has_value() ? std::string() : "realm: the boss dungeon did not answer"; });
  if (!**answer) throw ScriptFailure("realm: the boss dungeon's state could not be read");
}

}  // namespace

void AddAccountCommands(Driver& driver) {
  // Rival1 has the most kills, and each next one fewer.
  driver.AddCommand("rivals", [&driver](const Arguments& args) {
    const int count = args.Int(0);
    server::GameServer& game = AccountServer(driver);
    for (int i = 1; i <= count; ++i) {
      const int kills = kRivalKillStep * (count - i + 1);
      game.EditAccount(game.AddAccount(), [&](server::Player& player) {
        player.NickName = FormatText("Rival{0}", i);
        player.Normal.NumAccumulatedKilled = kills;
        player.Normal.NumMaxKilled = kills / 10;
        player.AddTemplarPoints(kills / 2);
      });
    }
  });
  driver.AddCommand("progress", [&driver](const Arguments&) {
    if (!AccountServer(driver).EditAccount(SignedInUser(), FillProgress))
      throw ScriptFailure("the server has no such player");
  });
  // `realm N [boss|BEATEN]`: the lobby of the boss dungeon then offers lair N, whose fights play on realm N's field.
  driver.AddCommand("realm", [&driver](const Arguments& args) {
    const int realm = args.Int(0);
    if (args.Count() > 2) throw ScriptFailure("realm needs a number, then boss or a count of monsters beaten");
    int beaten = 0;
    if (args.Count() == 2 && args.Word(1) == "boss") {
      beaten = -1;
    } else if (args.Count() == 2) {
      beaten = args.Int(1);
      if (beaten < 0) throw ScriptFailure("realm needs a count of 0 or more monsters beaten");
    }
    if (!AccountServer(driver).EditAccount(SignedInUser(), [&](server::Player& p) { ReachLair(p, realm, beaten); }))
      throw ScriptFailure("the server has no such player");
    RefreshBossDungeon(driver);
  });
}

}  // namespace morvane
