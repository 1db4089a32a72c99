/*
 * Checks that languageOfLocale finds each of six languages by the code that starts a locale,
 * whatever separator or suffix follows it, and finds none for C, POSIX, the empty string, a
 * language outside the six, or a code of three letters or one.
 */
#include "i18n/locale_language.h"

#include <gtest/gtest.h>

namespace {

TEST(LocaleLanguage, the_six_languages_are_found_by_their_code_and_others_are_not)
{
    struct Case {
        const char* locale;
        std::optional<LanguageId> language;
    };
    for (const Case c :
         {Case{"es_ES.UTF-8", Spanish}, Case{"pt_BR", Portuguese}, Case{"fr_CA.utf8@euro", French},
          Case{"de", German}, Case{"en_US.UTF-8", English}, Case{"it-IT", Italian}, Case{"C", {}},
          Case{"POSIX", {}}, Case{"", {}}, Case{"ja_JP.UTF-8", {}}, Case{"eng", {}}, Case{"e", {}}})
        EXPECT_EQ(languageOfLocale(c.locale), c.language) << c.locale;
}

} // namespace
