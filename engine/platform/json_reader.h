#pragma once
// Fills mappable values from parsed JSON with the save files' type rules: integers only from
// integer tokens that fit, floats from any number, bools only from true/false, date-times from
// text, arrays take the length found; null fails for value types and clears strings, lists and
// optionals. Missing keys keep the current value, extra keys are skipped, keys are case-sensitive.
//
// Strict: the first mapping error fails the whole read. Lenient: a bad field keeps its value, the
// error is recorded and the rest is read.
#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/date_time.h"
#include "engine/platform/json_writer.h"

namespace eng {

// Whether d converts to T without overflow: finite and below the point where rounding would give
// infinity (a float's largest value printed shortest reads back a little above it).
template <class T>
bool FitsFloat(double d) {
    if constexpr (std::is_same_v<T, float>) return std::fabs(d) < 0x1.ffffffp127;
    return std::isfinite(d);
}

class JsonReader {
public:
    using json = nlohmann::json;

    JsonReader(bool lenient, std::vector<std::string>* errors) : lenient_(lenient), errors_(errors) {}

    template <class T>
    bool ReadValue(const json& j, T& out, const std::string& path);

    // Member visits from a record's Map. A check rejects a value that parsed but does not fit the
    // game (an array of the wrong length), as a mapping error.
    template <class T>
    void operator()(std::string_view name, T& member) {
        (*this)(name, member, [](const T&) { return true; });
    }
    template <class T, class Check>
    void operator()(std::string_view name, T& member, Check&& check);

    bool failed() const { return failed_; }

private:
    bool Fail(const std::string& path, std::string_view expected, const json& got);
    static std::string Describe(const json& j);
    std::string Child(std::string_view name) const { return path_.empty() ? std::string(name) : path_ + "." + std::string(name); }

    template <class T>
    bool ReadInteger(const json& j, T& out, const std::string& path);
    template <class T>
    bool ReadWholeFloat(const json& j, T& out, const std::string& path);
    template <class T>
    bool Saturate(const json& j, T& out, T nearest, const std::string& path);
    static std::string Where(const std::string& path) { return path.empty() ? "(root)" : path; }
    template <class T>
    bool ReadRecord(const json& j, T& out, const std::string& path);

