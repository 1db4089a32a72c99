/*
 * Checks that a list reads the same whatever its encoding or line ends, that control characters
 * and direction overrides are refused, blanked or replaced, and that over-long names and titles
 * bring warnings. The encoded helper turns one UTF-8 text into each stored form. expectList sends
 * a read list through buildChartTree and compares the people in list order. Each parameterised
 * suite pairs a case struct with a PrintTo so gtest can name a failing case, and three of the four
 * suites also name their instances after the case's name field.
 */
#include "document/chart_csv_reader.h"
#include "document/chart_import.h"
#include "document/chart_list_text.h"
#include "document/chart_outline_reader.h"
#include "document/chart_quoted_text.h"
#include "document/chart_tree.h"
#include "document/table_grid.h"
#include "document/text_encoding.h"
#include "document/undo_store.h"
#include "tests/document/chart_fixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The same list as each encoding stores it; the text is given as UTF-8 with "\n" line ends.
enum class Encoding { Utf8, Utf8WithMark, Utf16Little, Utf16Big, Windows1252 };
enum class LineEnd { Lf, CrLf, Cr };

// Swaps each "\n" for the chosen line end first, so the line ends are encoded along with the text:
// "\r\n" becomes four bytes in UTF-16. Every other byte is copied unchanged.
std::string encoded(std::string_view utf8, Encoding encoding, LineEnd lineEnd)
{
    std::string text;
    for (const char c : utf8)
        text += c != '\n'                ? std::string(1, c)
                : lineEnd == LineEnd::Lf ? "\n"
                : lineEnd == LineEnd::Cr ? "\r"
                                         : "\r\n";
    switch (encoding) {
    case Encoding::Utf8:
        return text;
    case Encoding::Utf8WithMark:
        return "\xEF\xBB\xBF" + text;
    case Encoding::Windows1252:
        return utf8ToWindows1252(text);
    case Encoding::Utf16Little:
    case Encoding::Utf16Big: {
        const bool big = encoding == Encoding::Utf16Big;
        // UTF-16 output starts with the byte-order mark for its byte order, then writes each code
        // unit in that order. The unit 0x00C5, for example, gives 0x00 0xC5 big-endian and 0xC5
        // 0x00 little-endian.
        std::string bytes = big ? "\xFE\xFF" : "\xFF\xFE";
        for (const char16_t unit : utf8ToUtf16(text)) {
            const char high = static_cast<char>(unit >> 8);
            const char low = static_cast<char>(unit & 0xFF);
            bytes += big ? high : low;
            bytes += big ? low : high;
        }
        return bytes;
    }
    }
    // Reached only for a value outside the enumerators, and then returns the text with its line
    // ends swapped.
    return text;
}

struct EncodingCase {
    Encoding encoding;
    LineEnd lineEnd;
};

// gtest prints this for a failing parameter. The enumerators show as their numbers, counted from 0
// in declaration order.
void PrintTo(const EncodingCase& c, std::ostream* os)
{
    *os << "encoding " << static_cast<int>(c.encoding) << ", line end "
        << static_cast<int>(c.lineEnd);
}

struct Person {
    std::string name, title;
    int manager; // index in the list, -1 for none
    // The source line the person was read from, with blank lines counted.
    int line;
};

// Requires the reader to accept the list and buildChartTree to link it. It then compares person i
// with expected[i] in list order, taking the manager as the tree's index rather than as an id.
void expectList(const ChartList& list, const std::vector<Person>& expected)
{
    // The streamed kind is evaluated only when the assertion fails, which is only when refusal
    // holds a value, so the dereference is reached only with a value present.
    ASSERT_FALSE(list.refusal) << static_cast<int>(list.refusal->kind);
    ChartTreeResult tree = buildChartTree(list.people);
    ASSERT_FALSE(tree.refusal) << static_cast<int>(tree.refusal->kind);
    ASSERT_EQ(tree.tree.people.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(tree.tree.people[i].name, expected[i].name) << i;
        EXPECT_EQ(tree.tree.people[i].title, expected[i].title) << i;
        EXPECT_EQ(tree.tree.manager[i], expected[i].manager) << i;
        EXPECT_EQ(tree.tree.people[i].line, expected[i].line) << i;
    }
}

