// zellrun-tool stages solve [--stage INDEX] [--jobs N] [--frames N] [--out DIR] [--table FILE] [--content DIR]:
// plays every stage (or the one at the play-order index) with the search bot through the game's touch
// path and prints per stage, in stage order, whether it was cleared, the grabs used against the
// stage's allowances and the stars (for a stage not cleared also the fewest aliens the search left);
// then "N passed, M failed". A stage passes when it is cleared within touchPar + scoreOnStar5 grabs.
// Each stage is solved in a process of its own, up to --jobs of them at once (default 1); a progress
// line goes to stderr as each one ends. --frames sets the frames one stage's search may play in all
// its branches (default stagesolve::kFrameBudget), for a stage the default budget does not clear. With --out the input of every cleared stage is written there as a replay file,
// stageNNN.replay by stage index; with --table a Markdown table of all stages. Both are checked before
// the first stage starts. The stages' processes end with the command, however it is ended.
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/WholeNumber.h"
#include "stages/CxStageFactorySet.h"
#include "stages/CxStageMeta.h"
#include "kit/StageSolve.h"
#include "tools/ToolCommands.h"
#include "tools/ToolContent.h"

namespace {

// The most stage processes run at once.
constexpr uint64_t kMaxJobs = 64;
// The largest frame budget of one stage's search: some days of a search.
constexpr uint64_t kMaxFrameBudget = 1000000000;

// What every stage's process is given: the content pack, the replays' folder ("" for none) and the
// frame budget of its search.
struct SolveSettings {
    std::string content;
    std::string out;
    long frameBudget = stagesolve::kFrameBudget;
};

int usage() {
    std::fprintf(stderr,
                 "usage: zellrun-tool stages solve [--stage INDEX] [--jobs N] [--frames N] [--out DIR] [--table FILE]"
                 " [--content DIR]\n");
    return 2;
}

// The folder the replays go to, made when missing; false with the reason when it cannot be.
bool makeOutFolder(const std::string& out, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    std::error_code look;
    if (std::filesystem::is_directory(out, look)) return true;
    error = std::filesystem::exists(out, look) ? "--out: " + out + " is a file, not a folder"
                                               : "--out: cannot make the folder " + out + ": " + ec.message();
    return false;
}

// Why the table cannot be written to `path` once the stages are solved, or "" when it can: it must
// not be a folder, and its folder must exist and take new files (checked before the long solve).
std::string tableFault(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return "--table: " + path + " is a folder, not a file";
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (folder.empty()) folder = ".";
    if (!std::filesystem::is_directory(folder, ec)) return "--table: there is no folder " + folder.string();
    const bool writable = std::filesystem::exists(path, ec) ? ::access(path.c_str(), W_OK) == 0
                                                             : ::access(folder.c_str(), W_OK) == 0;
    return writable ? "" : "--table: cannot write " + path;
}

// OUT/stageNNN.replay: the winning replay, after two comment lines that name the stage and the
// outcome the replay test expects ("# expect cleared grabs 4").
bool writeReplay(const std::string& out, unsigned stage, const stagesolve::Solution& solution, std::string& error) {
    char name[32];
    std::snprintf(name, sizeof name, "/stage%03u.replay", stage);
    const std::string path = out + name;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << "# stage " << stage << " (id " << CxStageFactorySet::getStageIdFromIndex(stage)
         << "), played by zellrun-tool stages solve\n";
    file << "# expect cleared grabs " << solution.grabs << "\n";
    file << solution.replay.toText();
    file.close();
    if (!file) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

// What the process of one stage reports back, one line of text: whether the search ran, and its
// outcome (the replay stays with the process, which wrote it out).
struct StageResult {
    bool ran = false;
    std::string error;
    stagesolve::Solution solution;
    double seconds = 0;

    std::string toLine() const {
        std::ostringstream s;
        const stagesolve::Solution& o = solution;
        if (ran)
            s << "ran " << o.cleared << ' ' << o.grabs << ' ' << o.stars << ' ' << o.frames << ' ' << o.cartons << ' '
              << o.aliens << ' ' << o.aliensLeft << ' ' << seconds;
        else
            s << "error " << error;
        return s.str();
    }
    static StageResult fromLine(const std::string& line) {
        StageResult r;
        stagesolve::Solution& o = r.solution;
        std::istringstream s(line);
        std::string word;
        s >> word;
        if (word == "ran") {
            s >> o.cleared >> o.grabs >> o.stars >> o.frames >> o.cartons >> o.aliens >> o.aliensLeft >> r.seconds;
            r.ran = bool(s);
            if (!r.ran) r.error = "the stage's process sent a damaged report";
        } else {
            std::getline(s >> std::ws, r.error);
            if (r.error.empty()) r.error = "the stage's process ended without a report";
        }
        return r;
    }
};

StageResult solveOne(unsigned stage, const SolveSettings& settings) {
    StageResult r;
    const auto begin = std::chrono::steady_clock::now();
    r.ran = stagesolve::solveStage(stage, settings.content, r.solution, r.error, settings.frameBudget);
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    if (r.ran && !settings.out.empty() && r.solution.cleared && !writeReplay(settings.out, stage, r.solution, r.error))
        r.ran = false;
    return r;
}

// One stage solved in a process of its own, which writes its report into `fd` and ends.
struct Worker {
    unsigned stage = 0;
    int fd = -1;
};

bool startWorker(unsigned stage, const SolveSettings& settings, std::map<pid_t, Worker>& workers) {
    int fds[2];
    if (::pipe(fds) != 0) return false;
    std::fflush(nullptr);
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return false;
    }
    if (pid == 0) {
        // A worker ends with the command, however the command ends (Ctrl-C, kill, a crash), even
        // when it ended before this line ran.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent) ::_exit(1);
        ::close(fds[0]);
        const std::string line = solveOne(stage, settings).toLine() + "\n";
        // The report is far shorter than a pipe holds, so one write goes in whole.
        const bool sent = ::write(fds[1], line.data(), line.size()) == ssize_t(line.size());
        ::_exit(sent ? 0 : 1);
    }
    ::close(fds[1]);
    workers[pid] = Worker{stage, fds[0]};
    return true;
}

std::string readAll(int fd) {
    std::string text;
    char buf[4096];
    ssize_t n;
    while ((n = ::read(fd, buf, sizeof buf)) > 0) text.append(buf, size_t(n));
    ::close(fd);
    return text;
}

std::string tableRow(unsigned stage, const StageResult& r) {
    const CxStageMeta* meta = CxStageFactorySet::getStageMeta(stage);
    const int id = CxStageFactorySet::getStageIdFromIndex(stage);
    char row[256];
    if (!r.ran) {
        std::snprintf(row, sizeof row, "| %u | %d | %d | | | error | | %u | %u | | |\n", stage, id, id / 1000,
                      meta->touchPar, meta->touchPar + meta->scoreOnStar5);
        return row;
    }
    const stagesolve::Solution& o = r.solution;
    std::snprintf(row, sizeof row, "| %u | %d | %d | %d | %d | %s | %d | %u | %u | %u | %.1f |\n", stage, id, id / 1000,
                  o.cartons, o.aliens, o.cleared ? "yes" : "no", o.grabs, meta->touchPar,
                  meta->touchPar + meta->scoreOnStar5, o.stars, r.seconds);
    return row;
}

}  // namespace

