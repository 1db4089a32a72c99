/*
 * Tests saving of the settings file. settingsText merges Settings into existing text,
 * writeSettings puts the result on disk, and settingsFolderFor chooses where the file lives. Most
 * tests work in a private folder made in SetUp and removed in TearDown. Tests about permissions
 * hand the work to a separate helper program run through a shell, as an unprivileged user when the
 * tests run as root, and judge it by exit code, output and the files left behind. Round trips
 * through readSettings and parseSettings check that what is written reads back the same, stays
 * within MaxSettingsBytes and keeps the lines that belong to others.
 */
#include "platform/settings_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Written out by hand: the file a first save makes after choosing English.
constexpr std::string_view EnglishChosen = "[General]\r\n"
                                           "caracteres=0\r\n"
                                           "Color fondo=16777215\r\n"
                                           "Regleta=1\r\n"
                                           "Idioma=5\r\n"
                                           "[Config Copia]\r\n"
                                           "Colfondo=1\r\n"
                                           "Colfuente=1\r\n"
                                           "Fuente=1\r\n"
                                           "Tama\xC3\xB1o=1\r\n"
                                           "Negrita=1\r\n"
                                           "Italica=1\r\n"
                                           "Subrayado=1\r\n"
                                           "Tachado=1\r\n"
                                           "Leading=1\r\n"
                                           "Texto=1\r\n"
                                           "Imagen=1\r\n"
                                           "Icono=1\r\n"
                                           "Alineacion=1\r\n"
                                           "Tipo Numero=1\r\n"
                                           "Permite Numero=1\r\n";

// Reads the whole file in binary mode so CRLF line ends reach the comparison unchanged; a missing
// file gives an empty string.
std::string readText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Binary mode writes bare LF or CRLF exactly as given.
void writeText(const fs::path& path, std::string_view text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// exitCode stays -1 when the shell cannot be started or the helper ends on a signal.
struct HelperRun {
    int exitCode = -1;
    std::string output;
};

class SettingsWriteTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // mkdtemp replaces the X's in place with a unique suffix, so pattern holds the new
        // folder's path afterwards.
        char pattern[] = "/tmp/cv-settings-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        root = pattern;
        // Open to everyone, so that the unprivileged helper reaches the folders below.
        fs::permissions(root, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
        ::unsetenv("CUADRIVISTA_CONFIG_DIR");
    }

    void TearDown() override
    {
        std::error_code ignored;
        // Uses the error_code overload so that a failed removal does not throw during teardown.
        fs::remove_all(root, ignored);
    }

    // Runs the helper as an unprivileged user in a clean environment holding only the given
    // variables (root ignores file permissions, so a read-only folder needs another user).
    HelperRun runUnprivileged(const std::string& arguments, const std::string& environment = {})
    {
        // The helper is copied into root, which SetUp opened to every user, and the copy is made
        // once per test.
        const fs::path helper = root / "helper";
        if (!fs::exists(helper))
            fs::copy_file(SETTINGS_HELPER, helper);
        // cd / gives the helper a working folder that any user may enter. env -i clears the
        // environment so that only the given variables apply. 2>&1 brings error output into
        // run.output, which some tests expect to be empty.
        std::string line = "cd / && ";
        // The user is switched only when running as root, to uid and gid 65534 with no
        // supplementary groups.
        if (::geteuid() == 0)
            line += "setpriv --reuid=65534 --regid=65534 --clear-groups ";
        line += "env -i " + environment + " '" + helper.string() + "' " + arguments + " 2>&1";
        HelperRun run;
        FILE* pipe = ::popen(line.c_str(), "r");
        if (!pipe)
            return run;
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe))
            run.output += buffer;
        // pclose returns the shell's wait status, and WEXITSTATUS is read only if the process
        // ended normally.
        const int status = ::pclose(pipe);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return run;
    }

    // A folder that only root may write into.
    fs::path lockedFolder(const char* name)
    {
        // The owner may write here, while group and others may only read and enter, so the
        // switched user of runUnprivileged cannot create or replace files in it.
        const fs::path folder = root / name;
        fs::create_directories(folder);
        fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read |
                                    fs::perms::others_exec);
        return folder;
    }

    fs::path root;
};

TEST_F(SettingsWriteTest, a_first_save_writes_the_nineteen_keys_in_order)
{
    Settings settings;
    settings.language = 5;
    // settingsText of empty text must produce exactly the nineteen keys of EnglishChosen, and
    // writeSettings must put the same bytes on disk.
    EXPECT_EQ(settingsText("", settings), EnglishChosen);
    const fs::path path = root / "Cuadrivista.ini";
    ASSERT_TRUE(writeSettings(path.string(), settings));
    EXPECT_EQ(readText(path), EnglishChosen);
}

