// Save and load of a full save file (all 147 stages played), each timed next to a bare tinyxml2
// parse-and-print of the same file in the same iteration. The counter "x_bare_xml" is the ratio of
// the two in wall time; the save's wall time includes the durable write (fsync of the file and of
// its folder), so "cpu_x_bare_xml" gives the same ratio in processor time.
#include <benchmark/benchmark.h>
#include <tinyxml2.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>

#include "engine/FileUtils.h"
#include "progress/CxGameEntity.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// A save folder of its own and an entity whose every stage has been played.
struct FullSave {
    FullSave() {
        char pattern[] = "/tmp/zellrun-bench-save-XXXXXX";
        folder = mkdtemp(pattern) ? pattern : "/tmp";
        engine::FileUtils::getInstance()->setWritablePath(folder);
        entity.load(0);
        for (unsigned i = 0; i < entity.m_stagePlays.size(); ++i) {
            CxGameEntity::StagePlay& play = entity.m_stagePlays[i];
            play.unlock = 1;
            play.playCount = 3 + i % 17;
            play.clearCount = 1 + i % 5;
            play.highRank = 1 + i % 5;
            play.highScore = 10 + (i * 7) % 60;
        }
        entity.m_duraPlay.playCount = 12;
        entity.m_duraPlay.highClearStage = 60;
        entity.m_duraPlay.highTotalScore = 2400;
        entity.m_bootCount = 140;
        entity.updateTotal(true);
        entity.save(0);
        path = CxGameEntity::getSavePath(0);
    }
    ~FullSave() {
        std::remove(path.c_str());
        std::remove(folder.c_str());
    }

    // What any XML store does at least: read and parse the file, and print it (into memory, so
    // that the disk does not blur the reference).
    void bareParseAndPrint() const {
        tinyxml2::XMLDocument doc(true, tinyxml2::PRESERVE_WHITESPACE);
        doc.LoadFile(path.c_str());
        tinyxml2::XMLPrinter printer;
        doc.Print(&printer);
        benchmark::DoNotOptimize(printer.CStrSize());
    }

    std::string folder;
    std::string path;
    CxGameEntity entity;
};

template <typename Op>
void timeAgainstBareXml(benchmark::State& state, FullSave& save, Op op) {
    double opSeconds = 0, bareSeconds = 0, opCpu = 0, bareCpu = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        double cpuStart = cpuSeconds();
        benchmark::DoNotOptimize(op());
        opCpu += cpuSeconds() - cpuStart;
        const double took = secondsSince(start);
        opSeconds += took;
        state.SetIterationTime(took);
        start = Clock::now();
        cpuStart = cpuSeconds();
        save.bareParseAndPrint();
        bareCpu += cpuSeconds() - cpuStart;
        bareSeconds += secondsSince(start);
    }
    state.counters["x_bare_xml"] = bareSeconds > 0 ? opSeconds / bareSeconds : 0;
    state.counters["cpu_x_bare_xml"] = bareCpu > 0 ? opCpu / bareCpu : 0;
    state.counters["bare_xml_ms"] = 1000 * bareSeconds / static_cast<double>(state.iterations());
}

void BM_SaveFull(benchmark::State& state) {
    FullSave save;
    timeAgainstBareXml(state, save, [&] { return save.entity.save(0); });
}

void BM_LoadFull(benchmark::State& state) {
    FullSave save;
    timeAgainstBareXml(state, save, [&] { return save.entity.load(0); });
}

}  // namespace

BENCHMARK(BM_SaveFull)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadFull)->UseManualTime()->Unit(benchmark::kMillisecond);
