/*
 * Splits private-profile text into lines and reads and rewrites key values in place, with every
 * lookup going through the same name canonicalisation. Names are trimmed, decoded as UTF-8 or else
 * as Windows-1252, then lowercased over ASCII and the Latin letters that code page holds.
 * findKeyLine is the one search that both profileValue and setProfileValue use, so a write lands
 * on the line a later read returns. Lines are edited only in the vector; joinProfileText writes
 * them back with CRLF ends and with the byte order mark as splitProfileText found it.
 */
#include "platform/profile_text.h"

#include <array>
#include <cstdint>
#include <utility>

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Strips blanks and tabs at both ends, and a carriage return only at the end, where a line split
// on \n alone may still hold one.
std::string_view trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Code points of a whole name read as UTF-8; empty when it is not valid UTF-8.
std::optional<std::u32string> decodeUtf8(std::string_view s)
{
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t c = 0;
        // C0 and C1 are not accepted as lead bytes, and neither is F5 or above; any such byte
        // makes the whole name invalid.
        if (b < 0x80) {
            c = b;
        } else if (b >= 0xC2 && b <= 0xDF) {
            extra = 1;
            c = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            extra = 2;
            c = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            extra = 3;
            c = b & 0x07;
        } else {
            return std::nullopt;
        }
        // A lead byte that needs more continuation bytes than remain fails the whole name, which
        // then falls back to Windows-1252.
        if (extra > 0 && i + extra >= s.size())
            return std::nullopt;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(s[i + k]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            c = (c << 6) | (next & 0x3F);
        }
        // Rejects overlong three- and four-byte forms, code points past U+10FFFF, and surrogates.
        // For example, ED A0 80 builds 0x0D, then 0x360, then 0xD800, and fails.
        if ((extra == 2 && c < 0x800) || (extra == 3 && (c < 0x10000 || c > 0x10FFFF)) ||
            (c >= 0xD800 && c <= 0xDFFF))
            return std::nullopt;
        out += c;
        i += 1 + extra;
    }
    return out;
}

// Windows-1252 bytes 0x80..0x9F; the rest of the upper half is Latin-1. Unassigned bytes
// keep their own value.
constexpr std::array<char16_t, 32> Windows1252High{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

std::u32string decodeWindows1252(std::string_view s)
{
    std::u32string out;
    for (const char ch : s) {
        const auto b = static_cast<unsigned char>(ch);
        // A byte from 0x80 to 0x9F indexes the table at b - 0x80, so 0x9F takes the last of its 32
        // entries. Every other byte is its own code point, so this decoding never fails.
        out += b >= 0x80 && b < 0xA0 ? Windows1252High[b - 0x80] : char32_t(b);
    }
    return out;
}

char32_t lower(char32_t c)
{
    // Adds 0x20 to ASCII and Latin-1 upper-case letters, so 0xD1 becomes 0xF1 and "TAMAÑO" matches
    // "tamaño". 0xD7 lies in that range but is skipped because it is not a letter.
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return c + 0x20;
    // These code points are upper-case letters outside Latin-1; each is mapped to its lower-case
    // pair, which for 0x178 is 0xFF.
    switch (c) {
    case 0x160:
    case 0x152:
    case 0x17D:
        return c + 1;
    case 0x178:
        return 0xFF;
    default:
        return c;
    }
}

std::u32string canonicalName(std::string_view name)
{
    name = trim(name);
    // UTF-8 is tried first. A name that fails it is read as Windows-1252, which accepts any bytes,
    // so every name gets a canonical form, and an ASCII name comes out the same either way.
    std::u32string s = decodeUtf8(name).value_or(decodeWindows1252(name));
    for (char32_t& c : s)
        c = lower(c);
    return s;
}

std::optional<std::string_view> sectionName(std::string_view line)
{
    line = trim(line);
    if (line.empty() || line.front() != '[')
        return std::nullopt;
    // A line starting with '[' is a header even without a closing bracket. It then names an empty
    // section, which still ends the section before it.
    const auto close = line.find(']');
    if (close == std::string_view::npos)
        return std::string_view();
    return trim(line.substr(1, close - 1));
}

struct KeyLine {
    std::string_view name;
    std::string_view value;
};

std::optional<KeyLine> keyLine(std::string_view line)
{
    // Splits at the first '=', so a value may itself contain '='. A line with no '=' is not a key
    // line, and the searches pass over it.
    const auto eq = line.find('=');
    if (eq == std::string_view::npos)
        return std::nullopt;
    return KeyLine{trim(line.substr(0, eq)), trim(line.substr(eq + 1))};
}

// The index of the line holding key in a section of that name, if any.
std::optional<std::size_t> findKeyLine(const ProfileText& profile, std::string_view section,
                                       std::string_view key)
{
    const std::u32string wantedSection = canonicalName(section);
    const std::u32string wantedKey = canonicalName(key);
    // Lines before the first header belong to no section and never match. Each header switches
    // inSection on or off, so a key absent from the first section of a name is still found in a
    // later section of the same name.
    bool inSection = false;
    for (std::size_t i = 0; i < profile.lines.size(); ++i) {
        if (const auto name = sectionName(profile.lines[i])) {
            inSection = canonicalName(*name) == wantedSection;
            continue;
        }
        if (!inSection)
            continue;
        if (const auto kv = keyLine(profile.lines[i]); kv && canonicalName(kv->name) == wantedKey)
            return i;
    }
    return std::nullopt;
}

} // namespace

