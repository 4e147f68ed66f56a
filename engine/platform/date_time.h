#pragma once
// A calendar date and time in 100 ns ticks since 0001-01-01, tagged local, UTC or unspecified.
// Text is always the invariant "MM/dd/yyyy HH:mm:ss" of the save files; the fields printed are
// the value's own, so a local time stays local. "Now" can be fixed for tests and the headless
// driver through SetNowProvider.
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/time_span.h"

namespace eng {

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    // 01/01/0001 00:00:00.
    constexpr DateTime() = default;
    constexpr DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {}
    // Out-of-range fields give the minimum value; use TryCreate to detect them.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);
    static std::optional<DateTime> TryCreate(int year, int month, int day, int hour, int minute, int second,
                                             int millisecond, DateTimeKind kind);

    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today() { return Now().Date(); }
    // A Local value fixes the local clock, a Utc value the universal one; null restores the system clock.
    static void SetNowProvider(std::function<DateTime()> provider);
    static DateTime FromUnixTimeSeconds(int64_t seconds);  // UTC

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    int DayOfYear() const;
    eng::DayOfWeek DayOfWeek() const;
    DateTime Date() const;  // midnight of the same day, same kind
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::kTicksPerDay); }
    int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }

    DateTime Add(TimeSpan span) const { return DateTime(ticks_ + span.Ticks(), kind_); }
    DateTime AddSeconds(double s) const { return Add(TimeSpan::FromSeconds(s)); }
    DateTime AddMinutes(double m) const { return Add(TimeSpan::FromMinutes(m)); }
    DateTime AddHours(double h) const { return Add(TimeSpan::FromHours(h)); }
    DateTime AddDays(double d) const { return Add(TimeSpan::FromDays(d)); }

    // Unspecified counts as local for ToUniversalTime and as UTC for ToLocalTime.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;
    int64_t ToUnixTimeSeconds() const;  // whole seconds since 1970 UTC, truncated toward zero

    std::string ToString() const;           // MM/dd/yyyy HH:mm:ss
    std::string ToShortDateString() const;  // MM/dd/yyyy
    // "M/d/yyyy[ H:mm[:ss[.f]]]" or ISO-8601 "yyyy-MM-dd[(T| )HH:mm[:ss[.f]]][Z|+hh:mm]". Text without a
    // zone keeps its clock fields (Unspecified); a zone gives a Utc value.
    static std::optional<DateTime> TryParse(std::string_view text);
    static DateTime Parse(std::string_view text);  // the minimum value when the text does not parse

    TimeSpan operator-(const DateTime& o) const { return TimeSpan(ticks_ - o.ticks_); }
    DateTime operator+(TimeSpan s) const { return Add(s); }
    DateTime operator-(TimeSpan s) const { return Add(-s); }
    // Compares the clock values only, whatever their kind.
    bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
    auto operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }

private:
    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace eng
