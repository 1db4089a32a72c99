// Where the commands that write work files may write, whom the written files belong to, and
// that an interrupted command leaves nothing behind; run as whole processes.
#include "tests/app/command_line_runner.h"

#include "app/work_file_target.h"
#include "i18n/file_target_texts.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <random>
#include <sys/stat.h>
#include <thread>

namespace {

namespace fs = std::filesystem;

// The size of the file a finished "--new h16" writes; the signal test accepts only this size or
// the old table's size.
constexpr std::uintmax_t H16Bytes = 46u * 65u * 1345u;

// Makes the fixture's folder, path and run helpers public so that the case lambdas, which receive
// the fixture by reference, can call them.
class FileTargetCommandTest : public CommandLineTest {
  public:
    using CommandLineTest::dir;
    using CommandLineTest::path;
    using CommandLineTest::run;
};

// One write attempt: the folder it starts from, the command line, the file it aims at, and whether
// it must be written or refused with the given message.
struct TargetCase {
    const char* what;
    // Makes what the command finds in the folder.
    std::function<void(FileTargetCommandTest&)> make;
    const char* arguments; // {} stands for the test folder
    const char* target;
    bool written;
    const char* message; // on standard error when refused
};

void put(const fs::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
}

// Replaces every "{}" in the argument template with the test folder's path.
std::string replaced(std::string arguments, const fs::path& dir)
{
    for (std::size_t at; (at = arguments.find("{}")) != std::string::npos;)
        arguments.replace(at, 2, dir.string());
    return arguments;
}

TEST_F(FileTargetCommandTest,
       commands_write_work_files_only_over_work_files_and_never_over_their_source)
{
    const auto list = [](FileTargetCommandTest& t) {
        put(fs::path(t.path("list.csv")), "id,name,manager\n1,Ana,\n2,Luis,1\n");
    };
    // An ASSERT inside the lambda only leaves the lambda, but its failure is still recorded for
    // the test.
    const auto table = [](FileTargetCommandTest& t) {
        ASSERT_EQ(t.run("--new h64 '" + t.path("t.qvtb") + "'").exitCode, 0);
    };
    const std::vector<TargetCase> cases{
        {"a list over itself", list, "--import-chart '{}/list.csv' '{}/list.csv'", "list.csv",
         false, "is the file being read"},
        {"a table converted onto itself", table, "--convert '{}/t.qvtb' '{}/t.qvtb'", "t.qvtb",
         false, "is the file being read"},
        {"a table converted onto itself through a link",
         [&](FileTargetCommandTest& t) {
             table(t);
             // The output is a link to the source, so the refusal must see that both names reach
             // the same file.
             fs::create_symlink(t.path("t.qvtb"), t.path("link.qvtb"));
         },
         "--convert '{}/link.qvtb' '{}/t.qvtb'", "link.qvtb", false, "is the file being read"},
        {"a new table over a picture",
         [](FileTargetCommandTest& t) { put(t.path("photo.png"), "\x89PNG\r\n"); },
         "--new h16 '{}/photo.png'", "photo.png", false, "is not a work file"},
        {"a converted table over a text",
         [&](FileTargetCommandTest& t) {
             table(t);
             put(t.path("notes.txt"), "notes");
         },
         "--convert '{}/notes.txt' '{}/t.qvtb'", "notes.txt", false, "is not a work file"},
        {"a chart over a picture",
         [&](FileTargetCommandTest& t) {
             list(t);
             put(t.path("chart.PNG"), "picture");
         },
         "--import-chart '{}/list.csv' '{}/chart.PNG'", "chart.PNG", false, "is not a work file"},
        {"a new table over a pipe",
         [](FileTargetCommandTest& t) { ASSERT_EQ(::mkfifo(t.path("pipe").c_str(), 0644), 0); },
         "--new h16 '{}/pipe'", "pipe", false, "is not a regular file"},
        {"a new table over a damaged work file",
         [](FileTargetCommandTest& t) { put(t.path("damaged.QVTB"), "not records"); },
         "--new h16 '{}/damaged.QVTB'", "damaged.QVTB", true, ""},
        {"a new table over a work file of another name",
         [&](FileTargetCommandTest& t) {
             // An example work file under a .bak name may be replaced, so being a work file
             // depends on the contents, not the extension.
             fs::copy(EXAMPLES_DIR "/number_formats.qvtb", t.path("b.bak"));
         },
         "--new h16 '{}/b.bak'", "b.bak", true, ""},
        {"a chart over nothing yet", list, "--import-chart '{}/list.csv' '{}/chart'", "chart", true,
         ""},
    };
    // Each case starts from a folder emptied of all but the settings file, so no case sees
    // another's files.
    for (const TargetCase& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().filename() != "Cuadrivista.ini")
                fs::remove(entry.path());
        c.make(*this);
        const fs::path target = dir / c.target;
        // Only a regular file is read beforehand; reading a pipe would block until something wrote
        // to it.
        const bool regular = fs::is_regular_file(target);
        const std::string before = regular ? readAll(target.string()) : std::string();
        const RunResult r = run(replaced(c.arguments, dir));
        if (c.written) {
            EXPECT_EQ(r.exitCode, 0) << r.err;
            EXPECT_GT(fs::file_size(target), 0u);
            // A written work file is a whole number of 1345-byte records.
            EXPECT_EQ(fs::file_size(target) % 1345, 0u);
        } else {
            EXPECT_EQ(r.exitCode, 1);
            EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
            // The refusal must name the target path on standard error, and a regular target must
            // keep its exact bytes.
            EXPECT_NE(r.err.find(target.string()), std::string::npos) << "names the file";
            if (regular) {
                EXPECT_EQ(readAll(target.string()), before) << "nothing touched";
            }
        }
    }
}

