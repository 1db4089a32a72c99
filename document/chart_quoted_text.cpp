#include "document/chart_quoted_text.h"

#include "document/text_encoding.h"

namespace {

bool isControl(char16_t unit)
{
    return unit < 0x20 || (unit >= 0x7F && unit <= 0x9F);
}

// The bidirectional controls whose effect reaches past them until a closing control: LRE,
// RLE, PDF, LRO and RLO, and the isolates LRI, RLI, FSI and PDI. The marks (LRM, RLM, ALM)
// affect only their neighbours and belong to right-to-left names, so they stay.
bool isScopedBidiControl(char16_t unit)
{
    return (unit >= 0x202A && unit <= 0x202E) || (unit >= 0x2066 && unit <= 0x2069);
}

} // namespace

std::string quotedChartText(std::string_view utf8)
{
    const std::size_t kept = utf8PrefixLength(utf8, MaxQuotedBytes);
    std::u16string units = utf8ToUtf16(utf8.substr(0, kept));
    for (char16_t& unit : units)
        if (isControl(unit) || isScopedBidiControl(unit))
            unit = 0xFFFD;
    std::string quoted = utf16ToUtf8(units);
    if (kept < utf8.size())
        quoted += "…";
    return quoted;
}
