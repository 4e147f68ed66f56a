/*
 * Builds compact, ASCII-only JSON by appending to one output string. Each value first goes through
 * BeforeValue, which places commas from a stack of flags, one per open array or object. Numbers
 * get the fewest digits that read back to the same value; text is decoded from UTF-8 and escaped
 * as UTF-16 units. Callers must pair each begin with its end.
 */
#include "engine/platform/json_writer.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace eng {
namespace {

// Shortest round-trip digits of v as a digit string and a decimal exponent (v = d.ddd × 10^exp).
template <class F>
void ShortestDigits(F v, std::string& digits, int& exponent) {
    // 1500.0 prints as "1.5e+03" and becomes digits "15", exponent 3. Sign and point are dropped
    // here and put back by FormatShortest. The type of v matters: a float gets the fewest digits
    // that identify it among floats, not among doubles.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    std::string_view text(buf, static_cast<size_t>(res.ptr - buf));
    auto e = text.find('e');
    digits.clear();
    for (char c : text.substr(0, e))
        if (c >= '0' && c <= '9') digits += c;
    exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

// General form: plain digits while the exponent is below the type's precision and at least -4,
// scientific with a signed two-digit exponent otherwise.
template <class F>
std::string FormatShortest(F v, int precision) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
    std::string digits;
    int exp = 0;
    ShortestDigits(v, digits, exp);
    std::string out = std::signbit(v) ? "-" : "";
    // precision only picks the notation and never rounds. With 7, 1234567 (exponent 6) stays plain
    // and 1e7 becomes "1E+07".
    if (exp >= precision || exp < -4) {
        out += digits[0];
        if (digits.size() > 1) out += "." + digits.substr(1);
        char sign = exp < 0 ? '-' : '+';
        int mag = std::abs(exp);
        out += 'E';
        out += sign;
        if (mag < 10) out += '0';
        out += std::to_string(mag);
    } else if (exp < 0) {
        out += "0." + std::string(static_cast<size_t>(-exp - 1), '0') + digits;
    } else {
        size_t intDigits = static_cast<size_t>(exp) + 1;
        if (digits.size() <= intDigits) {
            out += digits + std::string(intDigits - digits.size(), '0');
        } else {
            out += digits.substr(0, intDigits) + "." + digits.substr(intDigits);
        }
    }
    return out;
}

// Decodes one UTF-8 sequence; malformed input gives U+FFFD and consumes one byte.
char32_t NextCodePoint(std::string_view s, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b = byte(i);
    int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (len == 1) {
        ++i;
        return b;
    }
    if (len == 0 || i + static_cast<size_t>(len) > s.size()) {
        ++i;
        return U'\uFFFD';
    }
    // Keeps the payload bits of the first byte. For C3 A9 the mask is 1F, leaving 3; the next byte
    // adds its low six bits, 29 hex, giving 3 * 64 + 41 = 233, which is U+00E9.
    char32_t cp = b & (0x7F >> len);
    for (int k = 1; k < len; ++k) {
        unsigned char c = byte(i + static_cast<size_t>(k));
        if ((c & 0xC0) != 0x80) {
            ++i;
            return U'\uFFFD';
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    i += static_cast<size_t>(len);
    // Overlong forms, surrogates and values past U+10FFFF have valid-looking bytes, so the whole
    // sequence is consumed for one U+FFFD: C0 80 decodes to 0, below the two-byte minimum of 80
    // hex.
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return U'\uFFFD';
    return cp;
}

void AppendUnit(std::string& out, char16_t u) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    switch (u) {
        case '\n': out += "\\n"; return;
        case '\r': out += "\\r"; return;
        case '\t': out += "\\t"; return;
        case '"': out += "\\\""; return;
        case '\\': out += "\\\\"; return;
        case '\f': out += "\\f"; return;
        case '\b': out += "\\b"; return;
        default: break;
    }
    if (u >= 32 && u <= 126) {
        out += static_cast<char>(u);
        return;
    }
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(u >> shift) & 0xF];
}

}  // namespace

std::string JsonWriter::FormatDouble(double v) {
    std::string s = FormatShortest(v, 15);
    // Keeps a whole double recognisable as a float: 3 is written "3.0", while "1E+15" is left
    // alone.
    if (s.find('.') == std::string::npos && s.find('E') == std::string::npos) s += ".0";
    return s;
}

std::string JsonWriter::FormatFloat(float v) { return FormatShortest(v, 7); }

void JsonWriter::AppendEscaped(std::string& out, std::string_view utf8) {
    out += '"';
    for (size_t i = 0; i < utf8.size();) {
        char32_t cp = NextCodePoint(utf8, i);
        if (cp >= 0x10000) {
            cp -= 0x10000;
            AppendUnit(out, static_cast<char16_t>(0xD800 + (cp >> 10)));
            AppendUnit(out, static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            AppendUnit(out, static_cast<char16_t>(cp));
        }
    }
    out += '"';
}

// In {"a":1,"b":2} the first Key finds its object's flag clear and only sets it; the 1 follows a
// key, so it just clears afterKey_; the second Key finds the flag set and writes the comma. A root
// value has no container and gets none.
void JsonWriter::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (hasItems_.empty()) return;
    if (hasItems_.back()) out_ += ',';
    hasItems_.back() = true;
}

JsonWriter& JsonWriter::BeginObject() {
    // Runs before the push, because the comma belongs to the enclosing container.
    BeforeValue();
    out_ += '{';
    hasItems_.push_back(false);
    return *this;
}

JsonWriter& JsonWriter::EndObject() {
    if (!hasItems_.empty()) hasItems_.pop_back();
    out_ += '}';
    return *this;
}

JsonWriter& JsonWriter::BeginArray() {
    BeforeValue();
    out_ += '[';
    hasItems_.push_back(false);
    return *this;
}

JsonWriter& JsonWriter::EndArray() {
    if (!hasItems_.empty()) hasItems_.pop_back();
    out_ += ']';
    return *this;
}

JsonWriter& JsonWriter::Key(std::string_view name) {
    BeforeValue();
    AppendEscaped(out_, name);
    out_ += ':';
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::Int(int64_t v) {
    BeforeValue();
    out_ += std::to_string(v);
    return *this;
}

JsonWriter& JsonWriter::UInt(uint64_t v) {
    BeforeValue();
    out_ += std::to_string(v);
    return *this;
}

JsonWriter& JsonWriter::Double(double v) {
    BeforeValue();
    out_ += FormatDouble(v);
    return *this;
}

JsonWriter& JsonWriter::Float(float v) {
    BeforeValue();
    out_ += FormatFloat(v);
    return *this;
}

JsonWriter& JsonWriter::String(std::string_view utf8) {
    BeforeValue();
    AppendEscaped(out_, utf8);
    return *this;
}

JsonWriter& JsonWriter::Bool(bool v) {
    BeforeValue();
    out_ += v ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::Null() {
    BeforeValue();
    out_ += "null";
    return *this;
}

// The text holds whole seconds and no zone, so fractions and the kind are lost when it is read
// back.
JsonWriter& JsonWriter::Date(const DateTime& v) { return String(v.ToString()); }

}  // namespace eng
