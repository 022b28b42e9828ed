/*
 * Runs the settings screen: OnStart ties each button to its handler once, then OnUpdateView fills
 * the labels and switches from the net client and the game data. A switch writes into the game
 * data's own option record, saves it and redraws its pair. Nickname and coupon requests go through
 * the net client, whose absence the handlers tolerate. Support texts are built from the user
 * number and handed to the device.
 */
#include "lobby/settings/SettingScene.h"

#include "config/GameData.h"
#include "engine/host/Device.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "frame/context/AppContext.h"
#include "frame/data/Translations.h"
#include "frame/scene/LoadingScene.h"
#include "frame/ui/Buttons.h"
#include "frame/ui/dialogs/DialogUISystem.h"
#include "frame/ui/popups/MessageBox.h"
#include "lobby/gameservice/GameCenterLogic.h"
#include "lobby/pages/LobbyPages.h"
#include "lobby/services/Notification.h"
#include "lobby/settings/NickNamePopupDialog.h"
#include "lobby/settings/UserTextRules.h"
#include "net/client/NetClientLogic.h"
#include "net/player/AccountRecords.h"

namespace morvane {
namespace {

// Returns a reference into the record itself, so ShowOption reads and SetOption writes through the
// same mapping. Auto spin is the default case: a new Option without a case of its own would
// silently switch auto spin.
bool& OptionOf(IUserGameOptionInfo& options, SettingScene::Option option) {
  switch (option) {
    case SettingScene::Option::Sound: return options.EnableSound;
    case SettingScene::Option::HighQuality: return options.EnableHighQuality;
    case SettingScene::Option::FightEndVibrate: return options.FightEndVibrate;
    default: return options.EnableAutoSpin;
  }
}

// Gives 0 when there is no client or no user yet. The copied text and the support mail then carry
// 0, while OnUpdateView tests for the user first and leaves its label alone.
int64_t UserNumber() {
  const NetClientLogic* net = AppContext::NetLogic();
  const UserInfo* user = net ? net->AppUserInfo() : nullptr;
  return user ? user->GameUserNum : 0;
}

}  // namespace

void SettingScene::Load(SceneLogic* fromScene) { LoadingScene::LoadLevel(fromScene, std::string(SceneName)); }

void SettingScene::OnStart() {
  QORSceneLogic::OnStart();
  View& view = *view_;
  // The index doubles as the Option value, so the pairs in the view must stand in the order of the
  // enum. Each action captures its option by value, as the loop is long over when a tap comes.
  for (size_t i = 0; i < view.options.size(); ++i) {
    const auto option = static_cast<Option>(i);
    view.options[i].on.action = [this, option] { SetOption(option, true); };
    view.options[i].off.action = [this, option] { SetOption(option, false); };
  }
  view.nicknameButton.action = [this] { OnClickUpdateNickName(); };
  view.useCoupon.action = [this] { OnClickUseCouponButton(); };
  view.leaderboard.action = [] {
    if (GameCenterLogic* service = AppContext::GameCenter()) service->ShowLeaderboardUI();
  };
  view.achievements.action = [] {
    if (GameCenterLogic* service = AppContext::GameCenter()) service->ShowAchievementsUI();
  };
  view.copyInfo.action = [this] { UserInfoCopyClipBoard(); };
  view.serviceCenter.action = [this] { OnClickServiceCenterBtn(); };
  view.appReview.action = [this] { OnClickAppReviewBtn(); };
  view.fanPage.action = [] { Engine::Current().Service<Device>().OpenUrl(kFanPageLink); };
  view.back.action = [this] { LoadLobbyScene(this); };
  OnUpdateView();
}

void SettingScene::OnUpdateView() {
  View& view = *view_;
  view.version.SetText(FormatText("Ver.{0}", MORVANE_VERSION));
  const NetClientLogic* net = AppContext::NetLogic();
  if (net && net->AppUserInfo()) view.userNumber.SetText(FormatText("QORUCJSANSRLF{0}", UserNumber()));
  view.nickname.SetText(net ? net->UserNickname() : std::string());
  // Without a client the name is blank and the button is off; with one, the client decides whether
  // the name may still be changed.
  view.nicknameButton.SetInteractable(net && net->IsUpdateableUserNickName());
  for (size_t i = 0; i < view.options.size(); ++i) ShowOption(static_cast<Option>(i));
}

// Exactly one side of a pair is given the interactable look: with sound on, the on button gets
// true and the off button false.
void SettingScene::ShowOption(Option option) {
  GameData* data = GameData::Current();
  if (!data) return;
  const bool on = OptionOf(data->GameOption(), option);
  const OptionPair& pair = view_->options[static_cast<size_t>(option)];
  pair.on.SetInteractableView(on);
  pair.off.SetInteractableView(!on);
}

void SettingScene::SetOption(Option option, bool on) {
  GameData* data = GameData::Current();
  if (!data) return;
  bool& value = OptionOf(data->GameOption(), option);
  // A tap on the side already chosen ends here, so nothing is applied or saved again.
  if (value == on) return;
  value = on;
  // The call takes no value and works from the stored options, so the new value has to be written
  // before it.
  data->ApplyAndSaveUserGameOption();
  ShowOption(option);
}

void SettingScene::UserInfoCopyClipBoard() {
  const GameData* data = GameData::Current();
  const std::string text = std::string("======== Morvane UserInfo =======") +
                           FormatText("UUID : QORUCJSANSRLF{0}\n", UserNumber()) +
                           FormatText("ConfigHash : {0}\n", data ? data->ConfigFileHash() : std::string());
  Engine::Current().Service<Device>().SetClipboard(text);
  // Copying shows nothing by itself, so a banner says that it happened; taps in a row give one banner.
  if (auto* notice = AppContext::Notice<Notification>()) {
    notice->AddEntry({.title = Tr("setting/copy/done"), .message = Tr("setting/copy/done message"), .id = "copied"});
    notice->SetDirty();
  }
}

void SettingScene::OnClickServiceCenterBtn() {
  Device& device = Engine::Current().Service<Device>();
  // Built as plain text, line breaks included, and escaped as a whole below; escaping a part here
  // would escape it twice.
  const std::string body = FormatText("{0}\n\n\n\n", Tr("setting/send email body")) + "=======================\n" +
                           FormatText("UUID : QOR.UUID.{0}\n", UserNumber()) +
                           FormatText("DEVICE : {0}\n", device.model) +
                           FormatText("DEVICE OS : {0}\n", device.operatingSystem) + "=======================";
  // Title and body sit in the query of the link, where a raw space, ampersand or line break would
  // cut or garble them.
  device.OpenUrl(FormatText("mailto:{0}?subject={1}&body={2}", kSupportMail,
                            Device::EscapeUrl(Tr("setting/send email title")), Device::EscapeUrl(body)));
}

void SettingScene::OnClickAppReviewBtn() { Engine::Current().Service<Device>().OpenUrl(kStoreLink); }

void SettingScene::OnClickUpdateNickName() {
  DialogUISystem& dialogs = DialogUISystem::Instance();
  // The dialog doesn't touch this scene's labels, so OnUpdateView goes along as its callback to
  // refresh the name and its button.
  dialogs.OpenDialog<NickNamePopupDialog>(NickNamePopupDialog::kName, {}, Bind(this, [this] { OnUpdateView(); }));
}

void SettingScene::OnClickUseCouponButton() {
  const std::string& entry = view_->coupon.Text();
  // An empty field gets a request for input, a malformed code an error. Both return before the
  // server is asked and leave the field as typed, ready to be corrected.
  if (entry.empty()) return MessageBox::ShowOKMessage("setting/input coupon");
  const std::optional<std::string> coupon = ParseCouponCode(entry);
  if (!coupon) return MessageBox::ShowOKMessage("setting/coupon/msg/invaild");
  if (NetClientLogic* net = AppContext::NetLogic()) {
    // The parsed code is sent, not the raw entry.
    net->ExecuteUsingCouponAsyc(*coupon, Bind(this, [this](COUPON_USE_RESULT result) { ResultUsingCoupon(result); }));
  }
}

void SettingScene::ResultUsingCoupon(COUPON_USE_RESULT result) {
  switch (result) {
    case COUPON_USE_RESULT::INVAILD:
    case COUPON_USE_RESULT::NOT_USE: MessageBox::ShowOKMessage("setting/coupon/msg/invaild"); break;
    case COUPON_USE_RESULT::DUPLICATED: MessageBox::ShowOKMessage("setting/coupon/msg/deplicated"); break;
    case COUPON_USE_RESULT::ALREADY_GROUP_NUM: MessageBox::ShowOKMessage("setting/coupon/msg/already group"); break;
    case COUPON_USE_RESULT::SUCCESS: MessageBox::ShowOKMessage("setting/coupon/msg/success"); break;
    // Any other result shows no message, yet the field below is still emptied.
    default: break;
  }
  // Cleared after every answer, refusals included, so another try starts from an empty field.
  view_->coupon.SetText("");
}

// The base class gets the first say; the lobby is loaded only when it returns false. The result is
// true either way, so the caller sees the press as handled.
bool SettingScene::OnBackBtn() {
  if (!SceneLogic::OnBackBtn()) LoadLobbyScene(this);
  return true;
}

}  // namespace morvane
