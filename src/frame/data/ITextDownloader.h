// A plain GET. The network layer installs its implementation with Engine::Provide<ITextDownloader>.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace morvane {

class ITextDownloader {
 public:
  // Receives the reply's body, or nothing when the request failed.
  using Callback = std::function<void(std::optional<std::string>)>;

  virtual ~ITextDownloader() = default;
  // Calls `done` exactly once, on the main thread.
  virtual void Download(const std::string& url, Callback done) = 0;
};

}  // namespace morvane
