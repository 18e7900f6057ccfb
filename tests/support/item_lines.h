#pragma once
// What a well-formed line of an item file looks like, for the runs that check
// the files a session leaves behind.
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace vh::test {

// An item line: a name, a type code 1 to 7 and a whole-number value, each
// followed by "."; no control characters.
inline bool ValidItemLine(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (static_cast<unsigned char>(c) < 32 || c == 127) return false;
  }
  std::vector<std::string> fields;
  std::stringstream in(text);
  for (std::string field; std::getline(in, field, '.');) fields.push_back(field);
  if (fields.size() < 3 || fields[0].empty()) return false;
  if (fields[1].size() != 1 || fields[1][0] < '1' || fields[1][0] > '7') return false;
  const std::string& value = fields[2];
  size_t at = (!value.empty() && value[0] == '-') ? 1 : 0;
  if (at >= value.size()) return false;
  for (; at < value.size(); ++at) {
    if (value[at] < '0' || value[at] > '9') return false;
  }
  return true;
}

// The first field of an item line that is empty ("" when none is): every
// field up to the last "." of the line, but for a misc item's description,
// which runs to the end of the line whatever it holds; an owned book (code
// 11) without its owner's field has that field empty.
inline std::string EmptyFieldOf(const std::string& text) {
  std::vector<std::string> fields;
  std::stringstream in(text);
  for (std::string field; std::getline(in, field, '.');) fields.push_back(field);
  const bool owned_book = fields.size() > 4 && fields[1] == "5" && fields[4] == "11";
  if (owned_book && fields.size() < 6) fields.push_back("");
  const size_t checked = fields.size() > 1 && fields[1] == "3" ? std::min<size_t>(fields.size(), 6) : fields.size();
  for (size_t at = 0; at < checked; ++at) {
    if (fields[at].empty()) {
      return (owned_book && at == 5 ? "the owner, field 6," : "field " + std::to_string(at + 1)) + " of \"" + text + "\"";
    }
  }
  return "";
}

// What the loot and trade screens show under their list. The list is read
// from a pile written to the loot file, and once written the loot file stays
// (taken empty, it is still there): a run that shows it leaves a loot file.
inline const char* const kItemListShown = " items]\n\n\n0) Exit\n";

// The first invalid line of an item file's content, or "" when all are valid.
inline std::string InvalidItemLineOf(const std::string& content) {
  std::stringstream in(content);
  for (std::string one; std::getline(in, one);) {
    if (!ValidItemLine(one)) return one.empty() ? "(an empty line)" : one;
  }
  return "";
}

}  // namespace vh::test
