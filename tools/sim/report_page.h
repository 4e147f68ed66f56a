#pragma once
// The HTML page of a balance report: the chart, the findings and a table of every level.
#include <string>

class BalanceReport;

class ReportPage {
public:
    static std::string Html(const BalanceReport& report, const std::string& chartFile);
};
