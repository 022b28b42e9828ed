#include "frame/layout/ScreenLayout.h"

#include "frame/data/Translations.h"

namespace morvane {
namespace {

constexpr float kRibbonHeight = 84;
constexpr float kSectionGap = 10;

}  // namespace

TitledScreen BuildTitledScreen(const Box& screen, std::string columnName, const LocalizedString& title) {
  screen.Picture("Backdrop", theme::kBackdrop, Image::Fit::Cover);
  const Box column = screen.Column(std::move(columnName)).Padding(theme::kMargin).Gap(theme::kGap);
  const Box top = column.Row("Top").Gap(theme::kGap);
  ButtonControl& back = top.IconButton("Back", "sprites/ui/icon/back");
  top.Panel("Ribbon", PanelStyle::Ribbon).Grow().Height(kRibbonHeight).Text("Title", title, TextRole::Title);
  return {column, back};
}

Box Section(const Box& page, std::string name, const LocalizedString& title) {
  const Box card = page.Panel(std::move(name), PanelStyle::Card).Gap(kSectionGap);
  card.Text("Title", title, TextRole::Heading).Left();
  return card;
}

}  // namespace morvane
