#pragma once
// Small text checks the tests share.
#include <string>

namespace vh::test {

inline bool StartsWith(const std::string& text, const std::string& head) { return text.rfind(head, 0) == 0; }

inline bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// How often `part` stands in `text` (overlaps counted).
inline int CountOf(const std::string& text, const std::string& part) {
  int count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

}  // namespace vh::test
