// Layouts that several full screens share: the titled screen, with a back button beside its title ribbon, the
// headed cards that a long page of settings is made of, a band for toasts, and the alert over everything else.
#pragma once

#include <string>
#include <string_view>

#include "frame/layout/Box.h"

namespace morvane {

struct TitledScreen {
  // The padded column below the screen's backdrop; its first row holds the back button and the title.
  Box column;
  ButtonControl& back;
};

TitledScreen BuildTitledScreen(const Box& screen, std::string columnName, const LocalizedString& title);

// At the end of a screen's column, the band where its toasts show, clear of its title, counters, lists and buttons.
const UiRect& BuildToastBand(const Box& column);

// A card that starts with its heading.
Box Section(const Box& page, std::string name, const LocalizedString& title);

struct AlertScreen {
  // Over everything else: it blurs and shades what lies behind it and keeps touches from it.
  Box screen;
  // "Window", of the given width, with a warning sign at its top, for the alert's texts and buttons.
  Box window;
};

AlertScreen BuildAlertScreen(SceneObject& parent, std::string name, float width);

}  // namespace morvane
