/*
 * Fills the ordinary rows and the top boxes of a ranking with one entry each and gives each detail
 * button an action that reports the entry's user number. Both kinds are used again for other
 * entries, so UpdateView sets texts and action anew each time. Names go through one helper, which
 * keeps lists and the player dialog in agreement.
 */
#include "lobby/rank/RankListBoxUI.h"

#include "engine/base/TextFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/layout/Theme.h"
#include "frame/resources/GameResources.h"
#include "frame/ui/ButtonControl.h"
#include "net/wire/SocialMessages.h"

namespace morvane {

namespace {

// User 42 without a nickname is shown as "QORUser42".
std::string NameOrDefault(const std::string& nickName, int64_t userNumber) {
  return nickName.empty() ? FormatText("QORUser{0}", userNumber) : nickName;
}

}  // namespace

std::string RankedName(const NetRankData& entry) { return NameOrDefault(entry.NickName, entry.UserNumber); }

void NameOtherUser(NetFightOtherUserInfo& info, int64_t userNumber) {
  info.NickName = NameOrDefault(info.NickName, userNumber);
}

void RankListBoxUI::UpdateView(const NetRankData& entry, bool own, RankSelectAction select) {
  userGameNumber_ = entry.UserNumber;
  view_.rank.SetText(FormatText("{0}", entry.Rank));
  view_.name.SetText(RankedName(entry));
  view_.value.SetText(FormatText("{0:N0}", entry.CountValue));
  // Set for other players too, because a used row may still have the colour of the player's own
  // entry.
  const Color color = own ? theme::kGood : theme::kText;
  for (Label* text : {&view_.rank, &view_.name, &view_.value}) text->SetColor(color);
  view_.detail.action = [this, select = std::move(select)] {
    if (select) select(userGameNumber_);
  };
}

void TopRankListBoxUI::UpdateView(const NetRankData& entry, RankSelectAction select) {
  view_.name.SetText(RankedName(entry));
  view_.value.SetText(FormatText("{0:N0}", entry.CountValue));
  // Without the resources the icon stays as it was, while the texts and the action are still
  // updated.
  if (GameResources* resources = GameResources::Instance()) {
    view_.heroIcon.SetSprite(resources->GetHeroRingIcon(entry.SelectedHeroId));
  }
  userGameNumber_ = entry.UserNumber;
  view_.detail.action = [this, select = std::move(select)] {
    if (select) select(userGameNumber_);
  };
}

// The icon is dropped whenever the box is hidden, so a box shown again needs UpdateView to get
// one.
void TopRankListBoxUI::OnDisable() { view_.heroIcon.SetSprite(nullptr); }

}  // namespace morvane
