/*
 * Tests how the program finds, and registers, the command that opens .qvtb files. Each test runs
 * inside a fresh XdgSandbox, writing its files under the sandbox's root or its data and config
 * home folders. The lookup cases write MIME globs, desktop entries and mimeapps.list files, then
 * compare what associationCommand returns. The registration tests call registerAssociation, read
 * back what it wrote, and, where the desktop's tools are installed, run those tools on the result.
 * The last test copies the helper program into a folder with a blank and drives it as its own
 * process, through registration and then gio open.
 */
#include "platform/file_association.h"
#include "platform/key_file.h"
#include "tests/support/recording_messages.h"
#include "tests/support/run_program.h"
#include "tests/support/xdg_sandbox.h"

#include <QImage>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One globs2 line: weight 50, the type, and the pattern it matches.
const std::string QvtbGlob = "50:application/x-qvtb:*.qvtb\n";

// A minimal desktop entry; the extra text goes after the Exec line, so that a case can add keys
// such as MimeType or Hidden.
std::string entry(const std::string& exec, const std::string& more = "")
{
    return "[Desktop Entry]\nType=Application\nName=Some editor\nExec=" + exec + "\n" + more;
}

struct LookupCase {
    const char* name;
    // Each file is given by a path under the sandbox root and its full text.
    std::vector<std::pair<std::string, std::string>> files; // under the sandbox root
    std::string command;
};

