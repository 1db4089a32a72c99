// Export figures side by side with graphviz, which draws the same charts and tables from a
// description, and with the least that any program drawing text through Qt costs. Each
// command runs as a whole process, the commands alternating run after run so that the
// machine's load falls on all of them alike; the figures are medians of wall time.
//
//   cuadrivista-export-bench PROGRAM [RUNS]
// Needs graphviz's dot on PATH and cuadrivista-qt-text-floor beside the benchmark.
// The chart is the 40-person example list imported by the program itself; graphviz gets the
// same 40 people as boxes holding name and title, joined manager to report. The text table
// is the 46 x 65 table of 16-pixel cells; graphviz gets an HTML-like table of the same texts.

#include "bench/process_runs.h"
#include "bench/startup_fixtures.h"
#include "document/table_grid.h"
#include "document/table_template.h"
#include "document/undo_store.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Command {
    std::string label;
    std::string program;
    std::vector<std::string> arguments;
    std::vector<double> seconds = {};
};

// The fields of one line of a comma-separated list, quotes and doubled quotes undone.
std::vector<std::string> csvFields(const std::string& line)
{
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char ch = line[i];
        if (quoted && ch == '"' && i + 1 < line.size() && line[i + 1] == '"') {
            fields.back() += '"';
            ++i;
        } else if (ch == '"') {
            quoted = !quoted;
        } else if (ch == ',' && !quoted) {
            fields.emplace_back();
        } else if (ch != '\r') {
            fields.back() += ch;
        }
    }
    return fields;
}

std::string dotQuoted(const std::string& text)
{
    std::string quoted = "\"";
    for (const char ch : text) {
        if (ch == '"' || ch == '\\')
            quoted += '\\';
        quoted += ch;
    }
    return quoted + '"';
}

std::string htmlEscaped(const std::string& text)
{
    std::string escaped;
    for (const char ch : text) {
        if (ch == '<')
            escaped += "&lt;";
        else if (ch == '>')
            escaped += "&gt;";
        else if (ch == '&')
            escaped += "&amp;";
        else
            escaped += ch;
    }
    return escaped;
}

// The people of an id,name,manager,title list as boxes of name and title, joined manager to
// report, laid out from the top down as an organisation chart is.
bool writeChartDot(const std::string& list, const fs::path& out)
{
    std::ifstream in(list);
    std::string line;
    if (!std::getline(in, line))
        return false;
    std::ostringstream nodes;
    std::ostringstream edges;
    while (std::getline(in, line)) {
        const std::vector<std::string> f = csvFields(line);
        if (f.size() < 4)
            continue;
        nodes << "  p" << f[0] << " [label=" << dotQuoted(f[1] + "\n" + f[3]) << "];\n";
        if (!f[2].empty())
            edges << "  p" << f[2] << " -> p" << f[0] << ";\n";
    }
    std::ofstream(out) << "digraph chart {\n  node [shape=box, fontname=\"DejaVu Sans\"];\n"
                       << nodes.str() << edges.str() << "}\n";
    return true;
}

// The 46 x 65 text table's texts, cell for cell, as one HTML-like table.
void writeTableDot(const fs::path& out)
{
    TableGrid grid;
    UndoStore undo;
    makeFullTextTable(grid, undo);
    std::ostringstream table;
    table << "digraph table {\n  node [shape=plaintext, fontname=\"DejaVu Sans\"];\n"
          << "  t [label=<<table border=\"0\" cellborder=\"1\" cellspacing=\"0\">";
    for (int r = 0; r < grid.rows; ++r) {
        table << "<tr>";
        for (int c = 0; c < grid.columns; ++c) {
            std::string text;
            for (const char16_t unit : cellTextView(grid.at(r, c)))
                text += static_cast<char>(unit); // the texts are ASCII
            table << "<td>" << htmlEscaped(text) << "</td>";
        }
        table << "</tr>";
    }
    table << "</table>>];\n}\n";
    std::ofstream(out) << table.str();
}

