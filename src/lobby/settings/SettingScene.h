// The scene "SettingScene": the version, the account number and nickname, four on/off options, a coupon entry, the
// game service's screens, copying the account details, the fan page and the forum, support mail and the store review.
// The back key returns to the lobby.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "frame/scene/QORSceneLogic.h"
#include "net/wire/WireEnums.h"

namespace morvane {

class ButtonControl;
class ImageSwapButton;
class Label;
class TextInput;

class SettingScene : public QORSceneLogic {
 public:
  static constexpr std::string_view SceneName = "SettingScene";
  // Settings of the build.
  static constexpr std::string_view kSupportMail = "support@morvane.example";
  static constexpr std::string_view kStoreLink = "https://play.morvane.example/app/morvane";
  static constexpr std::string_view kFanPageLink = "https://fans.morvane.example/";

  enum class Option { Sound, HighQuality, FightEndVibrate, AutoSpin, NumValues };

  struct OptionPair {
    ImageSwapButton& on;
    ImageSwapButton& off;
  };

  struct View {
    Label& version;
    Label& userNumber;
    Label& nickname;
    std::array<OptionPair, 4> options;
    ButtonControl& nicknameButton;
    TextInput& coupon;
    ButtonControl& useCoupon;
    ButtonControl& leaderboard;
    ButtonControl& achievements;
    ButtonControl& copyInfo;
    ButtonControl& serviceCenter;
    ButtonControl& appReview;
    ButtonControl& fanPage;
    ButtonControl& back;
  };

  static void Load(SceneLogic* fromScene);
  static void Build(SceneObject& root);

  void SetView(View view) { view_.emplace(view); }
  void OnUpdateView();
  void SetOption(Option option, bool on);
  void OnClickUseCouponButton();
  void OnClickUpdateNickName();
  void OnClickServiceCenterBtn();
  void OnClickAppReviewBtn();
  void UserInfoCopyClipBoard();
  bool OnBackBtn() override;

 protected:
  void OnStart() override;

 private:
  void ShowOption(Option option);
  void ResultUsingCoupon(COUPON_USE_RESULT result);

  std::optional<View> view_;
};

}  // namespace morvane
