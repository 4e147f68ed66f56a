/*
 * Turns game happenings into analytics events and mirrors many of them in the debug log. Currency
 * and item calls meet in Flow(), wins and losses meet in ProgressEnd(), and design ids of several
 * parts are built by Join(). Enumerated values become text on the way, falling back to their
 * number when they have no name. The level events share one saved clock that each of them
 * rewrites, so a score covers the stretch since the previous start, win or fail.
 */
#include "analytics/pelk_ga.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/time.h"
#include "engine/platform/date_time.h"
#include "engine/platform/prefs.h"
#include "sdk/analytics/analytics_sdk.h"
#include "sdk/analytics/network_probe.h"

namespace Pelk {
namespace {
using analyticssdk::AnalyticsSdk;
using analyticssdk::ProgressionStatus;
using analyticssdk::ResourceFlowType;

// Values outside the named set go out as their number, the way the enumeration prints them.
template <class E>
std::string Number(E value) {
    // A Reason of 50, which has no name, becomes "50". int32_t is the underlying type of the three
    // enumerations used here, so nothing is cut off.
    return std::to_string(static_cast<int32_t>(value));
}

// Takes pointers so that a braced list of parts copies no strings. Parts are not escaped: a colon
// inside one reads as a further separator.
std::string Join(std::initializer_list<const std::string*> parts) {
    std::string id;
    // A flag rather than a test for an empty id, so that an empty first part still gets its
    // separator: "" and "b" give ":b".
    bool first = true;
    for (const std::string* part : parts) {
        if (!first) id += ':';  // an empty part keeps its separators: a::c
        id += *part;
        first = false;
    }
    return id;
}
}  // namespace

// The service is initialised and its session opened before the two reports, because both are
// events sent through it.
void PelkGA::OnInit() {
    AnalyticsSdk::Get().Initialize();
    AnalyticsSdk::Get().StartSession();
    WebCondition();
    TimeStamp();
}

void PelkGA::WebCondition() {
    // Stays null if the probe returns a value outside the three cases; the check after the switch
    // then sends and logs nothing.
    const char* id = nullptr;
    switch (analyticssdk::NetworkProbe::Reachability()) {
        case eng::NetworkReachability::NotReachable: id = "NoInternet"; break;
        case eng::NetworkReachability::ReachableViaCarrierDataNetwork: id = "CellularData"; break;
        case eng::NetworkReachability::ReachableViaLocalAreaNetwork: id = "Wi-Fi"; break;
    }
    if (!id) return;
    AnalyticsSdk::Get().NewDesignEvent(id);
    eng::Debug::Log(id);
}

void PelkGA::TimeStamp() {
    // Kept as 64 bits so the log shows the exact second, while the event carries the rounded one.
    int64_t seconds = eng::DateTime::UtcNow().ToUnixTimeSeconds();
    // The service takes design values as 32-bit floats, so the stamp is rounded to ~2 minutes.
    AnalyticsSdk::Get().NewDesignEvent("TimeStamp", static_cast<float>(seconds));
    eng::Debug::Log(fmt::format("当前时间戳: {}", seconds));
}

// Sends no score but restarts the clock, so time spent in menus before the level is left out of
// the win or fail that follows.
void PelkGA::ProgressStart(int level) {
    AnalyticsSdk::Get().NewProgressionEvent(ProgressionStatus::Start, fmt::format("Level{}", level));
    StorePlaytime(eng::Time::time());
    eng::Debug::Log(fmt::format("Level{} Start", level));
}

void PelkGA::ProgressComplete(int level) { ProgressEnd(ProgressionStatus::Complete, level, "Complete"); }
void PelkGA::ProgressFail(int level) { ProgressEnd(ProgressionStatus::Fail, level, "Fail"); }

// The score is the play time since the last progression event; a level begun in an earlier run
// measures from a stale clock and is sent as computed.
void PelkGA::ProgressEnd(ProgressionStatus status, int level, const char* word) {
    float now = eng::Time::time();
    // A clock saved at 12.0 and read at 75.9 gives floor(63.9) = 63. With nothing saved the
    // default 0 makes the score the whole clock reading. If the saved time is the larger one the
    // score is negative and floor rounds it down, so -2.5 becomes -3.
    int score = static_cast<int>(std::floor(now - eng::Prefs::GetFloat(kPlaytimeKey, 0)));
    AnalyticsSdk::Get().NewProgressionEvent(status, fmt::format("Level{}", level), "Time", score);
    // Must follow the score, which needs the old value; stored first, it would make the score 0.
    // It also means that a fail followed by a win with no start between them is scored from the
    // fail.
    StorePlaytime(now);
    eng::Debug::Log(fmt::format("Level{} {}", level, word));
}

// Saved at once so the clock survives a restart.
void PelkGA::StorePlaytime(float now) {
    eng::Prefs::SetFloat(kPlaytimeKey, now);
    eng::Prefs::Save();
}

// The increase and decrease calls differ in the flow type, not in the sign of the amount: a
// decrease of 5 goes out as a Sink of 5.
void PelkGA::CurrencyIncrease(Currency currency, int amount, const std::string& reason, const std::string& detail) {
    Flow(ResourceFlowType::Source, CurrencyEnumToString(currency), amount, reason, detail);
}
void PelkGA::CurrencyDecrease(Currency currency, int amount, const std::string& reason, const std::string& detail) {
    Flow(ResourceFlowType::Sink, CurrencyEnumToString(currency), amount, reason, detail);
}
// An enumerated reason is sent by name, so Reason::VideoReward reports the same as the text
// "VideoReward" in the string overload.
void PelkGA::CurrencyIncrease(Currency currency, int amount, Reason reason, const std::string& detail) {
    Flow(ResourceFlowType::Source, CurrencyEnumToString(currency), amount, ReasonEnumToString(reason), detail);
}
void PelkGA::CurrencyDecrease(Currency currency, int amount, Reason reason, const std::string& detail) {
    Flow(ResourceFlowType::Sink, CurrencyEnumToString(currency), amount, ReasonEnumToString(reason), detail);
}
void PelkGA::ItemIncrease(GameItem item, int amount, const std::string& reason, const std::string& detail) {
    Flow(ResourceFlowType::Source, ItemEnumToString(item), amount, reason, detail);
}
void PelkGA::ItemDecrease(GameItem item, int amount, const std::string& reason, const std::string& detail) {
    Flow(ResourceFlowType::Sink, ItemEnumToString(item), amount, reason, detail);
}
void PelkGA::ItemIncrease(GameItem item, int amount, Reason reason, const std::string& detail) {
    Flow(ResourceFlowType::Source, ItemEnumToString(item), amount, ReasonEnumToString(reason), detail);
}
void PelkGA::ItemDecrease(GameItem item, int amount, Reason reason, const std::string& detail) {
    Flow(ResourceFlowType::Sink, ItemEnumToString(item), amount, ReasonEnumToString(reason), detail);
}

// Common end of the eight currency and item calls. The caller's reason arrives as itemType and its
// detail as itemId. Whole amounts are exact as a float up to 16777216; larger ones may be rounded.
void PelkGA::Flow(ResourceFlowType flow, const std::string& name, int amount, const std::string& itemType,
                  const std::string& itemId) {
    AnalyticsSdk::Get().NewResourceEvent(flow, name, static_cast<float>(amount), itemType, itemId);
    // The sign comes from the flow, so a source of 5 coins reads "Coin+5". A negative amount keeps
    // its own sign as well, as in "Coin+-5".
    eng::Debug::Log(fmt::format("{}{}{}", name, flow == ResourceFlowType::Source ? "+" : "-", amount));
}

// The id goes out as given, so "shop:open" here equals the two-part call with "shop" and "open".
void PelkGA::IndependentEventRecord(const std::string& eventDetailOne) {
    AnalyticsSdk::Get().NewDesignEvent(eventDetailOne);
}
void PelkGA::IndependentEventRecord(const std::string& eventDetailOne, float numberToRecord) {
    AnalyticsSdk::Get().NewDesignEvent(eventDetailOne, numberToRecord);
}
void PelkGA::IndependentEventRecord(const std::string& one, const std::string& two) {
    AnalyticsSdk::Get().NewDesignEvent(Join({&one, &two}));
}
// The number travels as the event's value and is not part of the id, so calls with different
// numbers count under the same event.
void PelkGA::IndependentEventRecord(const std::string& one, const std::string& two, float numberToRecord) {
    AnalyticsSdk::Get().NewDesignEvent(Join({&one, &two}), numberToRecord);
}
void PelkGA::IndependentEventRecord(const std::string& one, const std::string& two, const std::string& three) {
    AnalyticsSdk::Get().NewDesignEvent(Join({&one, &two, &three}));
}
void PelkGA::IndependentEventRecord(const std::string& one, const std::string& two, const std::string& three,
                                    float numberToRecord) {
    AnalyticsSdk::Get().NewDesignEvent(Join({&one, &two, &three}), numberToRecord);
}
void PelkGA::IndependentEventRecord(const std::string& one, const std::string& two, const std::string& three,
                                    const std::string& four) {
    AnalyticsSdk::Get().NewDesignEvent(Join({&one, &two, &three, &four}));
}
void PelkGA::IndependentEventRecord(const std::string& one, const std::string& two, const std::string& three,
                                    const std::string& four, float numberToRecord) {
    AnalyticsSdk::Get().NewDesignEvent(Join({&one, &two, &three, &four}), numberToRecord);
}
void PelkGA::IndependentEventRecord(const std::string& one, const std::string& two, const std::string& three,
                                    const std::string& four, const std::string& five) {
    AnalyticsSdk::Get().NewDesignEvent(Join({&one, &two, &three, &four, &five}));
}
// The longest form. An empty part in the middle keeps its place, so the parts after it do not move
// up a level in the id.
void PelkGA::IndependentEventRecord(const std::string& one, const std::string& two, const std::string& three,
                                    const std::string& four, const std::string& five, float numberToRecord) {
    AnalyticsSdk::Get().NewDesignEvent(Join({&one, &two, &three, &four, &five}), numberToRecord);
}

// The switch has no default, so a compiler's switch warning can point out an enumerator added
// without a name. A number cast to the type with no matching case reaches the fallback below.
std::string PelkGA::CurrencyEnumToString(Currency currency) {
    switch (currency) {
        case Currency::Coin: return "Coin";
        case Currency::Money: return "Money";
        case Currency::Diamond: return "Diamond";
        case Currency::Heart: return "Heart";
        case Currency::Star: return "Star";
        case Currency::Flower: return "Flower";
    }
    return Number(currency);
}

std::string PelkGA::ItemEnumToString(GameItem item) {
    auto v = static_cast<int32_t>(item);
    // The check relies on the enumerators running without gaps from 0 to Item011, which is 10. An
    // item added after it is sent as a bare number until this bound is moved.
    if (v < 0 || v > static_cast<int32_t>(GameItem::Item011)) return Number(item);
    // Names count from one and values from zero: 0 gives "Item001" and 10 gives "Item011".
    return fmt::format("Item{:03}", v + 1);
}

// These strings are what the service receives, so renaming an enumerator does not change the
// reports, but editing a string splits its history in two. Cases match by enumerator, so their
// order need not follow the numbers.
std::string PelkGA::ReasonEnumToString(Reason reason) {
    switch (reason) {
        case Reason::DailyReward: return "DailyReward";
        case Reason::LevelPassReward: return "LevelPassReward";
        case Reason::LevelPassRewardDouble: return "LevelPassRewardDouble";
        case Reason::VideoReward: return "VideoReward";
        case Reason::TaskReward: return "TaskReward";
        case Reason::LevelUpReward: return "LevelUpReward";
        case Reason::LuckyWheelReward: return "LuckyWheelReward";
        case Reason::InGameReward: return "InGameReward";
        case Reason::BuildingOutput: return "BuildingOutput";
        case Reason::TreasureReward: return "TreasureReward";
        case Reason::Upgrade: return "Upgrade";
        case Reason::StorePurchase: return "StorePurchase";
        case Reason::SpecialLevelCost: return "SpecialLevelCost";
        case Reason::BuyItem: return "BuyItem";
        case Reason::Unlock: return "Unlock";
        case Reason::Use: return "Use";
    }
    return Number(reason);
}

}  // namespace Pelk