TEST_F(SettingsWriteTest, lines_sections_and_keys_of_others_are_kept_and_names_match_loosely)
{
    // The Idioma under [Window] belongs to another section and must stay as it is. [GENERAL]
    // matches General regardless of case. The single-byte escaped key, Colfondo=abc and idioma =
    // 2.5 are existing keys that the save must rewrite where they stand.
    const std::string before = "; written by hand\n"
                               "[Window]\n"
                               "Idioma=3\n"
                               "[GENERAL]\n"
                               "idioma = 2.5\n"
                               "Mine=7\n"
                               "\n"
                               "[Config Copia]\n"
                               "Tama\xF1o=0\n"
                               "Colfondo=abc\n";
    Settings settings;
    settings.charsetCode = 238;
    settings.language = 5;
    settings.copySwitches[3] = 0;
    const std::string after = settingsText(before, settings);
    // Every line ends in CRLF, and idioma keeps its spelling but loses its spaces and takes 5. The
    // General keys missing from the file are added after Mine=7, the section's last entry, and
    // before the blank line. Config Copia keeps its two lines and gets the other keys appended in
    // their usual order, with no second spelling of the key at index 3.
    EXPECT_EQ(after, "; written by hand\r\n"
                     "[Window]\r\n"
                     "Idioma=3\r\n"
                     "[GENERAL]\r\n"
                     "idioma=5\r\n"
                     "Mine=7\r\n"
                     "caracteres=238\r\n"
                     "Color fondo=16777215\r\n"
                     "Regleta=1\r\n"
                     "\r\n"
                     "[Config Copia]\r\n"
                     "Tama\xF1o=0\r\n"
                     "Colfondo=1\r\n"
                     "Colfuente=1\r\n"
                     "Fuente=1\r\n"
                     "Negrita=1\r\n"
                     "Italica=1\r\n"
                     "Subrayado=1\r\n"
                     "Tachado=1\r\n"
                     "Leading=1\r\n"
                     "Texto=1\r\n"
                     "Imagen=1\r\n"
                     "Icono=1\r\n"
                     "Alineacion=1\r\n"
                     "Tipo Numero=1\r\n"
                     "Permite Numero=1\r\n");
    // Reading the result back must give the settings that were saved.
    EXPECT_EQ(parseSettings(after), settings);
}

struct RoundTripCase {
    const char* name;
    Settings settings;
};

void PrintTo(const RoundTripCase& c, std::ostream* os)
{
    *os << c.name;
}

Settings with(auto change)
{
    Settings s;
    change(s);
    return s;
}

