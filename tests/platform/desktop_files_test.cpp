/*
 * Checks how execValueForProgram writes a program path into a desktop entry's Exec key, and that
 * the desktop entry and MIME package texts name the command, the type, the glob, the icon and
 * translated comments.
 */
#include "platform/desktop_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ExecCase {
    std::string program;
    std::string execValue; // as written in the desktop entry
};

TEST(DesktopFiles, the_program_path_is_quoted_in_exec_as_the_desktop_entry_rules_require)
{
    // A plain path stays unquoted and gets " %f" appended; a percent sign is always doubled. A
    // blank, a quote, an apostrophe, a dollar, a backtick, a backslash, a semicolon or a
    // parenthesis puts the path in double quotes. Inside the quotes, each quote, dollar, backtick
    // and backslash gets a backslash, which the file's own escaping doubles. A tab is written as
    // backslash-t.
    const std::vector<ExecCase> cases{
        {"/usr/bin/cuadrivista", "/usr/bin/cuadrivista %f"},
        {"/opt/A B/cuadrivista", "\"/opt/A B/cuadrivista\" %f"},
        {"/opt/50%/cuadrivista", "/opt/50%%/cuadrivista %f"},
        {"/opt/50% off/cv", "\"/opt/50%% off/cv\" %f"},
        {"/home/ana/O'Brien/cv", "\"/home/ana/O'Brien/cv\" %f"},
        {"/tmp/$HOME/cv", "\"/tmp/\\\\$HOME/cv\" %f"},
        {"/tmp/a\"b/cv", "\"/tmp/a\\\\\"b/cv\" %f"},
        {"/tmp/a`b`/cv", "\"/tmp/a\\\\`b\\\\`/cv\" %f"},
        // A backslash is escaped once for the quotes and once more for the file.
        {"/tmp/back\\slash/cv", "\"/tmp/back\\\\\\\\slash/cv\" %f"},
        {"/tmp/tab\there/cv", "\"/tmp/tab\\there/cv\" %f"},
        {"/tmp/x;y(1)/cv", "\"/tmp/x;y(1)/cv\" %f"},
    };
    for (const ExecCase& c : cases)
        EXPECT_EQ(execValueForProgram(c.program), c.execValue) << c.program;
}

TEST(DesktopFiles, the_entry_and_the_package_name_the_type_the_glob_and_the_icon)
{
    // Each search includes the newlines on both sides, so every key must stand on a line of its
    // own with exactly that value.
    const std::string entry = desktopEntryText("cuadrivista %f", "application/x-qvtb");
    EXPECT_NE(entry.find("\nExec=cuadrivista %f\n"), std::string::npos);
    EXPECT_NE(entry.find("\nMimeType=application/x-qvtb;\n"), std::string::npos);
    EXPECT_NE(entry.find("\nIcon=cuadrivista\n"), std::string::npos);
    EXPECT_NE(entry.find("\nComment=Organization chart\n"), std::string::npos);
    EXPECT_NE(entry.find("\nComment[fr]=Organigramme\n"), std::string::npos);

    // Given the extension without its dot, the package declares the type application/x- plus the
    // extension, and a glob of star, dot and the extension.
    const std::string package = mimePackageText("qvtb");
    EXPECT_NE(package.find("<mime-type type=\"application/x-qvtb\">"), std::string::npos);
    EXPECT_NE(package.find("<glob pattern=\"*.qvtb\"/>"), std::string::npos);
    EXPECT_NE(package.find("<comment>Organization chart</comment>"), std::string::npos);
    EXPECT_NE(package.find("<comment xml:lang=\"de\">Organigramm</comment>"), std::string::npos);
}

} // namespace
