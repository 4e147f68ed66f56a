/*
 * Implements calendar dates on a single count of 100-nanosecond ticks since 0001-01-01, with a
 * kind that says whether the value is UTC, local or unspecified. Calendar fields are derived from
 * the ticks on demand through std::chrono, and the field constructor and the parser both go
 * through TryCreate, which checks ranges. The current time comes from a replaceable provider or
 * else the system clock. Zone conversion goes through Unix seconds and the C library, with the
 * part below a second carried separately.
 */
#include "engine/platform/date_time.h"

#include <fmt/format.h>

#include <chrono>
#include <ctime>
#include <mutex>

namespace eng {
namespace {

namespace chr = std::chrono;
constexpr int64_t kTicksPerDay = TimeSpan::kTicksPerDay;
constexpr int64_t kTicksPerSecond = TimeSpan::kTicksPerSecond;
// 1970-01-01 in ticks since 0001-01-01.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 12/31/9999 23:59:59.9999999

// Day number zero; whole days since this date times kTicksPerDay give the ticks of a midnight.
const chr::sys_days kDayZero = chr::sys_days(chr::year{1} / chr::January / 1);

struct NowState {
    std::mutex mutex;
    std::function<DateTime()> provider;
};
NowState& Now_() {
    static NowState state;
    return state;
}
// Returns a copy so that the provider runs without the mutex held and may itself call
// SetNowProvider.
std::function<DateTime()> Provider() {
    std::lock_guard lock(Now_().mutex);
    return Now_().provider;
}

chr::year_month_day Civil(int64_t ticks) {
    return chr::year_month_day(kDayZero + chr::days(ticks / kTicksPerDay));
}

// The fields must already have passed ValidFields. For 0001-01-02 the day difference is 1, which
// gives exactly kTicksPerDay.
int64_t TicksOfDate(int year, int month, int day) {
    auto ymd = chr::year{year} / chr::month{static_cast<unsigned>(month)} / chr::day{static_cast<unsigned>(day)};
    return (chr::sys_days(ymd) - kDayZero).count() * kTicksPerDay;
}

bool ValidFields(int year, int month, int day, int hour, int minute, int second, int ms) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
    // The last day comes from the calendar, so leap years are covered: 29 February passes for 2024
    // and fails for 2023.
    auto last = chr::year_month_day_last(chr::year{year}, chr::month_day_last(chr::month{static_cast<unsigned>(month)}));
    if (static_cast<unsigned>(day) > static_cast<unsigned>(last.day())) return false;
    return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60 && ms >= 0 && ms < 1000;
}

int64_t UnixSecondsOf(int64_t ticks) {
    int64_t t = ticks - kUnixEpochTicks;
    // Rounds down for times before 1970 too, where plain division would round towards zero. One
    // tick before the epoch gives -((1 + 9,999,999) / 10,000,000) = -1, not 0, so the remainder
    // ToLocalTime adds back is never negative.
    return t >= 0 ? t / kTicksPerSecond : -((-t + kTicksPerSecond - 1) / kTicksPerSecond);
}

// ---- parsing -------------------------------------------------------------------------------

class Cursor {
public:
    // Keeps only a view, so the text must outlive the cursor.
    explicit Cursor(std::string_view s) : s_(s) {}
    bool done() const { return i_ >= s_.size(); }
    // The end reads as '\0', which matches no digit or separator, so the readers below stop there
    // without a bounds check of their own.
    char peek() const { return done() ? '\0' : s_[i_]; }
    bool Eat(char c) {
        if (peek() != c) return false;
        ++i_;
        return true;
    }
    // Reads between minDigits and maxDigits decimal digits.
    bool Number(int minDigits, int maxDigits, int& out) {
        int n = 0;
        out = 0;
        // Stops at maxDigits even if more digits follow: with limits 1 and 2, "123" gives 12 and
        // leaves the 3 for the next read. Digits already taken are not given back on failure. The
        // callers ask for at most four, so out cannot overflow.
        while (n < maxDigits && peek() >= '0' && peek() <= '9') {
            out = out * 10 + (s_[i_++] - '0');
            ++n;
        }
        return n >= minDigits;
    }
    // A fraction after '.', as ticks (digits beyond the seventh are dropped).
    int64_t Fraction() {
        // The first digit is worth a tenth of a second and each later one ten times less: "25"
        // gives 2,000,000 + 500,000 ticks. After the seventh digit scale is 0, so further digits
        // are consumed but add nothing.
        int64_t ticks = 0, scale = kTicksPerSecond / 10;
        while (peek() >= '0' && peek() <= '9') {
            ticks += (s_[i_++] - '0') * scale;
            scale /= 10;
        }
        return ticks;
    }

private:
    std::string_view s_;
    size_t i_ = 0;
};

struct Parsed {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    int64_t fraction = 0;
    bool zoned = false;
    int offsetMinutes = 0;
};

// Hours and minutes are required, seconds and fraction optional. Ranges are not checked here; an
// hour of 25 is turned down later by TryCreate.
bool ParseTime(Cursor& c, Parsed& p) {
    if (!c.Number(1, 2, p.hour) || !c.Eat(':') || !c.Number(2, 2, p.minute)) return false;
    if (c.Eat(':') && !c.Number(2, 2, p.second)) return false;
    if (c.Eat('.')) p.fraction = c.Fraction();
    return true;
}

bool ParseZone(Cursor& c, Parsed& p) {
    if (c.Eat('Z')) return p.zoned = true;
    int sign = c.Eat('+') ? 1 : c.Eat('-') ? -1 : 0;
    // No zone at all is a success and leaves zoned false, which makes the result Unspecified
    // instead of Utc.
    if (sign == 0) return true;
    int h = 0, m = 0;
    if (!c.Number(2, 2, h)) return false;
    // The colon is optional, so "+05:30" and "+0530" both give 330 minutes.
    c.Eat(':');
    if (!c.Number(2, 2, m) || h > 14 || m > 59) return false;
    p.zoned = true;
    p.offsetMinutes = sign * (h * 60 + m);
    return true;
}

bool ParseIso(Cursor& c, Parsed& p) {
    if (!c.Number(4, 4, p.year) || !c.Eat('-') || !c.Number(2, 2, p.month) || !c.Eat('-') || !c.Number(2, 2, p.day))
        return false;
    // A date alone is complete and means midnight, since the time fields start at zero.
    if (c.done()) return true;
    if (!c.Eat('T') && !c.Eat(' ')) return false;
    return ParseTime(c, p) && ParseZone(c, p);
}

// Month comes before day, as in the text ToString writes. No zone is accepted in this form.
bool ParseInvariant(Cursor& c, Parsed& p) {
    if (!c.Number(1, 2, p.month) || !c.Eat('/') || !c.Number(1, 2, p.day) || !c.Eat('/') || !c.Number(4, 4, p.year))
        return false;
    if (c.done()) return true;
    return c.Eat(' ') && ParseTime(c, p);
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : DateTime(TryCreate(year, month, day, hour, minute, second, millisecond, kind).value_or(DateTime(0, kind))) {}

std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond, DateTimeKind kind) {
    if (!ValidFields(year, month, day, hour, minute, second, millisecond)) return std::nullopt;
    int64_t ticks = TicksOfDate(year, month, day) + hour * TimeSpan::kTicksPerHour + minute * TimeSpan::kTicksPerMinute +
                    second * kTicksPerSecond + millisecond * TimeSpan::kTicksPerMillisecond;
    return DateTime(ticks, kind);
}

// An empty function brings the system clock back.
void DateTime::SetNowProvider(std::function<DateTime()> provider) {
    std::lock_guard lock(Now_().mutex);
    Now_().provider = std::move(provider);
}

DateTime DateTime::UtcNow() {
    if (auto provider = Provider()) {
        DateTime p = provider();
        // An Unspecified time from the provider is taken as already UTC here, while Now takes it
        // as already local, so a provider should set the kind if both are used.
        return p.kind_ == DateTimeKind::Local ? p.ToUniversalTime() : DateTime(p.ticks_, DateTimeKind::Utc);
    }
    auto since = chr::duration_cast<chr::microseconds>(chr::system_clock::now().time_since_epoch()).count();
    // One microsecond is ten ticks.
    return DateTime(kUnixEpochTicks + since * 10, DateTimeKind::Utc);
}

DateTime DateTime::Now() {
    if (auto provider = Provider()) {
        DateTime p = provider();
        return p.kind_ == DateTimeKind::Utc ? p.ToLocalTime() : DateTime(p.ticks_, DateTimeKind::Local);
    }
    return UtcNow().ToLocalTime();
}

DateTime DateTime::FromUnixTimeSeconds(int64_t seconds) {
    return DateTime(kUnixEpochTicks + seconds * kTicksPerSecond, DateTimeKind::Utc);
}

int DateTime::Year() const { return static_cast<int>(Civil(ticks_).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Civil(ticks_).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Civil(ticks_).day())); }
int DateTime::Hour() const { return TimeOfDay().Hours(); }
int DateTime::Minute() const { return TimeOfDay().Minutes(); }
int DateTime::Second() const { return TimeOfDay().Seconds(); }
int DateTime::Millisecond() const { return TimeOfDay().Milliseconds(); }

