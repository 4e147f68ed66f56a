#pragma once
// Compact JSON text in the save files' exact form: keys in the order written, doubles and floats
// shortest round-trip (a double without '.' or 'E' gets ".0", exponents read E+NN/E-NN), strings
// with every UTF-16 unit outside 32..126 as an uppercase \uXXXX escape, date-times as
// "MM/dd/yyyy HH:mm:ss".
//
// A record lists its members once for both directions:
//   template <class V> void Map(V& v) { v("coin", coin); v("lastTime", lastTime); }
// The writer is such a V: it only reads the members.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/platform/date_time.h"

namespace eng {

class JsonWriter;

template <class T>
concept JsonRecord = std::is_class_v<T> && requires(T& t, JsonWriter& w) { t.Map(w); };

class JsonWriter {
public:
    JsonWriter& BeginObject();
    JsonWriter& EndObject();
    JsonWriter& BeginArray();
    JsonWriter& EndArray();
    JsonWriter& Key(std::string_view name);
    JsonWriter& Int(int64_t v);
    JsonWriter& UInt(uint64_t v);
    JsonWriter& Double(double v);
    JsonWriter& Float(float v);
    JsonWriter& String(std::string_view utf8);
    JsonWriter& Bool(bool v);
    JsonWriter& Null();
    JsonWriter& Date(const DateTime& v);

    // Any mappable value: numbers, bools, enums (as integers), strings, date-times, vectors,
    // optionals (null when empty), string-keyed maps and records.
    template <class T>
    JsonWriter& Value(const T& v);

    // Member visits from a record's Map; a read check is ignored when writing.
    template <class T>
    void operator()(std::string_view name, const T& member) {
        Key(name).Value(member);
    }
    template <class T, class Check>
    void operator()(std::string_view name, const T& member, Check&&) {
        Key(name).Value(member);
    }

    const std::string& str() const { return out_; }
    std::string Take() { return std::move(out_); }

    static std::string FormatDouble(double v);
    static std::string FormatFloat(float v);
    static void AppendEscaped(std::string& out, std::string_view utf8);

private:
    void BeforeValue();

    std::string out_;
    std::vector<bool> hasItems_;  // per open container
    bool afterKey_ = false;
};

namespace json_detail {
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsStringMap : std::false_type {};
template <class T, class C, class A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};
template <class T>
constexpr bool kIsInteger = std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>;
}  // namespace json_detail

template <class T>
JsonWriter& JsonWriter::Value(const T& v) {
    using namespace json_detail;
    if constexpr (std::is_same_v<T, bool>) {
        return Bool(v);
    } else if constexpr (kIsInteger<T> && std::is_signed_v<T>) {
        return Int(v);
    } else if constexpr (kIsInteger<T>) {
        return UInt(v);
    } else if constexpr (std::is_enum_v<T>) {
        return Value(static_cast<std::underlying_type_t<T>>(v));
    } else if constexpr (std::is_same_v<T, float>) {
        return Float(v);
    } else if constexpr (std::is_same_v<T, double>) {
        return Double(v);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return String(v);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return Date(v);
    } else if constexpr (IsVector<T>::value) {
        BeginArray();
        for (const auto& item : v) Value(static_cast<const typename T::value_type&>(item));
        return EndArray();
    } else if constexpr (IsOptional<T>::value) {
        return v ? Value(*v) : Null();
    } else if constexpr (IsStringMap<T>::value) {
        BeginObject();
        for (const auto& [key, item] : v) Key(key).Value(item);
        return EndObject();
    } else {
        static_assert(JsonRecord<T>, "not a mappable type: give the record a template <class V> void Map(V&)");
        BeginObject();
        // Map takes its members by reference for the reader's sake; this visitor never writes them.
        const_cast<T&>(v).Map(*this);
        return EndObject();
    }
}

}  // namespace eng
