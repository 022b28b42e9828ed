// The commands of the play scripts, by topic.
#pragma once

namespace morvane {

class Driver;

// All of the groups below.
void AddCommands(Driver& driver);

void AddInputCommands(Driver& driver);
void AddScreenCommands(Driver& driver);
void AddServiceCommands(Driver& driver);
void AddFightCommands(Driver& driver);
void AddNetCommands(Driver& driver);
void AddServerFaultCommands(Driver& driver);
void AddMonkeyCommands(Driver& driver);
void AddMemoryCommands(Driver& driver);
void AddSyncCommand(Driver& driver);
void AddStockCommand(Driver& driver);
void AddAccountCommands(Driver& driver);
void AddDataFolderCommands(Driver& driver);

}  // namespace morvane
