// Commands that set up accounts on the game's own server for what a script shows: other players for the rankings,
// and a player far enough on for every reward to be claimed. The server changes at once; the game sees the signed-in
// player's new state at its next login.
#include <algorithm>

#include "app/Application.h"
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
}

}  // namespace morvane
