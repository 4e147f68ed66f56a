/*
 * Builds the whole page as one string: totals, chart image, findings, the band summary and a row
 * for each level. Html writes the frame and calls the helpers for the pieces inside it. Causes and
 * Cells return fragments for one level's row, and the number of cells they give has to match the
 * headings written in Html.
 */
#include "report_page.h"

#include <fmt/format.h>

#include "diagnostics/autoplay/balance_report.h"

namespace {

// Replaces characters in a single pass, so the ampersands it adds are not escaped again. Double
// quotes are covered because Html also puts the result inside an attribute.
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

// Joins the causes with commas, turning a rate of 0.25 into 25 %. With no causes the result is
// empty and so is the table cell.
std::string Causes(const ModelFigures& f) {
    std::string out;
    for (const auto& [cause, rate] : f.causeRates)
        out += fmt::format("{}{} {:.0f} %", out.empty() ? "" : ", ", Escape(cause), rate * 100);
    return out;
}

// Gives four cells with the continue columns and two without, even when the model has no figures.
// Fewer cells would shift the rest of the row under the wrong headings.
std::string Cells(const ModelFigures* m, bool withContinue) {
    if (!m) return withContinue ? "<td></td><td></td><td></td><td></td>" : "<td></td><td></td>";
    std::string out = fmt::format("<td>{:.0f} %</td><td>{:.1f}</td>", m->winRate * 100, m->meanMovesLeft);
    if (withContinue)
        out += fmt::format("<td>{:.0f} %</td><td>{} of {}</td>", m->continueRate * 100, m->saves, m->nearMisses);
    return out;
}

std::string Bands(const BalanceReport& report) {
    std::string html = "<h2>Bands reached (casual player)</h2>\n<table><tr><th>mode and label</th><th>levels</th>"
                       "<th>lowest win rate</th><th>highest</th><th>near misses saved by +3 moves</th></tr>\n";
    // Read from the JSON form, so the page shows the same band figures as balance.json. The value
    // is copied because ToJson's result is gone after this statement and a reference into it would
    // dangle.
    auto summary = report.ToJson()["bands"];
    for (const auto& [name, b] : summary.items())
        html += fmt::format("<tr><td style=\"text-align:left\">{}</td><td>{}</td><td>{:.0f} %</td><td>{:.0f} %</td>"
                            "<td>{} of {}</td></tr>\n",
                            Escape(name), b["levels"].get<int>(), b["casualWinLow"].get<double>() * 100,
                            b["casualWinHigh"].get<double>() * 100, b["saves"].get<int>(),
                            b["nearMisses"].get<int>());
    return html + "</table>\n";
}

}  // namespace

// chartFile becomes the image source as given, so a relative name is looked up from where the page
// lies.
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
    const std::vector<std::string> findings = report.Findings();
    for (const auto& line : findings) html += fmt::format("<li>{}</li>\n", Escape(line));
    // States an empty result openly, so that it is not taken for a section that failed to load.
    if (findings.empty()) html += "<li>none</li>\n";
    html += "</ul>\n" + Bands(report);
    // Twelve headings: each row below has five cells of its own, four from the casual Cells call,
    // two from the strong one and one for the causes. A new column needs a change in both places.
    html += "<h2>Levels</h2>\n<p>Win rates on the level's own budget; the continue columns count the +3 moves "
            "bought on a near miss and the attempts they turned into wins.</p>\n<table><tr><th>level</th>"
            "<th>levelDiff</th><th>mode</th><th>moveNum</th><th>band</th><th>casual win</th><th>moves left</th>"
            "<th>continued</th><th>saved</th><th>strong win</th><th>moves left</th>"
            "<th>casual failure causes</th></tr>\n";
    for (const auto& f : report.Levels()) {
        const ModelFigures* casual = f.Of("casual");
        // levelDiff also picks the row's class; the stylesheet tints d1 and d2 and leaves other
        // rows plain. A band of 0.45 to 0.6 prints as 45-60 %.
        html += fmt::format("<tr class=\"d{}\"><td>{}</td><td>{}</td><td>{}</td><td>{}</td><td>{:.0f}-{:.0f} %</td>{}{}"
                            "<td style=\"text-align:left\">{}</td></tr>\n",
                            f.levelDiff, f.level, f.levelDiff, f.mode, f.moveBudget, f.band.low * 100,
                            f.band.high * 100, Cells(casual, true), Cells(f.Of("strong"), false),
                            casual ? Causes(*casual) : std::string());
    }
    html += "</table>\n</body></html>\n";
    return html;
}
