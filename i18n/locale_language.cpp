/*
 * Maps a system locale name to one of the six interface languages by comparing its leading
 * language code with a fixed table.
 */
#include "i18n/locale_language.h"

#include <array>
#include <utility>

std::optional<LanguageId> languageOfLocale(std::string_view localeName)
{
    // The language is the part before the territory, encoding or modifier.
    const std::string_view language = localeName.substr(0, localeName.find_first_of("_-.@"));
    // The match is exact and case-sensitive. "de_AT" gives German through "de", but "DE" or "deu"
    // give none. With no separator, find_first_of returns npos and substr keeps the whole name, so
    // "en" matches.
    constexpr std::array<std::pair<std::string_view, LanguageId>, 6> known{{{"es", Spanish},
                                                                            {"pt", Portuguese},
                                                                            {"fr", French},
                                                                            {"de", German},
                                                                            {"en", English},
                                                                            {"it", Italian}}};
    for (const auto& [code, id] : known)
        if (language == code)
            return id;
    return std::nullopt;
}
