#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The most of an id, name or title a message quotes: enough to recognise it, while a field
// of a megabyte still makes a line a terminal or a message box can show.
constexpr std::size_t MaxQuotedBytes = 80;

// An id, name or title of a list as a message quotes it: cut to MaxQuotedBytes on a
// character boundary with "…" after it, and with every control character and every
// bidirectional embedding, override or isolate shown as U+FFFD, so that no quoted text can
// move the cursor or reverse the rest of the message around it.
std::string quotedChartText(std::string_view utf8);
