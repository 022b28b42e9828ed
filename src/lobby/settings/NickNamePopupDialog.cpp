/*
 * Checks a typed nickname locally, sends it to the server and turns the answer into a message box.
 * OnCreate ties the two buttons to closing and to OnClickApply, and pending_ spans the time from
 * request to answer.
 */
#include "lobby/settings/NickNamePopupDialog.h"

#include "engine/ui/TextInput.h"
#include "frame/context/AppContext.h"
#include "frame/ui/ButtonControl.h"
#include "frame/ui/popups/MessageBox.h"
#include "lobby/settings/UserTextRules.h"
#include "net/client/NetClientLogic.h"

namespace morvane {

void NickNamePopupDialog::OnCreate() {
  cancel_.action = [this] { CloseDialog(); };
  apply_.action = [this] { OnClickApply(); };
}

void NickNamePopupDialog::OnClickApply() {
  const std::string name = input_.Text();
  if (!IsAcceptableNickname(name)) return MessageBox::ShowOKMessage("setting/nickname/invaild");
  NetClientLogic* net = AppContext::NetLogic();
  // One request at a time: a second tap before the answer would ask for the name twice.
  if (!net || pending_) return;
  // Raised before the call, not after it: were the answer to come within the call itself, a later
  // assignment would leave the flag up and block further tries.
  pending_ = true;
  net->ExecuteModifyUserNickNameAsync(name, Bind(this, [this](MODIFY_NICKNAME_RESULT result) {
                                        pending_ = false;
                                        switch (result) {
                                          case MODIFY_NICKNAME_RESULT::VAILD:
                                            CloseDialog();
                                            MessageBox::ShowOKMessage("setting/nickname/success");
                                            break;
                                          // The dialog stays open here and in the default case,
                                          // with pending_ already down, so the player can edit the
                                          // name and apply again.
                                          case MODIFY_NICKNAME_RESULT::DUPLICATED:
                                            MessageBox::ShowOKMessage("setting/nickname/deplicated");
                                            break;
                                          default: MessageBox::ShowOKMessage("setting/nickname/invaild"); break;
                                        }
                                      }));
}

}  // namespace morvane