int runStageSolveCommand(const ToolArgs& args) {
    const unsigned count = CxStageFactorySet::getStageCount();
    const uint64_t lastStage = count - 1;
    long only = -1;
    long jobs = 1;
    SolveSettings settings;
    settings.content = toolContentDir();
    std::string table;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        if (i + 1 >= args.size()) return usage();
        const std::string& value = args[++i];
        uint64_t number = 0;
        std::string error;
        if (option == "--stage") {
            if (!engine::parseWholeNumber(value, 0, lastStage, number))
                error = engine::wholeNumberMistake(option, value, 0, lastStage);
            only = long(number);
        } else if (option == "--jobs") {
            if (!engine::parseWholeNumber(value, 1, kMaxJobs, number))
                error = engine::wholeNumberMistake(option, value, 1, kMaxJobs);
            jobs = long(number);
        } else if (option == "--frames") {
            if (!engine::parseWholeNumber(value, 1, kMaxFrameBudget, number))
                error = engine::wholeNumberMistake(option, value, 1, kMaxFrameBudget);
            settings.frameBudget = long(number);
        } else if (option == "--out" || option == "--table") {
            if (value.empty()) error = option + " needs a path";
            (option == "--out" ? settings.out : table) = value;
        } else if (option == "--content") {
            contentDirOption(value, settings.content, error);
        } else {
            return usage();
        }
        if (!error.empty()) {
            std::fprintf(stderr, "stages solve: %s\n", error.c_str());
            return 2;
        }
    }
    std::string error;
    if (!table.empty()) error = tableFault(table);
    if (error.empty() && !settings.out.empty()) makeOutFolder(settings.out, error);
    if (!error.empty()) {
        std::fprintf(stderr, "stages solve: %s\n", error.c_str());
        return 2;
    }

    std::vector<unsigned> stages;
    for (unsigned stage = 0; stage < count; ++stage)
        if (only < 0 || long(stage) == only) stages.push_back(stage);

    // Stages start in order and their lines are printed in order, each as soon as all before it are in.
    std::map<unsigned, StageResult> results;
    std::map<pid_t, Worker> workers;
    size_t started = 0, printed = 0;
    int passed = 0, failed = 0;
    std::string rows;
    const auto begin = std::chrono::steady_clock::now();
    while (printed < stages.size()) {
        while (started < stages.size() && long(workers.size()) < jobs) {
            if (!startWorker(stages[started], settings, workers)) {
                std::fprintf(stderr, "stages solve: cannot start a process\n");
                return 1;
            }
            ++started;
        }
        int status = 0;
        const pid_t pid = ::waitpid(-1, &status, 0);
        if (pid < 0) continue;
        const auto worker = workers.find(pid);
        if (worker == workers.end()) continue;
        results[worker->second.stage] = StageResult::fromLine(readAll(worker->second.fd));
        workers.erase(worker);

        while (printed < stages.size() && results.count(stages[printed])) {
            const unsigned stage = stages[printed++];
            const StageResult& r = results[stage];
            const CxStageMeta* meta = CxStageFactorySet::getStageMeta(stage);
            rows += tableRow(stage, r);
            if (!r.ran) {
                std::printf("stage %3u: error: %s\n", stage, r.error.c_str());
                ++failed;
                continue;
            }
            const unsigned par = meta->touchPar;
            const unsigned limit = meta->touchPar + meta->scoreOnStar5;
            const stagesolve::Solution& o = r.solution;
            const bool pass = o.cleared && o.grabs <= int(limit);
            std::printf("stage %3u (id %u): %s grabs %d par %u par+star5 %u stars %u frames %ld time %.1f s", stage,
                        CxStageFactorySet::getStageIdFromIndex(stage), o.cleared ? "cleared" : "not cleared", o.grabs,
                        par, limit, o.stars, o.frames, r.seconds);
            if (o.cleared)
                std::printf("\n");
            else
                std::printf(", fewest aliens left %d\n", o.aliensLeft);
            std::fflush(stdout);
            pass ? ++passed : ++failed;
        }
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        std::fprintf(stderr, "stages solve: %zu of %zu done, %.0f s\n", results.size(), stages.size(), elapsed);
    }
    if (!table.empty()) {
        std::ofstream file(table, std::ios::binary | std::ios::trunc);
        file << "| stage | id | set | cartons | aliens | cleared | grabs | touchPar | touchPar + scoreOnStar5 | stars "
                "| seconds |\n";
        file << "|---|---|---|---|---|---|---|---|---|---|---|\n";
        file << rows;
        file.close();
        if (!file) {
            std::fprintf(stderr, "stages solve: cannot write %s\n", table.c_str());
            return 1;
        }
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
