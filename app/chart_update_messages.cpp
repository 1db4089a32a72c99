/*
 * Writes the messages of a chart update: the change report, the list of hand-added items in the
 * way, and why an update was refused. Each line comes from a chart-list text with its placeholders
 * filled. shortText shortens long names, and handItemText describes hand items for both the report
 * and the in-the-way list.
 */
#include "app/chart_update_messages.h"

#include "app/chart_import_messages.h"
#include "document/text_encoding.h"
#include "i18n/chart_list_texts.h"
#include "i18n/import_texts.h"

#include <algorithm>

namespace {

// A name is quoted in the report only as far as a reader needs to recognise it.
std::string shortText(const std::string& text)
{
    constexpr std::size_t QuotedBytes = 80;
    if (text.size() <= QuotedBytes)
        return text;
    // Longer text is cut where utf8PrefixLength places the end of an 80-byte prefix, and an
    // ellipsis marks the cut.
    return text.substr(0, utf8PrefixLength(text, QuotedBytes)) + "…";
}

std::string handItemText(const ChartHandItem& item)
{
    // Rows and columns are shown counted from 1: an item at row 0, column 4 reads as row 1, column
    // 5.
    const std::string cell =
        chartListMessage(ChartListText::Cell, {{"row", std::to_string(item.row + 1)},
                                               {"column", std::to_string(item.column + 1)}});
    // A line is named by its cell alone; a box is named by its text, or as an empty box when it
    // has none.
    if (item.line)
        return chartListMessage(ChartListText::HandLine, {{"cell", cell}});
    if (item.text.empty())
        return chartListMessage(ChartListText::HandEmptyBox, {{"cell", cell}});
    return chartListMessage(ChartListText::HandBox,
                            {{"text", shortText(item.text)}, {"cell", cell}});
}

std::string managerName(const std::string& name)
{
    // An empty manager name means the person sits at the top of the chart.
    return name.empty() ? chartListMessage(ChartListText::TopOfChart) : shortText(name);
}

} // namespace

std::string chartHandItemsText(const std::vector<ChartHandItem>& items)
{
    // A page of notes would otherwise give a message taller than the screen.
    constexpr std::size_t ItemsNamed = 10;
    std::string text;
    for (std::size_t i = 0; i < std::min(items.size(), ItemsNamed); ++i)
        text += (text.empty() ? "" : "; ") + handItemText(items[i]);
    // With thirteen items, ten are named, followed by the more text with a count of 3.
    if (items.size() > ItemsNamed)
        text += " " + importMessage(ImportText::MoreWarnings,
                                    {{"count", std::to_string(items.size() - ItemsNamed)}});
    return text;
}

std::string chartChangeReportText(const ChartChangeReport& report)
{
    std::string text;
    // Lines are separated by \r\n, and the report lists joins, departures, moves, title changes
    // and removals in that order.
    const auto line = [&text](const std::string& l) { text += (text.empty() ? "" : "\r\n") + l; };
    for (const std::string& name : report.joined)
        line(chartListMessage(ChartListText::Joined, {{"name", shortText(name)}}));
    for (const std::string& name : report.left)
        line(chartListMessage(ChartListText::Left, {{"name", shortText(name)}}));
    for (const ChartMove& move : report.moved)
        line(chartListMessage(ChartListText::Moved, {{"name", shortText(move.name)},
                                                     {"from", managerName(move.from)},
                                                     {"to", managerName(move.to)}}));
    for (const ChartTitleChange& change : report.retitled)
        line(chartListMessage(ChartListText::TitleChanged, {{"name", shortText(change.name)},
                                                            {"from", shortText(change.from)},
                                                            {"to", shortText(change.to)}}));
    for (const ChartHandItem& item : report.removed)
        line(chartListMessage(ChartListText::Removed, {{"item", handItemText(item)}}));
    if (text.empty())
        line(chartListMessage(ChartListText::NoChanges));
    return text;
}

std::string chartUpdateRefusalMessage(const ChartUpdateResult& result)
{
    // A refusal takes precedence over a missing template, which takes precedence over items in the
    // way; an empty string means the update went ahead.
    if (result.refusal)
        return chartRefusalMessage(*result.refusal);
    if (result.noTemplate)
        return chartListMessage(ChartListText::NoTemplate);
    if (!result.inTheWay.empty())
        return chartListMessage(ChartListText::InTheWay,
                                {{"items", chartHandItemsText(result.inTheWay)}});
    return {};
}
