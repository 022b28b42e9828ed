// Every enumeration that the configuration, the server and the client share.
#pragma once

#include "config/enums/FightEnums.h"
#include "config/enums/ItemEnums.h"
#include "config/enums/LobbyEnums.h"

namespace morvane {

// The size of an array that is indexed by an enumeration.
template <class Enum>
constexpr int kEnumCount = static_cast<int>(Enum::NumValues);

}  // namespace morvane
