// Layouts that several full screens share: the titled screen, with a back button beside its title ribbon, and the
// headed cards that a long page of settings is made of.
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

// A card that starts with its heading.
Box Section(const Box& page, std::string name, const LocalizedString& title);

}  // namespace morvane
