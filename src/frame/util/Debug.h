// The logging front of the game: the engine log with "{0}"-style formats.
#pragma once

#include <string_view>

#include "engine/base/Log.h"
#include "engine/base/TextFormat.h"

namespace morvane::Debug {

inline void Log(std::string_view message) { morvane::LogInfo(message); }
using morvane::LogError;
using morvane::LogWarning;

template <class... Args>
void LogFormat(std::string_view format, const Args&... args) {
  Log(FormatText(format, args...));
}

template <class... Args>
void LogErrorFormat(std::string_view format, const Args&... args) {
  LogError(FormatText(format, args...));
}

// Whether plain log lines are printed as well as warnings and errors.
inline void SetEnableTraceLog(bool enable) { SetPrintedLogLevel(enable ? LogLevel::Info : LogLevel::Warning); }

}  // namespace morvane::Debug
