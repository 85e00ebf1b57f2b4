// What a driver or a script throws when it cannot do as it was told.
#pragma once

#include <stdexcept>

namespace drive {

class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace drive
