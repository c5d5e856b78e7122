#pragma once
// The two runtime checks of the program and the messages the user sees, in
// German; the window shows them in the user's language.

#include <stdexcept>

#include "orbit/Translatable.h"

namespace stern {

// Base of both checks, so that the window can report either with one handler.
class CheckError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A value does not fit the integer type it is converted to.
class RangeCheckError : public CheckError {
  public:
    RangeCheckError() : CheckError(N_("Fehler bei Bereichsprüfung")) {}
};

// An integer sum or difference leaves the 32-bit range.
class IntegerOverflowError : public CheckError {
  public:
    IntegerOverflowError() : CheckError(N_("Integerüberlauf")) {}
};

}  // namespace stern
