/*
 * Checks the texts that chart import shows people. Refusals and warnings must quote ids and names
 * cut short, with the right-to-left override and control characters replaced, and the two new
 * warning texts must exist in every language. Each message case is built inside the test, after
 * SetUp has switched to English, so the catalog lookup happens in that language. The last test
 * runs the real import command on UTF-16 input and on input with bare carriage returns, and
 * requires the same three-person result from each, with settings read from a temporary folder.
 */
#include "app/chart_import_messages.h"
#include "app/import_chart_command.h"

#include "document/chart_people.h"
#include "i18n/message_catalog.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// At 1,048,576 characters it is far past the 80 that the expected texts keep of a quoted id or
// name before the ellipsis.
const std::string Megabyte(1024 * 1024, 'x');
const std::string RightToLeftOverride = "\xE2\x80\xAE";

ChartRefusal refusalWith(ChartRefusalKind kind, std::string id, std::vector<std::string> names = {})
{
    ChartRefusal refusal = chartRefusal(kind, 3);
    refusal.id = std::move(id);
    refusal.names = std::move(names);
    return refusal;
}

struct MessageCase {
    const char* name;
    std::function<std::string()> message; // made in the test, once the language is set
    std::string expected;
};

// Lets gtest name a failing case by its name instead of trying to print the function object and a
// megabyte of text.
void PrintTo(const MessageCase& c, std::ostream* os)
{
    *os << c.name;
}

class ChartMessageTest : public ::testing::TestWithParam<MessageCase> {
  protected:
    void SetUp() override { setCurrentLanguage(English); }
};

// A 1 MB manager id printed a line of a megabyte, and an unclosed right-to-left override in a
// name reversed the rest of the terminal line.
TEST_P(ChartMessageTest, quotes_ids_and_names_short_and_harmless)
{
    // The stored function runs only now, after SetUp has set English.
    EXPECT_EQ(GetParam().message(), GetParam().expected);
}

// circleOf(3) gives P1, P2, P3. With 500 names the expected text shows the first ten, an ellipsis,
// and then P1 again to close the circle.
std::vector<std::string> circleOf(int people)
{
    std::vector<std::string> names;
    for (int i = 1; i <= people; ++i)
        names.push_back("P" + std::to_string(i));
    return names;
}

INSTANTIATE_TEST_SUITE_P(
    Messages, ChartMessageTest,
    ::testing::Values(
        MessageCase{"a_huge_manager_id",
                    [] {
                        return chartRefusalMessage(
                            refusalWith(ChartRefusalKind::UnknownManager, Megabyte));
                    },
                    "Line 3: the manager \"" + std::string(80, 'x') + "…\" is not in the list."},
        MessageCase{"an_override_in_an_id",
                    [] {
                        return chartRefusalMessage(refusalWith(ChartRefusalKind::DuplicateId,
                                                               "7" + RightToLeftOverride + "ab"));
                    },
                    "Line 3: the id \"7\xEF\xBF\xBD"
                    "ab\" is already used by another person."},
        MessageCase{"a_control_character_in_an_id",
                    [] {
                        return chartRefusalMessage(
                            refusalWith(ChartRefusalKind::ControlCharacterInId, "2\x1B[2J"));
                    },
                    "Line 3: the id \"2\xEF\xBF\xBD[2J\" contains control characters."},
        MessageCase{"a_circle_of_long_names",
                    [] {
                        // The circle is closed by repeating the first name, so the megabyte name
                        // appears twice, each time cut to 80 characters and an ellipsis.
                        return chartRefusalMessage(refusalWith(
                            ChartRefusalKind::Cycle, "", {Megabyte, "Bo" + RightToLeftOverride}));
                    },
                    "Line 3: these people manage each other in a circle: " + std::string(80, 'x') +
                        "… → Bo\xEF\xBF\xBD → " + std::string(80, 'x') + "…."},
        MessageCase{"a_circle_of_many",
                    [] {
                        return chartRefusalMessage(
                            refusalWith(ChartRefusalKind::Cycle, "", circleOf(500)));
                    },
                    "Line 3: these people manage each other in a circle: P1 → P2 → P3 → P4 → "
                    "P5 → P6 → P7 → P8 → P9 → P10 → … → P1."},
        MessageCase{"a_name_cut",
                    [] {
                        return chartWarningMessage({4, "Ann" + RightToLeftOverride, false});
                    },
                    "Line 4: \"Ann\xEF\xBF\xBD\" is too long for a box and was shortened."},
        MessageCase{"a_title_cut",
                    [] {
                        return chartWarningMessage({5, "Boss", true});
                    },
                    "Line 5: the title of \"Boss\" is too long for a box and was shortened."}),
    [](const auto& info) { return std::string(info.param.name); });

