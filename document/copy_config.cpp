/*
 * Maps the copy configurator's menu ids to the fifteen copy switches, toggles those switches, and
 * copies the chosen fields between cell records. A switch is its position in SwitchCommands.
 * copySwitchForCommand turns an id into that position, and commandForCopySwitch reads it back, so
 * the table's order must follow the CopySwitch enum rather than the ids. This is why 1083 and 1085
 * come before 1084.
 */
#include "document/copy_config.h"

#include "document/cell_record.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<int, 15> SwitchCommands = {
    1072, // background colour
    1073, // text colour
    1074, // font
    1075, // size
    1076, // bold
    1077, // italic
    1078, // underline
    1079, // strikeout
    1080, // leading
    1081, // text
    1082, // picture
    1110, // icon
    1083, // alignment
    1085, // number format
    1084, // numeric text
};

// Copies elements up to and including the first zero. For example, "ab" followed by a zero copies
// 3 elements. When there is no zero it copies the whole array. Elements of to that lie past the
// copied part keep their old contents.
template <typename T, std::size_t N>
void copyThroughTerminator(std::array<T, N>& to, const std::array<T, N>& from)
{
    const auto end = std::find(from.begin(), from.end(), T{0});
    std::copy(from.begin(), end == from.end() ? end : end + 1, to.begin());
}

} // namespace

std::optional<CopySwitch> copySwitchForCommand(int commandId)
{
    const auto it = std::find(SwitchCommands.begin(), SwitchCommands.end(), commandId);
    if (it == SwitchCommands.end())
        return std::nullopt;
    return static_cast<CopySwitch>(it - SwitchCommands.begin());
}

// This is the inverse of copySwitchForCommand. For example, CopyIcon (position 11) gives 1110.
int commandForCopySwitch(CopySwitch which)
{
    return SwitchCommands[static_cast<std::size_t>(which)];
}

// Only exactly 1 counts as on, so a stored 2 or -1 reads as off.
bool copySwitchOn(const CopyConfig& config, CopySwitch which)
{
    return config[static_cast<std::size_t>(which)] == 1;
}

bool applyCopyConfigCommand(CopyConfig& config, int commandId)
{
    if (commandId == SelectAllFieldsCommand || commandId == DeselectAllFieldsCommand) {
        const std::int32_t value = commandId == SelectAllFieldsCommand ? 1 : 0;
        for (std::size_t k = 0; k < config.size(); ++k)
            if (k != CopyIcon)
                config[k] = value;
        return true;
    }
    const std::optional<CopySwitch> which = copySwitchForCommand(commandId);
    if (!which)
        return false;
    // A settings file may hold any number; a toggle always lands on on or off.
    config[static_cast<std::size_t>(*which)] = copySwitchOn(config, *which) ? 0 : 1;
    return true;
}

// Each switch guards exactly one field. The two line fields after the switches are copied whatever
// the configuration holds.
void pasteFields(CellRecord& target, const CellRecord& source, const CopyConfig& config)
{
    const auto on = [&](CopySwitch which) { return copySwitchOn(config, which); };
    if (on(CopyBackColour))
        target.backColour = source.backColour;
    if (on(CopyTextColour))
        target.textColour = source.textColour;
    if (on(CopyFont))
        copyThroughTerminator(target.fontName, source.fontName);
    if (on(CopySize))
        target.fontSize = source.fontSize;
    if (on(CopyBold))
        target.bold = source.bold;
    if (on(CopyItalic))
        target.italic = source.italic;
    if (on(CopyUnderline))
        target.underline = source.underline;
    if (on(CopyStrikeout))
        target.strikeout = source.strikeout;
    if (on(CopyLeading))
        target.leading = source.leading;
    if (on(CopyText))
        copyThroughTerminator(target.text, source.text);
    if (on(CopyPicture))
        copyThroughTerminator(target.picture, source.picture);
    if (on(CopyIcon))
        copyThroughTerminator(target.icon, source.icon);
    if (on(CopyAlignment))
        target.alignment = source.alignment;
    if (on(CopyNumberFormat))
        target.numberFormat = source.numberFormat;
    if (on(CopyNumericText))
        target.numericText = source.numericText;
    target.lineThickness = source.lineThickness;
    target.lineColour = source.lineColour;
}
