#include "items/content_files.h"

#include "core/roll.h"
#include "core/screens.h"
#include "core/state.h"
#include "platform/files.h"

namespace vh {

namespace {

// One opening of the file for a draw; the message and key wait when it fails.
bool OpenForDraw(const std::string& path, const std::string& message, std::vector<std::string>& lines) {
  if (platform::ReadAllLines(path, lines)) return true;
  Con() << message << "\n";
  KeyWait();
  return false;
}

}  // namespace

bool RandomLineFromFile(const std::string& path, const std::string& message, std::string& drawn) {
  drawn.clear();
  std::vector<std::string> lines;
  if (!OpenForDraw(path, message, lines)) {
    // A file that is not there has no count to roll: the second opening gets
    // its message too, and the draw ends without a line.
    OpenForDraw(path, message, lines);
    return false;
  }
  RollR(static_cast<int>(lines.size()));
  // Every draw reads the file afresh, so a file rewritten meanwhile is read
  // in its current state.
  std::vector<std::string> again;
  if (!OpenForDraw(path, message, again)) return false;
  // The walk reads on to the end of the file, so the shared line buffer is
  // left holding the file's last line.
  line = again.back();
  if (Randomiser < 0 || Randomiser >= static_cast<int>(again.size())) return false;
  drawn = again[static_cast<size_t>(Randomiser)];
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
