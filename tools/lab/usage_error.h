#pragma once

#include <stdexcept>

namespace discora::lab {

// Bad input on the command line; main prints the message and exits with code 2.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A file named on the command line that cannot be used; main prints the message and exits
// with code 1.
class LoadError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace discora::lab
