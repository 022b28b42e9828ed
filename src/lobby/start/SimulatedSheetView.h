// The sheet of the simulated sign-in and store services, drawn over the current scene and marked as simulated. The
// player accepts, cancels or makes it fail; a sheet whose scene ends first counts as cancelled.
#pragma once

#include "engine/scene/Component.h"
#include "platform/SimulatedSheet.h"

namespace morvane {

class SimulatedSheetView : public Component {
 public:
  static constexpr std::string_view kObjectName = "SimulatedSheet";

  static void Present(const SheetRequest& request, SimulatedSheet::Callback callback);

  explicit SimulatedSheetView(SimulatedSheet::Callback callback) : callback_(std::move(callback)) {}
  void Answer(SheetAnswer answer);

 protected:
  void OnDestroy() override;

 private:
  SimulatedSheet::Callback callback_;
};

}  // namespace morvane
