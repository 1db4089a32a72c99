#pragma once

#include <QFont>
#include <QFontDatabase>
#include <QString>

#include <optional>

// The script a Windows character-set number (the Character set menu's choice) stands for.
// Nothing for the sets whose text is Latin (ANSI, Turkish, Baltic, Eastern European) and for
// those that name no script (default, symbol, OEM): those change nothing.
std::optional<QFontDatabase::WritingSystem> writingSystemOfCharset(int charset);

// The family that draws font in the given script: the one the font resolves to when that
// family has the script, else an installed family that has it; empty when the font's own
// family does or no installed family has the script (the font is then left as it is).
QString familyForScript(const QFont& font, QFontDatabase::WritingSystem script);