int DateTime::DayOfYear() const {
    auto ymd = Civil(ticks_);
    auto jan1 = chr::sys_days(ymd.year() / chr::January / 1);
    // Days since 1 January plus one, so 1 January is day 1.
    return static_cast<int>((chr::sys_days(ymd) - jan1).count()) + 1;
}

// Day 0 gives 1 and day 6 gives 0, so the enum has to count from Sunday as 0.
DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<eng::DayOfWeek>((ticks_ / kTicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % kTicksPerDay, kind_); }

DateTime DateTime::ToLocalTime() const {
    // Anything not marked Local, including Unspecified, is converted as if it were UTC.
    if (kind_ == DateTimeKind::Local) return *this;
    std::time_t secs = static_cast<std::time_t>(UnixSecondsOf(ticks_));
    // The C library works in whole seconds, so the rest is set aside here and added back at the
    // end.
    int64_t fraction = ticks_ - (kUnixEpochTicks + static_cast<int64_t>(secs) * kTicksPerSecond);
    std::tm tm{};
    if (!localtime_r(&secs, &tm)) return DateTime(ticks_, DateTimeKind::Local);
    // A tm counts years from 1900 and months from 0. It may also report second 60, which
    // ValidFields would refuse, so that wraps to 0.
    auto local = TryCreate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec % 60, 0,
                           DateTimeKind::Local);
    return local ? DateTime(local->ticks_ + fraction, DateTimeKind::Local) : DateTime(ticks_, DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    // Unspecified is read as local time here, the opposite of ToLocalTime, so converting such a
    // value there and back can shift it.
    if (kind_ == DateTimeKind::Utc) return *this;
    std::tm tm{};
    tm.tm_year = Year() - 1900;
    tm.tm_mon = Month() - 1;
    tm.tm_mday = Day();
    tm.tm_hour = Hour();
    tm.tm_min = Minute();
    tm.tm_sec = Second();
    // A negative flag lets mktime work out whether daylight saving applies on that date.
    tm.tm_isdst = -1;
    std::time_t secs = std::mktime(&tm);
    int64_t fraction = ticks_ % kTicksPerSecond;
    return DateTime(kUnixEpochTicks + static_cast<int64_t>(secs) * kTicksPerSecond + fraction, DateTimeKind::Utc);
}

