/*
 * Reads and edits "[Group]" and "Key=Value" text by splitting it into lines that remember where
 * their line break ends, so the text can be rebuilt byte for byte. keyFileValue scans every line
 * once and tracks whether the current header names the group. withKeyFileValue cuts the text into
 * exact slices, changes or inserts lines only in the first matching group, and joins the slices
 * again. keyFileList and the two escapers each work on a single value and share nothing but
 * trimmed. No state is kept between calls.
 */
#include "platform/key_file.h"

namespace {

// A trailing '\r' is also dropped, so a file with CRLF breaks still matches keys and headers.
std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

struct Line {
    std::string_view text; // without its line break
    std::size_t end;       // offset just past the line break
};

// Empty text gives no lines. "a\nb\n" gives two lines with ends 2 and 4 and no empty third line,
// because the loop stops at text.size().
std::vector<Line> splitLines(std::string_view text)
{
    std::vector<Line> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
        if (end == std::string_view::npos)
            end = text.size();
        lines.push_back({text.substr(start, end - start), next});
        start = next;
    }
    return lines;
}

// The group a header line opens, or nullopt for any other line.
std::optional<std::string_view> groupHeader(std::string_view line)
{
    line = trimmed(line);
    if (line.size() < 2 || line.front() != '[' || line.back() != ']')
        return std::nullopt;
    return line.substr(1, line.size() - 2);
}

// The value when line is "key = value", else nullopt.
std::optional<std::string_view> entryValue(std::string_view line, std::string_view key)
{
    const std::string_view t = trimmed(line);
    if (t.empty() || t.front() == '#')
        return std::nullopt;
    const std::size_t equals = t.find('=');
    // Only the first '=' splits the line, so for key Exec, "Exec=a=b" gives "a=b".
    if (equals == std::string_view::npos || trimmed(t.substr(0, equals)) != key)
        return std::nullopt;
    return trimmed(t.substr(equals + 1));
}

} // namespace

std::optional<std::string> keyFileValue(std::string_view text, std::string_view group,
                                        std::string_view key)
{
    std::optional<std::string> found;
    bool inGroup = false;
    for (const Line& line : splitLines(text)) {
        if (const auto header = groupHeader(line.text)) {
            // A later header with the same name reopens the group, so its entries count as well.
            // Lines before any header belong to no group.
            inGroup = *header == group;
            continue;
        }
        if (inGroup)
            if (const auto value = entryValue(line.text, key))
                found = std::string(*value);
    }
    return found;
}

std::string withKeyFileValue(std::string_view text, std::string_view group, std::string_view key,
                             std::string_view value)
{
    const std::string entry = std::string(key) + "=" + std::string(value) + "\n";
    const std::vector<Line> lines = splitLines(text);
    std::vector<std::string> pieces; // each line with its own line break, if it had one
    std::size_t start = 0;
    for (const Line& line : lines) {
        // Each slice keeps its exact bytes, '\r' included, so joining the unchanged slices
        // reproduces text.
        pieces.emplace_back(text.substr(start, line.end - start));
        start = line.end;
    }

    std::size_t groupStart = 0;
    // Stops at the first header of the group, so only that occurrence is edited. For a line that
    // is not a header, nullopt compares unequal to group and the loop moves on.
    while (groupStart < lines.size() && groupHeader(lines[groupStart].text) != group)
        ++groupStart;
    if (groupStart == lines.size()) {
        std::string result(text);
        // Example: "a=b" becomes "a=b\n\n[G]\nk=v\n", while empty text becomes "[G]\nk=v\n".
        if (!result.empty() && result.back() != '\n')
            result += '\n';
        if (!result.empty())
            result += '\n';
        return result + "[" + std::string(group) + "]\n" + entry;
    }
    std::size_t groupEnd = groupStart + 1;
    while (groupEnd < lines.size() && !groupHeader(lines[groupEnd].text))
        ++groupEnd;

    // insertAt moves past every non-blank line, comments included. The new entry therefore follows
    // the group's last non-blank line, and blank lines before the next header stay after it.
    std::size_t insertAt = groupStart + 1;
    bool replaced = false;
    for (std::size_t i = groupStart + 1; i < groupEnd; ++i) {
        if (entryValue(lines[i].text, key)) {
            // A repeated key would contradict the value just set, so only one line stays.
            pieces[i] = replaced ? std::string() : entry;
            replaced = true;
        } else if (!trimmed(lines[i].text).empty()) {
            insertAt = i + 1;
        }
    }
    if (!replaced) {
        // insertAt is at least groupStart + 1, so this slice exists. It may be the text's last
        // line without a break, which is added so the entry starts on a line of its own.
        std::string& before = pieces[insertAt - 1];
        if (before.empty() || before.back() != '\n')
            before += '\n';
        pieces.insert(pieces.begin() + static_cast<std::ptrdiff_t>(insertAt), entry);
    }
    std::string result;
    for (const std::string& piece : pieces)
        result += piece;
    return result;
}

std::vector<std::string> keyFileList(std::string_view value)
{
    std::vector<std::string> items;
    std::string item;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // Example: "a;\;b; ;" gives "a" and ";b", and the blank item is dropped.
        if (value[i] == '\\' && i + 1 < value.size() && value[i + 1] == ';') {
            item += ';';
            ++i;
        } else if (value[i] == ';') {
            if (!trimmed(item).empty())
                items.emplace_back(trimmed(item));
            item.clear();
        } else {
            item += value[i];
        }
    }
    if (!trimmed(item).empty())
        items.emplace_back(trimmed(item));
    return items;
}

std::string unescapedKeyFileString(std::string_view value)
{
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // A lone backslash at the end is kept as it is.
        if (value[i] != '\\' || i + 1 == value.size()) {
            text += value[i];
            continue;
        }
        switch (value[++i]) {
        case 's':
            text += ' ';
            break;
        case 'n':
            text += '\n';
            break;
        case 't':
            text += '\t';
            break;
        case 'r':
            text += '\r';
            break;
        case '\\':
            text += '\\';
            break;
        // Unknown escapes such as "\;" stay as written, backslash included.
        default:
            text += '\\';
            text += value[i];
            break;
        }
    }
    return text;
}

std::string escapedKeyFileString(std::string_view text)
{
    std::string value;
    for (std::size_t i = 0; i < text.size(); ++i) {
        switch (text[i]) {
        case '\\':
            value += "\\\\";
            break;
        case '\n':
            value += "\\n";
            break;
        case '\t':
            value += "\\t";
            break;
        case '\r':
            value += "\\r";
            break;
        // Blanks are only lost where the format trims them: at the start of a value.
        case ' ':
            // ';' and '=' pass through unchanged, since the value is not split or parsed here.
            value += i == 0 ? "\\s" : " ";
            break;
        default:
            value += text[i];
            break;
        }
    }
    return value;
}
