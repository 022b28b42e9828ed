// Turns the login reply into the player database.
#pragma once

namespace morvane {

struct NetUserSyncDbSet;
struct UserNetDbSet;

// Fills the database in place, replacing what an earlier login left there. False, with the database untouched, when the
// data set has no game info.
bool BuildUserDbSet(UserNetDbSet& db, const NetUserSyncDbSet& from);

}  // namespace morvane