class ChartListEncodingTest : public ::testing::TestWithParam<EncodingCase> {};

// A list saved as UTF-16 was read byte by byte ("ÿþB o s s"), and one with a lone "\r" at
// each line end became a single box or an empty list.
TEST_P(ChartListEncodingTest, every_encoding_and_line_end_reads_the_same_people)
{
    const auto [encoding, lineEnd] = GetParam();
    const std::vector<Person> people = {{"Boss Ångström", "", -1, 1},
                                        {"Ann", "Sales, Europe", 0, 2},
                                        {"Bö", "", 1, 4},
                                        {"Cy", "€ Finance", 0, 5}};
    expectList(readChartOutline(encoded("Boss Ångström\n\tAnn - Sales, Europe\n\n\t\tBö\n"
                                        "\tCy - € Finance",
                                        encoding, lineEnd)),
               people);
    std::vector<Person> csvPeople = people;
    // Bö's quoted title spans two lines, of line breaks only.
    const int csvLines[] = {2, 3, 5, 7};
    for (std::size_t i = 0; i < csvPeople.size(); ++i)
        csvPeople[i].line = csvLines[i];
    expectList(readChartCsv(encoded("id,name,manager,title\n"
                                    "1,Boss Ångström,,\n"
                                    "2,Ann,1,\"Sales, Europe\"\n\n"
                                    "3,Bö,2,\"\n\"\n"
                                    "4,Cy,1,€ Finance\n",
                                    encoding, lineEnd)),
               csvPeople);
}

// Nine of the fifteen pairs, chosen so that each encoding and each line end appears at least once.
INSTANTIATE_TEST_SUITE_P(Lists, ChartListEncodingTest,
                         ::testing::Values(EncodingCase{Encoding::Utf8, LineEnd::Lf},
                                           EncodingCase{Encoding::Utf8, LineEnd::Cr},
                                           EncodingCase{Encoding::Utf8WithMark, LineEnd::CrLf},
                                           EncodingCase{Encoding::Utf16Little, LineEnd::CrLf},
                                           EncodingCase{Encoding::Utf16Little, LineEnd::Cr},
                                           EncodingCase{Encoding::Utf16Big, LineEnd::Lf},
                                           EncodingCase{Encoding::Utf16Big, LineEnd::CrLf},
                                           EncodingCase{Encoding::Windows1252, LineEnd::Cr},
                                           EncodingCase{Encoding::Windows1252, LineEnd::CrLf}));

// The length 9 keeps the embedded NULs, where the literal alone would end at the first one. The
// literal is split after "\xD8" because a hex escape takes every hex digit that follows and would
// swallow the "B". Each bad piece becomes one replacement character.
TEST(ChartListText, broken_utf16_reads_with_replacement_characters)
{
    // An unpaired surrogate, then a last byte without its partner.
    EXPECT_EQ(chartListText(std::string("\xFF\xFE"
                                        "A\0\x00\xD8"
                                        "B\0C",
                                        9)),
              "A\xEF\xBF\xBD"
              "B\xEF\xBF\xBD");
    // A byte-order mark with nothing after it reads as empty text.
    EXPECT_EQ(chartListText("\xFE\xFF"), "");
    // Every "\r\n", lone "\r" and lone "\n" counts as one line end. "\r\r\n" is a lone "\r"
    // followed by a pair, and "\n\r" is two lone ends, so each of those gaps becomes two breaks.
    EXPECT_EQ(chartListText("a\r\r\nb\n\rc"), "a\n\nb\n\nc");
}

// Describes one list that must be refused: its bytes, whether they are CSV or an outline, and the
// refusal's kind, line and offending id (empty where no id is named).
struct RefusedCase {
    const char* name;
    std::string bytes;
    bool csv;
    ChartRefusalKind kind;
    int line;
    std::string id;
};

