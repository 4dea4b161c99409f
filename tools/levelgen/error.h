#pragma once
// The one error type of the tool: its message names the file, key or argument at fault.
#include <stdexcept>
#include <string>

namespace levelgen {

struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace levelgen
