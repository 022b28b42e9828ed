/*
 * Shows the templar level on a small button and the details in a dialog that a tap on it opens.
 * Both ask the net client afresh at each update and keep no copy of its data. The button listens
 * for a new main hero while it is enabled, whereas the dialog refreshes itself as it opens. The
 * dialog's ability cards are made when first needed and then reused.
 */
#include "heroes/templars/TemplarsDetailDialog.h"

#include "config/lobby/TemplarsConfigs.h"
#include "engine/base/TextFormat.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Tween.h"
#include "frame/data/Translations.h"
#include "frame/layout/ScaleWithin.h"
#include "frame/ui/anim/AniUtil.h"
#include "frame/ui/dialogs/DialogUISystem.h"
#include "heroes/model/AttrText.h"
#include "heroes/model/GradeText.h"
#include "heroes/model/HeroScreenServices.h"
#include "heroes/model/ItemSprites.h"
#include "heroes/widgets/DialogWindow.h"
#include "heroes/widgets/LevelPill.h"
#include "net/client/NetClientLogic.h"
#include "net/player/TemplarsRecords.h"

namespace morvane {
namespace {

// The window starts at half its size and takes half a second to reach full size.
constexpr float kOpenScale = 0.5f;
constexpr float kOpenSeconds = 0.5f;
constexpr float kStatusSize = 110;

SceneObject& BuildTemplars(SceneObject& parent) {
  const auto [dialog, shell] = BuildDialogWindow(parent, TemplarsDetailDialog::kName, "MainView");
  const Widget<Image> window = shell.Gap(theme::kDetailGap);
  window.Text("Title", Tr("main/page/templars/title"), TextRole::Title);
  const Box head = window.Row("Head").Gap(theme::kPortraitGap);
  Image& icon = *head.Icon("HeroIcon", "", theme::kTemplarHeroIcon);
  const Box texts = head.Column("Texts").Grow().Gap(theme::kTextGap);
  const Box levelRow = texts.Row("LevelRow").Gap(theme::kRowGap);
  levelRow.Text("Caption", Tr("main/page/templars/level"), TextRole::Body).Tint(theme::kMuted);
  Label& level = *levelRow.Text("Level", "", TextRole::Large).Tint(theme::kGold);
  const Widget<Slider> bar = texts.Bar("Progess", BarStyle::Gold);
  // The bar works in shares of the way to the next level, so it is given points divided by need,
  // never the points themselves.
  bar->SetRange(0, 1);
  Label& points = *bar.Text("Points", "", TextRole::Small);
  window.Text("AbilitiesTitle", Tr("main/page/templars/abilities"), TextRole::Heading).Left();
  const Box abilities = window.Grid("AbilitiesLayout", 2).Gap(theme::kRowGap);
  const Widget<ButtonControl> close =
      window.Button("Close", Tr("common/close"), ButtonStyle::Secondary).Width(theme::kDialogButtonWidth);
  dialog.Add<TemplarsDetailDialog>(
      TemplarsDetailDialog::View{icon, level, points, *bar, abilities, *close, window.Object()});
  return dialog.Object();
}

}  // namespace

TemplarsStatusControl& TemplarsStatusControl::Build(const BoxParent& parent) {
  const Box face = parent.Stack("TemplarsStatus").Size(kStatusSize, kStatusSize);
  Image& icon = *face.Picture("HeroIcon", "", Image::Fit::Contain);
  Label& level = BuildLevelPill(face, 0.5f, 1);
  ButtonControl& button = face.Tappable();
  return face.Add<TemplarsStatusControl>(View{button, icon, level});
}

void TemplarsStatusControl::OnCreate() {
  view_.button.action = [] { TemplarsDetailDialog::OnOpenDialog(); };
}

void TemplarsStatusControl::OnEnable() {
  // The subscription is keyed by this control, which lets OnDisable remove exactly this one. Left
  // in place, the callback would go on calling into a disabled control through the captured
  // pointer.
  if (NetClientLogic* net = Net()) net->OnUpdateMainSelectedHero().Subscribe(this, [this] { OnUpdateActiveHero(); });
  // Catches up on whatever changed while the control was disabled and nothing was listening.
  OnUpdateView();
}

void TemplarsStatusControl::OnDisable() {
  if (NetClientLogic* net = Net()) net->OnUpdateMainSelectedHero().Unsubscribe(this);
  // Lets go of the emblem while the control is off; OnEnable sets it again through OnUpdateView.
  view_.heroIcon.SetSprite(nullptr);
}

// Redraws level and emblem together. The hero event calls OnUpdateActiveHero alone, so a changed
// level appears only when this method runs.
void TemplarsStatusControl::OnUpdateView() {
  const NetClientLogic* net = Net();
  IUserTemplarsInfo* templars = net ? net->ActiveTemplars() : nullptr;
  // The label's parent is switched rather than the label, so that what surrounds the number
  // disappears with it.
  view_.level.Object().Parent()->SetActive(templars != nullptr);
  if (templars) view_.level.SetText(FormatText("{0}", templars->Level));
  OnUpdateActiveHero();
}

void TemplarsStatusControl::OnUpdateActiveHero() {
  const NetClientLogic* net = Net();
  const int hero = net ? net->GetMainSelectedHeroCharNum() : 0;
  // Without a client, or with a hero number of 0 or less, the ring of hero 1 stands in.
  view_.heroIcon.SetSprite(ItemSprites::HeroRing(hero > 0 ? hero : 1));
}

SceneObject& TemplarsDetailDialog::Build(SceneObject& parent) { return BuildTemplars(parent); }

void TemplarsDetailDialog::OnOpenDialog() {
  DialogUISystem::Instance().OpenDialogWithTemplate<TemplarsDetailDialog>(kTemplate, kName);
}

void TemplarsDetailDialog::OnCreate() {
  view_.close.action = [this] { CloseDialog(); };
}

// The values are filled in and the window is shrunk before the routine starts, so it grows from
// the small size with its content in place. The OutBack ease runs a little past full size before
// it settles at 1.
void TemplarsDetailDialog::OnWillOpen() {
  OnUpdateView();
  view_.mainView.scale = {kOpenScale, kOpenScale};
  StartRoutine(ScaleWithin(Handle<SceneObject>(view_.mainView), 1, kOpenSeconds, Ease::OutBack));
}

void TemplarsDetailDialog::OnUpdateView() {
  const NetClientLogic* net = Net();
  const int hero = net ? net->GetMainSelectedHeroCharNum() : 0;
  view_.heroIcon.SetSprite(ItemSprites::HeroRing(hero > 0 ? hero : 1));
  IUserTemplarsInfo* templars = net ? net->ActiveTemplars() : nullptr;
  const int level = templars ? templars->Level : 0;
  const int point = templars ? templars->Point : 0;
  view_.level.SetText(FormatText("{0}", level));
  const TemplarsConfig* config = templars ? templars->Config() : nullptr;
  // Without a templar record or configuration the need is 0, which is handled below like a level
  // with nothing left to earn: a full bar and no points text.
  const int need = config ? config->GetLevelUpPoint(level) : 0;
  // An animation left from an earlier update would keep writing to the slider and override the
  // value set below.
  bar_.Stop();
  if (need <= 0) {
    view_.progress.SetValue(1);
    view_.points.Object().SetActive(false);
  } else {
    view_.points.Object().SetActive(true);
    view_.points.SetText(FormatText("{0:N0} / {1:N0}", point, need));
    // The need is above 0 in this branch, so the division holds. With 150 points of 600 the target
    // is 0.25, and at t = 0.5 the bar stands at 0.125.
    const float target = static_cast<float>(point) / static_cast<float>(need);
    Slider& progress = view_.progress;
    progress.SetValue(0);
    // The lambda outlives this call, so the target is copied into it. The slider is held by
    // reference and must last as long as the animation.
    bar_ =
        AniUtil::StartSmoothLerp(*this, kBarSeconds, [&progress, target](float t) { progress.SetValue(target * t); });
  }
  OnUpdateAbilitiesView();
}

void TemplarsDetailDialog::OnUpdateAbilitiesView() {
  const NetClientLogic* net = Net();
  IUserTemplarsInfo* templars = net ? net->ActiveTemplars() : nullptr;
  const TemplarsConfig* config = templars ? templars->Config() : nullptr;
  // A configuration is only ever read from a templar record, so past this line the record is known
  // to exist as well.
  if (!config) return;
  // All cards go dark first and each step lights one again. With five cards and three steps, the
  // last two stay hidden.
  for (AttrBox& box : boxes_) box.object.SetActive(false);
  size_t shown = 0;
  config->ForEachCharItemAttributeEx(templars->Level, [&](const TemplarsAbilitiesAttrInfo& step) {
    // Equality means that the kept cards are used up, so one more is made. The new card lands at
    // index `shown`, which keeps the access below in range.
    if (shown == boxes_.size()) {
      const Widget<Image> card =
          view_.abilities.Panel(FormatText("Ability{0}", shown), PanelStyle::Card).Gap(theme::kLineGap);
      Label& name = *card.Text("Name", "", TextRole::Body).Left();
      Label& value = *card.Text("Value", "", TextRole::Value).Left().Tint(theme::kGood);
      Label& next = *card.Text("NextLevel", "", TextRole::Caption).Left().Tint(theme::kMuted);
      boxes_.push_back({card.Object(), name, value, next});
    }
    // Taken after the push_back, because growing the vector may move its elements and leave an
    // earlier reference dangling.
    AttrBox& box = boxes_[shown++];
    box.object.SetActive(true);
    box.name.SetText(AttrName(step.AttrID));
    box.value.SetText(Tr("common/fmg/attrplus", AttrValueText(step.AttrID, step.Attribute)));
    box.nextLevel.SetText(Tr("common/fmg/nextlevel", step.NextLevel));
  });
}

// The cards are hidden but not destroyed, so the next opening of this dialog fills the same ones.
void TemplarsDetailDialog::OnClose() {
  view_.heroIcon.SetSprite(nullptr);
  for (AttrBox& box : boxes_) box.object.SetActive(false);
}

}  // namespace morvane
