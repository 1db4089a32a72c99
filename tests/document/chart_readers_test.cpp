/*
 * Checks the CSV and outline readers field by field, and the order in which buildChartTree links
 * the people they read.
 */
#include "document/chart_csv_reader.h"
#include "document/chart_outline_reader.h"
#include "document/chart_tree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Expected {
    std::string id, name, manager, title;
    int line;
};

void expectPeople(const ChartList& list, const std::vector<Expected>& expected)
{
    ASSERT_FALSE(list.refusal) << static_cast<int>(list.refusal->kind);
    ASSERT_EQ(list.people.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const ChartPerson& p = list.people[i];
        EXPECT_EQ(p.id, expected[i].id) << i;
        EXPECT_EQ(p.name, expected[i].name) << i;
        EXPECT_EQ(p.managerId, expected[i].manager) << i;
        EXPECT_EQ(p.title, expected[i].title) << i;
        EXPECT_EQ(p.line, expected[i].line) << i;
    }
}

TEST(ChartCsv, reads_columns_in_any_order_and_case_with_rfc4180_quoting)
{
    const std::string csv = "\xEF\xBB\xBF"
                            "Title,MANAGER,extra,Name,Id\r\n"
                            "\"Chief, \"\"Acting\"\"\",,x,\"Ann\nBell\",a1\r\n"
                            "  Sales  ,a1,,  Bo  ,b2\r\n"
                            "\r\n"
                            ",a1,,Cy,c3";
    expectPeople(readChartCsv(csv), {{"a1", "Ann Bell", "", "Chief, \"Acting\"", 2},
                                     {"b2", "Bo", "a1", "Sales", 4},
                                     {"c3", "Cy", "a1", "", 6}});
}

// Bytes that are not valid UTF-8 are read as Windows-1252 and turned into UTF-8.
TEST(ChartCsv, reads_windows_1252_when_the_bytes_are_not_utf8)
{
    expectPeople(readChartCsv("id,name\n1,Jos\xE9 M\xFCller\x85\n"),
                 {{"1", "Jos\xC3\xA9 M\xC3\xBCller\xE2\x80\xA6", "", "", 2}});
}

// Only "#" followed by six hex digits counts, so a colour name or five digits leave the colour
// empty.
TEST(ChartCsv, takes_a_colour_only_in_the_rrggbb_form)
{
    const ChartList list = readChartCsv("id,name,colour\n1,A,#FF8000\n2,B,orange\n3,C,#12345\n");
    ASSERT_EQ(list.people.size(), 3u);
    EXPECT_EQ(list.people[0].colour, rgbColour(0xFF, 0x80, 0x00));
    EXPECT_FALSE(list.people[1].colour);
    EXPECT_FALSE(list.people[2].colour);
}

TEST(ChartOutline, reads_levels_from_tabs_or_a_consistent_number_of_spaces)
{
    expectPeople(readChartOutline("Ann - Director\n\n   Bo - Sales - North\n      Cy\n   Di\nEd\n"),
                 {{"1", "Ann", "", "Director", 1},
                  {"3", "Bo", "1", "Sales - North", 3},
                  {"4", "Cy", "3", "", 4},
                  {"5", "Di", "1", "", 5},
                  {"6", "Ed", "", "", 6}});
    expectPeople(readChartOutline("Ann\n\tBo\n\t\tCy\n\tDi"), {{"1", "Ann", "", "", 1},
                                                               {"2", "Bo", "1", "", 2},
                                                               {"3", "Cy", "2", "", 3},
                                                               {"4", "Di", "1", "", 4}});
}

// Ann is index 1, so her reports are Cy (0) and Bo (2) in list order, even though Cy comes before
// her. Ed under Cy has depth 2.
TEST(ChartTree, links_reports_in_list_order_whatever_order_managers_come_in)
{
    ChartTreeResult linked = buildChartTree(
        readChartCsv("id,name,manager\n3,Cy,1\n1,Ann,\n2,Bo,1\n4,Di,\n5,Ed,3\n").people);
    ASSERT_FALSE(linked.refusal);
    const ChartTree& t = linked.tree;
    EXPECT_EQ(t.tops, (std::vector<int>{1, 3}));
    EXPECT_EQ(t.reports[1], (std::vector<int>{0, 2}));
    EXPECT_EQ(t.depth, (std::vector<int>{1, 0, 1, 0, 2}));
}

} // namespace
