// The game server's request handling: whatever a client sends on whichever path, the server answers with a status and
// never fails itself. An input is a route number, a byte of options and the body.
#include <cstdlib>

#include "config/enums/QORRewardInfo.h"
#include "frame/json/JsonReader.h"
#include "frame/json/JsonWriter.h"
#include "fuzz/FuzzTarget.h"
#include "net/wire/Api.h"
#include "server/GameServer.h"

namespace morvane::fuzz {
namespace {

// 2027-03-04 12:00 UTC.
constexpr double kServerTime = 1804161600;

struct Route {
  std::string path;
  // The body of a query with every member at its default.
  std::string example;
};

template <class Q, class R>
Route RouteOf(const Operation<Q, R>& operation) {
  return {std::string(operation.Path), JsonWriter::WriteToString(Q{}, BindingFlags::Public)};
}

const std::vector<Route>& Routes() {
  static const std::vector<Route> routes{
      RouteOf(Api::kServerInfo),
      RouteOf(Api::kTokenRevalidate),
      RouteOf(Api::kPreLogin),
      RouteOf(Api::kLogin),
      RouteOf(Api::kRegisterUserAccount),
      RouteOf(Api::kRelicItemGradeLevelUp),
      RouteOf(Api::kEquipRelicItem),
      RouteOf(Api::kMainSelectedHero),
      RouteOf(Api::kHeroLevelUp),
      RouteOf(Api::kHeroSkillLevelUp),
      RouteOf(Api::kHeroPartItemCreate),
      RouteOf(Api::kHeroPartItemLevelUp),
      RouteOf(Api::kEnterNormalDungeon),
      RouteOf(Api::kFightNormalDungeonResult),
      RouteOf(Api::kBuyFightShopItem),
      RouteOf(Api::kFightUseItemList),
      RouteOf(Api::kGetBossDungeonInfo),
      RouteOf(Api::kEnterFightBossDungeon),
      RouteOf(Api::kFightBossDungeonNormalResult),
      RouteOf(Api::kFightBossDungeonSweepResult),
      RouteOf(Api::kBuyBossDungeonEnterCoin),
      RouteOf(Api::kGetGoldDungeonInfo),
      RouteOf(Api::kEnterFightGoldDungeon),
      RouteOf(Api::kFightGoldDungeonResult),
      RouteOf(Api::kBuyGoldDungeonEnterCoin),
      RouteOf(Api::kAchievementsUpdate),
      RouteOf(Api::kCompletedAchievements),
      RouteOf(Api::kAllCompletedAchievements),
      RouteOf(Api::kReceiveDailyReward),
      RouteOf(Api::kRewardAdvertisement),
      RouteOf(Api::kGetNormalFightRank),
      RouteOf(Api::kNineStoneItemLevelUp),
      RouteOf(Api::kNineStoneItemGradeUp),
      RouteOf(Api::kNineStoneEquip),
      RouteOf(Api::kOpenChest),
      RouteOf(Api::kUpdateChest),
      RouteOf(Api::kTryNineStoneGacha),
      RouteOf(Api::kTryRelicGacha),
      RouteOf(Api::kTryTodayGachaRefresh),
      RouteOf(Api::kTryTodayGacha),
      RouteOf(Api::kModifyUserNickName),
      RouteOf(Api::kUpdateUserMailBox),
      RouteOf(Api::kConfirmMailBox),
      RouteOf(Api::kUserMailBoxCount),
      RouteOf(Api::kUseCoupon),
      RouteOf(Api::kUpdateShopPageData),
      RouteOf(Api::kBuyShopItem),
      RouteOf(Api::kBeginPurchase),
      RouteOf(Api::kProcessPurchase),
      RouteOf(Api::kCancelledPurchase),
      RouteOf(Api::kRestorePurchase),
      RouteOf(Api::kTryEventLoginReward),
      RouteOf(Api::kTryQuestComplete),
      RouteOf(Api::kTryQuestGroupComplete),
      RouteOf(Api::kTryTemplarsPointMultiple),
      RouteOf(Api::kTryGetOtherUserInfo),
      {"/api/dev/set-count", R"({"item":)" + JsonWriter::WriteToString(QORRewardInfo{}, BindingFlags::Public) + "}"},
  };
  return routes;
}

// A development server in memory with one signed-in guest, whose token the inputs may use.
struct Served {
  Served()
      : game(server::GameOptions{
            .Development = true, .Seed = 5, .Clock = [] { return DateTime::FromUnixSeconds(kServerTime); }}) {
    const auto registered = JsonReader::ReadFromString<ResultRegisterUser>(
        game.Handle({.Path = std::string(Api::kRegisterUserAccount.Path), .Body = "{}"}).Body, BindingFlags::Public);
    const QueryPreLogin query{
        .AuthNumber = registered->AuthNumber, .GameUserNum = registered->GameUserNum, .Password = registered->Password};
    const auto pre = JsonReader::ReadFromString<ResultPreLogin>(
        game.Handle({.Path = std::string(Api::kPreLogin.Path),
                     .Body = JsonWriter::WriteToString(query, BindingFlags::Public)})
            .Body,
        BindingFlags::Public);
    token = pre && pre->Token ? pre->Token->Token : "";
  }

  server::GameServer game;
  std::string token;
};

}  // namespace

std::vector<std::string> Examples() {
  std::vector<std::string> examples;
  for (size_t route = 0; route < Routes().size(); ++route) {
    examples.push_back(std::string{static_cast<char>(route), 0} + Routes()[route].example);
    examples.push_back(std::string{static_cast<char>(route), 4} + Routes()[route].example);
  }
  return examples;
}

}  // namespace morvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace morvane;
  if (size < 2) return 0;
  static fuzz::Served served;
  const std::vector<fuzz::Route>& routes = fuzz::Routes();
  const size_t route = data[0] % (routes.size() + 1);
  const uint8_t options = data[1];
  server::Request request{.Body = std::string(reinterpret_cast<const char*>(data) + 2, size - 2)};
  // The last number takes the path from the body's first line.
  if (route < routes.size()) {
    request.Path = routes[route].path;
  } else {
    const size_t end = request.Body.find('\n');
    request.Path = request.Body.substr(0, end);
    request.Body.erase(0, end == std::string::npos ? end : end + 1);
  }
  switch (options & 3) {
    case 0: request.Authorization = "Bearer " + served.token; break;
    case 1: request.Authorization = "bearer x" + served.token; break;
    default: break;
  }
  if (options & 4) request.RequestId = "request-" + std::to_string(options >> 3);
  // The server answers 500 only when a handler failed in a way that nobody foresaw.
  if (served.game.Handle(request).Status == 500) std::abort();
  return 0;
}
