#include "items/item_line.h"

#include <string_view>

#include "platform/files.h"
#include "platform/numbers.h"

namespace vh {

namespace {

bool IsControl(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  return u < 32 || u == 127;
}

// The misc description may hold "." (it runs to the end of the line), but a
// line break would split the item in two.
std::string CleanDescription(const std::string& text) {
  std::string clean;
  for (char c : text) {
    if (!IsControl(c)) clean.push_back(c);
  }
  return clean;
}

std::string Number(int value) { return std::to_string(value); }

// Walks one line field by field: each field up to its ".", or to the end of
// the line when no "." is left.
class FieldReader {
 public:
  explicit FieldReader(std::string_view text) : text_(text) {}

  std::string Next() {
    if (pos_ > text_.size()) return "";
    size_t dot = text_.find('.', pos_);
    std::string field;
    if (dot == std::string_view::npos) {
      field = std::string(text_.substr(pos_));
      pos_ = text_.size() + 1;
    } else {
      field = std::string(text_.substr(pos_, dot - pos_));
      pos_ = dot + 1;
    }
    return field;
  }
  int NextInt() { return platform::LeadingInt(Next()); }
  std::string Rest() {
    if (pos_ > text_.size()) return "";
    std::string rest(text_.substr(pos_));
    pos_ = text_.size() + 1;
    return rest;
  }

 private:
  std::string_view text_;
  size_t pos_ = 0;
};

int KnownKind(const std::string& type_text) {
  if (type_text.size() == 1 && type_text[0] >= '1' && type_text[0] <= '7') return type_text[0] - '0';
  return 0;
}

}  // namespace

std::string CleanField(const std::string& text) {
  std::string clean;
  for (char c : text) {
    if (c != '.' && !IsControl(c)) clean.push_back(c);
  }
  return clean;
}

std::string BuildItemLine(const Item& item) {
  bool known = item.type >= kFoodItem && item.type <= kVialItem;
  // A kind the game does not know travels exactly as it came.
  if (!known && !item.rest.empty()) return CleanDescription(item.rest);
  std::string out = CleanField(item.name) + ".";
  if (known) {
    out += Number(item.type) + ".";
  } else {
    out += CleanField(item.type_text) + ".";
  }
  out += Number(item.value) + ".";
  switch (item.type) {
    case kFoodItem:
      out += Number(item.hp) + "." + Number(item.rad) + ".";
      break;
    case kWeaponItem:
      out += Number(item.damage) + "." + Number(item.durability) + ".";
      break;
    case kMiscItem:
      out += Number(item.misc_type) + "." + Number(item.magnitude) + "." + Number(item.use) + "." +
             CleanDescription(item.description);
      break;
    case kArmorItem:
      out += Number(item.durability) + "." + Number(item.magnitude) + "." + Number(item.effect) + ".";
      break;
    case kBookItem: {
      out += CleanField(item.raw_name) + "." + Number(item.effect) + ".";
      // The owner is written once with its own "."; a reader takes it up to
      // that "." so moving the book never grows the line.
      std::string owner = CleanField(item.owner);
      if (item.effect == 11 && !owner.empty()) out += owner + ".";
      break;
    }
    case kPlantItem:
      out += Number(item.effect) + "." + Number(item.magnitude) + ".";
      break;
    case kVialItem:
      out += Number(item.colour) + ".";
      break;
    default:
      break;
  }
  return out;
}

Item ReadItemLine(const std::string& text) {
  std::string_view whole(text);
  // One line only: a line break ends it, and a Windows line end is dropped.
  size_t end = whole.find('\n');
  if (end != std::string_view::npos) whole = whole.substr(0, end);
  if (!whole.empty() && whole.back() == '\r') whole.remove_suffix(1);

  FieldReader fields(whole);
  Item item;
  item.name = fields.Next();
  item.type_text = fields.Next();
  item.type = KnownKind(item.type_text);
  item.value = fields.NextInt();
  switch (item.type) {
    case kFoodItem:
      item.hp = fields.NextInt();
      item.rad = fields.NextInt();
      break;
    case kWeaponItem:
      item.damage = fields.NextInt();
      item.durability = fields.NextInt();
      break;
    case kMiscItem:
      item.misc_type = fields.NextInt();
      item.magnitude = fields.NextInt();
      item.use = fields.NextInt();
      item.description = fields.Rest();
      break;
    case kArmorItem:
      item.durability = fields.NextInt();
      item.magnitude = fields.NextInt();
      item.effect = fields.NextInt();
      break;
    case kBookItem:
      item.raw_name = fields.Next();
      item.effect = fields.NextInt();
      if (item.effect == 11) item.owner = fields.Next();
      break;
    case kPlantItem:
      item.effect = fields.NextInt();
      item.magnitude = fields.NextInt();
      break;
    case kVialItem:
      item.colour = fields.NextInt();
      break;
    default:
      item.rest = std::string(whole);
      break;
  }
  return item;
}

std::string BookTextPath(const std::string& raw_name) {
  // The title comes from an item line, which anyone may have edited: only a
  // title that is already a safe file name names a file.
  if (raw_name.empty() || platform::SafeFileName(raw_name) != raw_name) return "";
  return "Items/Books/" + raw_name + ".txt";
}

}  // namespace vh
