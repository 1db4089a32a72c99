/*
 * Reads the settings file. Only when the file surely does not exist does it take the language from
 * the system locale, and only when that locale maps to one.
 */
#include "app/starting_settings.h"

#include "i18n/locale_language.h"

#include <QLocale>

#include <filesystem>
#include <optional>

Settings startingSettings(const std::string& path, std::string_view localeName)
{
    Settings settings = readSettings(path);
    std::error_code error;
    if (!std::filesystem::exists(path, error) && !error)
        if (const std::optional<LanguageId> language = languageOfLocale(localeName))
            settings.language = *language;
    return settings;
}

LanguageId startingLanguage()
{
    return startingSettings(settingsPath(), QLocale::system().name().toStdString()).language;
}
