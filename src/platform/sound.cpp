/*
 * Forwards play and volume requests to the back end held in g_backend, mapping game paths to
 * native ones on the way. While the pointer is null, requests do nothing.
 */
#include "platform/sound.h"

#include <cstdlib>
#include <cstring>

#include "platform/files.h"

namespace vh::platform {
namespace {
std::shared_ptr<SoundBackend> g_backend;
}

#ifndef VHARNE_HAVE_SDL_MIXER
std::shared_ptr<SoundBackend> MakeSdlSound() { return nullptr; }
void SetSoundLibraryForTests(std::function<void*(const char* name)>) {}
#endif

void InitSound() {
  const char* setting = std::getenv("VHARNE_AUDIO");
  // The match is exact: "OFF" still goes on to MakeSdlSound, whose nullptr also means silence.
  if (setting != nullptr && std::strcmp(setting, "off") == 0) {
    g_backend = nullptr;
    return;
  }
  g_backend = MakeSdlSound();
}

void SetSoundBackend(std::shared_ptr<SoundBackend> backend) { g_backend = std::move(backend); }

void PlaySound(const std::string& game_path, PlayMode mode) {
  if (g_backend) g_backend->Play(NativePath(game_path), mode);
}

void SetVolume(std::uint32_t volume) {
  if (g_backend) g_backend->SetVolume(volume);
}

}  // namespace vh::platform