    const json* object_ = nullptr;
    std::string path_;
    bool lenient_;
    bool failed_ = false;
    std::vector<std::string>* errors_;
};

inline std::string JsonReader::Describe(const json& j) {
    std::string text = j.dump(-1, ' ', false, json::error_handler_t::replace);
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

inline bool JsonReader::Fail(const std::string& path, std::string_view expected, const json& got) {
    if (!lenient_) failed_ = true;
    if (errors_) errors_->push_back(fmt::format("{}: expected {}, got {}", Where(path), expected, Describe(got)));
    return false;
}

template <class T, class Check>
void JsonReader::operator()(std::string_view name, T& member, Check&& check) {
    if (failed_ || !object_) return;
    auto it = object_->find(name);
    if (it == object_->end()) return;
    std::string path = Child(name);
    T value = member;
    if (!ReadValue(*it, value, path)) return;
    if (!check(static_cast<const T&>(value))) {
        Fail(path, "a value that passes the field's check", *it);
        return;
    }
    member = std::move(value);
}

template <class T>
bool JsonReader::ReadInteger(const json& j, T& out, const std::string& path) {
    using Lim = std::numeric_limits<T>;
    if (j.is_number_float()) return ReadWholeFloat(j, out, path);
    if (!j.is_number_integer()) return Fail(path, "an integer", j);
    if (j.is_number_unsigned()) {
        auto u = j.get<uint64_t>();
        if (u > static_cast<uint64_t>(Lim::max())) return Saturate(j, out, Lim::max(), path);
        out = static_cast<T>(u);
        return true;
    }
    auto s = j.get<int64_t>();
    if (std::is_signed_v<T> ? s < static_cast<int64_t>(Lim::min()) : s < 0) return Saturate(j, out, Lim::min(), path);
    if (s > 0 && static_cast<uint64_t>(s) > static_cast<uint64_t>(Lim::max())) return Saturate(j, out, Lim::max(), path);
    out = static_cast<T>(s);
    return true;
}

// 5e9 and 2.0 are whole numbers spelt as floats: a lenient read takes them (saturated) and reports
// it; a fraction, or any float in a strict read, fails. The range is checked before any cast.
template <class T>
bool JsonReader::ReadWholeFloat(const json& j, T& out, const std::string& path) {
    using Lim = std::numeric_limits<T>;
    double d = j.get<double>();
    if (!lenient_ || !std::isfinite(d) || std::trunc(d) != d) return Fail(path, "an integer", j);
    if (d < static_cast<double>(Lim::min())) return Saturate(j, out, Lim::min(), path);
    if (d >= static_cast<double>(Lim::max())) return Saturate(j, out, Lim::max(), path);
    out = static_cast<T>(d);
    if (errors_) errors_->push_back(fmt::format("{}: expected an integer, got {}; read as {}", Where(path), Describe(j), out));
    return true;
}

// Out of the type's range: strict reads fail; lenient ones keep the nearest value and report it.
template <class T>
bool JsonReader::Saturate(const json& j, T& out, T nearest, const std::string& path) {
    if (!lenient_) return Fail(path, "an integer in range", j);
    out = nearest;
    if (errors_) errors_->push_back(fmt::format("{}: {} is out of range; read as {}", Where(path), Describe(j), nearest));
    return true;
}

template <class T>
bool JsonReader::ReadRecord(const json& j, T& out, const std::string& path) {
    if (j.is_null()) {
        out = T{};
        return true;
    }
    if (!j.is_object()) return Fail(path, "an object", j);
    const json* outerObject = std::exchange(object_, &j);
    std::string outerPath = std::exchange(path_, path);
    out.Map(*this);
    object_ = outerObject;
    path_ = std::move(outerPath);
    return !failed_;
}

template <class T>
bool JsonReader::ReadValue(const json& j, T& out, const std::string& path) {
    using namespace json_detail;
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) return Fail(path, "true or false", j);
        out = j.get<bool>();
        return true;
    } else if constexpr (kIsInteger<T>) {
        return ReadInteger(j, out, path);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (!ReadInteger(j, raw, path)) return false;
        out = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) return Fail(path, "a number", j);
        double d = j.get<double>();
        // Beyond a float's range the conversion is undefined, and the value would be written back as null.
        if (!FitsFloat<T>(d)) return Fail(path, "a number in range", j);
        out = static_cast<T>(d);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (j.is_null()) {
            out.clear();
            return true;
        }
        if (!j.is_string()) return Fail(path, "a string", j);
        out = j.get<std::string>();
        return true;
    } else if constexpr (std::is_same_v<T, DateTime>) {
        auto parsed = j.is_string() ? DateTime::TryParse(j.get_ref<const std::string&>()) : std::nullopt;
        if (!parsed) return Fail(path, "a date-time string", j);
        out = *parsed;
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (j.is_null()) {
            out.clear();
            return true;
        }
        if (!j.is_array()) return Fail(path, "an array", j);
        T items;
        items.reserve(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            typename T::value_type item{};
            if (!ReadValue(j[i], item, fmt::format("{}[{}]", path, i))) return false;
            items.push_back(std::move(item));
        }
        out = std::move(items);
        return true;
    } else if constexpr (IsOptional<T>::value) {
        if (j.is_null()) {
            out.reset();
            return true;
        }
        typename T::value_type item = out.value_or(typename T::value_type{});
        if (!ReadValue(j, item, path)) return false;
        out = std::move(item);
        return true;
    } else if constexpr (IsStringMap<T>::value) {
        if (!j.is_object()) return Fail(path, "an object", j);
        T items;
        for (auto& [key, value] : j.items()) {
            typename T::mapped_type item{};
            if (!ReadValue(value, item, path + "." + key)) return false;
            items.emplace(key, std::move(item));
        }
        out = std::move(items);
        return true;
    } else {
        static_assert(JsonRecord<T>, "not a mappable type: give the record a template <class V> void Map(V&)");
        return ReadRecord(j, out, path);
    }
}

}  // namespace eng
