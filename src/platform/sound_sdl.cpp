// The real sound back end, built only when SDL2_mixer is found.
#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

#include "platform/files.h"
#include "platform/sound.h"

namespace vh::platform {
namespace {

class SdlSound : public SoundBackend {
 public:
  ~SdlSound() override {
    Stop();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void Play(const std::string& path, PlayMode mode) override {
    Stop();
    if (!FileExists(path)) return;
    current_ = Mix_LoadWAV(path.c_str());
    if (current_ == nullptr) return;
    Mix_VolumeChunk(current_, volume_);
    int loops = mode == PlayMode::kLooping ? -1 : 0;
    if (Mix_PlayChannel(0, current_, loops) < 0) return;
    if (mode == PlayMode::kSynchronous) {
      while (Mix_Playing(0)) SDL_Delay(10);
    }
  }

  void SetVolume(std::uint32_t volume) override {
    // Both channels are set alike by the game; take the left one.
    volume_ = static_cast<int>((volume & 0xFFFF) * MIX_MAX_VOLUME / 0xFFFF);
    if (current_) Mix_VolumeChunk(current_, volume_);
  }

 private:
  void Stop() {
    Mix_HaltChannel(0);
    if (current_) {
      Mix_FreeChunk(current_);
      current_ = nullptr;
    }
  }

  Mix_Chunk* current_ = nullptr;
  int volume_ = MIX_MAX_VOLUME;
};

}  // namespace

std::shared_ptr<SoundBackend> MakeSdlSound() {
  // Ctrl-C must end the game as on any console program, with the terminal
  // restored by our own handlers; SDL would otherwise swallow it.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  if (Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(1);
  return std::make_shared<SdlSound>();
}

}  // namespace vh::platform
