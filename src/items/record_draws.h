#pragma once
// Draws shared by the item generators, on top of the content-file draw.
#include <string>
#include <vector>

namespace vh {

// Redraws a generator makes before it gives up on a fit (a food of the
// company's kind, a condition that suits, a wanted use code). Sound content
// ends every such loop within a few dozen draws.
inline constexpr int kMaxRedraws = 10000;

// A record whose first field (its name) is not empty: an empty line (a stray
// final line break) is drawn again a few times. False when the file cannot be
// opened or holds no named record.
bool DrawNamedRecord(const std::string& path, const std::string& message, int field_count,
                     std::vector<std::string>& fields);
// The same for a whole line.
bool DrawNamedLine(const std::string& path, const std::string& message, std::string& drawn);

// A number field of a drawn record (its leading integer; 0 when it has none).
int NumberField(const std::vector<std::string>& fields, size_t index);

}  // namespace vh
