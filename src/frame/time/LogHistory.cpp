/*
 * Records log messages as they arrive and discards the oldest in blocks.
 */
#include "frame/time/LogHistory.h"

#include "engine/scene/Engine.h"

namespace morvane {

LogHistory::LogHistory() {
  OnLog().Subscribe(this, [this](LogLevel level, std::string_view text) { Add({std::string(text), {}, level}); });
}

LogHistory& LogHistory::Instance() { return Engine::Current().Service<LogHistory>(); }

void LogHistory::Add(Entry entry) {
  constexpr int kKept = 1000, kDroppedAtOnce = 100;
  std::string& trace = entry.stackTrace;
  if (trace.ends_with('\n')) trace.resize(trace.size() - (trace.ends_with("\r\n") ? 2 : 1));
  // The check comes before the push, so the list peaks at 1001 entries; the next Add cuts it to
  // 901 and leaves 902.
  if (Count() > kKept) entries_.erase(entries_.begin(), entries_.begin() + kDroppedAtOnce);
  entries_.push_back(std::move(entry));
}

}  // namespace morvane
