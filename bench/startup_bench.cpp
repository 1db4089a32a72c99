// Start-up figures of the command line: each command runs as a whole process, the commands
// alternating run after run so that the machine's load falls on all of them alike, and each
// median is given as a ratio to the median of --version from the same run.
//
//   cuadrivista-startup-bench PROGRAM [RUNS]
// When cuadrivista-qt-text-floor lies beside the benchmark, it runs among the commands: the
// least that starting Qt's GUI and drawing two letters costs, the floor under every export.
//   cuadrivista-startup-bench --fixtures DIR     only writes the two tables into DIR

#include "bench/process_runs.h"
#include "bench/startup_fixtures.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Command {
    std::string label;
    std::vector<std::string> arguments;
    double target = 0;        // largest ratio to --version allowed, 0 when none
    std::string program = {}; // another program than the one measured, when set
    std::vector<double> seconds = {};
    std::vector<double> cpuSeconds = {};
};

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [RUNS]\n", argv[0]);
        return 2;
    }
    if (std::string(argv[1]) == "--fixtures" && argc == 3) {
        writeTableFile(fs::path(argv[2]) / "full-text.qvtb", makeFullTextTable);
        writeTableFile(fs::path(argv[2]) / "chart.qvtb", makeChart);
        return 0;
    }
    const std::string program = fs::absolute(argv[1]).string();
    const int runs = std::max(11, argc > 2 ? std::atoi(argv[2]) : 11);

    const fs::path dir =
        fs::temp_directory_path() / ("cuadrivista-startup-" + std::to_string(::getpid()));
    fs::create_directories(dir / "batch");
    fs::create_directories(dir / "out");
    std::ofstream(dir / "Cuadrivista.ini") << "[General]\r\nIdioma=5\r\n";
    ::setenv("CUADRIVISTA_CONFIG_DIR", dir.c_str(), 1);
    const std::string text = (dir / "full-text.qvtb").string();
    const std::string chart = (dir / "chart.qvtb").string();
    writeTableFile(text, makeFullTextTable);
    writeTableFile(chart, makeChart);
    constexpr int BatchFiles = 100;
    std::vector<std::string> batch{"--export-many", (dir / "out").string(), "png"};
    for (int i = 0; i < BatchFiles; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "table%03d.qvtb", i);
        fs::create_hard_link(text, dir / "batch" / name);
        batch.push_back((dir / "batch" / name).string());
    }
    const std::string out = (dir / "out").string() + "/";
    // The 40-person example list, imported once to be updated with the same list each run.
    const std::string team = CV_EXAMPLES_DIR "/team_40.csv";
    const std::string teamChart = (dir / "team_40.qvtb").string();
    if (runOnce(program, {"--import-chart", team, teamChart}).wall < 0) {
        std::fprintf(stderr, "--import-chart %s failed\n", team.c_str());
        fs::remove_all(dir);
        return 1;
    }

    std::vector<Command> commands{
        {"--version", {"--version"}},
        {"--info 46x65 text", {"--info", text}, 1.3},
        {"--export-cut chart png", {"--export-cut", out + "chart.png", chart}, 1.6},
        {"--export-cut 46x65 text png", {"--export-cut", out + "text.png", text}, 1.6},
        {"--export-cut chart pdf", {"--export-cut", out + "chart.pdf", chart}},
        {"--render 46x65 text png", {"--render", out + "render.png", text}},
        {"--export-many 100 x 46x65 png", batch},
        {"--import-chart team_40", {"--import-chart", team, out + "team_40.qvtb"}},
        {"--update-chart team_40", {"--update-chart", team, teamChart}},
    };
    const fs::path floor = fs::absolute(argv[0]).parent_path() / "cuadrivista-qt-text-floor";
    if (fs::exists(floor))
        commands.push_back({"(Qt started, two letters drawn)", {}, 0, floor.string()});
    for (int run = 0; run < runs; ++run)
        for (Command& c : commands) {
            const RunTimes t = runOnce(c.program.empty() ? program : c.program, c.arguments);
            if (t.wall < 0) {
                std::fprintf(stderr, "%s failed\n", c.label.c_str());
                fs::remove_all(dir);
                return 1;
            }
            c.seconds.push_back(t.wall);
            c.cpuSeconds.push_back(t.cpu);
        }

    const double version = median(commands[0].seconds);
    const double versionCpu = median(commands[0].cpuSeconds);
    std::printf("%d alternating runs of each command, medians of wall time (the figure the "
                "targets apply to) and of processor time (user + system, less sensitive to a "
                "busy machine)\n",
                runs);
    std::printf("%-32s %9s %11s %8s %11s %8s\n", "command", "wall ms", "x --version", "cpu ms",
                "x --version", "target");
    bool allMet = true;
    for (const Command& c : commands) {
        const double m = median(c.seconds);
        const double ratio = m / version;
        const double cpu = median(c.cpuSeconds);
        std::printf("%-32s %9.1f %11.2f %8.1f %11.2f", c.label.c_str(), m * 1000, ratio, cpu * 1000,
                    cpu / versionCpu);
        if (c.target > 0) {
            const bool met = ratio <= c.target;
            allMet = allMet && met;
            std::printf(" %8.2f %s", c.target, met ? "met" : "MISSED");
        }
        std::printf("\n");
    }
    // The batch must cost at most 15 ms a file beyond one start-up of an export.
    const double single = median(commands[3].seconds);
    const double batchSeconds = median(commands[6].seconds);
    const double perFile = (batchSeconds - single) / (BatchFiles - 1);
    const bool batchMet = batchSeconds <= BatchFiles * 0.015 + single;
    allMet = allMet && batchMet;
    std::printf("--export-many: %.1f ms a file after the first (bound: %d x 15 ms + one "
                "--export-cut = %.0f ms; took %.0f ms) %s\n",
                perFile * 1000, BatchFiles, (BatchFiles * 0.015 + single) * 1000,
                batchSeconds * 1000, batchMet ? "met" : "MISSED");
    // Updating a chart reads it, lays it out again and matches everyone: at most 1.3 times
    // importing it from the same list.
    const double import = median(commands[7].seconds);
    const double update = median(commands[8].seconds);
    const bool updateMet = update <= 1.3 * import;
    allMet = allMet && updateMet;
    std::printf("--update-chart team_40: %.2f x --import-chart of the same list (bound 1.30) %s\n",
                update / import, updateMet ? "met" : "MISSED");
    fs::remove_all(dir);
    return allMet ? 0 : 1;
}
