#include "items/record_draws.h"

#include "core/content_files.h"
#include "platform/numbers.h"

namespace vh {

namespace {
// Enough that a file with a stray empty line practically never yields it,
// few enough that a file of nothing but empty lines ends at once.
constexpr int kEmptyDraws = 16;
}  // namespace

bool DrawNamedRecord(const std::string& path, const std::string& message, int field_count,
                     std::vector<std::string>& fields) {
  for (int draw = 0; draw < kEmptyDraws; ++draw) {
    if (!RandomRecordFromFile(path, message, field_count, fields)) return false;
    if (!fields.empty() && !fields[0].empty()) return true;
  }
  return false;
}

bool DrawNamedLine(const std::string& path, const std::string& message, std::string& drawn) {
  for (int draw = 0; draw < kEmptyDraws; ++draw) {
    drawn.clear();
    if (!RandomLineFromFile(path, message, drawn)) return false;
    if (!drawn.empty()) return true;
  }
  drawn.clear();
  return false;
}

int NumberField(const std::vector<std::string>& fields, size_t index) {
  return index < fields.size() ? platform::LeadingInt(fields[index]) : 0;
}

}  // namespace vh
