/*
 * Records calls to the analytics and forum services in public counters and flags, and logs each
 * one; the forum also raises a sheet with a single button when it was given one.
 */
#include "platform/outside/LocalOutsideServices.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/TextFormat.h"

namespace morvane {

bool LocalAnalytics::IsWellFormedKey(std::string_view key) {
  constexpr size_t kKeyLength = 20;
  // The length is compared first, so an empty key fails here; all_of alone would accept it.
  // Lower-case letters and dashes fail too.
  return key.size() == kKeyLength &&
         std::all_of(key.begin(), key.end(), [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
}

void LocalAnalytics::Build(bool logging, int logLevel, const std::string& apiKey) {
  ++builds;
  // Each Build judges its own key afresh, so a later malformed key turns this back to false.
  hasKey = IsWellFormedKey(apiKey);
  // The key is a secret of the build and stays out of the log.
  LogInfo(FormatText("Analytics: logging {0}, level {1}, {2}", logging ? "on" : "off", logLevel,
                     hasKey ? "keyed" : "no key"));
}

void LocalForumService::OpenHomeView() {
  ++opened;
  LogInfo("Forum: the home view was asked for");
  if (sheet_) {
    sheet_->Show(
        {.Title = "forum/title", .Message = "forum/message", .AcceptText = "gameservice/close", .CanDecline = false},
        [](SheetAnswer) {});
  }
}

}  // namespace morvane
