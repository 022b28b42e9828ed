#include "net/player/UserMailBoxService.h"

#include "net/wire/Wire.h"

namespace morvane {

namespace {

void SortNewestFirst(StableList<UserMailBoxInfo, int64_t>& mails) {
  mails.Sort([](const UserMailBoxInfo& a, const UserMailBoxInfo& b) { return a.UniqNumber > b.UniqNumber; });
}

}  // namespace

void UserMailBoxService::UpdateMailInfo(const std::vector<NetUserMailBoxInfo>& mails) {
  waitingCount_ = 0;
  for (const NetUserMailBoxInfo& mail : mails) {
    if (mails_.Find(mail.UniqNumber)) continue;
    mails_.Add({.UniqNumber = mail.UniqNumber,
                .Message = mail.Message,
                .ExpiredTime = mail.ExpiredTime,
                .RewardInfo = mail.RewardInfo});
  }
  SortNewestFirst(mails_);
}

void UserMailBoxService::OnConfirmMail(int64_t number) {
  if (!mails_.Remove(number)) return;
  SortNewestFirst(mails_);
  waitingCount_ = 0;
}

}  // namespace morvane
