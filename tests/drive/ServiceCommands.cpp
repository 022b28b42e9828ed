#include "app/Application.h"
#include "dungeon/fight/UIFx.h"
#include "engine/host/Device.h"
#include "frame/context/AppContext.h"
#include "frame/data/Translations.h"
#include "frame/resources/GameResources.h"
#include "lobby/services/Notification.h"
#include "tests/drive/Commands.h"
#include "tests/drive/Driver.h"

namespace morvane {

void AddServiceCommands(Driver& driver) {
  // toast ACHIEVEMENT TITLE [| MESSAGE]: queues a toast with that achievement's picture (0 for none), and a message
  // long enough to show how it wraps on a narrow screen unless one is given.
  driver.AddCommand("toast", [](const Arguments& args) {
    auto* notice = AppContext::Notice<Notification>();
    if (!notice) throw ScriptFailure("There is no toast queue");
    const int achievement = args.Int(0);
    GameResources* resources = AppContext::Resources();
    std::string title = args.Rest(1);
    std::string message = "A message below the title, long enough to show how it wraps on a narrow screen.";
    constexpr std::string_view kApart = " | ";
    if (const size_t apart = title.find(kApart); apart != std::string::npos) {
      message = title.substr(apart + kApart.size());
      title.resize(apart);
    }
    notice->AddEntry({.image = achievement > 0 && resources ? resources->GetAchievementsImage(achievement) : nullptr,
                      .title = std::move(title),
                      .message = std::move(message)});
  });
  // translate KEY TEXT: the table gets that text for the key, and the open screens hear of it as after a reload.
  driver.AddCommand("translate", [](const Arguments& args) {
    Translations& translations = Translations::Instance();
    translations.AddData(args.Word(0), args.Rest(1));
    translations.FireOnUpdated();
  });
  // battery LEVEL [charging]: the device reports that battery level, from 0 to 1; a level below 0 means no battery.
  driver.AddCommand("battery", [&driver](const Arguments& args) {
    const float level = static_cast<float>(args.Number(0));
    const bool charging = args.Count() > 1 && args.Word(1) == "charging";
    driver.App().GetEngine().Service<Device>().SetBattery({.level = level,
                                                           .state = level < 0  ? BatteryState::Unknown
                                                                    : charging ? BatteryState::Charging
                                                                               : BatteryState::Discharging});
  });
  // ui-fx EFFECT [TARGET [SECONDS]]: the screen's effect at its middle, or flying from there to a named fighter of a
  // field ("player1", "enemy3.icon"); fails when the scene has no effect layer or no field knows the name.
  driver.AddCommand("ui-fx", [](const Arguments& args) {
    UIFx* effects = UIFx::Instance();
    if (!effects) throw ScriptFailure("The scene has no screen effects");
    constexpr Vec2 kMiddle{0.5f, 0.5f};
    if (args.Count() < 2) return effects->Effect(kMiddle, args.Word(0));
    Vec2 target;
    if (!effects->GetScreenPosOf(args.Word(1), target)) throw ScriptFailure("No field knows " + args.Word(1));
    effects->TraceFx(kMiddle, args.Word(1), args.Word(0), args.Count() > 2 ? static_cast<float>(args.Number(2)) : 1);
  });
  // expect-link TEXT: the last link that the game handed to the system (a page, a mail) contains TEXT.
  driver.AddCommand("expect-link", [&driver](const Arguments& args) {
    const std::vector<std::string>& links = driver.App().GetEngine().Service<Device>().OpenedUrls();
    const std::string wanted = args.Rest(0);
    if (links.empty()) throw ScriptFailure("No link was opened");
    if (links.back().find(wanted) == std::string::npos) throw ScriptFailure("The last link was " + links.back());
  });
}

}  // namespace morvane
