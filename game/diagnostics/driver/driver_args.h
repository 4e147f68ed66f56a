#pragma once
// Typed, range-checked reads of one command's fields. Every read throws DriverError naming the
// field, so a command body never sees a missing, ill-typed or out-of-range value.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class DriverArgs {
public:
    explicit DriverArgs(const nlohmann::json& command) : command_(command) {}

    bool Has(const char* field) const;
    double Number(const char* field, double min, double max) const;
    long long Int(const char* field, long long min, long long max) const;
    unsigned long long Seed(const char* field) const;
    std::string String(const char* field) const;
    // A file or folder path: non-empty and without NUL bytes.
    std::string Path(const char* field) const;
    // [row, col] as integers.
    std::array<int, 2> Cell(const char* field) const;
    std::vector<std::array<int, 2>> Cells(const char* field, size_t maxCount) const;
    // [x, y] as finite numbers.
    std::array<float, 2> World(const char* field) const;

    std::optional<long long> OptionalInt(const char* field, long long min, long long max) const;

private:
    const nlohmann::json& Field(const char* field) const;
    static std::array<int, 2> CellValue(const nlohmann::json& value, const std::string& what);

    const nlohmann::json& command_;
};
