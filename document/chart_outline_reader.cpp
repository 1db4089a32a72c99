/*
 * Reads an indented outline into a flat list of people, one for each line that is not blank. Each
 * person's manager comes from a stack holding the last id read at each level. Ids are the line
 * numbers as text, so they never repeat, and each manager id names a person read earlier. The
 * first refusal ends the reading and clears the people.
 */
#include "document/chart_outline_reader.h"

#include "document/chart_list_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

namespace {

bool namesPicture(std::string_view text)
{
    text = trimmedField(text);
    const std::size_t dot = text.rfind('.');
    // Text such as .png, with nothing before the dot, is not a picture; the part after the last
    // dot is compared in lower case, so a.tar.PNG counts.
    if (dot == std::string_view::npos || dot == 0)
        return false;
    std::string extension(text.substr(dot + 1));
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    static constexpr std::array<std::string_view, 9> Pictures = {"png", "jpg", "jpeg", "gif", "bmp",
                                                                 "ico", "tif", "tiff", "webp"};
    return std::find(Pictures.begin(), Pictures.end(), extension) != Pictures.end();
}

} // namespace

ChartList readChartOutline(std::string_view bytes)
{
    ChartList result;
    if (bytes.size() > MaxChartFileBytes) {
        result.refusal = chartRefusal(ChartRefusalKind::FileTooLarge);
        return result;
    }
    const std::string text = chartListText(bytes);
    std::vector<std::string> managerAtLevel; // the id of the last person read at each level
    std::size_t spacesPerLevel = 0;
    int lineNumber = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string_view line = std::string_view(text).substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        // Blank lines are skipped but still counted, so refusals and ids use the file's own line
        // numbers.
        if (trimmedField(line).empty())
            continue;

        std::size_t tabs = 0;
        std::size_t spaces = 0;
        std::size_t i = 0;
        for (; i < line.size() && (line[i] == '\t' || line[i] == ' '); ++i)
            ++(line[i] == '\t' ? tabs : spaces);
        // The first line indented with spaces fixes the number of spaces per level; each tab
        // counts as one level and may be mixed with spaces.
        if (spaces > 0 && spacesPerLevel == 0)
            spacesPerLevel = spaces;
        if (spaces > 0 && spaces % spacesPerLevel != 0) {
            result.people.clear();
            result.refusal = chartRefusal(ChartRefusalKind::UnevenIndent, lineNumber);
            return result;
        }
        const std::size_t level = tabs + (spaces > 0 ? spaces / spacesPerLevel : 0);
        // A line goes at most one level deeper than the line above it: after a top line the stack
        // holds one id, so level 1 is taken and level 2 is refused.
        if (level > managerAtLevel.size()) {
            result.people.clear();
            result.refusal = chartRefusal(ChartRefusalKind::OverIndented, lineNumber);
            return result;
        }
        // This is checked before the person is added, so the 2001st person is refused.
        if (result.people.size() == MaxChartPeople) {
            result.people.clear();
            result.refusal = chartRefusal(ChartRefusalKind::TooManyPeople, lineNumber);
            return result;
        }

        ChartPerson person;
        person.line = lineNumber;
        person.id = std::to_string(lineNumber);
        person.managerId = level > 0 ? managerAtLevel[level - 1] : std::string();
        const std::string_view content = trimmedField(line.substr(i));
        const std::size_t dash = content.find(" - ");
        person.name = boxLine(content.substr(0, dash));
        if (dash != std::string_view::npos) {
            // A second " - " gives the photo. Titles such as "VP - Sales" were always read
            // whole, so the last part is a photo only when it names a picture file.
            std::string_view title = content.substr(dash + 3);
            // Ann - VP - Sales keeps the title VP - Sales, and Ann - VP - ann.png gives the title
            // VP and the photo ann.png; with a single dash, Ann - ann.png gives the title ann.png.
            const std::size_t photo = title.rfind(" - ");
            if (photo != std::string_view::npos && namesPicture(title.substr(photo + 3))) {
                person.photo = boxLine(title.substr(photo + 3));
                title = title.substr(0, photo);
            }
            person.title = boxLine(title);
        }
        // Deeper levels are dropped, so the next line one level deeper takes this person as its
        // manager.
        managerAtLevel.resize(level);
        managerAtLevel.push_back(person.id);
        result.people.push_back(std::move(person));
    }
    if (result.people.empty())
        result.refusal = chartRefusal(ChartRefusalKind::EmptyFile);
    return result;
}
