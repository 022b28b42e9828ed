#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "engine/audio/Audio.h"
#include "engine/base/Files.h"

namespace morvane {
namespace {

// Whatever the process writes to its standard error while it lives.
class StandardErrorCapture {
 public:
  StandardErrorCapture() : path_(testing::TempDir() + "/audio-stderr.txt") {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    std::FILE* file = std::fopen(path_.c_str(), "w");
    dup2(fileno(file), STDERR_FILENO);
    std::fclose(file);
  }
  ~StandardErrorCapture() { Release(); }

  std::string Release() {
    if (saved_ >= 0) {
      std::fflush(stderr);
      dup2(saved_, STDERR_FILENO);
      close(saved_);
      saved_ = -1;
    }
    return ReadWholeFile(path_).value_or("");
  }

 private:
  std::string path_;
  int saved_ = -1;
};

// On a machine without a sound card the system's sound library reports each step of its search on the standard
// error; the player needs only the game's own warning that it runs silently.
TEST(AudioTest, OpeningWithoutASoundDeviceSaysOnlyTheGamesOwnLine) {
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  std::string printed;
  {
    StandardErrorCapture capture;
    Audio audio;
    audio.Open();
    printed = capture.Release();
  }
  unsetenv("SDL_AUDIODRIVER");
  EXPECT_EQ(printed.find("ALSA lib"), std::string::npos) << printed;
}

}  // namespace
}  // namespace morvane
