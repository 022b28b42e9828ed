#include "tests/drive/scenes/DungeonStandIn.h"

#include "dungeon/DungeonHost.h"
#include "dungeon/normal/NormalDungeonScene.h"
#include "engine/base/TextFormat.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "fight/record/FightData.h"
#include "frame/layout/Box.h"
#include "tests/support/fight/SimulatedPlayer.h"

namespace morvane {
namespace {

// Long enough to leave the scene while the request is pending.
constexpr float kReplySeconds = 1.5f;

class StandInDungeonHost final : public IDungeonHost, public Tracked {
 public:
  StandInDungeonHost() : player_(ShippedConfig()) {
    player_.OwnHero(kHero, 5);
    player_.AutoSpin = true;
  }

  std::optional<FightServices> StartNormalDungeon() override { return player_.Services(); }
  int MainHeroId() const override { return kHero; }
  int Gold() const { return player_.Gold; }

  void SendNormalDungeonResult(const FightData& record, std::function<void(bool)> done) override {
    const int gold = record.GainedPossessionOf(PossessionType::Gold) + record.ResultGold;
    Engine::Current().StartRoutine(*this, Reply(gold, std::move(done)));
  }

  int TemplarCoins() const override { return templarCoins_; }
  int TemplarsMultiplePrice() const override { return kMultiplyPrice; }
  void MultiplyTemplarsPoint(int, bool useCoin, std::function<void(bool)> done) override {
    if (useCoin) --templarCoins_;
    Engine::Current().StartRoutine(*this, Reply(0, std::move(done)));
  }
  void OnExitFightScene() override { Engine::Current().LoadScene("DungeonLobby"); }

 private:
  static constexpr int kHero = 1;
  static constexpr int kMultiplyPrice = 50;

  Routine Reply(int gold, std::function<void(bool)> done) {
    co_await Seconds{kReplySeconds};
    player_.Gold += gold;
    done(true);
  }

  SimulatedPlayer player_;
  int templarCoins_ = 2;
};

void BuildDungeonLobby(SceneObject& root) {
  Engine& engine = Engine::Current();
  auto* host = dynamic_cast<StandInDungeonHost*>(engine.FindService<IDungeonHost>());
  if (!host)
    host = &static_cast<StandInDungeonHost&>(engine.Provide<IDungeonHost>(std::make_unique<StandInDungeonHost>()));
  const Box screen = Canvas::Create(root, "Canvas").Object();
  screen.Picture("Backdrop", theme::kBackdrop, Image::Fit::Cover);
  const Box window = screen.Panel("Window", PanelStyle::Window).Width(600).AnchorY(0.5f).Gap(20);
  window.Text("Title", "Dungeon", TextRole::Title);
  window.Text("Gold", FormatText("Gold {0:N0}", host ? host->Gold() : 0), TextRole::Value).Verbatim();
  window.Button("Enter", "Enter")->action = [] { Engine::Current().LoadScene("NormalDungeon"); };
}

}  // namespace

void InstallDungeonStandIn(Engine& engine) { engine.RegisterScene("DungeonLobby", BuildDungeonLobby); }

}  // namespace morvane
