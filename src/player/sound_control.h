#pragma once
#include <string>
namespace vh {
// Starts the looping track named by Soundtrack (1 town, 2 dungeon, 3 the
// region's); nothing while SoundGone is 1.
void SetSoundtrack();
// One random guitar song of 10 to 30 notes; the dancing bard's portrait after
// every note while AlienDance is set. Leaves AlienDance 0, music stopped.
void PlayGuitar();
// The menu track, looping, whatever SoundGone says.
void PlayMenuMusic();
// A sound effect or note played to its end (game path, backslashes allowed).
void PlaySync(const char* path);
void PlaySync(const std::string& path);
}  // namespace vh
