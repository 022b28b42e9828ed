/*
 * Runs the two views of the guide as a crossfade that can be interrupted at any point. All
 * switching goes through Open, called by the two buttons and by each showing of the page. Open
 * updates the buttons, refreshes the scores if they are to be seen, stops the running fades and
 * starts new ones from the current alphas. The view that fades out is deactivated only when its
 * fade completes.
 */
#include "dungeon/pages/FightGuidePageUI.h"

#include "config/enums/Enums.h"
#include "dungeon/pages/IFightShopPageContext.h"
#include "engine/base/TextFormat.h"
#include "engine/gfx/SpriteLibrary.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "fight/run/SlotFight.h"
#include "frame/data/Translations.h"
#include "frame/layout/Theme.h"
#include "frame/ui/ButtonControl.h"

namespace morvane {
namespace {

// In the order of NineStoneIds, whose values start at 1 here: entry i belongs to id i + 1. The
// same i picks the row in Refresh, so the order must not change on its own.
constexpr std::string_view kStoneNames[] = {"king",   "sword1", "sword2", "sword3", "dark",
                                            "ground", "water",  "fire",   "potion"};

}  // namespace

void FightGuidePageUI::OnCreate() {
  FightPageUI::OnCreate();
  views_.scoreButton.action = [this] { Open(View::Score); };
  views_.detailButton.action = [this] { Open(View::Detail); };
  // The switch of the view shown is not tappable, yet looks chosen rather than greyed.
  for (ButtonControl* button : {&views_.scoreButton, &views_.detailButton}) {
    if (Button* control = button->Object().Get<Button>()) control->SetGreysWhenDisabled(false);
  }
  // The detail view starts inactive and transparent, which is the state that a finished FadeOut
  // leaves behind.
  views_.detail.Object().SetActive(false);
  views_.detail.SetAlpha(0);
}

void FightGuidePageUI::OnShowFightPage(bool shown) {
  if (shown) Open(View::Score);
}

void FightGuidePageUI::Open(View view) {
  views_.scoreButton.SetInteractable(view != View::Score);
  views_.detailButton.SetInteractable(view != View::Detail);
  for (const auto& [button, chosen] :
       {std::pair{&views_.scoreButton, view == View::Score}, std::pair{&views_.detailButton, view == View::Detail}}) {
    if (Image* face = button->Object().Get<Image>()) {
      face->SetSprite(theme::SpriteOf(chosen ? ButtonStyle::Primary : ButtonStyle::Secondary));
    }
  }
  if (view == View::Score) Refresh();
  // The rules always open at their top.
  if (ScrollView* list = view == View::Detail ? views_.detail.Object().Get<ScrollView>() : nullptr) list->SetOffset(0);
  shown_ = view;
  // Both views fade at once. A new switch replaces the running fades, from wherever they got to.
  CanvasGroup& in = view == View::Score ? views_.score : views_.detail;
  CanvasGroup& out = view == View::Score ? views_.detail : views_.score;
  fadingIn_.Stop();
  fadingOut_.Stop();
  // Only a view that is fully gone starts from 0. One that is still fading out is active and keeps
  // its alpha, so that it does not jump.
  if (!in.Object().IsActive()) {
    in.SetAlpha(0);
    in.Object().SetActive(true);
  }
  // The time is scaled by the way left to go, so the speed stays the same: from an alpha of 0.4
  // the fade takes 0.5 * 0.6 = 0.3 s. For a view that is already fully shown it comes to 0.
  fadingIn_ = StartRoutine(Tween::Fade(&in, 1.0f, kFadeSeconds * (1 - in.Alpha())));
  if (out.Object().IsActive()) fadingOut_ = StartRoutine(FadeOut(&out));
}

// If this is stopped during the fade, the deactivation never runs and the view stays active. Open
// depends on that when it turns a fade around.
Routine FightGuidePageUI::FadeOut(CanvasGroup* view) {
  co_await Tween::Fade(view, 0.0f, kFadeSeconds * view->Alpha());
  view->Object().SetActive(false);
}

// Reads the stones afresh at each opening of the score view, since they belong to the fight and
// not to this page. Without a fight the names are still set and each score reads 0.
void FightGuidePageUI::Refresh() {
  const SlotFight* fight = Context() ? Context()->Fight() : nullptr;
  for (int i = 0; i < 9; ++i) {
    const auto stone = static_cast<NineStoneIds>(i + 1);
    views_.rows.names[i]->SetText(Translations::Instance().GetTextValuef("ninestone/name/{0}", kStoneNames[i]));
    const int score = fight ? fight->NineStoneLogic().GetLineMatchScore(stone) : 0;
    views_.rows.scores[i]->SetText(FormatText("{0} X {1:N0}", Tr("common/ninestone score"), score));
    const FightNineStoneSlotInfo* slot = fight ? fight->NineStoneLogic().FindSlot(stone) : nullptr;
    const std::string picture = slot ? FormatText("sprites/ninestone/slot/{0:0000}", slot->ItemNumber) : "";
    // A row may have no icon widget, a symbol may have no stone in its slot, and a picture may not
    // be in the library. In each of these cases the icon is left as it was.
    if (views_.rows.icons[i] && !picture.empty() && Engine::Current().Service<SpriteLibrary>().Exists(picture)) {
      views_.rows.icons[i]->SetSprite(picture);
    }
  }
}

}  // namespace morvane
