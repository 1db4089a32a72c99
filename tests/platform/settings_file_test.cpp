/*
 * Tests reading of the settings file. settingsNumber turns the start of a value into a rounded
 * integer, parseSettings maps the keys of the General and Config Copia sections onto Settings
 * fields, and readSettings and settingsPath find and load the file. A value that fails to parse,
 * or a colour outside 0..16777215, keeps the field's default. A path that is missing, a folder or
 * a FIFO gives all the defaults.
 */
#include "platform/settings_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace {

struct NumberCase {
    const char* text;
    std::optional<std::int64_t> expected;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const NumberCase& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

class SettingsNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(SettingsNumberTest, reads_the_number_at_the_start_rounded_half_to_even)
{
    EXPECT_EQ(settingsNumber(GetParam().text), GetParam().expected) << GetParam().text;
}

// Halves round to even, so 2.5 gives 2 and 3.5 gives 4. Leading spaces are skipped and text after
// the digits is ignored, so 12abc gives 12. Words, a lone sign or point, and a leading # give
// nullopt. A value beyond int64 saturates at INT64_MAX.
INSTANTIATE_TEST_SUITE_P(
    Values, SettingsNumberTest,
    ::testing::Values(NumberCase{"5", 5}, NumberCase{" 5", 5}, NumberCase{"5.4", 5},
                      NumberCase{"2.5", 2}, NumberCase{"3.5", 4}, NumberCase{"-1", -1},
                      NumberCase{"abc", std::nullopt}, NumberCase{"", std::nullopt},
                      NumberCase{"-", std::nullopt}, NumberCase{".", std::nullopt},
                      NumberCase{"inf", std::nullopt}, NumberCase{"#FFFFFF", std::nullopt},
                      NumberCase{"12abc", 12}, NumberCase{"16777215", 16777215},
                      NumberCase{"99999999999999999999999", INT64_MAX}));

// The path does not exist, so every field keeps its default: language and rulerKind 1, background
// 16777215 (0xFFFFFF), charset 0 and every copy switch on.
TEST(Settings, a_missing_file_gives_every_default)
{
    const Settings s = readSettings("/nonexistent/folder/Cuadrivista.ini");
    EXPECT_EQ(s.language, 1);
    EXPECT_EQ(s.rulerKind, 1);
    EXPECT_EQ(s.favouriteBackground, 16777215);
    EXPECT_EQ(s.charsetCode, 0);
    for (const int sw : s.copySwitches)
        EXPECT_EQ(sw, 1);
}

TEST(Settings, values_come_from_their_sections_and_keys)
{
    // Key names match regardless of case, and spaces around '=' are ignored, as in idioma = 5;
    // lines may end in CRLF.
    const Settings s = parseSettings("[General]\r\n"
                                     "caracteres=128\r\n"
                                     "Color fondo=255\r\n"
                                     "Regleta=3.5\r\n"
                                     "idioma = 5\r\n"
                                     "[Config Copia]\r\n"
                                     "Colfondo=0\r\n"
                                     "Tama\xC3\xB1o=0\r\n"
                                     "Permite Numero=0\r\n"
                                     "[Other]\r\n"
                                     "Texto=0\r\n");
    EXPECT_EQ(s.charsetCode, 128);
    EXPECT_EQ(s.favouriteBackground, 255); // red
    // Regleta=3.5 rounds half to even, giving 4.
    EXPECT_EQ(s.rulerKind, 4);             // its user brings it back to 1
    EXPECT_EQ(s.language, 5);
    // The indices follow the order of the Config Copia keys: Colfondo is 0, the escaped key is 3,
    // Texto is 9 and Permite Numero is 14.
    EXPECT_EQ(s.copySwitches[0], 0);
    EXPECT_EQ(s.copySwitches[3], 0);
    EXPECT_EQ(s.copySwitches[14], 0);
    EXPECT_EQ(s.copySwitches[9], 1); // "Texto" of another section does not count
}

TEST(Settings, a_language_outside_the_six_is_kept_as_it_is)
{
    EXPECT_EQ(parseSettings("[General]\nIdioma=9\n").language, 9);
    // A value that is not a number keeps the default of 1.
    EXPECT_EQ(parseSettings("[General]\nIdioma=letters\n").language, 1);
}

struct StoredValueCase {
    const char* line;
    Settings expected;
};

void PrintTo(const StoredValueCase& c, std::ostream* os)
{
    *os << '"' << c.line << '"';
}

// Builds a default Settings and applies change, so each case states only the field it expects to
// differ.
Settings changed(auto change)
{
    Settings s;
    change(s);
    return s;
}

class StoredValueTest : public ::testing::TestWithParam<StoredValueCase> {};

// A value that is not a number used to read as 0: a black background for every export, on
// which the black connector lines vanish.
TEST_P(StoredValueTest, a_value_that_is_not_a_number_or_not_a_colour_takes_the_default)
{
    // Each case is a single line under General, so every field the case does not name must stay at
    // its default.
    const std::string ini = std::string("[General]\n") + GetParam().line + "\n";
    EXPECT_EQ(parseSettings(ini), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, StoredValueTest,
    ::testing::Values(
        StoredValueCase{"Color fondo=", Settings{}},
        StoredValueCase{"Color fondo=white", Settings{}},
        StoredValueCase{"Color fondo=#FFFFFF", Settings{}},
        StoredValueCase{"Color fondo=inf", Settings{}},
        StoredValueCase{"Color fondo=-1", Settings{}},
        StoredValueCase{"Color fondo=16777216", Settings{}},
        StoredValueCase{"Color fondo=0", changed([](Settings& s) { s.favouriteBackground = 0; })},
        StoredValueCase{"Color fondo=65280.4",
                        changed([](Settings& s) { s.favouriteBackground = 0x00FF00; })},
        StoredValueCase{"Regleta=", Settings{}}, StoredValueCase{"Idioma=English", Settings{}},
        StoredValueCase{"caracteres=x", Settings{}},
        StoredValueCase{"caracteres=9999", changed([](Settings& s) { s.charsetCode = 9999; })},
        StoredValueCase{"Idioma=99", changed([](Settings& s) { s.language = 99; })}));

TEST(Settings, a_switch_that_is_not_a_number_is_on)
{
    // Both switches stay on, so the result equals the default Settings.
    EXPECT_EQ(parseSettings("[Config Copia]\nColfondo=abc\nFuente=\n"), Settings{});
}

TEST(Settings, the_config_folder_variable_wins)
{
    // Points the config-folder variable at a temporary folder holding a file with Idioma=6, so
    // settingsPath resolves there and the language reads 6. The variable is cleared and the folder
    // removed afterwards so later tests see neither.
    const auto dir = std::filesystem::temp_directory_path() / "cuadrivista-settings-test";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "Cuadrivista.ini") << "[General]\nIdioma=6\n";
    ::setenv("CUADRIVISTA_CONFIG_DIR", dir.c_str(), 1);
    EXPECT_EQ(settingsPath(), (dir / "Cuadrivista.ini").string());
    EXPECT_EQ(readSettings(settingsPath()).language, 6);
    ::unsetenv("CUADRIVISTA_CONFIG_DIR");
    std::filesystem::remove_all(dir);
}

TEST(Settings, a_folder_or_fifo_in_place_of_the_file_gives_the_defaults_without_blocking)
{
    // First a folder and then a FIFO sits where the file should be. Opening a FIFO for reading
    // waits for a writer, so a reader that opened it would hang this test instead of returning the
    // default language of 1.
    const auto dir = std::filesystem::temp_directory_path() / "cuadrivista-settings-fifo";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "Cuadrivista.ini");
    EXPECT_EQ(readSettings((dir / "Cuadrivista.ini").string()).language, 1);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto fifo = dir / "Cuadrivista.ini";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(readSettings(fifo.string()).language, 1);
    std::filesystem::remove_all(dir);
}

} // namespace
