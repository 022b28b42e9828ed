/*
 * Builds the widgets of the settings screen and hands references to them to the scene component.
 * Build adds the scene, lays out its titled sections from top to bottom inside one scrolling page,
 * makes the nickname dialog on a canvas of its own, and at the end passes the collected references
 * on through SetView. The helpers make the shapes that repeat, and the tables at the top supply
 * the texts of the option rows. No click handler is set here; the controls leave this code as
 * plain references.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/TextInput.h"
#include "frame/data/Translations.h"
#include "frame/layout/Box.h"
#include "frame/layout/ScreenLayout.h"
#include "frame/ui/Buttons.h"
#include "frame/ui/dialogs/DialogUISystem.h"
#include "frame/ui/popups/PopupLayout.h"
#include "lobby/gameservice/PlatformButtonContorl.h"
#include "lobby/outside/ForumLinkButton.h"
#include "lobby/settings/NickNamePopupDialog.h"
#include "lobby/settings/SettingScene.h"

namespace morvane {
namespace {

// The longest nickname the input takes. IsAcceptableNickname checks the characters and the
// shortest length but sets no upper limit.
constexpr size_t kNicknameLimit = 12;
// Fits the hyphenated form exactly: 4 + 1 + 4 + 1 + 4 = 14. The form without hyphens has 12
// characters and fits as well.
constexpr size_t kCouponLimit = 14;
constexpr float kPlatformIcon = 48;
constexpr std::string_view kGamepadIcon = "sprites/lobby/icon/gamepad";
// In the order of SettingScene::Option, as are the word pairs below. The index in these tables is
// also the pair's place in the View, so a new option needs an entry in each table and a wider
// array there.
constexpr std::array<const char*, 4> kOptionTexts{"setting/option/sound", "setting/option/quality",
                                                  "setting/option/vibrate", "setting/option/autospin"};
constexpr std::array<std::array<const char*, 2>, 4> kOptionWords{{
    {"setting/option/on", "setting/option/off"},
    {"setting/option/high", "setting/option/low"},
    {"setting/option/on", "setting/option/off"},
    {"setting/option/on", "setting/option/off"},
}};

// Both halves of an option are made here with the same starting look: the face is drawn with the
// Positive sprite and the swap component is given the Secondary one. The layout marks neither half
// as the chosen one.
ImageSwapButton& SwapButton(Box row, std::string name, const LocalizedString& text) {
  const Widget<Image> face =
      row.ButtonFace(std::move(name), ButtonStyle::Positive).Width(theme::kRowButtonWidth).Height(theme::kTouchSize);
  face.Text("Label", text, TextRole::Button);
  return face.Add<ImageSwapButton>(std::string(theme::SpriteOf(ButtonStyle::Secondary)));
}

// A button of the platform's game service: the pad, then its text.
PlatformButtonContorl& PlatformButton(Box row, std::string name, const LocalizedString& text) {
  const Widget<Image> face = row.ButtonFace(std::move(name), ButtonStyle::Info).Grow();
  face.Icon("Platform", kGamepadIcon, kPlatformIcon);
  face.Text("Label", text, TextRole::Button);
  return face.Add<PlatformButtonContorl>(std::string(theme::SpriteOf(ButtonStyle::Info)),
                                         std::string(theme::SpriteOf(ButtonStyle::Positive)));
}

// The canvas hangs directly under the root, so the dialog is no part of the settings page and does
// not scroll with it.
void BuildNicknameDialog(SceneObject& root) {
  SceneObject& canvas = Canvas::Create(root, DialogUISystem::kName, DialogUISystem::kFallbackOrder).Object();
  const DialogUISystem& modal = DialogUISystem::AddTo(canvas);
  const Box window = PopupWindow(modal.Object(), NickNamePopupDialog::kName);
  window.Text("Title", Tr("setting/nickname/title"), TextRole::Title);
  window.Text("Rule", Tr("setting/nickname/rule"), TextRole::Caption).Wrap();
  TextInput& input = window.Input("Input", Tr("setting/nickname/placeholder"));
  input.SetCharacterLimit(kNicknameLimit);
  const Box row = window.Row("Buttons").Justify(0.5f).Gap(theme::kButtonGap);
  ButtonControl& cancel =
      row.Button("Cancel", Tr("setting/nickname/cancel"), ButtonStyle::Secondary).Width(theme::kPairButtonWidth);
  ButtonControl& apply =
      row.Button("Apply", Tr("setting/nickname/apply"), ButtonStyle::Positive).Width(theme::kPairButtonWidth);
  // Comes last because it takes the input and both buttons, which must exist by then.
  FinishPopup<NickNamePopupDialog>(window, input, cancel, apply);
}

}  // namespace

void SettingScene::Build(SceneObject& root) {
  SettingScene& scene = root.Add<SettingScene>();
  const Box screen = scene.MainView();
  const auto [frame, back] = BuildTitledScreen(screen, "Frame", Tr("setting/title"));
  const Box page = ContentOf(frame.List("Scroll")).Gap(theme::kGap);
  // The toast band belongs to the frame, not to the page, so it stays in place while the list
  // scrolls.
  scene.SetToastBand(BuildToastBand(frame));

  const Box account = Section(page, "Account", Tr("setting/account"));
  // The three account labels start empty; their texts are set later through the View.
  Label& version = account.Text("Version", "", TextRole::Caption).Left();
  Label& number = account.Text("UserNumber", "", TextRole::Caption).Left().Verbatim();
  const Box nameRow = account.Row("NameRow").Gap(theme::kGap);
  Label& nickname = nameRow.Text("NickName", "", TextRole::Value).Left().Grow().Verbatim();
  ButtonControl& rename =
      nameRow.Button("NickNameBtn", Tr("setting/nickname/change"), ButtonStyle::Info).Width(theme::kButtonWidth);
  ButtonControl& copy = account.Button("CopyInfo", Tr("setting/copy"), ButtonStyle::Secondary);

  const Box options = Section(page, "Options", Tr("setting/options"));
  // An OptionPair holds references, so an array of them cannot be created empty and filled in a
  // loop. The pairs are built in a vector instead, and this array keeps a pointer to each by
  // option index.
  std::array<OptionPair*, 4> made{};
  std::vector<OptionPair> pairs;
  // Needed for correctness, not only for speed: without the reserve, a later push_back could move
  // the pairs and leave the pointers in made dangling.
  pairs.reserve(kOptionTexts.size());
  for (size_t i = 0; i < kOptionTexts.size(); ++i) {
    // The rows are named Option0 to Option3, which tells them apart although each holds children
    // called Name, On and Off.
    const Box row = options.Row(FormatText("Option{0}", i)).Gap(theme::kGap);
    row.Text("Name", Tr(kOptionTexts[i]), TextRole::Body).Left().Grow();
    ImageSwapButton& on = SwapButton(row, "On", Tr(kOptionWords[i][0]));
    ImageSwapButton& off = SwapButton(row, "Off", Tr(kOptionWords[i][1]));
    pairs.push_back({on, off});
    made[i] = &pairs.back();
  }

  const Box coupons = Section(page, "Coupon", Tr("setting/coupon"));
  const Box couponRow = coupons.Row("CouponRow").Gap(theme::kGap);
  TextInput& coupon = couponRow.Input("CouponInput", "XXXX-XXXX-XXXX").Grow();
  coupon.SetCharacterLimit(kCouponLimit);
  ButtonControl& use =
      couponRow.Button("UseCoupon", Tr("setting/coupon/use"), ButtonStyle::Positive).Width(theme::kButtonWidth);

  const Box service = Section(page, "GameService", Tr("setting/gameservice"));
  const Box serviceRow = service.Row("ServiceRow").Gap(theme::kGap);
  ButtonControl& leaderboard = PlatformButton(serviceRow, "Leaderboard", Tr("setting/leaderboard"));
  ButtonControl& achievements = PlatformButton(serviceRow, "PlatformAchievements", Tr("setting/achievements"));

  const Box community = Section(page, "Community", Tr("setting/community"));
  const Box communityRow = community.Row("CommunityRow").Gap(theme::kGap);
  ButtonControl& fanPage = communityRow.Button("FanPage", Tr("setting/fanpage"), ButtonStyle::Secondary).Grow();
  const Widget<ButtonControl> forum = communityRow.Button("Forum", Tr("setting/forum"), ButtonStyle::Secondary).Grow();
  // The forum button works through its own component and is not part of the View, so the scene
  // gets no reference to it.
  forum.Add<ForumLinkButton>();

  const Box help = Section(page, "Help", Tr("setting/help"));
  const Box helpRow = help.Row("HelpRow").Gap(theme::kGap);
  ButtonControl& mail = helpRow.Button("ServiceCenter", Tr("setting/support"), ButtonStyle::Secondary).Grow();
  ButtonControl& review = helpRow.Button("AppReview", Tr("setting/review"), ButtonStyle::Primary).Grow();

  BuildNicknameDialog(root);
  // The values are matched to the View's members by position. Many neighbours are of type
  // ButtonControl&, so two swapped entries would still compile and wire the wrong button; copy,
  // for example, is made early but stands after achievements. The option pairs are copied out as
  // references, so the local vector may end with this function.
  scene.SetView({version,
                 number,
                 nickname,
                 {*made[0], *made[1], *made[2], *made[3]},
                 rename,
                 coupon,
                 use,
                 leaderboard,
                 achievements,
                 copy,
                 mail,
                 review,
                 fanPage,
                 back});
}

}  // namespace morvane
