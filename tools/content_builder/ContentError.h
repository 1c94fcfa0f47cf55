#pragma once
#include <stdexcept>
#include <string>

// A content file that cannot be built; the message names the file and the fault.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
