/*
 * Prints lines at or above a level shared by all threads, and fires every line to the calling
 * thread's own listeners. ReportMissing builds on this with a per-thread set of names already
 * reported.
 */
#include "engine/base/Log.h"

#include <fmt/core.h>

#include <atomic>
#include <cstdio>
#include <set>
#include <string>

namespace morvane {
namespace {

std::atomic<LogLevel> printedLevel = LogLevel::Warning;
thread_local std::set<std::string> reportedMissing;

}  // namespace

void Log(LogLevel level, std::string_view message) {
  // Indexed by the value of LogLevel, so the order must match the enum.
  constexpr const char* kLevelNames[] = {"info", "warning", "error"};
  if (level >= printedLevel) {
    const std::string line = fmt::format("{}: {}\n", kLevelNames[static_cast<int>(level)], message);
    std::fwrite(line.data(), 1, line.size(), stderr);
  }
  OnLog().Fire(level, message);
}

void SetPrintedLogLevel(LogLevel level) { printedLevel = level; }

Event<LogLevel, std::string_view>& OnLog() {
  thread_local Event<LogLevel, std::string_view> event;
  return event;
}

void ReportMissing(std::string_view kind, std::string_view name) {
  // The kind is part of the key: one name missing as both "sound" and "music" is reported twice.
  const auto [line, isNew] = reportedMissing.insert(fmt::format("missing {} \"{}\"", kind, name));
  if (!isNew) return;
  LogError(*line);
  OnMissing().Fire(kind, name);
}

Event<std::string_view, std::string_view>& OnMissing() {
  thread_local Event<std::string_view, std::string_view> event;
  return event;
}

void ForgetMissing() { reportedMissing.clear(); }

}  // namespace morvane
