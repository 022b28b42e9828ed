#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#if defined(__linux__)
#include <dlfcn.h>
#endif

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Numeric.h"

namespace morvane {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 24;
constexpr int kAnyChannel = -1;

int MixerVolume(float volume) { return RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME); }

#if defined(__linux__)
extern "C" void IgnoreSoundLibraryError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                                        const char* /*format*/, ...) {}
#endif

// On Linux, SDL opens the system's sound library, which writes every step of a failed device search to the standard
// error. The game says in one line that it runs silently, so those lines are dropped. SDL loads the same library, so
// the handler set here is the one its calls see; the library stays loaded for the rest of the process.
void QuietSoundLibrary() {
#if defined(__linux__)
  using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetErrorHandler = int (*)(ErrorHandler);
  static void* const library = dlopen("libasound.so.2", RTLD_LAZY);
  if (!library) return;
  if (const auto set = reinterpret_cast<SetErrorHandler>(dlsym(library, "snd_lib_error_set_handler")))
    set(&IgnoreSoundLibraryError);
#endif
}

}  // namespace

// Decoded on first use, as whichever of the two it is played as.
struct Audio::Sound {
  std::string file;
  std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> effect{nullptr, &Mix_FreeChunk};
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, &Mix_FreeMusic};
};

struct Audio::Output {
  ~Output() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
};

Audio::Audio() : root_(AssetRoot()) {}
Audio::Audio(std::string root) : root_(std::move(root)) {}
Audio::~Audio() = default;

bool Audio::Open() {
  if (output_) return true;
  QuietSoundLibrary();
  const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!started || Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
    LogWarning(std::string("No sound device, so the game runs silently: ") + SDL_GetError());
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  output_ = std::make_unique<Output>();
  Mix_AllocateChannels(kEffectChannels);
  ApplyVolumes();
  return true;
}

Audio::Sound* Audio::FindSound(std::string_view path) {
  return sounds_.Find(path, [&]() -> std::unique_ptr<Sound> {
    for (const char* extension : {".ogg", ".wav"}) {
      const std::string file = root_ + "/" + std::string(path) + extension;
      if (FileExists(file)) return std::make_unique<Sound>(Sound{file});
    }
    return nullptr;
  });
}

bool Audio::Exists(std::string_view path) { return FindSound(path) != nullptr; }

bool Audio::PlayEffect(std::string_view path, float volume) {
  Sound* sound = FindSound(path);
  if (sound && output_ && !sound->effect) sound->effect.reset(Mix_LoadWAV(sound->file.c_str()));
  if (!sound || (output_ && !sound->effect)) {
    ReportMissing("sound", path);
    return false;
  }
  if (output_) {
    // With every channel busy, the sound that has played longest gives way.
    int channel = Mix_GroupAvailable(kAnyChannel);
    if (channel < 0) channel = Mix_GroupOldest(kAnyChannel);
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, sound->effect.get(), 0);
  }
  OnEffect.Fire(path, volume);
  return true;
}

bool Audio::PlayMusic(std::string_view path, bool loop) {
  Sound* sound = FindSound(path);
  if (sound && output_ && !sound->music) sound->music.reset(Mix_LoadMUS(sound->file.c_str()));
  if (!sound || (output_ && !sound->music)) {
    ReportMissing("music", path);
    return false;
  }
  musicPath_ = path;
  if (output_) Mix_PlayMusic(sound->music.get(), loop ? -1 : 0);
  return true;
}

void Audio::StopMusic() {
  musicPath_.clear();
  if (output_) Mix_HaltMusic();
}

bool Audio::IsMusicPlaying() const { return output_ ? Mix_PlayingMusic() != 0 : !musicPath_.empty(); }

void Audio::SetMusicVolume(float volume) {
  musicVolume_ = Clamp01(volume);
  ApplyVolumes();
}

void Audio::SetMasterVolume(float volume) {
  masterVolume_ = Clamp01(volume);
  ApplyVolumes();
}

void Audio::SetPaused(bool paused) {
  if (!output_) return;
  paused ? Mix_Pause(kAnyChannel) : Mix_Resume(kAnyChannel);
  paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void Audio::ApplyVolumes() {
  if (!output_) return;
  Mix_MasterVolume(MixerVolume(masterVolume_));
  Mix_VolumeMusic(MixerVolume(musicVolume_ * masterVolume_));
}

}  // namespace morvane