struct Ratio {
    const char* what;
    std::size_t measured;
    std::size_t against;
    double bound;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [RUNS]\n", argv[0]);
        return 2;
    }
    const std::string program = fs::absolute(argv[1]).string();
    const int runs = std::max(11, argc > 2 ? std::atoi(argv[2]) : 11);
    const fs::path floor = fs::absolute(argv[0]).parent_path() / "cuadrivista-qt-text-floor";

    const fs::path dir =
        fs::temp_directory_path() / ("cuadrivista-exports-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "Cuadrivista.ini") << "[General]\r\nIdioma=5\r\n";
    ::setenv("CUADRIVISTA_CONFIG_DIR", dir.c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const auto cleanUp = [&dir](int status) {
        fs::remove_all(dir);
        return status;
    };

    const std::string list = CV_EXAMPLES_DIR "/team_40.csv";
    const std::string team = (dir / "team_40.qvtb").string();
    const std::string text = (dir / "text.qvtb").string();
    const std::string chart = (dir / "chart.qvtb").string();
    writeTableFile(text, makeFullTextTable);
    writeTableFile(chart, makeChart);
    if (runOnce(program, {"--import-chart", list, team}).wall < 0 ||
        !writeChartDot(list, dir / "team_40.dot")) {
        std::fprintf(stderr, "the chart of %s could not be made\n", list.c_str());
        return cleanUp(1);
    }
    writeTableDot(dir / "text.dot");
    const std::string out = (dir / "out-").string();

    std::vector<Command> commands{
        {"dot -Tpng, 40-person chart",
         "dot",
         {"-Tpng", "-o", out + "team_dot.png", (dir / "team_40.dot").string()}},
        {"--export-cut PNG, 40-person chart", program, {"--export-cut", out + "team.png", team}},
        {"dot -Tpng, 46 x 65 text table",
         "dot",
         {"-Tpng", "-o", out + "text_dot.png", (dir / "text.dot").string()}},
        {"--export-cut PNG, 46 x 65 text", program, {"--export-cut", out + "text.png", text}},
        {"--export-cut PNG, 31-box chart", program, {"--export-cut", out + "chart.png", chart}},
        {"--export-cut PDF, 40-person chart", program, {"--export-cut", out + "team.pdf", team}},
        {"(Qt started, two letters drawn)", floor.string(), {}},
    };
    for (int run = 0; run < runs; ++run)
        for (Command& c : commands) {
            const RunTimes t = runOnce(c.program, c.arguments);
            if (t.wall < 0) {
                std::fprintf(stderr, "%s failed (is graphviz installed?)\n", c.label.c_str());
                return cleanUp(1);
            }
            c.seconds.push_back(t.wall);
        }

    std::printf("%d alternating runs of each command, medians of wall time\n", runs);
    for (const Command& c : commands)
        std::printf("  %-36s %8.1f ms\n", c.label.c_str(), median(c.seconds) * 1000);
    const Ratio ratios[] = {
        {"40-person chart PNG / dot -Tpng of the same people", 1, 0, 0.6},
        {"46 x 65 text table PNG / dot -Tpng of the same table", 3, 2, 0.5},
        {"40-person chart PNG / the Qt floor", 1, 6, 1.8},
        {"46 x 65 text table PNG / the Qt floor", 3, 6, 1.8},
        {"31-box chart PNG / the Qt floor", 4, 6, 1.8},
        {"40-person chart vector PDF / its PNG", 5, 1, 2.0},
    };
    bool allMet = true;
    for (const Ratio& r : ratios) {
        const double ratio =
            median(commands[r.measured].seconds) / median(commands[r.against].seconds);
        const bool met = ratio <= r.bound;
        allMet = allMet && met;
        std::printf("  %-54s %5.2f (bound %.2f) %s\n", r.what, ratio, r.bound,
                    met ? "met" : "MISSED");
    }
    return cleanUp(allMet ? 0 : 1);
}