void PrintTo(const RefusedCase& c, std::ostream* os)
{
    *os << c.name;
}

class ChartControlCharacterTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(ChartControlCharacterTest, names_of_only_control_characters_and_ids_with_them_are_refused)
{
    const RefusedCase& c = GetParam();
    // A refusal may come from the reader or, for a list the reader accepts, from linking the tree.
    // The reader's refusal is checked first.
    ChartList list = c.csv ? readChartCsv(c.bytes) : readChartOutline(c.bytes);
    std::optional<ChartRefusal> refusal = list.refusal;
    if (!refusal)
        refusal = buildChartTree(std::move(list.people)).refusal;
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->kind, c.kind);
    EXPECT_EQ(refusal->line, c.line);
    EXPECT_EQ(refusal->id, c.id);
}

// A name made only of control characters, blanks or not, counts as empty, whether the controls are
// NULs, other single-byte controls, a C1 control or DEL in an outline. An id or manager field
// holding any control character is refused, and the refusal gives the raw text back at the line
// where its record starts. nul_name's length of 19 (8 + 6 + 5 bytes) keeps its two NULs.
INSTANTIATE_TEST_SUITE_P(
    Lists, ChartControlCharacterTest,
    ::testing::Values(
        RefusedCase{"nul_name", std::string("id,name\n1,Ann\n2,\0\0\n", 19), true,
                    ChartRefusalKind::EmptyName, 3, ""},
        RefusedCase{"soh_name", "name\nAnn\n\x01\x01 \x01\n", true, ChartRefusalKind::EmptyName, 3,
                    ""},
        RefusedCase{"c1_name", "name\n\xC2\x85\n", true, ChartRefusalKind::EmptyName, 2, ""},
        RefusedCase{"outline_soh_name", "Ann\n\t\x01\x7F\n", false, ChartRefusalKind::EmptyName, 2,
                    ""},
        RefusedCase{"id", "id,name\n1,Ann\n2\x1B[2J,Bo\n", true,
                    ChartRefusalKind::ControlCharacterInId, 3, "2\x1B[2J"},
        RefusedCase{"multi_line_id", "id,name\n\"a\nb\",Ann\n", true,
                    ChartRefusalKind::ControlCharacterInId, 2, "a\nb"},
        // A person without an id gets one of its own that no id of the file may reach.
        RefusedCase{"manager_naming_a_made_up_id",
                    "id,name,manager\n,Ann,\n9,Bo,\x01"
                    "2\n",
                    true, ChartRefusalKind::ControlCharacterInId, 3,
                    "\x01"
                    "2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChartListText, control_characters_inside_a_name_become_blanks)
{
    // Inside a box line, the controls at either end vanish and each inner control, a tab included,
    // becomes one space, whether it takes one byte or two. The split literal keeps "Ann" from
    // being read as more hex digits of the escape.
    EXPECT_EQ(boxLine("\x01"
                      "Ann\tLee\xC2\x9F"
                      "Bo\x7F"),
              "Ann Lee Bo");
    EXPECT_EQ(boxLine("\xC2\xA0"
                      "Ann"),
              "\xC2\xA0"
              "Ann")
        << "a no-break space is no control";
    // hasControlCharacter ignores the sequence that quotedChartText replaces in the
    // an_unclosed_override case, yet it catches DEL.
    EXPECT_FALSE(hasControlCharacter("Åsa \xE2\x80\xAE"));
    EXPECT_TRUE(hasControlCharacter("a\x7F"));
}

struct QuotedCase {
    const char* name;
    std::string text;
    std::string quoted;
};

void PrintTo(const QuotedCase& c, std::ostream* os)
{
    *os << c.name;
}

class QuotedChartTextTest : public ::testing::TestWithParam<QuotedCase> {};

// Each case checks the whole output of quotedChartText for its input.
TEST_P(QuotedChartTextTest, is_cut_and_cannot_reorder_or_drive_the_terminal)
{
    EXPECT_EQ(quotedChartText(GetParam().text), GetParam().quoted);
}

// The UTF-8 bytes of the Unicode replacement character.
const std::string Replacement = "\xEF\xBF\xBD";

// Text is cut to 80 bytes with "…" appended, never inside a character, and a megabyte is cut the
// same way. Each listed direction or terminal control becomes one replacement character however
// many bytes it takes. In the terminal case the escape, "\r", "\n" and the two-byte control give
// four replacements, while "[2J" stays as plain text and the right-to-left mark is kept.
INSTANTIATE_TEST_SUITE_P(
    Texts, QuotedChartTextTest,
    ::testing::Values(
        QuotedCase{"short", "Ann", "Ann"},
        QuotedCase{"exactly_the_limit", std::string(80, 'x'), std::string(80, 'x')},
        QuotedCase{"a_megabyte", std::string(1024 * 1024, 'x'), std::string(80, 'x') + "…"},
        // 79 bytes, then a two-byte letter that would end past the limit.
        QuotedCase{"on_a_character_boundary", std::string(79, 'x') + "ñ",
                   std::string(79, 'x') + "…"},
        QuotedCase{"an_unclosed_override",
                   "Bo\xE2\x80\xAE"
                   "ss",
                   "Bo" + Replacement + "ss"},
        QuotedCase{"isolates_and_embeddings",
                   "\xE2\x81\xA6"
                   "a\xE2\x81\xA9\xE2\x80\xAA"
                   "b\xE2\x80\xAC",
                   Replacement + "a" + Replacement + Replacement + "b" + Replacement},
        QuotedCase{"a_right_to_left_mark_stays", "\xD7\xA9\xD7\x9C\xE2\x80\x8F",
                   "\xD7\xA9\xD7\x9C\xE2\x80\x8F"},
        QuotedCase{"terminal_escapes", "a\x1B[2Jb\r\n\xC2\x9B",
                   "a" + Replacement + "[2Jb" + Replacement + Replacement + Replacement}),
    [](const auto& info) { return std::string(info.param.name); });

struct CutCase {
    const char* name;
    std::string csv;
    std::vector<ChartWarning> warnings;
};

void PrintTo(const CutCase& c, std::ostream* os)
{
    *os << c.name;
}

class ChartCutWarningTest : public ::testing::TestWithParam<CutCase> {};

// Imports each list into an empty grid, then compares each warning's line, the person's name and
// whether the title was the field cut, in order.
TEST_P(ChartCutWarningTest, names_the_field_cut_and_the_person)
{
    auto grid = std::make_unique<TableGrid>();
    UndoStore undo;
    const ChartImportResult result =
        importChart(GetParam().csv, ChartListFormat::Csv, ChartTemplateRequest{},
                    fixedWidthMetrics(), *grid, undo);
    ASSERT_FALSE(result.refusal);
    ASSERT_EQ(result.warnings.size(), GetParam().warnings.size());
    for (std::size_t i = 0; i < result.warnings.size(); ++i) {
        EXPECT_EQ(result.warnings[i].line, GetParam().warnings[i].line) << i;
        EXPECT_EQ(result.warnings[i].name, GetParam().warnings[i].name) << i;
        EXPECT_EQ(result.warnings[i].titleCut, GetParam().warnings[i].titleCut) << i;
    }
}

// Three hundred characters, which is long enough that any field holding it is cut.
const std::string Long(300, 'W');

INSTANTIATE_TEST_SUITE_P(
    Lists, ChartCutWarningTest,
    ::testing::Values(CutCase{"none", "name,title\nBoss,Chief\n", {}},
                      CutCase{"name", "name,title\n" + Long + ",Chief\n", {{2, Long, false}}},
                      CutCase{
                          "title", "name,title\nAnn,x\nBoss," + Long + "\n", {{3, "Boss", true}}},
                      CutCase{"both",
                              "name,title\n" + Long + "," + Long + "\n",
                              {{2, Long, false}, {2, Long, true}}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
