/*
 * Shows status and build facts, links to the other views, and runs the reload and removal
 * commands. OnCreate wires the buttons and subscribes UpdateConfigStatus to both update events, so
 * the status texts follow loads started elsewhere too. Init has to run before the links can work,
 * since it stores the owner they call. The removal commands act only after a yes in a message box.
 */
#include "devconsole/DevViewMain.h"

#include "config/GameData.h"
#include "devconsole/LocalDataWipe.h"
#include "engine/base/Files.h"
#include "engine/base/TextFormat.h"
#include "engine/host/Device.h"
#include "engine/host/Window.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Label.h"
#include "frame/context/AppContext.h"
#include "frame/data/Settings.h"
#include "frame/data/Translations.h"
#include "frame/layout/Box.h"
#include "frame/ui/ButtonControl.h"
#include "frame/ui/popups/MessageBox.h"
#include "net/client/NetClientLogic.h"

namespace morvane {
namespace {

constexpr float kLinkWidth = 300;
// Shown as the screen size when the engine has no window service.
constexpr Vec2 kReferenceScreen{720, 1280};

}  // namespace

void DevViewMain::OnCreate() {
  // Without a configuration at this point only the translations event is subscribed; UpdateAll
  // still refreshes both texts when the view is shown.
  if (GameData* data = GameData::Current()) data->onConfigDataUpdated.Subscribe(this, [this] { UpdateConfigStatus(); });
  Translations::Instance().onUpdated.Subscribe(this, [this] { UpdateConfigStatus(); });
  view_.downloadConfig.action = [this] { OnReloadConfigBtn(); };
  view_.downloadTranslation.action = [this] { OnReloadTranslations(); };
  view_.removeConfigFile.action = [this] { OnRemoveConfigData(); };
  view_.removeDeviceData.action = [this] { OnRemoveDeviceData(); };
}

void DevViewMain::Init(IDevConsoleScene& owner) {
  owner_ = &owner;
  // Clears the links of an earlier Init, which would otherwise appear twice.
  view_.links.DestroyChildren();
  const Box links(view_.links);
  owner.EnumViews([this, links](int index, const std::string& name) {
    // Skips this view by name but keeps the owner's numbering: if it has index 0, the first button
    // is Link1 and opens view 1.
    if (name == GetViewName()) return;
    ButtonControl& link =
        links.Button(FormatText("Link{0}", index), Tr("dev/view name/" + name), ButtonStyle::Info).Width(kLinkWidth);
    link.action = [this, index] {
      if (owner_) owner_->SetView(index);
    };
  });
}

void DevViewMain::SetActive(bool active) {
  if (active) UpdateAll();
}

// Missing services do not stop the text: without a device the identifier is empty and the frame
// rate is 0.
void DevViewMain::UpdateAll() {
  UpdateConfigStatus();
  const Engine& engine = Engine::Current();
  const Device* device = engine.FindService<Device>();
  const Window* window = engine.FindService<Window>();
  const Vec2 screen = window ? window->Size() : kReferenceScreen;
  std::string text;
  text += FormatText("<color=grey>Bundle ID:</color>  {0}\n", device ? device->identifier : "");
  text += FormatText("<color=grey>PData:</color>  {0}\n", Settings::Current().DataFolder);
  text += FormatText("<color=grey>Data:</color>  {0}\n", AssetPath(""));
  text += FormatText("<color=grey>Engine:</color>  {0}\n", MORVANE_VERSION);
  text += FormatText("<color=grey>App:</color>  {0}\n", MORVANE_VERSION);
  text += FormatText("<color=grey>TargetFrameRate:</color> {0}\n", device ? device->targetFrameRate : 0);
  text +=
      FormatText("<color=grey>Screen :</color> {0} X {1}\n", static_cast<int>(screen.x), static_cast<int>(screen.y));
  text +=
      FormatText("<color=grey>Resolution:</color> {0} X {1}\n", static_cast<int>(screen.x), static_cast<int>(screen.y));
  view_.etcText.SetText(text);
}

// Rewrites both texts whichever of the two sources changed, so either event can call it. A missing
// configuration reads as one that is still loading.
void DevViewMain::UpdateConfigStatus() {
  const GameData* data = GameData::Current();
  if (!data || data->IsLoading()) {
    view_.configStatusText.SetText("Game Config Loading...");
  } else {
    view_.configStatusText.SetText(FormatText("version : {0}", data->ConfigVersion()));
  }
  const Translations& translations = Translations::Instance();
  if (translations.IsLoading()) {
    view_.translationsStatusText.SetText("Translations Loading...");
  } else {
    view_.translationsStatusText.SetText(FormatText("version : {0} update date : {1}", translations.MetaData().version,
                                                    translations.MetaData().updatedAt.ToIsoString()));
  }
}

void DevViewMain::OnReloadConfigBtn() {
  GameData* data = GameData::Current();
  if (!data || data->IsLoading()) return;
  // A load that reports failure shows its error, and the status is refreshed in either case.
  if (!data->LoadGameData()) MessageBox::ShowOKMessage(data->LoadingError());
  UpdateConfigStatus();
}

void DevViewMain::OnReloadTranslations() {
  GameData* data = GameData::Current();
  // Translations are loaded through the game data, so that object must exist, but only a running
  // translations load blocks this command.
  if (!data || Translations::Instance().IsLoading()) return;
  data->LoadTranslations(true);
  UpdateConfigStatus();
}

void DevViewMain::OnRemoveConfigData() {
  // The answer's function captures nothing from the view, so it does not depend on the view still
  // existing when the answer comes.
  MessageBox::ShowYesNoMessageT("dev/remove downloaded data", [](bool yes) {
    if (!yes) return;
    // Removal comes before the quit request, so the files are dealt with before the game is asked
    // to end.
    LocalDataWipe::RemoveDownloadedData(Settings::Current().DataFolder);
    Engine::Current().RequestQuit();
  });
}

void DevViewMain::OnRemoveDeviceData() {
  MessageBox::ShowYesNoMessageT("dev/remove all data", [](bool yes) {
    if (!yes) return;
    // With net logic the whole removal is left to it, and the return skips the local wipe and the
    // quit request below.
    if (NetClientLogic* net = AppContext::NetLogic()) return net->RemoveDeviceData();
    LocalDataWipe::RemoveAll(Settings::Current().DataFolder);
    Engine::Current().RequestQuit();
  });
}

}  // namespace morvane
