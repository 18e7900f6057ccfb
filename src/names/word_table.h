#pragma once
// The constant word lists of the name generators are picked by a roll of
// their size; a slot the list does not hold gives the empty word, so a table
// that falls out of step with its roll can never read past its end (nor
// through the null a sized array holds in a slot its list left out).
#include <cstddef>
#include <span>

namespace vh {

inline const char* WordAt(std::span<const char* const> words, int slot) {
  if (slot < 0 || static_cast<std::size_t>(slot) >= words.size()) return "";
  const char* word = words[static_cast<std::size_t>(slot)];
  return word != nullptr ? word : "";
}

// A list's size as the bound of its roll.
inline int WordCount(std::span<const char* const> words) { return static_cast<int>(words.size()); }

}  // namespace vh