struct FailureCase {
    const char* what;
    std::string arguments;
    std::string prefix;
    std::string named; // the file the message must name
    std::string reason;
};

// A write that fails says which file it could not write and why; a list that cannot be read
// says why too.
TEST_F(FileTargetCommandTest, failures_name_the_file_and_the_systems_reason)
{
    const std::string table = path("t.qvtb");
    ASSERT_EQ(run("--new h64 '" + table + "'").exitCode, 0);
    put(path("list.csv"), "id,name,manager\n1,Ana,\n");
    // With no permission bits the list can only be read by root, so its case runs as user 65534 to
    // get the permission error.
    ASSERT_EQ(::chmod(path("list.csv").c_str(), 0), 0);
    const std::string big = path("big.qvtb");
    const std::string missing = path("no-folder/cut.png");
    const std::vector<FailureCase> cases{
        {"a new table past the size limit", "--new h16 '" + big + "'", "prlimit --fsize=100000",
         big, "Err:  27 File too large"},
        {"a converted table past the size limit", "--convert '" + big + "' '" + table + "'",
         "prlimit --fsize=100000", big, "Err:  27 File too large"},
        {"a cut export into a missing folder", "--export-cut '" + missing + "' '" + table + "'", "",
         missing, "Err:  2 No such file or directory"},
        {"a list the user may not read", "--import-chart '" + path("list.csv") + "' '" + big + "'",
         "setpriv --reuid=65534 --regid=65534 --clear-groups", path("list.csv"),
         "Err:  13 Permission denied"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.what);
        const RunResult r = run(c.arguments, c.prefix);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.err.find(c.named), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
        // Checked after every case: no failed write, including the chart import that targets big,
        // leaves a partial file behind.
        EXPECT_FALSE(fs::exists(big));
    }
}

