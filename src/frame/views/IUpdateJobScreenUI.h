// What the server client sees of the busy screen: it covers the scene while requests run.
#pragma once

namespace morvane {

class IUpdateJobScreenUI {
 public:
  // The spinner appears once the screen has been up for `visibleTime` seconds.
  virtual void OnStartupJob(float visibleTime) = 0;
  virtual void OnEndJob() = 0;
  // Up, and not fading out.
  virtual bool IsActiveScreenUI() const = 0;

 protected:
  ~IUpdateJobScreenUI() = default;
};

}  // namespace morvane
