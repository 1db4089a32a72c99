#pragma once

#include <string>
#include <string_view>

// The text of a list file as UTF-8 with "\n" line ends. A byte-order mark chooses UTF-16
// (either byte order) or UTF-8 and is dropped; without one the bytes are UTF-8, or
// Windows-1252 when they are not valid UTF-8 (spreadsheets on Windows save that way). Line
// ends of Windows ("\r\n") and of old Macintosh programs (a lone "\r") become "\n".
std::string chartListText(std::string_view bytes);

// The text with leading and trailing blanks, tabs and carriage returns removed.
std::string_view trimmedField(std::string_view text);

// A name or title as one line of a box: control characters (tabs and line breaks inside a
// field among them) become blanks, and the blanks around it are removed, so that a name of
// nothing but control characters is empty.
std::string boxLine(std::string_view text);

// Whether UTF-8 text holds a control character: C0, DEL or C1.
bool hasControlCharacter(std::string_view text);
