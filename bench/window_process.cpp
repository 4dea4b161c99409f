// The game as a process in a window under a virtual X server (Xvfb), with SDL's software
// renderer: process start to the first drawn frame of a level scene, the peak resident
// memory of such a run, and the CPU a screen costs while nothing on it moves. Goals: first
// frame under 150 ms, peak memory under 50 MB, a still screen under 3% of one core.
//
// The game binary is the one built beside the benchmarks (override with DOUBLETAKE=path).
#include <benchmark/benchmark.h>
#include <limits.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "../tests/window/child_process.h"
#include "../tests/window/virtual_display.h"

namespace {

using namespace std::chrono;

std::string gameBinary() {
    if (const char* b = std::getenv("DOUBLETAKE"); b && *b) return b;
    char self[PATH_MAX] = {};
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    return (std::filesystem::path(std::string(self, n > 0 ? n : 0)).parent_path().parent_path() / "doubletake").string();
}

struct Scratch {
    std::filesystem::path dir;
    Scratch() {
        std::string pattern = (std::filesystem::temp_directory_path() / "dt-window-bench-XXXXXX").string();
        dir = ::mkdtemp(pattern.data());
    }
    ~Scratch() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::string file(const std::string& name) const { return (dir / name).string(); }
};

const Scratch& scratch() {
    static Scratch s;
    return s;
}
const VirtualDisplay& display() {
    static VirtualDisplay d(scratch().file("xvfb.log"));
    return d;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// One run of the game; `log` receives its output.
std::unique_ptr<ChildProcess> startGame(const std::vector<std::string>& args, const std::string& log) {
    std::error_code ec;
    std::filesystem::remove(log, ec);
    std::vector<std::string> argv{gameBinary(), "--data-dir", scratch().file("data")};
    argv.insert(argv.end(), args.begin(), args.end());
    return std::make_unique<ChildProcess>(argv,
                                          environmentWith({{"DISPLAY", display().display()},
                                                           {"SDL_RENDER_DRIVER", std::string("software")},
                                                           {"SDL_AUDIODRIVER", std::string("dummy")},
                                                           {"WAYLAND_DISPLAY", std::nullopt}}),
                                          log);
}

// Waits until the game's log shows its first drawn frame; false when it exits or takes
// longer than 20 s.
bool waitForFirstFrame(ChildProcess& game, const std::string& log) {
    const auto until = steady_clock::now() + seconds(20);
    while (steady_clock::now() < until) {
        if (readFile(log).find("first frame drawn") != std::string::npos) return true;
        if (!game.running()) return false;
        std::this_thread::sleep_for(microseconds(500));
    }
    return false;
}

double cpuSeconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string all((std::istreambuf_iterator<char>(stat)), {});
    std::istringstream rest(all.substr(all.rfind(')') + 2));
    std::string field;
    long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14) utime = std::stoll(field);
        if (i == 15) stime = std::stoll(field);
    }
    return double(utime + stime) / double(::sysconf(_SC_CLK_TCK));
}

void BM_StartToFirstLevelFrame(benchmark::State& state) {
    if (display().display().empty()) {
        state.SkipWithError("Xvfb is not available");
        return;
    }
    const std::string log = scratch().file("start.log");
    double rssMb = 0;
    for (auto _ : state) {
        const auto start = steady_clock::now();
        auto game = startGame({"--scene", "magicKingdomLevel1", "--exit-after", "0.3"}, log);
        const bool drawn = waitForFirstFrame(*game, log);
        state.SetIterationTime(duration<double>(steady_clock::now() - start).count());
        game->wait(seconds(30));
        if (!drawn) {
            state.SkipWithError(("no frame drawn: " + readFile(log)).c_str());
            return;
        }
        rssMb = std::max(rssMb, game->usage().ru_maxrss / 1024.0);
    }
    state.counters["peak_rss_MB"] = rssMb;
}
BENCHMARK(BM_StartToFirstLevelFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// CPU per second of real time while a screen stands still, measured from one second after
// its first frame for four seconds.
void BM_StillScreenCpu(benchmark::State& state, std::vector<std::string> args) {
    if (display().display().empty()) {
        state.SkipWithError("Xvfb is not available");
        return;
    }
    const std::string log = scratch().file("still.log");
    double share = 0;
    for (auto _ : state) {
        args.insert(args.end(), {"--exit-after", "7"});
        auto game = startGame(args, log);
        if (!waitForFirstFrame(*game, log)) {
            state.SkipWithError(("no frame drawn: " + readFile(log)).c_str());
            return;
        }
        std::this_thread::sleep_for(seconds(1));
        const double cpu0 = cpuSeconds(game->pid());
        const auto t0 = steady_clock::now();
        std::this_thread::sleep_for(seconds(4));
        const double cpu1 = cpuSeconds(game->pid());
        share = (cpu1 - cpu0) / duration<double>(steady_clock::now() - t0).count();
        state.SetIterationTime(4);
        game->wait(seconds(30));
    }
    state.counters["cpu_percent_of_a_core"] = share * 100;
}
BENCHMARK_CAPTURE(BM_StillScreenCpu, fixture_scene, std::vector<std::string>{"--content", DT_TEST_FIXTURES "/window", "--scene", "WindowSmoke"})
    ->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
// The chapter picker is not still: its star strips move all the time (for comparison).
BENCHMARK_CAPTURE(BM_StillScreenCpu, chapter_picker_moving_strips, std::vector<std::string>{"--scene", "MainMenu"})
    ->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
