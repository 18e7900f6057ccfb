#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vh::platform {

// The three ways a sound is played. Only one sound plays at a time: starting
// any sound stops the one that plays.
enum class PlayMode {
  kLooping,      // starts at once, repeats until another sound starts
  kSynchronous,  // returns when the sound has ended
  kOneShot,      // starts at once, plays once
};

class SoundBackend {
 public:
  virtual ~SoundBackend() = default;
  // `path` is already a native path. A missing file is silent.
  virtual void Play(const std::string& path, PlayMode mode) = 0;
  // 32-bit volume: low 16 bits left channel, high 16 bits right.
  virtual void SetVolume(std::uint32_t volume) = 0;
};

// What a recording back end has seen (for tests).
struct PlayedSound {
  std::string path;
  PlayMode mode;
};

class RecordingSound : public SoundBackend {
 public:
  void Play(const std::string& path, PlayMode mode) override { played.push_back({path, mode}); }
  void SetVolume(std::uint32_t v) override { volume = v; }
  std::vector<PlayedSound> played;
  std::uint32_t volume = 0xFFFFFFFF;
};

// Plays through the current back end; the game path is mapped to a native one.
void PlaySound(const std::string& game_path, PlayMode mode);
void SetVolume(std::uint32_t volume);

// Chooses the back end at start: SDL2_mixer when it was built in, an audio
// device opens and VHARNE_AUDIO is not "off"; silent otherwise.
void InitSound();
// Tests put their own back end in place (nullptr: silent).
void SetSoundBackend(std::shared_ptr<SoundBackend> backend);
std::shared_ptr<SoundBackend> MakeSdlSound();  // nullptr when unavailable
// Tests stand in for the sound library: the SDL back end takes each of its
// calls by name from `lookup` (nullptr: none) in place of the loaded library;
// an empty `lookup` puts the library back. Built without SDL2_mixer, nothing
// is ever looked up.
void SetSoundLibraryForTests(std::function<void*(const char* name)> lookup);

}  // namespace vh::platform
