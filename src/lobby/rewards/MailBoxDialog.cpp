/*
 * Lists the player's mails, takes one at a tap and shows its reward in a second dialog. An opening
 * first lists the mails the client already holds, then asks the server and lists them again when
 * the answer is in. Rows keep pointers to the mail records, not copies. The numbers in taking_
 * outlast each rebuild, so a mail on its way keeps its button off in whichever row it lands.
 */
#include "lobby/rewards/MailBoxDialog.h"

#include "engine/scene/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "frame/context/AppContext.h"
#include "frame/layout/ScaleWithin.h"
#include "frame/resources/GameResources.h"
#include "frame/time/TimeManager.h"
#include "frame/ui/ButtonControl.h"
#include "frame/ui/dialogs/DialogUISystem.h"
#include "lobby/rewards/RewardTexts.h"
#include "net/client/NetClientLogic.h"
#include "net/player/UserMailBoxService.h"

namespace morvane {

void MailBoxUI::OnCreate() {
  view_.confirm.action = [this] {
    if (ConfirmAction) ConfirmAction(*this);
  };
}

void MailBoxUI::OnUpdateView(const UserMailBoxInfo& mail, bool taking) {
  // Only the address is kept, so the record must live until the next update or until the row is
  // disabled, which clears the pointer.
  mail_ = &mail;
  view_.confirm.SetInteractable(!taking);
  view_.message.SetText(mail.Message);
  view_.expiredTime.SetText(MailRemainText(mail.ExpiredTime - TimeManager::Now()));
  const bool reward = mail.RewardInfo.has_value();
  // Rows are reused: a mail without a reward must switch off the icon and text that an earlier
  // mail left on.
  view_.itemIcon.SetEnabled(reward);
  view_.itemDesc.SetEnabled(reward);
  if (!reward) return;
  GameResources* resources = GameResources::Instance();
  view_.itemIcon.SetSprite(resources ? resources->GetRewardItemImage(mail.RewardInfo->TypeId, mail.RewardInfo->Identity)
                                     : nullptr);
  view_.itemDesc.SetText(RewardItemDescription(*mail.RewardInfo));
}

void MailBoxDialog::OnWillOpen() {
  // Cleared before the request, or OnOpen would judge this opening by the answer to the last one.
  recvServerState_ = false;
  UpdateList();
  NetClientLogic* net = AppContext::NetLogic();
  if (!net) return;
  net->ExecuteUpdateUserMailBoxAsync(Bind(this, [this](bool ok) {
    recvServerState_ = true;
    validState_ = ok;
    // The answer may arrive after closing; the next opening rebuilds the list anyway.
    if (Object().IsActive()) UpdateList();
  }));
}

void MailBoxDialog::OnOpen() {
  // This acts only on a failure that is already known when the opening ends. One that arrives
  // later just rebuilds the list.
  if (recvServerState_ && !validState_) CloseDialog();
}

void MailBoxDialog::UpdateList() {
  // The newest mail is first, so a refreshed list starts at its top.
  view_.list.SetOffset(0);
  // All rows go off first and only those needed come back on. If five mails shrink to three, the
  // last two rows stay hidden as spares.
  for (MailBoxUI* row : rows_) row->Object().SetActive(false);
  size_t used = 0;
  if (const NetClientLogic* net = AppContext::NetLogic()) {
    net->ForEachMailBox([this, &used](IUserMailBoxInfo& mail) {
      if (used == rows_.size()) rows_.push_back(&view_.makeRow());
      MailBoxUI& row = *rows_[used++];
      row.Object().SetActive(true);
      row.ConfirmAction = [this](MailBoxUI& taken) { OnConfirm(taken); };
      row.OnUpdateView(mail, taking_.contains(mail.UniqNumber));
    });
  }
  view_.emptyMessage.SetActive(used == 0);
}

int MailBoxDialog::ShownRowCount() const {
  int shown = 0;
  for (const MailBoxUI* row : rows_) shown += row->Object().IsActive() ? 1 : 0;
  return shown;
}

void MailBoxDialog::OnConfirm(MailBoxUI& row) {
  const UserMailBoxInfo* mail = row.CurrentMail();
  NetClientLogic* net = AppContext::NetLogic();
  // insert reports false for a number already in the set, so a mail on its way is not asked for
  // twice.
  if (!mail || !net || !taking_.insert(mail->UniqNumber).second) return;
  // The mail leaves the box on success, so what the popup shows is copied first.
  const UserMailBoxInfo taken = *mail;
  // Draws the list again now that the number is in taking_, which disables this mail's button.
  UpdateList();
  net->ExecuteConfirmMailBoxAsync(taken.UniqNumber, Bind(this, [this, taken](bool ok) {
                                    // Erased before either refresh, so that after a refusal the
                                    // mail's button works again.
                                    taking_.erase(taken.UniqNumber);
                                    if (!ok) return UpdateList();
                                    if (taken.RewardInfo) {
                                      DialogUISystem::Instance().OpenDialog<MailBoxConfirmPopupDialog>(
                                          MailBoxConfirmPopupDialog::kName,
                                          [&taken](MailBoxConfirmPopupDialog& popup) { popup.OnInitialized(taken); });
                                    }
                                    UpdateList();
                                  }));
}

void MailBoxConfirmPopupDialog::OnCreate() {
  DialogUI::OnCreate();
  // The mail box behind it gives way to a still of the screen while the reward shows.
  SetBuildScreenCapture(true);
  openTime = kOpenSeconds;
}

// Must run before OnWillOpen, which reads these copies; they stay good after the mail has left the
// box.
void MailBoxConfirmPopupDialog::OnInitialized(const UserMailBoxInfo& mail) {
  message_ = mail.Message;
  reward_ = mail.RewardInfo;
}

void MailBoxConfirmPopupDialog::OnWillOpen() {
  view_.message.SetText(message_);
  if (reward_) {
    GameResources* resources = GameResources::Instance();
    view_.itemIcon.SetSprite(resources ? resources->GetRewardItemImage(reward_->TypeId, reward_->Identity) : nullptr);
    view_.itemCount.SetText(FormatText("X {0:N0}", reward_->Count));
  }
  view_.mainView.scale = {0.5f, 0.5f};
  StartRoutine(ScaleWithin(Handle<SceneObject>(view_.mainView), 1, 0.5f, Ease::OutBack));
  // The two seconds start with the opening, so the half second of scaling is part of them.
  CallAfter(kShowSeconds, [this] { CloseDialog(); });
}

void MailBoxConfirmPopupDialog::OnDisable() {
  reward_.reset();
  view_.itemIcon.SetSprite(nullptr);
}

}  // namespace morvane