class SettingsRoundTripTest : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(SettingsRoundTripTest, what_is_written_reads_back_the_same)
{
    // This suite has no fixture, so it makes and removes a temporary folder of its own.
    char pattern[] = "/tmp/cv-settings-round-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const fs::path path = fs::path(pattern) / "Cuadrivista.ini";
    EXPECT_TRUE(writeSettings(path.string(), GetParam().settings));
    EXPECT_EQ(readSettings(path.string()), GetParam().settings);
    // A second save over the first changes nothing.
    const std::string first = readText(path);
    EXPECT_TRUE(writeSettings(path.string(), GetParam().settings));
    EXPECT_EQ(readText(path), first);
    fs::remove_all(pattern);
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsRoundTripTest,
                         ::testing::Values(RoundTripCase{"defaults", Settings{}},
                                           RoundTripCase{"red_background_greek_pixel_ruler",
                                                         with([](Settings& s) {
                                                             s.favouriteBackground = 255;
                                                             s.charsetCode = 161;
                                                             s.rulerKind = 2;
                                                         })},
                                           RoundTripCase{"extremes", with([](Settings& s) {
                                                             // These are the extremes of int; -2147483647 - 1
                                                             // gives INT_MIN without negating a literal too large
                                                             // for int.
                                                             s.charsetCode = -32768;
                                                             s.favouriteBackground = 0;
                                                             s.rulerKind = 2147483647;
                                                             s.language = -2147483647 - 1;
                                                         })},
                                           RoundTripCase{"every_switch_off", with([](Settings& s) {
                                                             s.copySwitches.fill(0);
                                                         })}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsWriteTest, what_is_written_back_is_in_range_and_odd_values_stay_as_they_were)
{
    // The invalid Color fondo and the empty Regleta read as defaults and are written as 16777215
    // and 1, while 9999 and 99 are read as given and written back unchanged.
    const std::string before = "[General]\r\n"
                               "caracteres=9999\r\n"
                               "Color fondo=white\r\n"
                               "Regleta=\r\n"
                               "Idioma=99\r\n";
    const fs::path path = root / "Cuadrivista.ini";
    writeText(path, before);
    ASSERT_TRUE(writeSettings(path.string(), readSettings(path.string())));
    EXPECT_TRUE(readText(path).starts_with("[General]\r\n"
                                           "caracteres=9999\r\n"
                                           "Color fondo=16777215\r\n"
                                           "Regleta=1\r\n"
                                           "Idioma=99\r\n"))
        << readText(path);

    Settings outOfRange;
    // -1 is outside the colour range, so the text carries the default 16777215 instead.
    outOfRange.favouriteBackground = -1;
    EXPECT_NE(settingsText("", outOfRange).find("Color fondo=16777215\r\n"), std::string::npos);
}

std::string repeatedLines(std::string_view line, std::size_t count)
{
    std::string text;
    // Each line takes its own length plus one byte for its '\n'.
    text.reserve((line.size() + 1) * count);
    for (std::size_t i = 0; i < count; ++i)
        text.append(line).append("\n");
    return text;
}

struct OversizeCase {
    const char* name;
    std::string before;
    // Lines of others that must survive the save.
    std::vector<std::string> kept;
};

void PrintTo(const OversizeCase& c, std::ostream* os)
{
    *os << c.name;
}

class SettingsSizeTest : public SettingsWriteTest,
                         public ::testing::WithParamInterface<OversizeCase> {};

// Rewriting "\n" as "\r\n" once took a file just under the limit past it; the reader then
// ignored it (the language fell back to Spanish) and the writer never replaced it again.
TEST_P(SettingsSizeTest, a_save_never_writes_a_file_the_reader_would_refuse)
{
    const fs::path path = root / "Cuadrivista.ini";
    // The starting file is already within the limit, so only the save could push it past.
    ASSERT_LE(GetParam().before.size(), MaxSettingsBytes);
    writeText(path, GetParam().before);
    Settings settings;
    settings.language = 5;
    settings.copySwitches[4] = 0;
    // The recent files, one with a 300-character name, add to what the save must fit within the
    // limit.
    settings.recentFiles = {"/tables/chart.qvtb", "/tables/" + std::string(300, 'n') + ".qvtb"};
    // Saving a second time checks that a file a save already wrote still saves within the limit
    // and keeps the same lines.
    for (int save = 0; save < 2; ++save) {
        ASSERT_TRUE(writeSettings(path.string(), settings));
        const std::string after = readText(path);
        EXPECT_LE(after.size(), MaxSettingsBytes);
        EXPECT_EQ(readSettings(path.string()), settings);
        for (const std::string& line : GetParam().kept)
            EXPECT_NE(after.find(line + "\r\n"), std::string::npos) << line;
    }
}

// In the first case each note line is 18 bytes with LF and 19 with CRLF, so about
// MaxSettingsBytes/18 lines grow by that many bytes in all, and the headers and Keep=1 must still
// survive. In the second case the single long B= line need not survive, but A=1 and the short
// comment lines must. The third case lists nothing to keep.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsSizeTest,
    ::testing::Values(OversizeCase{"short_lines_with_bare_line_ends",
                                   "[General]\nIdioma=2\n[Notes]\n" +
                                       repeatedLines("a note of someone",
                                                     MaxSettingsBytes / 18 - 10) +
                                       "[Last]\nKeep=1\n",
                                   {"[General]", "[Notes]", "[Last]", "Keep=1"}},
                      OversizeCase{"one_long_line_goes_before_the_short_ones",
                                   "[Mine]\nA=1\nB=" + std::string(MaxSettingsBytes - 200, 'x') +
                                       "\n[General]\n" + repeatedLines("; c", 40),
                                   {"[Mine]", "A=1", "[General]", "; c"}},
                      OversizeCase{"a_long_section_header_of_others",
                                   "[" + std::string(MaxSettingsBytes - 40, 'h') + "]\n" +
                                       repeatedLines("k=1", 8),
                                   {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsWriteTest, a_missing_folder_is_created_private_to_the_user)
{
    // Two folder levels below root are missing; the innermost one is checked for mode 0700.
    const fs::path path = root / "config" / "Cuadrivista" / "Cuadrivista.ini";
    ASSERT_TRUE(writeSettings(path.string(), Settings{}));
    EXPECT_EQ(readSettings(path.string()), Settings{});
    struct stat info {};
    ASSERT_EQ(::stat(path.parent_path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(SettingsWriteTest, what_cannot_be_read_is_not_replaced)
{
    // A folder stands in place of the file, with something inside it; the save must fail and leave
    // the folder as it was.
    const fs::path folderInPlace = root / "folder" / "Cuadrivista.ini";
    fs::create_directories(folderInPlace / "inside");
    EXPECT_FALSE(writeSettings(folderInPlace.string(), Settings{}));
    EXPECT_TRUE(fs::exists(folderInPlace / "inside"));

    fs::create_directories(root / "large");
    const fs::path large = root / "large" / "Cuadrivista.ini";
    // A 2 MiB file must be refused by the save and keep every byte.
    const std::string big = "[General]\r\nIdioma=2\r\n" + std::string(2 * 1024 * 1024, ';');
    writeText(large, big);
    EXPECT_FALSE(writeSettings(large.string(), Settings{}));
    EXPECT_EQ(readText(large), big);
}

TEST_F(SettingsWriteTest, a_read_only_folder_leaves_the_previous_file_and_no_other)
{
    const fs::path folder = lockedFolder("locked");
    const fs::path path = folder / "Cuadrivista.ini";
    writeText(path, "[General]\r\nIdioma=2\r\n");
    // The helper, as the switched user, tries to save language 5 over a file in a folder it cannot
    // write.
    const HelperRun run = runUnprivileged("write '" + path.string() + "' 5");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(readText(path), "[General]\r\nIdioma=2\r\n");
    // Exactly one entry must remain, so no temporary or partial file is left beside the original.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST_F(SettingsWriteTest, a_file_the_user_may_not_read_is_left_as_it_is)
{
    const fs::path folder = root / "open";
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::all);
    const fs::path path = folder / "Cuadrivista.ini";
    writeText(path, "[General]\r\nIdioma=2\r\n");
    // The folder is open to all but the file belongs to its owner alone, so the helper can neither
    // read the file nor write it, and must leave it as it is.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    const HelperRun run = runUnprivileged("write '" + path.string() + "' 5");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_EQ(readText(path), "[General]\r\nIdioma=2\r\n");
}

TEST_F(SettingsWriteTest, the_config_folder_variable_comes_before_a_portable_copy)
{
    const fs::path program = root / "program";
    fs::create_directories(program);
    // An empty file in the program folder is enough to make it a portable copy.
    writeText(program / "Cuadrivista.ini", "");
    ::setenv("CUADRIVISTA_CONFIG_DIR", (root / "elsewhere").c_str(), 1);
    // The chosen folder comes back with a trailing '/'.
    EXPECT_EQ(settingsFolderFor(program.string()), (root / "elsewhere").string() + "/");
    ::unsetenv("CUADRIVISTA_CONFIG_DIR");
    EXPECT_EQ(settingsFolderFor(program.string()), program.string() + "/");
}

struct FolderCase {
    const char* name;
    bool settingsFileInProgramFolder;
    std::string environment;
    std::string expected; // below the test's folder, or absolute
};

void PrintTo(const FolderCase& c, std::ostream* os)
{
    *os << c.name;
}

class SettingsFolderTest : public SettingsWriteTest,
                           public ::testing::WithParamInterface<FolderCase> {};

TEST_P(SettingsFolderTest, a_program_folder_the_user_may_not_write_is_used_only_with_a_file)
{
    const FolderCase& c = GetParam();
    const fs::path program = lockedFolder("program");
    if (c.settingsFileInProgramFolder)
        writeText(program / "Cuadrivista.ini", "");
    std::string environment = c.environment;
    // Every '@' in the environment is replaced by the test's root folder, while in expected only a
    // leading '@' is replaced.
    for (std::string::size_type at; (at = environment.find("@")) != std::string::npos;)
        environment.replace(at, 1, root.string());
    const HelperRun run = runUnprivileged("folder '" + program.string() + "'", environment);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::string expected = c.expected;
    if (expected.starts_with("@"))
        expected.replace(0, 1, root.string());
    EXPECT_EQ(run.output, expected);
}

// The cases show the order of choice: the config-folder variable first, then a program folder
// holding the file, then an absolute XDG_CONFIG_HOME, then HOME/.config. The program folder is
// locked, so without a file in it the choice moves on.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsFolderTest,
    ::testing::Values(
        FolderCase{"portable_copy", true, "HOME=@/home XDG_CONFIG_HOME=@/xdg", "@/program/"},
        FolderCase{"xdg_config_home", false, "HOME=@/home XDG_CONFIG_HOME=@/xdg",
                   "@/xdg/Cuadrivista/"},
        FolderCase{"home_config", false, "HOME=@/home", "@/home/.config/Cuadrivista/"},
        FolderCase{"relative_xdg_is_ignored", false, "HOME=@/home XDG_CONFIG_HOME=xdg",
                   "@/home/.config/Cuadrivista/"},
        FolderCase{"variable_first", true, "HOME=@/home CUADRIVISTA_CONFIG_DIR=@/mine", "@/mine/"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
