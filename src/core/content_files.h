#pragma once
#include <string>
#include <vector>

namespace vh {

// A random line of a content file: count the lines (a final line break counts
// one more, empty, line), roll the count into Randomiser and take that line.
// The file is read once and kept while it is unchanged on disk. A file that
// cannot be opened prints `message` and waits for a key the first time in a
// run; every draw from it ends without a line (false, and `drawn` empty). The
// shared `line` is left holding the file's last line.
bool RandomLineFromFile(const std::string& path, const std::string& message, std::string& drawn);

// The same draw, the line split on "." into `field_count` fields, the last of
// which runs to the end of the line. Missing fields are empty: a short record
// never takes fields from the next line.
bool RandomRecordFromFile(const std::string& path, const std::string& message, int field_count,
                          std::vector<std::string>& fields);

// Drops the kept files and the record of files already reported missing
// (tests, which write content files of their own).
void ForgetContentFiles();

// Splits a record line on "." into field_count fields (the last to the end).
std::vector<std::string> SplitRecord(const std::string& record, int field_count);

}  // namespace vh
