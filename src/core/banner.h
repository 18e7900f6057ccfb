#pragma once
#include <string>
#include <vector>

namespace vh {

// The title banner: 7 rows of 66 characters, "#" block letters.
const std::vector<std::string>& TitleBanner();
// The game-over banner: 7 rows of 61 characters.
const std::vector<std::string>& GameOverBanner();
// The world-end marker's sentence: the ending writes it, the start-up reads it.
inline const char* const kWorldEndMarker = "The Vharne are no more and the world now rests";

}  // namespace vh
