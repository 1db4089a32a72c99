#pragma once

#include "document/colour.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// One person of an imported list, as read from a CSV or an outline; texts are UTF-8.
struct ChartPerson {
    std::string id;
    std::string name;
    std::string title;
    std::string managerId; // empty for a person at the top of a tree
    std::optional<Colour> colour;
    std::string photo; // a picture's path as the list gives it; once checked, where it is read
    int line = 0;      // the line of the file the person was read from, counting from 1
};

// Bounds on what an import reads: far above any chart a page holds, low enough that a
// mistaken file (a log, a database dump) is refused at once instead of laid out.
constexpr std::size_t MaxChartFileBytes = 1024 * 1024;
constexpr std::size_t MaxChartPeople = 2000;

enum class ChartRefusalKind {
    EmptyFile,
    FileTooLarge,
    TooManyPeople,
    MissingNameColumn,
    UnclosedQuote,
    EmptyName,
    DuplicateId,
    ControlCharacterInId,
    UnknownManager,
    Cycle,
    OverIndented,
    UnevenIndent,
    DoesNotFit,
};

// Why a list was refused: the line it names (0 when none), the id in question, the people
// of a cycle, or for a chart too large the number of people and how many boxes the
// smallest template tried holds.
struct ChartRefusal {
    ChartRefusalKind kind = ChartRefusalKind::EmptyFile;
    int line = 0;
    std::string id;
    std::vector<std::string> names;
    int people = 0;
    int boxes = 0;
    int templateCommandId = 0;
};

inline ChartRefusal chartRefusal(ChartRefusalKind kind, int line = 0)
{
    ChartRefusal refusal;
    refusal.kind = kind;
    refusal.line = line;
    return refusal;
}

// A name or title longer than the widest box: cut with an ellipsis, not refused. The name is
// the person's, whichever of the two was cut.
// A photo that cannot be shown (missing, unreadable, or a path too long for a cell): the box is
// laid out without it; photo is the path as the list gives it.
struct ChartWarning {
    int line = 0;
    std::string name;
    bool titleCut = false;
    bool photoUnreadable = false;
    std::string photo{};
};

// A list as read, or the reason it was refused.
struct ChartList {
    std::vector<ChartPerson> people;
    std::optional<ChartRefusal> refusal;
};