// No translation is spelled out here. Within each language, the title warning must differ from the
// name warning, the quoted name must appear, and the control byte in the id must be replaced.
TEST(ChartMessages, the_new_texts_exist_in_every_language)
{
    for (const LanguageId language : {Spanish, Portuguese, French, German, English, Italian}) {
        setCurrentLanguage(language);
        const std::string title = chartWarningMessage({5, "Boss", true});
        const std::string name = chartWarningMessage({5, "Boss", false});
        EXPECT_NE(title, name) << language;
        EXPECT_NE(title.find("Boss"), std::string::npos) << language;
        const std::string id =
            chartRefusalMessage(refusalWith(ChartRefusalKind::ControlCharacterInId, "a\x01"));
        EXPECT_NE(id.find("a\xEF\xBF\xBD"), std::string::npos) << language;
        // The raw byte must be gone in every language, not only in English.
        EXPECT_EQ(id.find('\x01'), std::string::npos) << language;
    }
    // Restores English so that later tests in the same process get the texts they expect.
    setCurrentLanguage(English);
}

std::string readAll(std::FILE* f)
{
    // The command has already written through this file, so reading must start again from the
    // beginning. The file is closed here and must not be used afterwards.
    std::rewind(f);
    std::string text;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;)
        text.append(buffer, n);
    std::fclose(f);
    return text;
}

std::string utf16Little(std::string_view ascii)
{
    // Writes the little-endian byte order mark, then each character as its byte followed by a zero
    // byte. This holds only for ASCII input.
    std::string bytes = "\xFF\xFE";
    for (const char c : ascii) {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

// An outline saved as UTF-16 was imported as boxes of "ÿþB o s s" with exit 0, and a list
// without an extension was taken for an outline when its header was UTF-16.
TEST(ImportChartEncodings, a_utf16_list_imports_the_same_chart_as_its_utf8_form)
{
    // The process id keeps the folder apart from other test processes running at the same time.
    const auto dir =
        std::filesystem::temp_directory_path() / ("cv-import-utf16-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    ::setenv("CUADRIVISTA_CONFIG_DIR", dir.c_str(), 1);
    setCurrentLanguage(English);
    struct Case {
        const char* file;
        std::string bytes;
    };
    // Four inputs that must all give Boss with Ann and Bo under him. They are a UTF-16 outline
    // with CRLF line ends, the same outline with bare CR, a UTF-16 list under a name without an
    // extension, and the list with bare CR and no final line end.
    const std::vector<Case> cases = {{"outline.txt", utf16Little("Boss\r\n\tAnn\r\n\tBo\r\n")},
                                     {"outline_cr.txt", "Boss\r\tAnn\r\tBo\r"},
                                     {"list", utf16Little("id,name,manager\r\n1,Boss,\r\n"
                                                          "2,Ann,1\r\n3,Bo,1\r\n")},
                                     {"list_cr.csv", "id,name,manager\r1,Boss,\r2,Ann,1\r3,Bo,1"}};
    for (const Case& c : cases) {
        const auto list = dir / c.file;
        // The temporary stream is flushed and closed at the end of the statement, before the
        // import reads the file.
        std::ofstream(list, std::ios::binary) << c.bytes;
        std::FILE* out = std::tmpfile();
        std::FILE* err = std::tmpfile();
        // Every case writes to the same chart.qvtb, overwriting the one from the case before.
        const int code = runImportChartCommand(
            {"--import-chart", list.string(), (dir / "chart.qvtb").string()}, out, err);
        const std::string printed = readAll(out);
        EXPECT_EQ(code, 0) << c.file << ": " << readAll(err);
        // rfind from position 0 returns 0 only when the printed text starts with the phrase.
        EXPECT_EQ(printed.rfind("3 people imported; chart saved as ", 0), 0u)
            << c.file << ": " << printed;
    }
    ::unsetenv("CUADRIVISTA_CONFIG_DIR");
    std::filesystem::remove_all(dir);
}

} // namespace
