#pragma once
// A field the screen is drawn from: assigning a different value marks a change (ChangeMarks),
// reading works as with the plain type. Class types (vectors, colours, strings) are inherited so
// their members read as before; a member written alone (`v.x = 1`) is not seen, so such writes
// go through a whole value (`v = {1, v.y}`) or the helpers below. A string's mutating calls are
// hidden so they cannot bypass the mark.
#include <string>
#include <type_traits>

#include "engine/core/change_marks.h"

namespace eng {

template <class T>
class Marked : public T {
public:
    Marked() = default;
    Marked(const T& v) : T(v) {}  // NOLINT: as implicit as the plain field was
    Marked(const Marked&) = default;
    Marked& operator=(const Marked& v) { return *this = v.value(); }
    Marked& operator=(const T& v) {
        if (!(value() == v)) {
            T::operator=(v);
            ChangeMarks::Mark(this);
        }
        return *this;
    }
    const T& value() const { return *this; }

    template <class U>
    Marked& operator+=(const U& d) { T n = value(); n += d; return *this = n; }
    template <class U>
    Marked& operator-=(const U& d) { T n = value(); n -= d; return *this = n; }
};

template <class T>
    requires(!std::is_class_v<T>)
class Marked<T> {
public:
    constexpr Marked() = default;
    constexpr Marked(T v) : v_(v) {}  // NOLINT
    Marked(const Marked&) = default;
    Marked& operator=(const Marked& v) { return *this = v.v_; }
    Marked& operator=(T v) {
        if (!(v_ == v)) {
            v_ = v;
            ChangeMarks::Mark(this);
        }
        return *this;
    }
    constexpr operator T() const { return v_; }  // NOLINT
    constexpr T value() const { return v_; }
    T operator->() const requires std::is_pointer_v<T> { return v_; }

    Marked& operator+=(T d) requires std::is_arithmetic_v<T> { return *this = static_cast<T>(v_ + d); }
    Marked& operator-=(T d) requires std::is_arithmetic_v<T> { return *this = static_cast<T>(v_ - d); }
    Marked& operator*=(T d) requires std::is_arithmetic_v<T> { return *this = static_cast<T>(v_ * d); }
    Marked& operator++() requires std::is_integral_v<T> { return *this = static_cast<T>(v_ + 1); }
    Marked& operator--() requires std::is_integral_v<T> { return *this = static_cast<T>(v_ - 1); }

private:
    T v_{};
};

// Strings: the whole value is assigned, never edited in place.
template <>
class Marked<std::string> : public std::string {
public:
    Marked() = default;
    Marked(const std::string& v) : std::string(v) {}  // NOLINT
    Marked(const char* v) : std::string(v) {}          // NOLINT
    Marked(const Marked&) = default;
    Marked& operator=(const Marked& v) { return *this = v.value(); }
    Marked& operator=(const std::string& v) {
        if (value() != v) {
            std::string::operator=(v);
            ChangeMarks::Mark(this);
        }
        return *this;
    }
    Marked& operator=(const char* v) { return *this = std::string(v); }
    Marked& operator+=(const std::string& v) { return *this = value() + v; }
    const std::string& value() const { return *this; }

    char operator[](size_t i) const { return std::string::operator[](i); }
    const_iterator begin() const { return std::string::begin(); }
    const_iterator end() const { return std::string::end(); }
    const char* data() const { return std::string::data(); }
    void clear() = delete;
    void append() = delete;
    void push_back() = delete;
    void pop_back() = delete;
    void insert() = delete;
    void erase() = delete;
    void replace() = delete;
    void resize() = delete;
    void assign() = delete;
    void swap() = delete;
};

}  // namespace eng
