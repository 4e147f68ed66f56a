// The web build's stand-ins for the library's missing pieces (cmake/web-compat/), run under node.
#include <bit>
#include <charconv>
#include <cmath>
#include <coroutine>
#include <cstdint>
#include <cstdio>
#include <string>
#include <system_error>

namespace {

int failures = 0, passes = 0;

// A failed check is printed and counted but does not stop the run, so one run reports every
// failing check.
void Check(bool ok, const std::string& what) {
    ok ? ++passes : ++failures;
    if (!ok) std::printf("FAIL %s\n", what.c_str());
}

// With no precision given, to_chars writes the shortest digits that read back to the same value of
// type F. Keeping F matters: 0.1f gives 1e-01, but widened to double it would need many more
// digits.
template <class F>
std::string Scientific(F v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    return r.ec == std::errc() ? std::string(buf, r.ptr) : "error";
}

template <class F>
void ReadsBack(F v) {
    char buf[64];
    auto w = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    F back{};
    // Parsing must stop exactly where writing stopped, so leftover characters fail the check even
    // when the value matches.
    auto r = std::from_chars(buf, w.ptr, back);
    Check(r.ec == std::errc() && r.ptr == w.ptr && back == v, "round trip of " + std::string(buf, w.ptr));
}

struct ParseCase {
    const char* text;
    std::errc ec;
    // Characters consumed: 0 when nothing parses, but the full length of a well-formed number that
    // is out of range.
    size_t used;
    double value;
};

void Parses() {
    // Parsing takes the longest valid prefix: "0x10" stops after the 0, and "12e" stops before an
    // exponent that has no digits. A leading plus or space is refused outright.
    const ParseCase cases[] = {
        {"1.5", std::errc(), 3, 1.5},          {"-0.25x", std::errc(), 5, -0.25},
        {"+1", std::errc::invalid_argument, 0, 0}, {" 1", std::errc::invalid_argument, 0, 0},
        {"", std::errc::invalid_argument, 0, 0},   {"abc", std::errc::invalid_argument, 0, 0},
        {"0x10", std::errc(), 1, 0},           {"1e999", std::errc::result_out_of_range, 5, 0},
        {"12e", std::errc(), 2, 12},          {"1e-400", std::errc::result_out_of_range, 6, 0},
    };
    for (const ParseCase& c : cases) {
        std::string text = c.text;
        double v = 0;
        auto r = std::from_chars(text.data(), text.data() + text.size(), v);
        // The value is compared only when success is expected; error cases check just the code and
        // the stopping point.
        Check(r.ec == c.ec && static_cast<size_t>(r.ptr - text.data()) == c.used && (c.ec != std::errc() || v == c.value),
              std::string("from_chars \"") + c.text + "\"");
    }
    // 1e39 fits a double but exceeds float's maximum of about 3.4e38, so the range check must be
    // made for float itself.
    float f = 0;
    std::string big = "1e39";
    Check(std::from_chars(big.data(), big.data() + big.size(), f).ec == std::errc::result_out_of_range,
          "a float beyond float's range");
}

}  // namespace

int main() {
    Check(Scientific(0.1) == "1e-01", "0.1 is " + Scientific(0.1));
    Check(Scientific(1.5) == "1.5e+00", "1.5 is " + Scientific(1.5));
    Check(Scientific(0.1f) == "1e-01", "0.1f is " + Scientific(0.1f));
    Check(Scientific(1.0 / 3) == "3.333333333333333e-01", "1/3 is " + Scientific(1.0 / 3));
    // Includes the smallest subnormal double, 5e-324, and a value that needs 17 significant
    // digits.
    for (double v : {0.0, -2.5, 1e300, 5e-324, 123456.789, 0.30000000000000004}) ReadsBack(v);
    // 16777217 is 2^24 + 1, which float cannot hold, so the literal is already rounded to 16777216
    // before the round trip.
    for (float v : {0.0f, 3.14159f, 1e-30f, 16777217.0f}) ReadsBack(v);
    // The full text, 1.25e+00, needs eight characters.
    char small[3];
    Check(std::to_chars(small, small + sizeof small, 1.25, std::chars_format::scientific).ec == std::errc::value_too_large,
          "a buffer too short");
    Parses();
    Check(std::bit_cast<std::uint32_t>(1.0f) == 0x3f800000u, "bit_cast of 1.0f");
    Check(std::coroutine_handle<>() == nullptr, "coroutine_handle from <coroutine>");
    std::printf("compat: %d passed, %d failed\n", passes, failures);
    return failures ? 1 : 0;
}
