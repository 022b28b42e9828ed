// The engine log. Lines go to the standard error stream and to the listeners of the thread that wrote them.
#pragma once

#include <string_view>

#include "engine/base/Event.h"

namespace morvane {

enum class LogLevel { Info, Warning, Error };

void Log(LogLevel level, std::string_view message);
inline void LogInfo(std::string_view message) { Log(LogLevel::Info, message); }
inline void LogWarning(std::string_view message) { Log(LogLevel::Warning, message); }
inline void LogError(std::string_view message) { Log(LogLevel::Error, message); }

// Lines below this level are not printed (Warning at first); listeners still hear them.
void SetPrintedLogLevel(LogLevel level);
Event<LogLevel, std::string_view>& OnLog();

// Logs a missing or broken asset or translation key, once for each name. `kind` is a word such as "sprite".
void ReportMissing(std::string_view kind, std::string_view name);
Event<std::string_view, std::string_view>& OnMissing();
// Lets names that were reported before be reported again.
void ForgetMissing();

}  // namespace morvane
