/*
 * These tests check the key-file helpers on literal texts: setting a value in a named group,
 * reading one back, splitting a semicolon list, and escaping strings and undoing the escapes. Each
 * setting case gives the exact text expected afterwards, so a line that moves or is lost shows up
 * as a difference.
 */
#include "platform/key_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A name that labels the failure, the text before the value is set, and the whole text expected
// after it.
struct SetCase {
    const char* name;
    const char* before;
    const char* after;
};

TEST(KeyFile, setting_a_value_keeps_every_other_line_of_the_file)
{
    // Besides placing the new line, the cases show the following: blanks around the equals sign do
    // not stop a match, later duplicates of the key are removed, a missing final line break is
    // added, and each added line ends in a plain line feed even after lines that end in a carriage
    // return and line feed.
    const std::vector<SetCase> cases{
        {"empty file", "", "[Default Applications]\napplication/x-qvtb=ours.desktop;\n"},
        {"group missing, other groups kept",
         "# my defaults\n[Added Associations]\ntext/plain=gedit.desktop;\n",
         "# my defaults\n[Added Associations]\ntext/plain=gedit.desktop;\n\n"
         "[Default Applications]\napplication/x-qvtb=ours.desktop;\n"},
        {"added at the end of its group, before the next group and its blank line",
         "[Default Applications]\ntext/plain=gedit.desktop;\n\n[Added Associations]\n"
         "image/png=gimp.desktop;\n",
         "[Default Applications]\ntext/plain=gedit.desktop;\n"
         "application/x-qvtb=ours.desktop;\n\n[Added Associations]\nimage/png=gimp.desktop;\n"},
        {"an earlier value replaced in place, a repeated one dropped",
         "[Default Applications]\napplication/x-qvtb = other.desktop;\ntext/plain=a.desktop;\n"
         "application/x-qvtb=third.desktop;\n",
         "[Default Applications]\napplication/x-qvtb=ours.desktop;\ntext/plain=a.desktop;\n"},
        {"the same key in another group untouched",
         "[Added Associations]\napplication/x-qvtb=other.desktop;\n[Default Applications]\n",
         "[Added Associations]\napplication/x-qvtb=other.desktop;\n[Default Applications]\n"
         "application/x-qvtb=ours.desktop;\n"},
        {"last line without a line break, Windows line breaks kept",
         "[Default Applications]\r\ntext/plain=gedit.desktop;",
         "[Default Applications]\r\ntext/plain=gedit.desktop;\n"
         "application/x-qvtb=ours.desktop;\n"},
    };
    // Every case sets the same group, key and value, so only the surrounding text varies.
    for (const SetCase& c : cases)
        EXPECT_EQ(withKeyFileValue(c.before, "Default Applications", "application/x-qvtb",
                                   "ours.desktop;"),
                  c.after)
            << c.name;
}

TEST(KeyFile, values_are_found_in_their_own_group_only)
{
    // The Exec key first appears in another group and then in a comment, and Name[de] differs from
    // Name, so a correct reader must pass over each of them.
    const std::string text = "[Desktop Action new]\nExec=wrong\n"
                             "[Desktop Entry]\n# Exec=comment\nName[de]=X\n"
                             "Exec = /usr/bin/ed %f \nName=Ed\n";
    // Blanks at both ends of the value are trimmed, while the blank inside the value is kept.
    EXPECT_EQ(keyFileValue(text, "Desktop Entry", "Exec"), "/usr/bin/ed %f");
    EXPECT_EQ(keyFileValue(text, "Desktop Entry", "Name"), "Ed");
    EXPECT_EQ(keyFileValue(text, "Desktop Entry", "Icon"), std::nullopt);
    // A missing key and a missing group both give nullopt.
    EXPECT_EQ(keyFileValue(text, "Default Applications", "Exec"), std::nullopt);
}

TEST(KeyFile, lists_split_on_unescaped_semicolons)
{
    EXPECT_EQ(keyFileList("a.desktop;b.desktop;"),
              (std::vector<std::string>{"a.desktop", "b.desktop"}));
    // Empty items are dropped, an escaped semicolon stays in its item as a plain semicolon, and
    // blanks around an item are trimmed.
    EXPECT_EQ(keyFileList(";;a\\;b; c ;"), (std::vector<std::string>{"a;b", "c"}));
    EXPECT_TRUE(keyFileList("").empty());
}

TEST(KeyFile, string_escapes_round_trip)
{
    const std::vector<std::string> texts{" leading blank", "a\\b", "two\nlines\tand\rreturn",
                                         "plain"};
    for (const std::string& text : texts)
        EXPECT_EQ(unescapedKeyFileString(escapedKeyFileString(text)), text) << text;
    // Only the backslash is doubled here; quotes, inner blanks and the percent field pass through
    // unchanged.
    EXPECT_EQ(escapedKeyFileString("\"/A B\\x\" %f"), "\"/A B\\\\x\" %f");
    // The escape \s becomes a blank, and an escape it does not know, such as \q, is kept as
    // written.
    EXPECT_EQ(unescapedKeyFileString("\\sx\\qy"), " x\\qy");
}

} // namespace
