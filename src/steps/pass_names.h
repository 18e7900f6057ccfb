#pragma once
// Puts the exploration's name objects in place for the steps' Alientest() and
// Grave(), and the ones before them back when it goes (a nullptr keeps what
// is there).
#include "names/names.h"

namespace vh {

class PassNames {
 public:
  PassNames(Names* alientest, Names* grave);
  ~PassNames();
  PassNames(const PassNames&) = delete;
  PassNames& operator=(const PassNames&) = delete;

 private:
  Names* old_alientest_;
  Names* old_grave_;
};

}  // namespace vh
