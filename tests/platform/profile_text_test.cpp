/*
 * These tests check the profile-text helpers. splitProfileText parses text into a ProfileText,
 * setProfileValue changes it, joinProfileText writes it out again, and profileValue and
 * sameProfileName answer lookups. Each parameterised case sets a key to "5" and compares the
 * written text with the expected text. It then parses that output again, so the value must be
 * found where reading looks for it. Every line that is written ends in a carriage return and line
 * feed, whatever the input used.
 */
#include "platform/profile_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct SetCase {
    const char* name;
    std::string before;
    std::string section;
    std::string key;
    std::string after;
};

// GoogleTest calls this to print a parameter, so a failure names the case instead of dumping its
// strings.
void PrintTo(const SetCase& c, std::ostream* os)
{
    *os << c.name;
}

class ProfileSetTest : public ::testing::TestWithParam<SetCase> {};

TEST_P(ProfileSetTest, writes_the_value_where_reading_finds_it_and_keeps_every_other_line)
{
    const SetCase& c = GetParam();
    ProfileText profile = splitProfileText(c.before);
    setProfileValue(profile, c.section, c.key, "5");
    EXPECT_EQ(joinProfileText(profile), c.after);
    // The output is parsed again, not the profile in memory, so the check also covers what
    // joinProfileText writes.
    const ProfileText reread = splitProfileText(joinProfileText(profile));
    EXPECT_EQ(profileValue(reread, c.section, c.key), "5");
}

// The expected texts show that a replaced key keeps its stored spelling without its blanks, and
// that a section header keeps its own case and blanks. A byte order mark is kept. A new key goes
// after the last line of the first matching section, before a blank line. Only the first of two
// equal keys changes, and a missing section is appended at the end.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileSetTest,
    ::testing::Values(
        SetCase{"empty_file", "", "General", "Idioma", "[General]\r\nIdioma=5\r\n"},
        SetCase{"replaced_in_place_under_its_stored_name",
                "[General]\nfoo=1\n idioma = 3 \nbar=2\n", "General", "Idioma",
                "[General]\r\nfoo=1\r\nidioma=5\r\nbar=2\r\n"},
        SetCase{"section_name_without_regard_to_case_or_blanks", "[ gENERAL ]\r\nIdioma=1\r\n",
                "General", "Idioma", "[ gENERAL ]\r\nIdioma=5\r\n"},
        SetCase{"added_after_the_last_line_of_its_section",
                "[General]\r\na=1\r\n\r\n[Other]\r\nb=2\r\n", "General", "Idioma",
                "[General]\r\na=1\r\nIdioma=5\r\n\r\n[Other]\r\nb=2\r\n"},
        SetCase{"the_same_key_in_another_section_is_left_alone", "[Other]\r\nIdioma=9", "General",
                "Idioma", "[Other]\r\nIdioma=9\r\n[General]\r\nIdioma=5\r\n"},
        SetCase{"a_windows_1252_name_is_the_same_key", "[Config Copia]\r\nTama\xF1o=0\r\n",
                "Config Copia", "Tama\xC3\xB1o", "[Config Copia]\r\nTama\xF1o=5\r\n"},
        SetCase{"upper_case_beyond_ascii", "[Config Copia]\r\nTAMA\xC3\x91O=0\r\n", "Config Copia",
                "Tama\xC3\xB1o", "[Config Copia]\r\nTAMA\xC3\x91O=5\r\n"},
        SetCase{"only_the_first_of_two_equal_keys", "[General]\r\nIdioma=1\r\nIdioma=2\r\n",
                "General", "Idioma", "[General]\r\nIdioma=5\r\nIdioma=2\r\n"},
        SetCase{"a_repeated_section_is_searched_whole",
                "[General]\r\na=1\r\n[X]\r\n[General]\r\nIdioma=2\r\n", "General", "Idioma",
                "[General]\r\na=1\r\n[X]\r\n[General]\r\nIdioma=5\r\n"},
        SetCase{"a_byte_order_mark_and_a_last_line_without_its_end",
                "\xEF\xBB\xBF[General]\r\nIdioma=1", "General", "Idioma",
                "\xEF\xBB\xBF[General]\r\nIdioma=5\r\n"},
        SetCase{"comments_and_lines_without_a_value_are_not_keys",
                "[General]\r\n;Idioma=1\r\nIdioma\r\n", "General", "Idioma",
                "[General]\r\n;Idioma=1\r\nIdioma\r\nIdioma=5\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProfileText, values_lose_their_blanks_and_enclosing_quotes)
{
    // Key A has blanks and a pair of quotes around 7, while B's value has an opening quote with no
    // closing one.
    const ProfileText profile = splitProfileText("[General]\r\nA =  \"7\" \r\nB=\"8\r\n");
    // Section and key names are matched without regard to case.
    EXPECT_EQ(profileValue(profile, "general", "a"), "7");
    // A single quote with no partner is left in place.
    EXPECT_EQ(profileValue(profile, "General", "B"), "\"8");
    EXPECT_EQ(profileValue(profile, "General", "C"), std::nullopt);
}

TEST(ProfileText, names_in_invalid_utf8_are_read_as_windows_1252)
{
    // The byte \xF1 read as Windows-1252 and \xC3\xB1 read as UTF-8 are the same letter, and case
    // is then ignored.
    EXPECT_TRUE(sameProfileName("Tama\xF1o", "TAMA\xC3\x91O"));
    // A lone \x80 is not valid UTF-8, so it is read as its Windows-1252 character and matches that
    // character's three-byte UTF-8 form.
    EXPECT_TRUE(sameProfileName("\x80uro", "\xE2\x82\xAC"
                                           "URO"));
    EXPECT_FALSE(sameProfileName("Tamano", "Tama\xC3\xB1o"));
    // A trailing \xC3 is read as a character of its own, not dropped, so the names differ in
    // length.
    EXPECT_FALSE(sameProfileName("Tama\xC3", "Tama"));
}

} // namespace
