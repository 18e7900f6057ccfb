// The real sound back end, built only when SDL2_mixer's headers are found.
// The library itself is loaded when sound is first asked for, so a start with
// sound off never loads it (nor the many libraries it pulls in); when it
// cannot be loaded, or no audio device opens, the game is silent.
#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "platform/files.h"
#include "platform/sound.h"

namespace vh::platform {
namespace {

// The functions the back end calls, looked up in the loaded library (SDL's
// own through SDL2_mixer's dependencies).
struct Mixer {
  decltype(&SDL_SetHint) SetHint;
  decltype(&SDL_InitSubSystem) InitSubSystem;
  decltype(&SDL_Delay) Delay;
  decltype(&SDL_RWFromFile) RWFromFile;
  decltype(&SDL_LogSetOutputFunction) LogSetOutputFunction;
  decltype(&Mix_OpenAudio) OpenAudio;
  decltype(&Mix_AllocateChannels) AllocateChannels;
  decltype(&Mix_LoadWAV_RW) LoadWAV_RW;
  decltype(&Mix_VolumeChunk) VolumeChunk;
  decltype(&Mix_PlayChannelTimed) PlayChannelTimed;
  decltype(&Mix_HaltChannel) HaltChannel;
  decltype(&Mix_FreeChunk) FreeChunk;
  decltype(&Mix_Playing) Playing;
};

// A test's stand-in for the library; empty: the library itself.
std::function<void*(const char*)> g_stand_in;

// `library` is the loaded library, or nullptr when a test stands in for it.
template <typename F>
bool Find(void* library, const char* name, F& function) {
  function = reinterpret_cast<F>(library != nullptr ? dlsym(library, name) : g_stand_in(name));
  return function != nullptr;
}

bool LoadMixer(Mixer& m) {
  void* library = nullptr;
  if (!g_stand_in) {
    library = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) library = dlopen("libSDL2_mixer.so", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return false;
  }
  const bool found = Find(library, "SDL_SetHint", m.SetHint) && Find(library, "SDL_InitSubSystem", m.InitSubSystem) &&
                     Find(library, "SDL_Delay", m.Delay) &&
                     Find(library, "SDL_RWFromFile", m.RWFromFile) &&
                     Find(library, "SDL_LogSetOutputFunction", m.LogSetOutputFunction) &&
                     Find(library, "Mix_OpenAudio", m.OpenAudio) &&
                     Find(library, "Mix_AllocateChannels", m.AllocateChannels) &&
                     Find(library, "Mix_LoadWAV_RW", m.LoadWAV_RW) && Find(library, "Mix_VolumeChunk", m.VolumeChunk) &&
                     Find(library, "Mix_PlayChannelTimed", m.PlayChannelTimed) &&
                     Find(library, "Mix_HaltChannel", m.HaltChannel) && Find(library, "Mix_FreeChunk", m.FreeChunk) &&
                     Find(library, "Mix_Playing", m.Playing);
  // The library stays loaded for the rest of the run either way: the audio
  // thread may still run its code until the process ends.
  return found;
}

void SayNothing(void*, int, SDL_LogPriority, const char*) {}

// SDL and the sound system below it (ALSA) write their complaints to the
// standard error stream, which is the player's terminal: while the device is
// opened the stream points nowhere.
class QuietStderr {
 public:
  QuietStderr() {
    saved_ = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
    if (nowhere >= 0) close(nowhere);
  }
  ~QuietStderr() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_;
};

class SdlSound : public SoundBackend {
 public:
  explicit SdlSound(const Mixer& mixer) : m_(mixer) {}

  // The game ends: the sound stops, and the device is left to the end of the
  // process, which does not wait for the audio thread to wind down.
  ~SdlSound() override { m_.HaltChannel(0); }

  void Play(const std::string& path, PlayMode mode) override {
    Stop();
    if (!FileExists(path)) return;
    current_ = m_.LoadWAV_RW(m_.RWFromFile(path.c_str(), "rb"), 1);
    if (current_ == nullptr) return;
    m_.VolumeChunk(current_, volume_);
    int loops = mode == PlayMode::kLooping ? -1 : 0;
    if (m_.PlayChannelTimed(0, current_, loops, -1) < 0) return;
    if (mode == PlayMode::kSynchronous) {
      while (m_.Playing(0)) m_.Delay(10);
    }
  }

  void SetVolume(std::uint32_t volume) override {
    // Both channels are set alike by the game; take the left one.
    volume_ = static_cast<int>((volume & 0xFFFF) * MIX_MAX_VOLUME / 0xFFFF);
    if (current_) m_.VolumeChunk(current_, volume_);
  }

 private:
  void Stop() {
    m_.HaltChannel(0);
    if (current_) {
      m_.FreeChunk(current_);
      current_ = nullptr;
    }
  }

  Mixer m_;
  Mix_Chunk* current_ = nullptr;
  int volume_ = MIX_MAX_VOLUME;
};

}  // namespace

std::shared_ptr<SoundBackend> MakeSdlSound() {
  Mixer m{};
  if (!LoadMixer(m)) return nullptr;
  m.LogSetOutputFunction(SayNothing, nullptr);
  // Ctrl-C must end the game as on any console program, with the terminal
  // restored by our own handlers; SDL would otherwise swallow it.
  m.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  QuietStderr quiet;
  if (m.InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  // No device: the subsystem is left to the end of the process, as an open
  // device is. Quitting it here would join SDL's device watcher, which sleeps
  // a tenth of a second at a time, and the start would wait for it.
  if (m.OpenAudio(22050, AUDIO_S16SYS, 1, 1024) != 0) return nullptr;
  m.AllocateChannels(1);
  return std::make_shared<SdlSound>(m);
}

void SetSoundLibraryForTests(std::function<void*(const char* name)> lookup) { g_stand_in = std::move(lookup); }

}  // namespace vh::platform
