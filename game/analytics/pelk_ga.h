/*
 * Offers analytics as static calls that take game values and return nothing. The private half
 * turns those values into text and passes them to the service. OnInit() comes first, since it
 * initialises the service that the other calls send to. After that the order matters for level
 * events alone, because each one moves the saved clock that the next score is measured from.
 */
#pragma once
// The reusable analytics wrapper: level progression with play time, currency and item flows,
// free-form design events, the network condition and a time stamp. It keeps no state in memory;
// the time of the last progression event lives in the preference "PlaytimeGA".
#include <string>

#include "analytics/currency.h"
#include "analytics/game_item.h"
#include "analytics/reason.h"
#include "sdk/analytics/analytics_vocabulary.h"

namespace Pelk {

class PelkGA {
public:
    // Changing this text abandons the clock already saved on a device, and an end event with no
    // new start would then be measured from 0.
    static constexpr const char* kPlaytimeKey = "PlaytimeGA";

    // Initialises the service, starts its session and reports the network and the time.
    static void OnInit();

    // Call it when play begins, before the matching complete or fail, so that their score measures
    // this level.
    static void ProgressStart(int level);
    // Sends the time since the last progression event as the score named "Time" and restarts the
    // clock, as ProgressFail() does.
    static void ProgressComplete(int level);
    static void ProgressFail(int level);

    // The string forms take reasons that the Reason list lacks and send them unchanged. The
    // direction is in the method name, so amount is a plain magnitude.
    static void CurrencyIncrease(Currency currency, int amount, const std::string& reason, const std::string& detail);
    static void CurrencyDecrease(Currency currency, int amount, const std::string& reason, const std::string& detail);
    static void CurrencyIncrease(Currency currency, int amount, Reason reason, const std::string& detail);
    static void CurrencyDecrease(Currency currency, int amount, Reason reason, const std::string& detail);
    // Items take the same path as currencies, with a name such as "Item003" where the currency's
    // name would be.
    static void ItemIncrease(GameItem item, int amount, const std::string& reason, const std::string& detail);
    static void ItemDecrease(GameItem item, int amount, const std::string& reason, const std::string& detail);
    static void ItemIncrease(GameItem item, int amount, Reason reason, const std::string& detail);
    static void ItemDecrease(GameItem item, int amount, Reason reason, const std::string& detail);

    // The overloads take one to five id parts, joined with colons, and an optional number at the
    // end as the event's value.
    static void IndependentEventRecord(const std::string& eventDetailOne);
    static void IndependentEventRecord(const std::string& eventDetailOne, float numberToRecord);
    static void IndependentEventRecord(const std::string& one, const std::string& two);
    static void IndependentEventRecord(const std::string& one, const std::string& two, float numberToRecord);
    static void IndependentEventRecord(const std::string& one, const std::string& two, const std::string& three);
    static void IndependentEventRecord(const std::string& one, const std::string& two, const std::string& three,
                                       float numberToRecord);
    static void IndependentEventRecord(const std::string& one, const std::string& two, const std::string& three,
                                       const std::string& four);
    static void IndependentEventRecord(const std::string& one, const std::string& two, const std::string& three,
                                       const std::string& four, float numberToRecord);
    static void IndependentEventRecord(const std::string& one, const std::string& two, const std::string& three,
                                       const std::string& four, const std::string& five);
    static void IndependentEventRecord(const std::string& one, const std::string& two, const std::string& three,
                                       const std::string& four, const std::string& five, float numberToRecord);

private:
    static void WebCondition();
    static void TimeStamp();
    // The three converters give the number for a value without a name, so the result is not empty.
    static std::string CurrencyEnumToString(Currency currency);
    static std::string ReasonEnumToString(Reason reason);
    static std::string ItemEnumToString(GameItem item);

    // The status decides what the service receives; word appears in the debug log alone.
    static void ProgressEnd(analyticssdk::ProgressionStatus status, int level, const char* word);
    static void Flow(analyticssdk::ResourceFlowType flow, const std::string& name, int amount,
                     const std::string& itemType, const std::string& itemId);
    // Expects a reading of eng::Time::time(), the clock ProgressEnd() later subtracts it from.
    static void StorePlaytime(float now);
};

}  // namespace Pelk
