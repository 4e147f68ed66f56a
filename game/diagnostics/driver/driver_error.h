#pragma once
// A command the driver refuses; its message becomes the answer's "error".
#include <stdexcept>
#include <string>

class DriverError : public std::runtime_error {
public:
    explicit DriverError(const std::string& message) : std::runtime_error(message) {}
};
