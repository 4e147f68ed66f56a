// linkhome-sim: plays every level many times with the autoplayer, in worker processes, and
// writes the balance report (balance.json, balance.png, index.html) into --out.
#include <unistd.h>

#include <ext/stdio_filebuf.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include <fmt/format.h>

#include "diagnostics/autoplay/balance_report.h"
#include "diagnostics/autoplay/autoplayer.h"
#include "engine/core/debug.h"
#include "engine/platform/file_util.h"
#include "progress_bar.h"
#include "report_chart.h"
#include "report_page.h"
#include "sim_options.h"
#include "task_list.h"
#include "worker_pool.h"

namespace {

// A worker: its share of the attempts, one result line each on the pipe its parent reads.
int RunWorker(const SimOptions& o) {
    eng::Debug::SetEcho(false);
    eng::FileUtil::SetSyncWrites(false);  // each attempt's data folder is thrown away after it
    // Results get stdout to themselves; anything else the game prints goes to stderr.
    int results = dup(STDOUT_FILENO);
    // The order matters: dup first saves the parent's pipe under a new number, then dup2 points
    // stdout at stderr. The other way round, the pipe would be lost before it was saved.
    if (results < 0 || dup2(STDERR_FILENO, STDOUT_FILENO) < 0) return 1;
    // The buffer takes over the descriptor and closes it when it is destroyed, so there is no
    // separate close call.
    __gnu_cxx::stdio_filebuf<char> buffer(results, std::ios::out);
    std::ostream out(&buffer);
    // The process id keeps workers that run at the same time out of each other's data.
    std::string dir = fmt::format("{}/linkhome-sim-{}", std::filesystem::temp_directory_path().string(), getpid());
    Autoplayer::Options options;
    options.maxGameSeconds = o.maxGameSeconds;
    options.continueBalls = o.continueBalls;
    options.continueLines = o.continueLines;
    options.extraMoves = o.extraMoves;
    Autoplayer player(dir, options);
    // Each worker builds the full list and takes its own part by index, so the parts fit together
    // only if all workers get the same options.
    for (const SimTask& t : TaskList::Share(TaskList::Build(o), o.worker, o.jobs)) {
        // A name that PlayerModel does not know is played as the strong model.
        player.SetPlayer(PlayerModel::Named(t.player).value_or(PlayerModel::Strong()));
        out << player.Play(t.level, t.seed).ToJson().dump() << '\n';
        // Flushed line by line so that the parent sees progress at once and a later crash loses no
        // finished attempt.
        out.flush();
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return 0;
}

std::string WriteReport(const BalanceReport& report, const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    std::ofstream(dir + "/balance.json") << report.ToJson().dump(1) << '\n';
    // The page names the chart without a directory, so the output folder can be moved as a whole.
    std::ofstream(dir + "/index.html") << ReportPage::Html(report, "balance.png");
    return ReportChart::WritePng(report.Levels(), dir + "/balance.png");
}

// Starts one worker per job and merges their result lines as they arrive. It returns 2 if a worker
// crashed or the attempt count differs from the plan, 1 for faults under --strict, and 0
// otherwise.
int RunMaster(const SimOptions& o) {
    size_t total = TaskList::Build(o).size();
    std::vector<std::vector<std::string>> args;
    for (int i = 0; i < o.jobs; ++i) args.push_back(o.WorkerArgs(i));
    BalanceReport report;
    ProgressBar bar(total);
    int faults = 0;
    std::ofstream results;
    if (!o.results.empty()) {
        results.open(o.results);
        if (!results) std::fprintf(stderr, "linkhome-sim: cannot write %s\n", o.results.c_str());
    }
    // The raw line is saved before it is parsed, so the results file keeps exactly what the worker
    // sent.
    auto exits = WorkerPool::Run(WorkerPool::SelfPath(), args, [&](const std::string& line) {
        if (results.is_open()) results << line << '\n';
        // With exceptions switched off, a broken line gives a discarded JSON value and parse does
        // not throw out of the callback.
        AttemptResult r = AttemptResult::FromJson(nlohmann::json::parse(line, nullptr, false));
        // One attempt may list several causes and each fault among them is counted, so faults can
        // exceed attempts.
        for (const auto& c : r.causes)
            if (BalanceReport::IsFault(c)) {
                ++faults;
                std::fprintf(stderr, "\nlevel %d seed %llu: %s %s\n", r.level, r.seed, c.c_str(), r.detail.c_str());
            }
        report.Add(r);
        bar.Advance(r.won);
    });
    bar.Finish();
    int crashed = 0;
    for (const auto& e : exits)
        if (!e.clean()) ++crashed, std::fprintf(stderr, "%s\n", e.Describe().c_str());
    if (o.report) {
        std::string err = WriteReport(report, o.out);
        if (!err.empty()) std::fprintf(stderr, "%s\n", err.c_str());
    }
    std::printf("%d attempts (%zu planned), %d faults, %d soft-locks, %d crashed workers; %.0f game s in %.0f worker s "
                "(%.0fx)\n",
                report.attempts(), total, faults, report.softLocks(), crashed, report.gameSeconds(),
                report.wallSeconds(), report.wallSeconds() > 0 ? report.gameSeconds() / report.wallSeconds() : 0.0);
    // Compares with the plan as well, because workers can all exit cleanly and still deliver too
    // few results.
    bool incomplete = static_cast<size_t>(report.attempts()) != total;
    if (crashed || incomplete) return 2;
    return o.strict && faults ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    SimOptions o;
    try {
        o = SimOptions::Parse(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "linkhome-sim: %s\n%s", e.what(), SimOptions::Usage());
        // 64 keeps a bad command line apart from the 0, 1 and 2 that RunMaster returns.
        return 64;
    }
    return o.worker >= 0 ? RunWorker(o) : RunMaster(o);
}
