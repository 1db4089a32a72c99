#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text of a private-profile (INI) file as lines, without their line ends. Reading and
// writing share its rules, so that a value written is the value read back: section and key
// names match without regard to case or the blanks around them, a name written in
// Windows-1252 (as the earlier Windows version stored "Tamaño") is the same as its UTF-8
// form, and where a name occurs twice the first occurrence counts.
struct ProfileText {
    std::vector<std::string> lines;
    // A leading UTF-8 byte order mark, as some Windows editors save; kept as found.
    bool byteOrderMark = false;
};

ProfileText splitProfileText(std::string_view text);
// The lines joined with "\r\n" line ends, as the private-profile writer writes them.
std::string joinProfileText(const ProfileText& profile);

bool sameProfileName(std::string_view a, std::string_view b);

// The name of the section a line heads, blanks around it removed; nullopt for other lines.
std::optional<std::string_view> profileSectionName(std::string_view line);

// The index of the line that profileValue reads for key in section; nullopt when absent.
std::optional<std::size_t> profileKeyLine(const ProfileText& profile, std::string_view section,
                                          std::string_view key);

// The value of key in section, blanks around it and enclosing double quotes removed.
std::optional<std::string_view> profileValue(const ProfileText& profile, std::string_view section,
                                             std::string_view key);

// Sets key in section to value: the line that profileValue reads is rewritten with the key's
// stored name; a missing key is added after the last line of the first such section, and a
// missing section is added at the end. Every other line stays as it was.
void setProfileValue(ProfileText& profile, std::string_view section, std::string_view key,
                     std::string_view value);
