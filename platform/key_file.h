#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text format shared by desktop entries and mimeapps.list: "[Group]" headers, then
// "Key=Value" lines; lines starting with '#' are comments. Keys are matched exactly, so
// "Exec" never matches a localised "Name[de]".

// The value of key in group, with the blanks around '=' dropped; nullopt when absent. A key
// given twice in a group answers its last value.
std::optional<std::string> keyFileValue(std::string_view text, std::string_view group,
                                        std::string_view key);

// The text with key set to value in group. Every other line, comment and group stays as it
// was; the group is appended when the text has none.
std::string withKeyFileValue(std::string_view text, std::string_view group, std::string_view key,
                             std::string_view value);

// The items of a ';'-separated list value ("a.desktop;b.desktop;"), empty items dropped.
std::vector<std::string> keyFileList(std::string_view value);

// The escapes of string values: "\s", "\n", "\t", "\r" and "\\".
std::string unescapedKeyFileString(std::string_view value);
std::string escapedKeyFileString(std::string_view text);
