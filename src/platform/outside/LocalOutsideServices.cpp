#include "platform/outside/LocalOutsideServices.h"

#include "engine/base/Log.h"
#include "engine/base/TextFormat.h"

namespace morvane {

void LocalAnalytics::Build(bool logging, int logLevel, const std::string& apiKey) {
  ++builds;
  hasKey = !apiKey.empty();
  // The key is a secret of the build and stays out of the log.
  LogInfo(FormatText("Analytics: started, logging {0}, level {1}", logging, logLevel));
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
