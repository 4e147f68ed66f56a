/*
 * Reads a command's fields, checking type before value, and throws a DriverError that says which
 * rule was broken. Field is the shared way in and reports a missing field. Integers, cell indices
 * included, go through IntValue, and world coordinates through FiniteFloat. Limits are inclusive.
 * The command is held by reference, so the JSON must outlive the DriverArgs.
 */
#include "diagnostics/driver/driver_args.h"

#include <cmath>

#include <fmt/format.h>

#include "diagnostics/driver/driver_error.h"

using nlohmann::json;

namespace {

// Cells are grid indices; anything larger is certainly off the board, and stays clear of int overflow.
constexpr long long kCellLimit = 1'000'000;

long long IntValue(const json& v, const std::string& what, long long min, long long max) {
    if (!v.is_number_integer()) throw DriverError(fmt::format("{} must be an integer", what));
    // Large unsigned values are caught before the signed read, where 2^64 - 1 would turn into -1
    // and could pass a range that allows negatives.
    if (v.is_number_unsigned() && v.get<unsigned long long>() > static_cast<unsigned long long>(max))
        throw DriverError(fmt::format("{} must be between {} and {}", what, min, max));
    long long n = v.get<long long>();
    if (n < min || n > max) throw DriverError(fmt::format("{} must be between {} and {}", what, min, max));
    return n;
}

float FiniteFloat(const json& v, const std::string& what) {
    if (!v.is_number()) throw DriverError(fmt::format("{} must be a number", what));
    double d = v.get<double>();
    // The bound of a million also keeps the value well within what a float can hold.
    if (!std::isfinite(d) || std::fabs(d) > 1e6) throw DriverError(fmt::format("{} is out of range", what));
    return static_cast<float>(d);
}

}  // namespace

bool DriverArgs::Has(const char* field) const { return command_.contains(field); }

const json& DriverArgs::Field(const char* field) const {
    auto it = command_.find(field);
    if (it == command_.end()) throw DriverError(fmt::format("missing field \"{}\"", field));
    return *it;
}

double DriverArgs::Number(const char* field, double min, double max) const {
    const json& v = Field(field);
    if (!v.is_number()) throw DriverError(fmt::format("\"{}\" must be a number", field));
    double d = v.get<double>();
    // NaN compares false with both bounds, so without the finite test it would pass as in range.
    if (!std::isfinite(d) || d < min || d > max)
        throw DriverError(fmt::format("\"{}\" must be between {} and {}", field, min, max));
    return d;
}

long long DriverArgs::Int(const char* field, long long min, long long max) const {
    return IntValue(Field(field), fmt::format("\"{}\"", field), min, max);
}

std::optional<long long> DriverArgs::OptionalInt(const char* field, long long min, long long max) const {
    // Only an absent field gives nullopt; one that is present but null or of the wrong type still
    // throws.
    if (!Has(field)) return std::nullopt;
    return Int(field, min, max);
}

// Takes the full unsigned 64-bit range. The JSON library may hold a non-negative integer as signed
// when it was built in code rather than parsed, hence the separate sign test.
unsigned long long DriverArgs::Seed(const char* field) const {
    const json& v = Field(field);
    if (!v.is_number_integer() || (!v.is_number_unsigned() && v.get<long long>() < 0))
        throw DriverError(fmt::format("\"{}\" must be a non-negative integer", field));
    return v.get<unsigned long long>();
}

std::string DriverArgs::String(const char* field) const {
    const json& v = Field(field);
    if (!v.is_string()) throw DriverError(fmt::format("\"{}\" must be a string", field));
    return v.get<std::string>();
}

std::string DriverArgs::Path(const char* field) const {
    std::string path = String(field);
    if (path.empty()) throw DriverError(fmt::format("\"{}\" must not be empty", field));
    // A JSON string can carry NUL through an escape, and C file functions would stop there,
    // opening a shorter path than the one given.
    if (path.find('\0') != std::string::npos) throw DriverError(fmt::format("\"{}\" must not contain NUL", field));
    return path;
}

// Checks shape and size only: negative indices pass here, and BoardLocator::CellWorld refuses a
// cell that is off the board.
std::array<int, 2> DriverArgs::CellValue(const json& v, const std::string& what) {
    if (!v.is_array() || v.size() != 2) throw DriverError(fmt::format("{} must be [row, col]", what));
    return {static_cast<int>(IntValue(v[0], what + " row", -kCellLimit, kCellLimit)),
            static_cast<int>(IntValue(v[1], what + " col", -kCellLimit, kCellLimit))};
}

std::array<int, 2> DriverArgs::Cell(const char* field) const {
    return CellValue(Field(field), fmt::format("\"{}\"", field));
}

std::vector<std::array<int, 2>> DriverArgs::Cells(const char* field, size_t maxCount) const {
    const json& v = Field(field);
    if (!v.is_array() || v.empty()) throw DriverError(fmt::format("\"{}\" must be a non-empty list of cells", field));
    // Refused before any cell is converted, so an oversized list costs no work.
    if (v.size() > maxCount) throw DriverError(fmt::format("\"{}\" holds more than {} cells", field, maxCount));
    std::vector<std::array<int, 2>> out;
    // The position goes into the message: a bad row in the fourth item of "path" is reported as
    // "path"[3] row.
    for (size_t i = 0; i < v.size(); ++i) out.push_back(CellValue(v[i], fmt::format("\"{}\"[{}]", field, i)));
    return out;
}

std::array<float, 2> DriverArgs::World(const char* field) const {
    const json& v = Field(field);
    std::string what = fmt::format("\"{}\"", field);
    if (!v.is_array() || v.size() != 2) throw DriverError(what + " must be [x, y]");
    return {FiniteFloat(v[0], what + " x"), FiniteFloat(v[1], what + " y")};
}
