// Turns the login reply into the player database.
#pragma once

namespace morvane {

struct NetUserSyncDbSet;
struct UserNetDbSet;

// Fills the database in place, replacing what an earlier login left there: records of the same key keep their
// addresses. False, with the database untouched, when the data set lists a record twice.
bool BuildUserDbSet(UserNetDbSet& db, const NetUserSyncDbSet& from);

}  // namespace morvane
