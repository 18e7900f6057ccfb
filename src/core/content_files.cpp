#include "core/content_files.h"

#include <set>

#include "core/roll.h"
#include "core/screens.h"
#include "core/state.h"
#include "platform/files.h"

namespace vh {

namespace {

std::set<std::string>& Reported() {
  static std::set<std::string> reported;
  return reported;
}

// The file's lines for a draw, read once and kept while the file is
// unchanged. A file that cannot be opened gives its message and key wait the
// first time only: a draw made at every creature pass must not stop the game
// at every pass.
const std::vector<std::string>* OpenForDraw(const std::string& path, const std::string& message) {
  const std::vector<std::string>* lines = platform::ContentLines(path);
  if (lines == nullptr && Reported().insert(path).second) {
    Con() << message << "\n";
    KeyWait();
  }
  return lines;
}

}  // namespace

void ForgetContentFiles() {
  platform::ForgetContentFiles();
  Reported().clear();
}

bool RandomLineFromFile(const std::string& path, const std::string& message, std::string& drawn) {
  drawn.clear();
  // A file that is not there has no count to roll: the draw ends without a line.
  const std::vector<std::string>* lines = OpenForDraw(path, message);
  if (lines == nullptr) return false;
  RollR(static_cast<int>(lines->size()));
  // The walk reads on to the end of the file, so the shared line buffer is
  // left holding the file's last line.
  line = lines->back();
  if (Randomiser < 0 || Randomiser >= static_cast<int>(lines->size())) return false;
  drawn = (*lines)[static_cast<size_t>(Randomiser)];
  return true;
}

std::vector<std::string> SplitRecord(const std::string& record, int field_count) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (int f = 0; f < field_count; ++f) {
    if (f == field_count - 1) {
      fields.push_back(start <= record.size() ? record.substr(start) : "");
      break;
    }
    size_t dot = start <= record.size() ? record.find('.', start) : std::string::npos;
    if (dot == std::string::npos) {
      fields.push_back(start <= record.size() ? record.substr(start) : "");
      start = record.size() + 1;
    } else {
      fields.push_back(record.substr(start, dot - start));
      start = dot + 1;
    }
  }
  return fields;
}

bool RandomRecordFromFile(const std::string& path, const std::string& message, int field_count,
                          std::vector<std::string>& fields) {
  std::string drawn;
  if (!RandomLineFromFile(path, message, drawn)) {
    fields.assign(static_cast<size_t>(field_count > 0 ? field_count : 0), "");
    return false;
  }
  fields = SplitRecord(drawn, field_count);
  return true;
}

}  // namespace vh
