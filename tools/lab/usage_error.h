#pragma once

#include <stdexcept>

namespace discora::lab {

// Bad input on the command line; main prints the message and exits with code 2.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace discora::lab
