#pragma once
// Scripted input that runs `at_mark` each time the game reads past a "~" (the
// "~" itself is never seen), one character at a time so the moment is exact.
#include <functional>
#include <streambuf>
#include <string>

namespace vh::test {

class MarkedInput : public std::streambuf {
 public:
  MarkedInput(std::string text, std::function<void()> at_mark) : text_(std::move(text)), at_mark_(std::move(at_mark)) {}

 protected:
  int_type underflow() override {
    while (next_ < text_.size() && text_[next_] == '~') {
      ++next_;
      at_mark_();
    }
    if (next_ >= text_.size()) return traits_type::eof();
    current_ = text_[next_++];
    setg(&current_, &current_, &current_ + 1);
    return traits_type::to_int_type(current_);
  }

 private:
  std::string text_;
  std::function<void()> at_mark_;
  size_t next_ = 0;
  char current_ = 0;
};

}  // namespace vh::test
