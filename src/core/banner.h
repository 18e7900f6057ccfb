#pragma once
#include <string>
#include <vector>

namespace vh {

// The title banner: 7 rows of 66 characters, "#" block letters.
const std::vector<std::string>& TitleBanner();
// The game-over banner: 7 rows of 61 characters.
const std::vector<std::string>& GameOverBanner();

}  // namespace vh