TEST(FileAssociation, the_command_is_that_of_the_program_that_opens_the_files_type)
{
    // A default naming other.desktop for the type, written to whichever mimeapps.list a case
    // needs.
    const std::string otherEntry = entry("other-editor %f");
    const std::string defaultOther = "[Default Applications]\napplication/x-qvtb=other.desktop;\n";
    // The user's mimeapps.list wins over the administrator's. A default whose entry is missing
    // gives way to the next one listed. With no default, a program whose MimeType lists the type
    // is used. Removed Associations, or a user copy of an entry with Hidden=true, leave nothing.
    // An entry at vendor/ed.desktop is known as vendor-ed.desktop. Its Exec value has four
    // backslashes in the file, and the command keeps two of them and its quotes. A heavier glob
    // gives the extension another type.
    const std::vector<LookupCase> cases{
        {"no MIME database", {}, ""},
        {"a type but no program", {{"data-dir/mime/globs2", QvtbGlob}}, ""},
        {"default in the user's mimeapps.list",
         {{"data-dir/mime/globs2", QvtbGlob},
          {"data-dir/applications/other.desktop", otherEntry},
          {"config-home/mimeapps.list", defaultOther}},
         "other-editor %f"},
        {"default set by the administrator",
         {{"data-dir/mime/globs2", QvtbGlob},
          {"data-dir/applications/other.desktop", otherEntry},
          {"config-dir/mimeapps.list", defaultOther}},
         "other-editor %f"},
        {"the user's default before the administrator's",
         {{"data-dir/mime/globs2", QvtbGlob},
          {"data-dir/applications/other.desktop", otherEntry},
          {"data-home/applications/mine.desktop", entry("mine %f")},
          {"config-dir/mimeapps.list", defaultOther},
          {"config-home/mimeapps.list",
           "[Default Applications]\napplication/x-qvtb=mine.desktop\n"}},
         "mine %f"},
        {"a default whose entry is gone",
         {{"data-dir/mime/globs2", QvtbGlob},
          {"config-home/mimeapps.list",
           "[Default Applications]\napplication/x-qvtb=gone.desktop;\n"}},
         ""},
        {"a default whose entry is gone gives way to the next one listed",
         {{"data-dir/mime/globs2", QvtbGlob},
          {"data-dir/applications/other.desktop", otherEntry},
          {"config-home/mimeapps.list",
           "[Default Applications]\napplication/x-qvtb=gone.desktop;other.desktop;\n"}},
         "other-editor %f"},
        {"an installed program declaring the type, no default set",
         {{"data-dir/mime/globs2", QvtbGlob},
          {"data-dir/applications/cuadrivista.desktop",
           entry("cuadrivista %f", "MimeType=text/plain;application/x-qvtb;\n")}},
         "cuadrivista %f"},
        {"an association added by the user",
         {{"data-dir/mime/globs2", QvtbGlob},
          {"data-dir/applications/other.desktop", otherEntry},
          {"config-home/mimeapps.list",
           "[Added Associations]\napplication/x-qvtb=other.desktop;\n"}},
         "other-editor %f"},
        {"a declaring program whose association the user removed",
         {{"data-dir/mime/globs2", QvtbGlob},
          {"data-dir/applications/other.desktop",
           entry("other-editor %f", "MimeType=application/x-qvtb;\n")},
          {"config-home/mimeapps.list",
           "[Removed Associations]\napplication/x-qvtb=other.desktop;\n"}},
         ""},
        {"a program the user hid",
         {{"data-dir/mime/globs2", QvtbGlob},
          {"data-dir/applications/other.desktop", otherEntry},
          {"data-home/applications/other.desktop", entry("other-editor %f", "Hidden=true\n")},
          {"config-home/mimeapps.list", defaultOther}},
         ""},
        {"the user's own database, an entry in a vendor subfolder, an escaped command",
         {{"data-home/mime/globs2", QvtbGlob},
          {"data-dir/applications/vendor/ed.desktop", entry("\"/opt/A B/ed\\\\\\\\x\" %f")},
          {"config-home/mimeapps.list",
           "[Default Applications]\napplication/x-qvtb=vendor-ed.desktop;\n"}},
         "\"/opt/A B/ed\\\\x\" %f"},
        {"globs ignore case",
         {{"data-dir/mime/globs2", "50:application/x-qvtb:*.QVTB\n"},
          {"data-dir/applications/other.desktop", otherEntry},
          {"config-home/mimeapps.list", defaultOther}},
         "other-editor %f"},
        {"the heavier glob gives the type",
         {{"data-dir/mime/globs2", QvtbGlob + "80:application/x-other:*.qvtb\n"},
          {"data-dir/applications/other.desktop", otherEntry},
          {"config-home/mimeapps.list", defaultOther}},
         ""},
        {"the user's database drops a system glob with __NOGLOBS__",
         {{"data-home/mime/globs2", "50:application/x-qvtb:__NOGLOBS__\n"},
          {"data-dir/mime/globs2", QvtbGlob},
          {"data-dir/applications/other.desktop", otherEntry},
          {"config-home/mimeapps.list", defaultOther}},
         ""},
    };
    // A new sandbox for each case, so the files of one case never reach the next.
    for (const LookupCase& c : cases) {
        XdgSandbox sandbox;
        for (const auto& [path, text] : c.files)
            XdgSandbox::write(sandbox.root + "/" + path, text);
        EXPECT_EQ(associationCommand(".qvtb"), c.command) << c.name;
    }
}

// The Exec value expected for this test binary: its path, unquoted, then %f.
std::string programCommand()
{
    return runningProgramPath() + " %f";
}

TEST(FileAssociation, registering_writes_the_type_the_entry_and_the_default_and_is_found_next)
{
    XdgSandbox sandbox;
    // Any of these characters would make the Exec value differ from programCommand's plain form.
    ASSERT_EQ(runningProgramPath().find_first_of(" \"'\\$%"), std::string::npos)
        << "this test expects a build folder without blanks; the blank case has its own test";
    RecordingMessages messages;
    // A registration that succeeds shows no message.
    registerAssociation("qvtb", 1, messages);
    EXPECT_TRUE(messages.shown.empty());

    const std::string package =
        XdgSandbox::read(sandbox.dataHome + "/mime/packages/cuadrivista-qvtb.xml");
    EXPECT_NE(package.find("<glob pattern=\"*.qvtb\"/>"), std::string::npos);
    const std::string desktop = sandbox.dataHome + "/applications/cuadrivista.desktop";
    // Exec is read back through keyFileValue rather than matched as raw text.
    EXPECT_EQ(keyFileValue(XdgSandbox::read(desktop), "Desktop Entry", "Exec"), programCommand());
    // With no mimeapps.list before, the file holds only the new default, ending in a semicolon.
    EXPECT_EQ(XdgSandbox::read(sandbox.configHome + "/mimeapps.list"),
              "[Default Applications]\napplication/x-qvtb=cuadrivista.desktop;\n");

    // The validator is optional; when present, it must accept the entry without printing anything,
    // not even a warning.
    if (programAvailable("desktop-file-validate")) {
        const ProgramRun validation = runProgram({"desktop-file-validate", desktop});
        EXPECT_EQ(validation.exitCode, 0) << validation.out;
        EXPECT_EQ(validation.out, "");
    }
    // Finding the type from the registered package needs update-mime-database; without it, the
    // last check is skipped.
    if (!programAvailable("update-mime-database"))
        GTEST_SKIP() << "update-mime-database (shared-mime-info) is needed to find the type";
    EXPECT_EQ(associationCommand(".qvtb"), programCommand());
}

