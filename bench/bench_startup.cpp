// A cold start of the game as a whole process, offline and headless, with no
// server configured: from the process start to its first screen.
//
// BM_ColdStartToMainMenu starts a returning player (a data folder whose
// first level was won) until the main menu is open; BM_FirstStartToFirstLevel
// starts on an empty data folder until the first level is built and shown.
// BM_BareProcess is the same program on the same folder running no frame
// (`--frames 0`): what starting a process of this size costs before any of
// the game's start-up runs. "cpu_ms" is the game's own CPU time per start,
// "frames" the frames (1/60 s of game time each) the start took.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/GameProcess.h"

namespace fs = std::filesystem;

namespace {

std::string Game() { return bench::GameProgram(SANDPATH_GAME); }

fs::path Scratch(const char* name) {
    const fs::path dir = fs::temp_directory_path() / ("sandpath_bench_startup_" + std::to_string(getpid())) / name;
    fs::remove_all(dir);
    fs::create_directories(dir.parent_path());
    return dir;
}

// A player who has won the first level, so the next start opens the menu.
bool PrepareReturningPlayer(const fs::path& data) {
    return bench::RunGameProcess({Game(), "--headless", "--data-dir", data.string(), "--frames", "3000", "--dig",
                                  "20,50", "--dig", "20,50", "--dig", "20,43 38,43"})
        .exitedOk;
}

int FramesOf(const std::string& output) {
    const std::size_t at = output.find(" after ");
    return at == std::string::npos ? -1 : std::atoi(output.c_str() + at + 7);
}

// Starts the game on a fresh copy of `prepared` (empty: a new folder) per
// iteration; `args` follow the data folder.
void TimeStarts(benchmark::State& state, const char* name, bool returning, std::vector<std::string> args,
                const char* expect) {
    ::unsetenv("SANDPATH_SERVER_URL");
    const fs::path prepared = Scratch((std::string(name) + "_prepared").c_str());
    if (returning && !PrepareReturningPlayer(prepared)) return state.SkipWithError("could not prepare the player");
    const fs::path data = Scratch(name);
    double cpu = 0.0;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(data);
        if (returning) fs::copy(prepared, data, fs::copy_options::recursive);
        std::vector<std::string> command = {Game(), "--headless", "--data-dir", data.string()};
        command.insert(command.end(), args.begin(), args.end());
        state.ResumeTiming();
        const bench::GameProcessResult run = bench::RunGameProcess(std::move(command));
        if (!run.exitedOk || (expect && run.output.find(expect) == std::string::npos))
            return state.SkipWithError(("unexpected start: " + run.output).c_str());
        cpu += run.cpuSeconds;
        frames = expect ? FramesOf(run.output) : 0;
    }
    fs::remove_all(prepared.parent_path());
    state.counters["cpu_ms"] = benchmark::Counter(cpu * 1000.0, benchmark::Counter::kAvgIterations);
    state.counters["frames"] = frames;
}

void BM_ColdStartToMainMenu(benchmark::State& state) {
    TimeStarts(state, "menu", true, {"--until-first-screen"}, "first screen: main menu");
}
void BM_FirstStartToFirstLevel(benchmark::State& state) {
    TimeStarts(state, "first", false, {"--until-first-screen"}, "first screen: first level");
}
void BM_BareProcess(benchmark::State& state) { TimeStarts(state, "bare", true, {"--frames", "0"}, nullptr); }

} // namespace

BENCHMARK(BM_ColdStartToMainMenu)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FirstStartToFirstLevel)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BareProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
