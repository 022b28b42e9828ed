// Every message of the game-server protocol.
#pragma once

#include "net/wire/AccountMessages.h"
#include "net/wire/DevMessages.h"
#include "net/wire/DungeonMessages.h"
#include "net/wire/HeroMessages.h"
#include "net/wire/RewardMessages.h"
#include "net/wire/ShopMessages.h"
#include "net/wire/SocialMessages.h"