TEST(FileAssociation, registering_keeps_the_other_entries_of_the_users_mimeapps_list)
{
    XdgSandbox sandbox;
    // A list with a comment line, other defaults, a blank line and an Added Associations section
    // that also names the type.
    XdgSandbox::write(sandbox.configHome + "/mimeapps.list",
                      "# chosen by hand\n"
                      "[Default Applications]\n"
                      "text/plain=gedit.desktop;\n"
                      "application/x-qvtb=old-copy.desktop;\n"
                      "image/png=gimp.desktop;\n"
                      "\n"
                      "[Added Associations]\n"
                      "application/x-qvtb=old-copy.desktop;\n"
                      "application/pdf=evince.desktop;okular.desktop;\n");
    RecordingMessages messages;
    registerAssociation("qvtb", 1, messages);
    // Only the type's line under Default Applications changes; everything else, including the
    // type's line under Added Associations, stays as it was.
    EXPECT_EQ(XdgSandbox::read(sandbox.configHome + "/mimeapps.list"),
              "# chosen by hand\n"
              "[Default Applications]\n"
              "text/plain=gedit.desktop;\n"
              "application/x-qvtb=cuadrivista.desktop;\n"
              "image/png=gimp.desktop;\n"
              "\n"
              "[Added Associations]\n"
              "application/x-qvtb=old-copy.desktop;\n"
              "application/pdf=evince.desktop;okular.desktop;\n");
}

TEST(FileAssociation, an_extension_with_a_dot_is_refused_and_nothing_is_written)
{
    // A dot at the start, in the middle or at the end is each refused, with the same message,
    // caption and Ok button, and leaves the sandbox as it was.
    for (const char* extension : {".qvtb", "q.vtb", "qvtb."}) {
        XdgSandbox sandbox;
        const auto before = sandbox.snapshot();
        RecordingMessages messages;
        registerAssociation(extension, 1, messages);
        ASSERT_EQ(messages.shown.size(), 1u) << extension;
        EXPECT_EQ(messages.shown[0].text, "Error : Extension se pone sin punto ...");
        EXPECT_EQ(messages.shown[0].caption, "Programador");
        EXPECT_EQ(messages.shown[0].buttons, MessageButtons::Ok);
        EXPECT_EQ(sandbox.snapshot(), before) << extension;
    }
}

TEST(FileAssociation, a_registration_that_cannot_write_is_silent_and_the_next_check_finds_nothing)
{
    XdgSandbox sandbox;
    // A file where the user's data folder should be: nothing can be created under it.
    fs::remove_all(sandbox.dataHome);
    // Registering then cannot write, yet it must show no message, and a lookup afterwards must
    // find no command.
    XdgSandbox::write(sandbox.dataHome, "in the way");
    RecordingMessages messages;
    registerAssociation("qvtb", 1, messages);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(associationCommand(".qvtb"), "");
}

