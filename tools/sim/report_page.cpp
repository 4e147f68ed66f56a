#include "report_page.h"

#include <fmt/format.h>

#include "diagnostics/autoplay/balance_report.h"

namespace {

std::string Escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '&') out += "&amp;";
        else if (c == '"') out += "&quot;";
        else out += c;
    }
    return out;
}

std::string Causes(const LevelFigures& f) {
    std::string out;
    for (const auto& [cause, rate] : f.causeRates)
        out += fmt::format("{}{} {:.0f} %", out.empty() ? "" : ", ", Escape(cause), rate * 100);
    return out;
}

}  // namespace

std::string ReportPage::Html(const BalanceReport& report, const std::string& chartFile) {
    std::string html = "<!doctype html>\n<html><head><meta charset=\"utf-8\"><title>Level balance</title>\n"
                       "<style>body{font-family:sans-serif;margin:2em}table{border-collapse:collapse}"
                       "td,th{border:1px solid #ccc;padding:2px 8px;text-align:right}"
                       "tr.d1{background:#fff3e0}tr.d2{background:#ffebee}</style></head><body>\n";
    html += fmt::format("<h1>Level balance</h1>\n<p>{} attempts, {} soft-locks, {} errors, {:.0f} game seconds in "
                        "{:.0f} worker seconds.</p>\n",
                        report.attempts(), report.softLocks(), report.errors(), report.gameSeconds(),
                        report.wallSeconds());
    html += fmt::format("<img src=\"{}\" alt=\"win rate by level\" width=\"100%\">\n<h2>Findings</h2>\n<ul>\n",
                        Escape(chartFile));
    for (const auto& line : report.Findings()) html += fmt::format("<li>{}</li>\n", Escape(line));
    html += "</ul>\n<h2>Levels</h2>\n<table><tr><th>level</th><th>levelDiff</th><th>mode</th><th>moveNum</th>"
            "<th>attempts</th><th>win rate</th><th>moves left</th><th>stars</th><th>failure causes</th></tr>\n";
    for (const auto& f : report.Levels()) {
        std::string cls = fmt::format("d{}", f.levelDiff);
        html += fmt::format("<tr class=\"{}\"><td>{}</td><td>{}</td><td>{}</td><td>{}</td><td>{}</td><td>{:.0f} %</td>"
                            "<td>{:.1f}</td><td>{:.1f}</td><td style=\"text-align:left\">{}</td></tr>\n",
                            cls, f.level, f.levelDiff, f.mode, f.moveBudget, f.attempts, f.winRate * 100,
                            f.meanMovesLeft, f.meanStars, Causes(f));
    }
    html += "</table>\n</body></html>\n";
    return html;
}
