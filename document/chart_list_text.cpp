/*
 * Decodes the bytes of a list file into UTF-8 with "\n" line ends, and cleans single fields by
 * trimming blanks and turning the control characters in a name or title into blanks. boxLine and
 * hasControlCharacter share the C0, DEL and C1 tests, so the second finds the same characters the
 * first replaces.
 */
#include "document/chart_list_text.h"

#include "document/text_encoding.h"

namespace {

constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";

std::string utf16Text(std::string_view bytes, bool bigEndian)
{
    std::u16string units;
    units.reserve(bytes.size() / 2);
    // Bytes are paired into units in the given order. An odd last byte forms no unit and adds one
    // replacement character at the end instead.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        units += static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
    }
    std::string text = utf16ToUtf8(units);
    if (bytes.size() % 2 != 0)
        text += ReplacementCharacter;
    return text;
}

std::string withLineFeeds(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            out += text[i];
            continue;
        }
        // A "\r\n" pair and a lone "\r" both become one "\n"; the "\n" after a "\r" is skipped.
        out += '\n';
        if (i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
    }
    return out;
}

// The length of the C1 control (U+0080..U+009F) encoded at text[i], or 0.
std::size_t c1ControlLength(std::string_view text, std::size_t i)
{
    // U+0080..U+009F are encoded as the byte 0xC2 followed by 0x80..0x9F, so the length is either
    // 2 or 0.
    return static_cast<unsigned char>(text[i]) == 0xC2 && i + 1 < text.size() &&
                   static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9F
               ? 2
               : 0;
}

bool isC0OrDelete(char c)
{
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
}

} // namespace

std::string chartListText(std::string_view bytes)
{
    if (bytes.starts_with("\xFF\xFE"))
        return withLineFeeds(utf16Text(bytes.substr(2), false));
    if (bytes.starts_with("\xFE\xFF"))
        return withLineFeeds(utf16Text(bytes.substr(2), true));
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    // Once the UTF-8 mark is dropped the bytes are still checked, and invalid ones are read as
    // Windows-1252.
    if (isValidUtf8(bytes))
        return withLineFeeds(bytes);
    return withLineFeeds(windows1252ToUtf8(bytes));
}

std::string_view trimmedField(std::string_view text)
{
    constexpr std::string_view Blanks = " \t\r\n";
    const auto first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(Blanks);
    return text.substr(first, last - first + 1);
}

std::string boxLine(std::string_view text)
{
    std::string line;
    line.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isC0OrDelete(text[i])) {
            line += ' ';
        } else if (const std::size_t c1 = c1ControlLength(text, i)) {
            line += ' ';
            i += c1 - 1;
        } else {
            line += text[i];
        }
    }
    return std::string(trimmedField(line));
}

bool hasControlCharacter(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i)
        if (isC0OrDelete(text[i]) || c1ControlLength(text, i) != 0)
            return true;
    return false;
}