// Two source icons of different sizes and colours; the colour check proves that each installed
// size came from its own source image.
TEST(FileAssociation, the_icon_is_copied_at_each_size_the_source_has)
{
    XdgSandbox sandbox;
    const std::string source = sandbox.root + "/icons";
    fs::create_directories(source);
    for (int size : {16, 48}) {
        QImage icon(size, size, QImage::Format_ARGB32);
        icon.fill(size == 16 ? Qt::red : Qt::blue);
        ASSERT_TRUE(
            icon.save(QString::fromStdString(source + "/app-" + std::to_string(size) + ".png")));
    }
    // Copies each icon to hicolor, under a folder named for its size, as apps/cuadrivista.png.
    installApplicationIcons(source, sandbox.dataHome);

    const std::string hicolor = sandbox.dataHome + "/icons/hicolor/";
    for (int size : {16, 48}) {
        const std::string n = std::to_string(size);
        const QImage installed(
            QString::fromStdString(hicolor + n + "x" + n + "/apps/cuadrivista.png"));
        ASSERT_EQ(installed.size(), QSize(size, size)) << size;
        EXPECT_EQ(installed.pixelColor(0, 0), size == 16 ? QColor(Qt::red) : QColor(Qt::blue));
    }
    std::vector<std::string> folders;
    for (const auto& folder : fs::directory_iterator(hicolor))
        folders.push_back(folder.path().filename().string());
    std::sort(folders.begin(), folders.end());
    // Only the sizes the source holds get a folder.
    EXPECT_EQ(folders, (std::vector<std::string>{"16x16", "48x48"}));
}

// The desktop's own tools read what was registered: the entry is the default for the type,
// and opening a work file runs the program from a folder with a blank, with that file.
TEST(FileAssociation, a_program_in_a_folder_with_a_blank_is_registered_quoted_and_opens_files)
{
    XdgSandbox sandbox;
    const std::string folder = sandbox.root + "/My Programs";
    const std::string program = folder + "/cv helper";
    fs::create_directories(folder);
    // ASSOCIATION_HELPER names the helper program; copied under a name with a blank, inside a
    // folder with a blank, its own path needs quoting.
    fs::copy_file(ASSOCIATION_HELPER, program);

    // Run as its own process, so the path it registers is the copy's; its output is empty only
    // when no message was shown.
    const ProgramRun registration = runProgram({program, "--register", "qvtb"});
    ASSERT_EQ(registration.exitCode, 0);
    EXPECT_EQ(registration.out, "");
    // The path in double quotes, then %f, as the quoting rule requires for a blank.
    const std::string quoted = "\"" + program + "\" %f";
    const std::string desktop =
        XdgSandbox::read(sandbox.dataHome + "/applications/cuadrivista.desktop");
    EXPECT_NE(desktop.find("\nExec=" + quoted + "\n"), std::string::npos) << desktop;

    if (!programAvailable("update-mime-database"))
        GTEST_SKIP() << "update-mime-database (shared-mime-info) is needed to find the type";
    EXPECT_EQ(associationCommand(".qvtb"), quoted);
    // xdg-mime, when present, must agree that the registered entry is the type's default.
    if (programAvailable("xdg-mime")) {
        EXPECT_EQ(runProgram({"xdg-mime", "query", "default", "application/x-qvtb"}).out,
                  "cuadrivista.desktop\n");
    }
    if (!programAvailable("gio"))
        GTEST_SKIP() << "gio is needed to open a file through the association";
    // A work file whose name has a blank, to check that the path reaches the program as one
    // argument.
    const std::string workFile = sandbox.root + "/my table.qvtb";
    const std::string received = sandbox.root + "/received.txt";
    // GIO calls every empty file plain text, whatever its name; a work file never is empty.
    XdgSandbox::write(workFile, std::string("\x10\x00\x10\x00", 4));
    ::setenv("CV_HELPER_OUT", received.c_str(), 1);
    EXPECT_EQ(runProgram({"gio", "open", workFile}).exitCode, 0);
    ::unsetenv("CV_HELPER_OUT");
    // gio starts the program and returns at once.
    for (int i = 0; i < 100 && !fs::exists(received); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // A further 100 ms lets the helper finish writing before the file is read.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Exactly one line: the work file's full path, blank included, not split.
    EXPECT_EQ(XdgSandbox::read(received), workFile + "\n");
}

} // namespace