ProfileText splitProfileText(std::string_view text)
{
    ProfileText profile;
    // The mark is removed before splitting so that it never becomes part of the first line.
    if (text.starts_with(ByteOrderMark)) {
        profile.byteOrderMark = true;
        text.remove_prefix(ByteOrderMark.size());
    }
    // A final \n adds no empty line: "a\r\nb\r\n" gives two lines, and empty text gives none.
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        profile.lines.emplace_back(line);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return profile;
}

std::string joinProfileText(const ProfileText& profile)
{
    std::string text = profile.byteOrderMark ? std::string(ByteOrderMark) : std::string();
    for (const std::string& line : profile.lines) {
        text += line;
        // Every line, the last included, gets \r\n, so a file that ended without a line end gains
        // one.
        text += "\r\n";
    }
    return text;
}

std::optional<std::string_view> profileSectionName(std::string_view line)
{
    return sectionName(line);
}

std::optional<std::size_t> profileKeyLine(const ProfileText& profile, std::string_view section,
                                          std::string_view key)
{
    return findKeyLine(profile, section, key);
}

bool sameProfileName(std::string_view a, std::string_view b)
{
    return canonicalName(a) == canonicalName(b);
}

std::optional<std::string_view> profileValue(const ProfileText& profile, std::string_view section,
                                             std::string_view key)
{
    const auto index = findKeyLine(profile, section, key);
    if (!index)
        return std::nullopt;
    std::string_view value = keyLine(profile.lines[*index])->value;
    // Quotes are stripped only when the value both starts and ends with one, so a lone '"' of size
    // 1 is kept.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    return value;
}

void setProfileValue(ProfileText& profile, std::string_view section, std::string_view key,
                     std::string_view value)
{
    if (const auto index = findKeyLine(profile, section, key)) {
        std::string& line = profile.lines[*index];
        // The key's name keeps its stored spelling and case. The blanks that stood around '=' and
        // the old value are dropped.
        line = std::string(keyLine(line)->name) + "=" + std::string(value);
        return;
    }
    const std::string newLine = std::string(key) + "=" + std::string(value);
    const std::u32string wantedSection = canonicalName(section);
    std::optional<std::size_t> lastOfSection;
    // lastOfSection first marks the header of the first matching section, then follows each
    // non-blank line in it, and the next header ends the search. Blank lines at the section's end
    // therefore stay after the new key: for "[A]", "x=1", "", "[B]", it ends at 1 and the key goes
    // in at index 2.
    for (std::size_t i = 0; i < profile.lines.size(); ++i) {
        const auto name = sectionName(profile.lines[i]);
        if (name && lastOfSection)
            break;
        if (name && canonicalName(*name) == wantedSection)
            lastOfSection = i;
        else if (lastOfSection && !trim(profile.lines[i]).empty())
            lastOfSection = i;
    }
    if (lastOfSection) {
        profile.lines.insert(
            profile.lines.begin() + static_cast<std::ptrdiff_t>(*lastOfSection + 1), newLine);
        return;
    }
    // The header uses section as given, not canonicalised, so it keeps the caller's spelling.
    std::string header(1, '[');
    header.append(section).append(1, ']');
    profile.lines.push_back(std::move(header));
    profile.lines.push_back(newLine);
}
