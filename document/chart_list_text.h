#pragma once

#include <string>
#include <string_view>

// The text of a list file as UTF-8: a leading byte-order mark dropped, and the bytes read as
// Windows-1252 when they are not valid UTF-8 (spreadsheets on Windows save that way).
std::string chartListText(std::string_view bytes);

// The text with leading and trailing blanks, tabs and carriage returns removed.
std::string_view trimmedField(std::string_view text);

// A name or title as one line of a box: tabs and line breaks inside a field become blanks.
std::string boxLine(std::string_view text);