// Only a file that exists, is not empty and is not a work file is refused, as is a folder: a
// missing, empty, damaged, renamed or earlier-version table may all be replaced.
TEST(WorkFileTarget, only_an_existing_file_that_is_no_table_may_not_be_replaced)
{
    const fs::path dir = fs::temp_directory_path() / ("cv-target-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    put(dir / "empty.txt", "");
    put(dir / "notes.txt", "some notes");
    put(dir / "damaged.qvtb", "x");
    fs::copy(EXAMPLES_DIR "/organisation_chart.qvtb", dir / "chart.bak");
    // One record of the earlier version: a table of one cell.
    std::string previous(1071, '\0');
    previous[974] = previous[976] = 1;
    put(dir / "old.tbl", previous);
    EXPECT_TRUE(mayReplaceWithWorkFile((dir / "nothing.png").string()));
    EXPECT_TRUE(mayReplaceWithWorkFile((dir / "empty.txt").string()));
    EXPECT_TRUE(mayReplaceWithWorkFile((dir / "damaged.qvtb").string()));
    EXPECT_TRUE(mayReplaceWithWorkFile((dir / "chart.bak").string()));
    EXPECT_TRUE(mayReplaceWithWorkFile((dir / "old.tbl").string()));
    EXPECT_FALSE(mayReplaceWithWorkFile((dir / "notes.txt").string()));
    EXPECT_FALSE(mayReplaceWithWorkFile(dir.string()));
    fs::remove_all(dir);
}

TEST(WorkFileTarget, texts_exist_in_six_languages_and_name_the_file)
{
    // The file name holds "%1" so that each text must show it quoted and unchanged, not taken as a
    // place for another argument.
    for (const FileTargetText text :
         {FileTargetText::NotWritten, FileTargetText::NotRegularFile, FileTargetText::NotAWorkFile,
          FileTargetText::SameAsSource, FileTargetText::ReplaceNotWorkFile}) {
        std::vector<std::string> seen;
        for (int language = Spanish; language <= Italian; ++language) {
            const std::string shown =
                fileTargetText(text, static_cast<LanguageId>(language), "/x/%1.png");
            EXPECT_NE(shown.find("\"/x/%1.png\""), std::string::npos) << shown;
            // Each of the six languages must give a different text for the same message.
            EXPECT_EQ(std::find(seen.begin(), seen.end(), shown), seen.end()) << shown;
            seen.push_back(shown);
        }
    }
}

// A group folder shared by two people: the one who saves over the other's table must not
// take it away from its owner.
TEST_F(FileTargetCommandTest, a_group_member_replacing_a_colleagues_table_leaves_it_readable)
{
    const std::string table = path("shared.qvtb");
    ASSERT_EQ(run("--new h64 '" + table + "'").exitCode, 0);
    // The table goes to user 4321 and group 4400 with group read and write, a change that needs
    // root; user 4322 of the same group then saves over it.
    ASSERT_EQ(::chown(table.c_str(), 4321, 4400), 0);
    ASSERT_EQ(::chmod(table.c_str(), 0660), 0);
    const RunResult r =
        run("--new h32 '" + table + "'", "setpriv --reuid=4322 --regid=4322 --groups=4400");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    struct stat info {};
    ASSERT_EQ(::stat(table.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 4322u) << "only root may give a file to someone else";
    EXPECT_EQ(info.st_gid, 4400u);
    // The permissions are kept, so the first owner still reads the replaced table through the
    // group, which the --info run as that owner checks.
    EXPECT_EQ(info.st_mode & 0777, 0660u);
    const RunResult owner =
        run("--info '" + table + "'", "setpriv --reuid=4321 --regid=4321 --groups=4400");
    EXPECT_EQ(owner.exitCode, 0) << owner.err;
    // The output must mention 32, from the h32 table that replaced the h64 one.
    EXPECT_NE(owner.out.find("32"), std::string::npos) << owner.out;
}

// The rounds of the kill property: a few in the ordinary test run, as many as asked for
// when CUADRIVISTA_KILL_ROUNDS is set.
int killRounds()
{
    const char* rounds = std::getenv("CUADRIVISTA_KILL_ROUNDS");
    // A value below 1, or one atoi cannot read (giving 0), still runs one round.
    return rounds != nullptr ? std::max(1, std::atoi(rounds)) : 8;
}

// SIGTERM or Ctrl+C at any moment of a save: the process ends as the signal says, no
// temporary file stays, and the table is the old one or the new one, whole.
TEST_F(FileTargetCommandTest, a_command_ended_by_a_signal_leaves_no_temporary_file)
{
    const std::string table = path("t.qvtb");
    ASSERT_EQ(run("--new h64 '" + table + "'").exitCode, 0);
    const std::uintmax_t oldSize = fs::file_size(table);
    // A fixed seed makes the same delays come back on every run.
    std::mt19937 random(42);
    const int rounds = killRounds();
    for (const int signalNumber : {SIGTERM, SIGINT}) {
        for (int round = 0; round < rounds; ++round) {
            SCOPED_TRACE("signal " + std::to_string(signalNumber) + ", round " +
                         std::to_string(round));
            // The child points the program at the test's settings folder, silences its output and
            // replaces itself with the program; _Exit(127) runs only if exec fails, and it skips
            // the exit handlers the child inherited from the test process.
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                ::setenv("CUADRIVISTA_CONFIG_DIR", dir.c_str(), 1);
                const int null = ::open("/dev/null", O_WRONLY);
                ::dup2(null, 1);
                ::dup2(null, 2);
                ::execl(CUADRIVISTA_BINARY, CUADRIVISTA_BINARY, "--new", "h16", table.c_str(),
                        static_cast<char*>(nullptr));
                std::_Exit(127);
            }
            // A delay from 0 to 60 ms lands the signal at varying moments: before the save starts,
            // during it, or after it has finished.
            std::this_thread::sleep_for(
                std::chrono::microseconds(std::uniform_int_distribution<int>(0, 60000)(random)));
            ::kill(child, signalNumber);
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            // Either the program finished before the signal came and exited with 0, or that same
            // signal ended it.
            EXPECT_TRUE((WIFEXITED(status) && WEXITSTATUS(status) == 0) ||
                        (WIFSIGNALED(status) && WTERMSIG(status) == signalNumber))
                << status;
            // No file whose name holds ".cuadrivista-" may remain in the folder after any round.
            for (const auto& entry : fs::directory_iterator(dir))
                EXPECT_EQ(entry.path().filename().string().find(".cuadrivista-"), std::string::npos)
                    << entry.path();
            const std::uintmax_t size = fs::file_size(table);
            // The table is never half written: it keeps the old h64 size or has the full h16 size.
            EXPECT_TRUE(size == oldSize || size == H16Bytes) << size;
        }
    }
}

} // namespace
