// The mail box. Each opening fetches the whole box from the server and lists the mails newest first; taking a mail
// hands over its reward, which a small popup shows. Messages are outside text and are shown as they stand.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "config/enums/QORRewardInfo.h"
#include "frame/ui/dialogs/DialogUI.h"
#include "net/player/RecordsFwd.h"

namespace morvane {

class ButtonControl;
class Image;
class Label;
class ScrollView;

// One mail of the list.
class MailBoxUI : public Component {
 public:
  struct View {
    Label& message;
    Label& expiredTime;
    Image& itemIcon;
    Label& itemDesc;
    ButtonControl& confirm;
  };

  explicit MailBoxUI(View view) : view_(view) {}

  void OnUpdateView(const UserMailBoxInfo& mail, bool taking = false);
  const UserMailBoxInfo* CurrentMail() const { return mail_; }

  std::function<void(MailBoxUI&)> ConfirmAction;

 protected:
  void OnCreate() override;
  void OnDisable() override { mail_ = nullptr; }

 private:
  View view_;
  const UserMailBoxInfo* mail_ = nullptr;
};

class MailBoxDialog : public DialogUI {
 public:
  static constexpr const char* kName = "MailBoxDialog";

  struct View {
    SceneObject& emptyMessage;
    ScrollView& list;
    std::function<MailBoxUI&()> makeRow;
  };

  explicit MailBoxDialog(View view) : view_(std::move(view)) {}

  void UpdateList();
  int ShownRowCount() const;

 protected:
  void OnWillOpen() override;
  void OnOpen() override;

 private:
  void OnConfirm(MailBoxUI& row);

  View view_;
  std::vector<MailBoxUI*> rows_;
  // The mails whose taking is on its way: a second tap would only be refused.
  std::set<int64_t> taking_;
  bool recvServerState_ = false;
  bool validState_ = false;
};

// The reward of a taken mail, for two seconds.
class MailBoxConfirmPopupDialog : public DialogUI {
 public:
  static constexpr const char* kName = "MailBoxConfirmPopup";
  static constexpr float kShowSeconds = 2;
  static constexpr float kOpenSeconds = 0.8f;

  struct View {
    Label& message;
    Image& itemIcon;
    Label& itemCount;
    SceneObject& mainView;
  };

  explicit MailBoxConfirmPopupDialog(View view) : view_(view) {}

  void OnInitialized(const UserMailBoxInfo& mail);

 protected:
  void OnCreate() override;
  void OnWillOpen() override;
  void OnDisable() override;

 private:
  View view_;
  std::string message_;
  std::optional<QORRewardInfo> reward_;
};

}  // namespace morvane