int64_t DateTime::ToUnixTimeSeconds() const {
    int64_t t = ToUniversalTime().ticks_ - kUnixEpochTicks;
    return t / kTicksPerSecond;
}

// TryParse reads this form back, but the fraction and the kind are lost.
std::string DateTime::ToString() const {
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", Month(), Day(), Year(), Hour(), Minute(), Second());
}

std::string DateTime::ToShortDateString() const { return fmt::format("{:02}/{:02}/{:04}", Month(), Day(), Year()); }

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    text = Trim(text);
    if (text.size() > 64) return std::nullopt;
    Parsed p;
    Cursor c(text);
    // A dash in fifth place selects the ISO form: "2024-03-05" has one there, "3/5/2024" does not.
    bool iso = text.size() > 4 && text[4] == '-';
    // Text left over after a successful parse is refused too, so a date followed by other words
    // does not pass.
    if (!(iso ? ParseIso(c, p) : ParseInvariant(c, p)) || !c.done()) return std::nullopt;
    auto value = TryCreate(p.year, p.month, p.day, p.hour, p.minute, p.second, 0,
                           p.zoned ? DateTimeKind::Utc : DateTimeKind::Unspecified);
    if (!value) return std::nullopt;
    // The offset is subtracted to reach UTC: 00:30 at +01:00 on 1 January becomes 23:30 on 31
    // December.
    int64_t ticks = value->ticks_ + p.fraction - p.offsetMinutes * TimeSpan::kTicksPerMinute;
    // The fields were in range, but the offset can push the result past either end, as with
    // 0001-01-01T00:00+01:00.
    if (ticks < 0 || ticks > kMaxTicks) return std::nullopt;
    return DateTime(ticks, value->kind_);
}

// Unreadable text gives a default DateTime, so callers that must tell failure from a real date
// need TryParse.
DateTime DateTime::Parse(std::string_view text) { return TryParse(text).value_or(DateTime()); }

}  // namespace eng
