/*
 * Builds a modal sheet from a request and hands the player's choice to a callback. The callback
 * lives in the component on the sheet's object, and whichever comes first, a button or the
 * object's end, takes it out, so it is called once at most.
 */
#include "lobby/start/SimulatedSheetView.h"

#include "engine/scene/Engine.h"
#include "frame/data/Translations.h"
#include "frame/layout/Box.h"
#include "frame/scene/SceneLogic.h"

namespace morvane {
namespace {

// The key is its own fallback, so a request may carry a translation key or finished text.
std::string TextOf(std::string_view key) { return Translations::Instance().GetTextValue(key, key); }

}  // namespace

void SimulatedSheetView::Present(const SheetRequest& request, SimulatedSheet::Callback callback) {
  SceneObject& parent = SceneLogic::Current() ? SceneLogic::Current()->PopupView() : Engine::Current().SceneRoot();
  const Box sheet = Box(parent).Stack(std::string(kObjectName)).BlockTouches();
  sheet.Object().MoveToFront();
  sheet.Solid("Shade", theme::kShade);
  const Box window =
      sheet.Panel("Window", PanelStyle::Window).Width(theme::kResultDialogWidth).AnchorY(1).Gap(theme::kDialogGap);
  window.Panel("Badge", PanelStyle::Pill)
      .AnchorX(0.5f)
      .Text("Text", Tr("simulated/sheet/badge"), TextRole::Value)
      .Tint(theme::kBad);
  window.Text("Title", TextOf(request.Title), TextRole::Title).Verbatim();
  window.Text("Message", TextOf(request.Message)).Wrap().Verbatim();
  if (!request.Detail.empty()) {
    // A price stands out; a sentence reads as a note under the message.
    const std::string detail = TextOf(request.Detail);
    // Text without a translation comes back unchanged: "4.99" equals its request and is drawn
    // large, while a key that has a text differs from it and becomes a caption.
    window.Text("Detail", detail, detail == request.Detail ? TextRole::Large : TextRole::Caption).Wrap().Verbatim();
  }
  const Box buttons = window.Row("Buttons").Justify(0.5f).Gap(theme::kRowGap);
  auto& view = sheet.Add<SimulatedSheetView>(std::move(callback));
  // Without this flag Accept is the only button.
  if (request.CanDecline) {
    buttons.Button("Fail", Tr("simulated/sheet/fail"), ButtonStyle::Danger).Width(theme::kRowButtonWidth)->action =
        [&view] { view.Answer(SheetAnswer::Fail); };
    buttons.Button("Cancel", Tr("simulated/sheet/cancel"), ButtonStyle::Secondary)
        .Width(theme::kRowButtonWidth)
        ->action = [&view] { view.Answer(SheetAnswer::Cancel); };
  }
  buttons.Button("Accept", TextOf(request.AcceptText), ButtonStyle::Positive).Grow()->action = [&view] {
    view.Answer(SheetAnswer::Accept);
  };
}

void SimulatedSheetView::Answer(SheetAnswer answer) {
  // Taken out before Destroy, so that OnDestroy finds no callback and does not add a Cancel to
  // this answer. After Destroy only locals are used.
  const auto callback = std::move(callback_);
  callback_ = nullptr;
  Object().Destroy();
  if (callback) callback(answer);
}

void SimulatedSheetView::OnDestroy() {
  if (const auto callback = std::move(callback_)) callback(SheetAnswer::Cancel);
}

}  // namespace morvane
