/*
 * Builds the mail box, the popup for a taken mail's reward and the daily rewards dialog under one
 * parent, and hands each component references to its widgets. List and grid start with no entries:
 * each dialog gets a factory and calls it when it needs one more row or box. The close buttons are
 * wired last, since the dialog they close exists only after FinishPopup.
 */
#include "lobby/rewards/RewardLayouts.h"

#include "engine/ui/ScrollView.h"
#include "frame/data/Translations.h"
#include "frame/layout/Box.h"
#include "frame/ui/popups/PopupLayout.h"
#include "frame/ui/popups/RewardItemPopupDialog.h"
#include "lobby/rewards/DailyRewardsPopupDialog.h"
#include "lobby/rewards/MailBoxDialog.h"
#include "lobby/widgets/LobbyLayout.h"

namespace morvane {
namespace {

constexpr float kMailIcon = 84;
constexpr float kDayBox = 140;
// A day's box is taller than wide by its caption; its picture is smaller than the box.
constexpr float kDayCaption = 40;
// Taken off both sides of the 140 width, it leaves 128, enough for the picture of 90.
constexpr float kDayPadding = 6;
constexpr float kDayArt = 90;
constexpr float kMailListHeight = 720;
// Narrower than a row's button: a letter's text takes what it can of the row.
constexpr float kTakeWidth = 140;
constexpr float kDayLock = 34;

// Picture and button keep fixed widths and the texts grow between them, so long messages wrap
// instead of pushing the button out. The row is blank until MailBoxUI::OnUpdateView fills it.
MailBoxUI& MakeMailRow(Box content) {
  const Box row = content.Panel("Mail", PanelStyle::Card).AsRow().Gap(theme::kGap);
  const Widget<Image> icon = row.Icon("Icon", "", kMailIcon);
  const Box texts = row.Column("Texts").Grow().Gap(theme::kLineGap);
  Label& message = texts.Text("Message", "", TextRole::Body).Left().Wrap().Verbatim();
  Label& desc = texts.Text("Item", "", TextRole::Caption).Left().Wrap().Tint(theme::kGold);
  Label& time = texts.Text("Time", "", TextRole::Caption).Left().Tint(theme::kMuted);
  ButtonControl& take = row.Button("Take", Tr("mail/take"), ButtonStyle::Positive).Width(kTakeWidth);
  // The view is filled by position, and its order is not the order of building: time comes second,
  // the item text fourth. All three texts are labels, so a mix-up would still compile.
  return row.Add<MailBoxUI>(MailBoxUI::View{message, time, icon, desc, take});
}

void BuildMailBox(SceneObject& dialogs) {
  const Box window = PopupWindow(dialogs, MailBoxDialog::kName, theme::kDetailDialogWidth);
  const Box top = window.Row("Top").Gap(theme::kGap);
  top.TitleBar("Ribbon", Tr("mail/title"));
  ButtonControl& close = top.IconButton("Close", "sprites/ui/icon/close");
  const Box well = window.Panel("Well", PanelStyle::Inset).Height(kMailListHeight).AsStack();
  ScrollView& list = well.List("List");
  const Box content = ContentOf(list).Gap(theme::kRowGap);
  // Left visible here, unlike the marks of a day's box, because MailBoxDialog::UpdateList sets its
  // state at every opening.
  const Box empty = well.Text("Empty", Tr("mail/empty"), TextRole::Body).Tint(theme::kMuted).Anchor(0.5f, 0.4f);
  // The factory copies `content`, since rows are made long after this function has returned.
  SceneObject& popup = FinishPopup<MailBoxDialog>(
      window, MailBoxDialog::View{empty.Object(), list, [content]() -> MailBoxUI& { return MakeMailRow(content); }});
  MailBoxDialog& dialog = *popup.Get<MailBoxDialog>();
  // The capture refers to the dialog itself, not to a local object, so it holds for as long as the
  // dialog lives.
  close.action = [&dialog] { dialog.CloseDialog(); };

  const Box reward = PopupWindow(dialogs, MailBoxConfirmPopupDialog::kName, theme::kConfirmDialogWidth);
  Label& message = reward.Text("Message", "", TextRole::Body).Wrap().Verbatim();
  Image& icon = reward.Icon("Icon", "", theme::kRewardIcon).AnchorX(0.5f);
  Label& count = reward.Text("Count", "", TextRole::Large);
  // The window itself serves as the main view, the object that OnWillOpen scales up from half
  // size.
  FinishPopup<MailBoxConfirmPopupDialog>(reward,
                                         MailBoxConfirmPopupDialog::View{message, icon, count, reward.Object()});
}

// Makes the box of one day, with no day assigned yet. The marks for completed, locked and
// receivable start hidden, and DailyRewardBoxUI::OnUpdateItem decides which of them show.
DailyRewardBoxUI& MakeDayBox(Box grid) {
  const Box box = grid.Panel("Day", PanelStyle::Card)
                      .Size(kDayBox, kDayBox + kDayCaption)
                      .Gap(theme::kLineGap)
                      .Padding(kDayPadding);
  Label& day = box.Text("DayText", "", TextRole::Small);
  const Box art = box.Stack("Art").Size(kDayArt, kDayArt).AnchorX(0.5f);
  Image& icon = art.Picture("Icon", "", Image::Fit::Contain);
  const Box done = art.Stack("Completed").Hidden();
  done.Solid("Dim", theme::kShade);
  done.Icon("Check", "sprites/ui/icon/check", theme::kDayCheck).Anchor(0.5f, 0.5f);
  // A day not reached yet: the greyed box and a lock on the picture's corner, with no square behind the picture.
  const Box locked = art.Stack("Locked").Hidden();
  locked.Icon("Lock", "sprites/ui/icon/lock", kDayLock).Anchor(1, 0);
  Label& count = box.Text("Count", "", TextRole::Value);
  const Box receive = box.Stack("Receive").Floating().Hidden();
  receive.Picture("Glow", theme::kOutline).Tint(theme::kGold);
  // The whole box is the button, so a tap on the picture or the texts claims the day while it is
  // open.
  ButtonControl& button = box.Tappable();
  // Filled by position as well: the count goes before the day, and the three marks, all of one
  // type, must stay in the order receivable, completed, disabled.
  return box.Add<DailyRewardBoxUI>(
      DailyRewardBoxUI::View{icon, count, day, button, receive.Object(), done.Object(), locked.Object()});
}

void BuildDailyRewards(SceneObject& dialogs) {
  const Box window = PopupWindow(dialogs, DailyRewardsPopupDialog::kName, theme::kDetailDialogWidth);
  const Box top = window.Row("Top").Gap(theme::kGap);
  top.TitleBar("Ribbon", Tr("daily/title"));
  ButtonControl& close = top.IconButton("Close", "sprites/ui/icon/close");
  window.Text("Tip", Tr("daily/tip"), TextRole::Caption).Wrap();
  // Four boxes to a line: a cycle of seven days would take one full line and three places of the
  // next.
  const Box grid = window.Grid("Days", 4).Gap(theme::kRowGap);
  SceneObject& popup =
      FinishPopup<DailyRewardsPopupDialog>(window, [grid]() -> DailyRewardBoxUI& { return MakeDayBox(grid); });
  DailyRewardsPopupDialog& dialog = *popup.Get<DailyRewardsPopupDialog>();
  close.action = [&dialog] { dialog.CloseDialog(); };
}

}  // namespace

// Each dialog is built under its kName, the name by which it is opened later, as
// MailBoxDialog::OnConfirm does for the reward popup.
void BuildRewardDialogs(SceneObject& dialogs) {
  BuildMailBox(dialogs);
  BuildDailyRewards(dialogs);
  RewardItemPopupDialog::Build(dialogs);
}

}  // namespace morvane
