/*
 * Builds the shared skeletons of full screens out of nested boxes and hands back the parts that a
 * caller goes on filling. Measures and colours come from the theme, except the gap inside a
 * section's card. No state is kept between calls, so each call builds a new set of boxes.
 */
#include "frame/layout/ScreenLayout.h"

#include "engine/ui/BackdropBlur.h"
#include "frame/data/Translations.h"

namespace morvane {
namespace {

constexpr float kSectionGap = 10;

}  // namespace

TitledScreen BuildTitledScreen(const Box& screen, std::string columnName, const LocalizedString& title) {
  screen.Picture("Backdrop", theme::kBackdrop, Image::Fit::Cover);
  const Box column = screen.Column(std::move(columnName)).Padding(theme::kMargin).Gap(theme::kGap);
  // The title's row goes in before the column is returned, so whatever the caller adds to the
  // column comes after it.
  const Box top = column.Row("Top").Gap(theme::kGap);
  ButtonControl& back = top.IconButton("Back", "sprites/ui/icon/back");
  top.TitleBar("Ribbon", title);
  return {column, back};
}

const UiRect& BuildToastBand(const Box& column) {
  return column.Stack("ToastBand").Height(theme::kToastBandHeight).Ui();
}

Box Section(const Box& page, std::string name, const LocalizedString& title) {
  const Box card = page.Panel(std::move(name), PanelStyle::Card).Gap(kSectionGap);
  card.Text("Title", title, TextRole::Heading).Left();
  return card;
}

AlertScreen BuildAlertScreen(SceneObject& parent, std::string name, float width) {
  const Box screen = Box(parent).Stack(std::move(name)).Floating().BlockTouches();
  screen.Add<BackdropBlur>();
  screen.Solid("Shade", theme::kShade);
  const Box window = screen.Panel("Window", PanelStyle::Window).Width(width).AnchorY(0.5f).Gap(theme::kDialogGap);
  // Added before the window is returned, so the alert's texts and buttons follow the sign.
  window.Icon("Icon", "sprites/ui/icon/alert", theme::kAlertIcon);
  return {screen, window};
}

}  // namespace morvane
