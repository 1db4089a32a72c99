#include "platform/font_script.h"

#include <QFontInfo>
#include <QGuiApplication>

#include <map>
#include <mutex>
#include <utility>

namespace {

bool hasScript(const QString& family, QFontDatabase::WritingSystem script)
{
    return QFontDatabase::writingSystems(family).contains(script);
}

// The face the font mapper would pick for a script the requested face lacks: the desktop's
// own text face when it has the script, else the first installed face that has it and is
// meant for text (not a private or a symbol face).
QString substituteFor(QFontDatabase::WritingSystem script)
{
    const QString general = QFontInfo(QGuiApplication::font()).family();
    if (hasScript(general, script))
        return general;
    for (const QString& family : QFontDatabase::families(script)) {
        if (!QFontDatabase::isPrivateFamily(family) &&
            !QFontDatabase::writingSystems(family).contains(QFontDatabase::Symbol))
            return family;
    }
    return {};
}

struct FamilyChoices {
    std::mutex mutex;
    std::map<std::pair<QString, int>, QString> chosen;
};

FamilyChoices& familyChoices()
{
    static FamilyChoices choices;
    return choices;
}

} // namespace

std::optional<QFontDatabase::WritingSystem> writingSystemOfCharset(int charset)
{
    switch (charset) {
    case 128:
        return QFontDatabase::Japanese;
    case 129:
    case 130:
        return QFontDatabase::Korean;
    case 134:
        return QFontDatabase::SimplifiedChinese;
    case 136:
        return QFontDatabase::TraditionalChinese;
    case 161:
        return QFontDatabase::Greek;
    case 163:
        return QFontDatabase::Vietnamese;
    case 177:
        return QFontDatabase::Hebrew;
    case 178:
        return QFontDatabase::Arabic;
    case 204:
        return QFontDatabase::Cyrillic;
    case 222:
        return QFontDatabase::Thai;
    default:
        return std::nullopt;
    }
}

QString familyForScript(const QFont& font, QFontDatabase::WritingSystem script)
{
    // Font resolution and the database are slow next to a lookup, and a table asks for the
    // same faces again and again.
    const QString requested = font.families().isEmpty() ? QString() : font.families().front();
    FamilyChoices& choices = familyChoices();
    const std::pair<QString, int> key{requested, int(script)};
    {
        const std::lock_guard lock(choices.mutex);
        if (const auto it = choices.chosen.find(key); it != choices.chosen.end())
            return it->second;
    }
    const QString resolved = QFontInfo(font).family();
    const QString choice = hasScript(resolved, script) ? QString() : substituteFor(script);
    const std::lock_guard lock(choices.mutex);
    choices.chosen.emplace(key, choice);
    return choice;
}
