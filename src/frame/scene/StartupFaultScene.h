// The scene that a start which cannot go on shows in place of the game: in translated text, what happened and what to
// do, with a button that starts again and one that quits. It stands on nothing but the engine and the translation
// table of the assets, since the services that need the data folder were never made.
#pragma once

#include <string>
#include <string_view>

#include "frame/data/StartupFault.h"

namespace morvane {

class Engine;
class SceneObject;

class StartupFaultScene {
 public:
  static constexpr std::string_view SceneName = "StartupFault";

  // The scene for the fault that Show was given.
  static void Build(SceneObject& root);
  // Registers the scene for this fault and loads it.
  static void Show(Engine& engine, const StartupFault& fault);
  // The player asked to start again, and the engine to end: the host then builds the application anew.
  static bool IsRetryAsked(Engine& engine);

  // The title and message keys of a fault, and the text of its detail as the player reads it.
  static std::string_view TitleKey(StartupFault::Kind kind);
  static std::string Message(const StartupFault& fault);
};

}  // namespace morvane
