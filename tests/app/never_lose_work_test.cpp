/*
 * Drives the whole editor through its canvas, menus and dialogs to check that no work is lost:
 * undo and redo of texts and icons, saving in place or through Record file, the recent-files list,
 * and recovery copies left by an editor that was killed. The NeverLoseWork fixture builds the
 * window as the program does, from settings in a fresh config folder, with RecordingMessages
 * giving scripted answers and files and recording each message and file request. A test must call
 * start before any run or click, since those go through the window. The recovery tests run a
 * second editor as a child process through ChildEditor, wait for its READY line naming its
 * recovery copy, then signal it and start the in-process editor with recovery to see what is
 * offered.
 */
#include "app/command_table.h"
#include "app/document_commands.h"
#include "app/editor_state.h"
#include "app/main_window.h"
#include "app/menu_bar.h"
#include "app/recovery_keeper.h"
#include "app/work_file_commands.h"
#include "document/table_template.h"
#include "document/undo_store.h"
#include "i18n/editor_texts.h"
#include "i18n/file_target_texts.h"
#include "i18n/message_catalog.h"
#include "platform/recovery_files.h"
#include "tests/support/recording_messages.h"
#include "tests/support/test_config_folder.h"
#include "ui/canvas_widget.h"

#include <QApplication>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string readText(const fs::path& path)
{
    // Opened in binary so the bytes compare exactly with what was written; a file that cannot be
    // opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

template <std::size_t N> std::string pathField(const std::array<char, N>& field)
{
    // The text runs up to the first NUL in the field, so a field of all NULs reads as empty; the
    // field must hold a NUL within its N chars.
    return std::string(field.data());
}

std::string caption()
{
    // Every window title ends with this caption, in whatever language is current when it is
    // called.
    return std::string(catalogText(CatalogTable::ChartMenu));
}

// The table a work file holds, read as the editor reads it.
std::unique_ptr<TableGrid> loaded(const fs::path& path)
{
    // Uses its own grid, undo store and message sink, so reading a file back leaves the fixture's
    // editor and its recorded messages untouched; a failed load is reported, but the empty grid is
    // still returned.
    auto grid = std::make_unique<TableGrid>();
    UndoStore undo;
    RecordingMessages quiet;
    EXPECT_NE(loadWorkFile(path.string(), *grid, undo, quiet), 0) << path;
    return grid;
}

// The editor as the program starts it, driven through its canvas and menus; every chooser and
// message box is answered by the test, and one it did not expect fails it.
class NeverLoseWork : public ::testing::Test {
  protected:
    fs::path dir;
    EditorState state;
    RecordingMessages messages;
    std::unique_ptr<MainWindow> window;

    // Each test gets a new config folder, so settings and recovery copies from other tests are not
    // seen.
    void SetUp() override { dir = freshTestConfigFolder("cv-keep-"); }

    void TearDown() override
    {
        // Recovery is ended while the window still exists, before reset destroys it.
        if (window)
            endRecovery(*window);
        window.reset();
        // Spanish is put back, as the picture export fixture also does, so a test that switched
        // language does not leak it into later tests.
        setCurrentLanguage(Spanish);
        fs::remove_all(dir);
    }

    void start(const std::string& commandLineFile = {}, bool withRecovery = false)
    {
        // Settings come from the fresh folder's file, and their language is made current before
        // the window is built, so its menus come up in it.
        state.settings = readSettings(settingsPath());
        setCurrentLanguage(state.settings.language);
        window = std::make_unique<MainWindow>(state, messages);
        if (withRecovery)
            ASSERT_TRUE(startRecovery(*window, recoveryFolder()));
        initialiseMainWindow(*window, std::string());
        // A recovery copy accepted by offerRecovery takes the place of the command-line file,
        // which is then not opened.
        if (!withRecovery || !offerRecovery(*window))
            openCommandLineFile(*window, commandLineFile);
    }

    void run(int id) { runCommand(*window, id); }
    int stateOf(int id) const { return itemState(window->menuItems, id); }
    std::string title() const { return window->windowTitle().toStdString(); }

    QPoint pointOf(int row, int column) const
    {
        // Centre of a cell in canvas pixels, where each cell takes its size plus the separation.
        // With cellWidth 40 and separation 4, pitchX is 44, and column 3 gives 3*44+22 = 154; y
        // also adds the view's vertical offset.
        const int pitchX = state.grid->cellWidth + state.grid->separation;
        const int pitchY = state.grid->cellHeight + state.grid->separation;
        return {column * pitchX + pitchX / 2, row * pitchY + pitchY / 2 + state.view.viewOffsetY};
    }
    void clickCell(int row, int column)
    {
        QTest::mouseClick(window->canvas, Qt::LeftButton, Qt::NoModifier, pointOf(row, column));
    }

    // Free cells turned into boxes through the canvas and Create table.
    void boxes(const std::vector<std::pair<int, int>>& cells)
    {
        // Command 1008 is run before the clicks and 3300 after; the assertion then checks that
        // each clicked cell became a table cell.
        run(1008);
        for (const auto& [r, c] : cells)
            clickCell(r, c);
        run(3300);
        for (const auto& [r, c] : cells)
            ASSERT_EQ(state.grid->at(r, c).inTable, 1) << r << "," << c;
    }

    // Types text into the cell through the real text properties dialog, and presses the
    // button ("acceptButton" or "cancelButton").
    void typeInto(int row, int column, const QString& text, const char* button = "acceptButton")
    {
        run(1009);
        // Queued with zero delay before the click, the lambda runs on the next event-loop pass,
        // which is the dialog's own if the click waits inside that dialog; queued after the click,
        // it would run only once the click had returned.
        QTimer::singleShot(0, [text, button] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                auto* box = top->findChild<QTextEdit*>("textBox");
                // Hidden top-level widgets are skipped, so only the dialog now showing is filled
                // and pressed.
                if (!box || !top->isVisible())
                    continue;
                box->setPlainText(text);
                top->findChild<QPushButton*>(button)->click();
            }
        });
        clickCell(row, column);
    }

    fs::path savedWorkFile(const std::string& name)
    {
        // The file is built outside the editor from the template of command 3303 and written into
        // the test folder; a failed save is reported without stopping the test.
        const fs::path path = dir / name;
        TableGrid grid;
        UndoStore undo;
        createTable(grid, undo, *templateForCommand(3303));
        EXPECT_TRUE(saveWorkFile(path.string(), grid, messages));
        return path;
    }
};

TEST_F(NeverLoseWork, undo_takes_back_only_the_last_text_and_redo_brings_it_back)
{
    start();
    run(3302);
    boxes({{1, 1}, {1, 3}, {1, 5}});
    typeInto(1, 1, "Ana");
    typeInto(1, 3, "Luis");
    typeInto(1, 5, "Marta");
    // ASSERT, because the later steps mean nothing unless all three texts went in.
    ASSERT_EQ(cellText(state.grid->at(1, 5)), u"Marta");
    // Nothing has been undone yet, so there is nothing to redo.
    EXPECT_EQ(stateOf(RedoItem), ItemGreyed);

    // Command 1051 takes back only the last typing, Marta; the earlier texts and the box stay.
    run(1051);
    EXPECT_EQ(cellText(state.grid->at(1, 1)), u"Ana");
    EXPECT_EQ(cellText(state.grid->at(1, 3)), u"Luis");
    EXPECT_EQ(cellText(state.grid->at(1, 5)), u"");
    EXPECT_EQ(state.grid->at(1, 5).inTable, 1) << "the box itself stays";
    EXPECT_EQ(stateOf(RedoItem), ItemEnabled);

    run(RedoItem);
    EXPECT_EQ(cellText(state.grid->at(1, 5)), u"Marta");
    EXPECT_EQ(stateOf(RedoItem), ItemGreyed);

    // Undo twice, then a new change: the undone texts can no longer be redone.
    run(1051);
    // The second Undo takes back Luis as well; typing Pablo then drops both undone steps, so Redo
    // turns grey.
    run(1051);
    EXPECT_EQ(cellText(state.grid->at(1, 3)), u"");
    typeInto(1, 3, "Pablo");
    EXPECT_EQ(stateOf(RedoItem), ItemGreyed);
    // Run while greyed, Redo must leave the cells as they are: Pablo stays and Marta does not
    // return.
    run(RedoItem);
    EXPECT_EQ(cellText(state.grid->at(1, 3)), u"Pablo");
    EXPECT_EQ(cellText(state.grid->at(1, 5)), u"");

    // A new table empties both histories.
    run(1051);
    // Undoing Pablo leaves one step to redo, so the grey Redo below proves that the new table
    // cleared it.
    ASSERT_EQ(stateOf(RedoItem), ItemEnabled);
    // The single No answers the unsaved-changes question that starting a new table asks.
    messages.answers.assign({MessageAnswer::No}); // discard the changes
    run(3302);
    EXPECT_EQ(stateOf(RedoItem), ItemGreyed);
    EXPECT_EQ(stateOf(1051), ItemGreyed);
    EXPECT_FALSE(canRedo(state.undo));
}

TEST_F(NeverLoseWork, a_cancelled_or_unchanged_text_dialog_leaves_the_undo_history_alone)
{
    start();
    run(3302);
    boxes({{1, 1}});
    typeInto(1, 1, "Ana");
    // The history's size and position are taken after the one real change, to compare after
    // dialogs that should add nothing.
    const std::size_t levels = state.undo.levels.size();
    const int position = state.undo.position;
    typeInto(1, 1, "Someone else", "cancelButton");
    // Typing the text the cell already holds counts as no change.
    typeInto(1, 1, "Ana");
    EXPECT_EQ(state.undo.levels.size(), levels);
    EXPECT_EQ(state.undo.position, position);
    run(1051);
    EXPECT_EQ(cellText(state.grid->at(1, 1)), u"") << "the one Undo takes back the typing";
}

// An icon placed by the mouse tool, and one cleared with Clear cell, each go back with one Undo.
TEST_F(NeverLoseWork, icons_placed_and_cleared_come_back_with_undo)
{
    start();
    run(3304);
    boxes({{0, 0}});
    run(1112);
    // The chooser that the icon tool opens on the click is answered with this path.
    messages.files.assign({"/icons/boss.ico"});
    clickCell(0, 0);
    ASSERT_EQ(pathField(state.grid->at(0, 0).icon), "/icons/boss.ico");
    run(1051);
    EXPECT_EQ(pathField(state.grid->at(0, 0).icon), "");
    run(RedoItem);
    ASSERT_EQ(pathField(state.grid->at(0, 0).icon), "/icons/boss.ico");

    // Command 1008 again, so that the click marks the box before Clear cell.
    run(1008);
    clickCell(0, 0); // marks the box
    run(1025);
    ASSERT_EQ(pathField(state.grid->at(0, 0).icon), "");
    run(1051);
    EXPECT_EQ(pathField(state.grid->at(0, 0).icon), "/icons/boss.ico");
    // The whole round trip asks nothing of the user.
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(NeverLoseWork, save_writes_the_open_file_in_place_and_the_title_follows)
{
    const fs::path file = savedWorkFile("chart.qvtb");
    start(file.string());
    // The title is the file name, then " - " and the caption; a change inserts " *" after the
    // name.
    EXPECT_EQ(title(), "chart.qvtb - " + caption());
    EXPECT_FALSE(state.modified);
    boxes({{2, 2}});
    EXPECT_EQ(title(), "chart.qvtb * - " + caption());

    // With a file already open, Save writes it without a file chooser or any message.
    run(SaveItem);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(messages.fileRequests.empty());
    EXPECT_FALSE(state.modified);
    EXPECT_EQ(title(), "chart.qvtb - " + caption());
    // Read back through loadWorkFile, the box added at 2,2 is in the file.
    EXPECT_EQ(loaded(file)->at(2, 2).inTable, 1);
    ASSERT_FALSE(state.settings.recentFiles.empty());
    EXPECT_EQ(state.settings.recentFiles.front(), file.string());

    // Leaving after a change asks with Save / Discard / Cancel; Save writes the same file.
    boxes({{4, 4}});
    // The first Yes confirms leaving; the second chooses Save in the Save / Discard / Cancel
    // question.
    messages.answers.assign({MessageAnswer::Yes, MessageAnswer::Yes});
    EXPECT_TRUE(confirmLeaving(*window));
    ASSERT_EQ(messages.shown.size(), 2u) << "really leave, then what of the changes";
    EXPECT_EQ(messages.shown[1].text, editorText(EditorText::UnsavedChanges));
    EXPECT_EQ(messages.shown[1].buttons, MessageButtons::SaveDiscardCancel);
    EXPECT_TRUE(messages.fileRequests.empty());
    // The box at 4,4 being in the file proves that Save wrote the same open file.
    EXPECT_EQ(loaded(file)->at(4, 4).inTable, 1);
}

TEST_F(NeverLoseWork, a_table_without_a_file_saves_through_record_file_which_proposes_the_name)
{
    start();
    run(3302);
    EXPECT_EQ(title(), caption());
    boxes({{1, 1}});
    EXPECT_EQ(title(), caption()) << "no file, no name to mark";

    const fs::path file = dir / "new.qvtb";
    // Without an open file, Save asks for a name, and the chooser is answered with this path.
    messages.files.assign({file.string()});
    run(SaveItem);
    ASSERT_EQ(messages.fileRequests.size(), 1u);
    EXPECT_TRUE(fs::exists(file));
    EXPECT_EQ(title(), "new.qvtb - " + caption());

    // Record file ("save as") opens in the open file's folder with its name proposed.
    run(1006);
    ASSERT_EQ(messages.fileRequests.size(), 2u);
    // Record file on an open file starts in that file's folder, given with a trailing slash.
    EXPECT_EQ(fs::path(messages.fileRequests[1].startFolder), fs::path(dir.string() + "/"));
    EXPECT_EQ(messages.fileRequests[1].proposedName, "new.qvtb");
    EXPECT_EQ(title(), "new.qvtb - " + caption()) << "a cancelled Record file keeps the name";
}

// Record file onto a picture or a list asks with a warning of its own, and only Yes writes;
// a work file gets the usual overwrite question.
TEST_F(NeverLoseWork, record_file_over_a_file_that_is_not_a_table_warns_first)
{
    struct Case {
        const char* name;
        const char* content;
        MessageAnswer answer;
        bool warned;
        bool written;
    };
    // Content that starts with the PNG signature, so the file begins like a picture.
    const std::string picture = "\x89PNG\r\n\x1a\n not really";
    // Each round writes content to the target first. warned says whether the one message shown is
    // the not-a-table warning rather than the overwrite question, and written says whether the
    // content changed. The damaged .qvtb shows that this name gets the ordinary question even when
    // its content is not a table.
    const Case cases[] = {
        {"photo.png", picture.c_str(), MessageAnswer::No, true, false},
        {"photo.png", picture.c_str(), MessageAnswer::Yes, true, true},
        {"list.csv", "id,name,manager\n1,Ana,\n", MessageAnswer::No, true, false},
        {"old.qvtb", "damaged", MessageAnswer::Yes, false, true},
    };
    start();
    run(3302);
    boxes({{1, 1}});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.answer == MessageAnswer::Yes ? " yes" : " no"));
        const fs::path target = dir / c.name;
        // Written fresh and truncated each round, so an earlier round's write does not carry over.
        std::ofstream(target, std::ios::binary | std::ios::trunc) << c.content;
        // Cleared so that exactly this round's single message is counted.
        messages.shown.clear();
        messages.files.assign({target.string()});
        messages.answers.assign({c.answer});
        run(1006);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text ==
                      fileTargetText(FileTargetText::ReplaceNotWorkFile, target.string()),
                  c.warned);
        // The file counts as written exactly when its bytes differ from what was put there.
        EXPECT_EQ(readText(target) != c.content, c.written);
        // The open file is cleared so each round starts, as the first did, from a table without a
        // file.
        state.openFile.clear();
    }
}

TEST_F(NeverLoseWork, recent_files_are_kept_in_the_menu_and_a_missing_one_is_dropped)
{
    const fs::path first = savedWorkFile("first.qvtb");
    const fs::path second = savedWorkFile("second.qvtb");
    start(first.string());
    // Answers the chooser that Read file opens.
    messages.files.assign({second.string()});
    run(1007); // Read file
    ASSERT_EQ(state.openFile, second.string());
    const std::vector<std::string> expected = {second.string(), first.string()};
    // The most recent file comes first.
    EXPECT_EQ(state.settings.recentFiles, expected);
    EXPECT_NE(stateOf(FirstRecentFileItem + 1), ItemGreyed);

    // The second entry is now first.qvtb.
    run(FirstRecentFileItem + 1);
    EXPECT_EQ(state.openFile, first.string());
    EXPECT_EQ(state.settings.recentFiles.front(), first.string());

    fs::remove(second);
    // After that move, second.qvtb is the second entry again; it is gone from disk, so the editor
    // names it in one message and drops it from the list.
    run(FirstRecentFileItem + 1);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find(second.string()), std::string::npos);
    EXPECT_EQ(state.settings.recentFiles, std::vector<std::string>{first.string()});
    EXPECT_EQ(state.openFile, first.string()) << "the open table stays";

    // Kept in the settings file for the next start.
    ASSERT_TRUE(saveSettings(*window));
    EXPECT_EQ(readSettings(settingsPath()).recentFiles, std::vector<std::string>{first.string()});
}

// An editor in a process of its own, ready once the recovery copy of its change is on disk.
struct ChildEditor {
    QProcess process;

    explicit ChildEditor(const fs::path& configDir, const std::string& workFile = {})
    {
        // The child gets the test's own environment plus CUADRIVISTA_CONFIG_DIR, which points it
        // at the test's config folder, so its recovery copy and settings land where the test
        // looks.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("CUADRIVISTA_CONFIG_DIR", QString::fromStdString(configDir.string()));
        process.setProcessEnvironment(env);
        QStringList args;
        // A work file, when given, is the single command-line argument.
        if (!workFile.empty())
            args << QString::fromStdString(workFile);
        process.start(RECOVERY_CHILD, args);
    }

    // The recovery copy's path once written, empty when the child never got there.
    std::string waitUntilReady()
    {
        std::string out;
        // Reads stdout in waits of up to 100 ms, at most 200 times (about 20 s), and stops once a
        // full line has arrived.
        for (int k = 0; k < 200 && out.find('\n') == std::string::npos; ++k) {
            process.waitForReadyRead(100);
            out += process.readAllStandardOutput().toStdString();
        }
        const std::string ready = "READY ";
        const std::size_t at = out.find(ready);
        if (at == std::string::npos)
            return {};
        // Takes the text between "READY " and the next newline: "READY /t/r1\n" gives "/t/r1".
        // Without a newline after it, the rest of the output is taken.
        return out.substr(at + ready.size(), out.find('\n', at) - at - ready.size());
    }

    void signal(int number)
    {
        ::kill(static_cast<pid_t>(process.processId()), number);
        // Waits up to 10 s for the child to end, so its exit status and files can be checked
        // afterwards.
        process.waitForFinished(10000);
    }

    ~ChildEditor()
    {
        // A child still running is killed so that it does not outlive the test.
        if (process.state() != QProcess::NotRunning)
            signal(SIGKILL);
    }
};

TEST_F(NeverLoseWork, a_killed_editor_s_table_is_offered_and_restored_as_changed)
{
    const fs::path file = savedWorkFile("chart.qvtb");
    std::string copy;
    {
        // In a scope of its own, so the child's destructor has run before the in-process editor
        // starts.
        ChildEditor child(dir, file.string());
        copy = child.waitUntilReady();
        ASSERT_FALSE(copy.empty());
        // SIGKILL gives the child no chance to clean up, so its recovery copy stays on disk.
        child.signal(SIGKILL);
    }
    ASSERT_TRUE(fs::exists(copy));

    // Yes accepts the single offer to restore.
    messages.answers.assign({MessageAnswer::Yes});
    start(std::string(), true);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].buttons, MessageButtons::YesNo);
    EXPECT_NE(messages.shown[0].text.find("chart.qvtb"), std::string::npos);
    ASSERT_TRUE(state.tableOpen);
    // The child's change at 2,3 came through the copy; the restored table is marked changed but
    // stays tied to the original file.
    EXPECT_EQ(state.grid->at(2, 3).inTable, 1);
    EXPECT_TRUE(state.modified);
    EXPECT_EQ(state.openFile, file.string());
    EXPECT_EQ(title(), "chart.qvtb * - " + caption());
    EXPECT_EQ(loaded(file)->at(2, 3).inTable, 0) << "nothing written before Save";

    // Save writes to that original file without asking for a name.
    run(SaveItem);
    EXPECT_TRUE(messages.fileRequests.empty());
    EXPECT_EQ(loaded(file)->at(2, 3).inTable, 1);
    EXPECT_FALSE(fs::exists(recoveryTablePath(window->recovery->slot)))
        << "a saved table keeps no copy";
}

TEST_F(NeverLoseWork, a_declined_or_unreadable_copy_is_removed_and_never_offered_again)
{
    struct Case {
        const char* name;
        bool damage;
    };
    for (const Case c : {Case{"declined", false}, Case{"unreadable", true}}) {
        SCOPED_TRACE(c.name);
        std::string copy;
        {
            ChildEditor child(dir);
            copy = child.waitUntilReady();
            ASSERT_FALSE(copy.empty());
            child.signal(SIGKILL);
        }
        // The damaged case overwrites the copy so it no longer reads as a table.
        if (c.damage)
            std::ofstream(copy, std::ios::binary | std::ios::trunc) << "not a table";
        messages.shown.clear();
        // The declined case answers No to the offer; the damaged one answers Yes, which brings a
        // second message when the copy fails to load.
        messages.answers.assign({c.damage ? MessageAnswer::Yes : MessageAnswer::No});
        start(std::string(), true);
        ASSERT_EQ(messages.shown.size(), c.damage ? 2u : 1u);
        // The child was started without a file, so the offer names the table as untitled.
        EXPECT_NE(messages.shown[0].text.find(editorText(EditorText::UntitledTable)),
                  std::string::npos);
        EXPECT_FALSE(state.tableOpen);
        EXPECT_FALSE(fs::exists(copy));
        // Recovery is ended before the window goes, as TearDown does.
        endRecovery(*window);
        window.reset();

        messages.shown.clear();
        // A second start finds no copy left to offer.
        start(std::string(), true);
        EXPECT_TRUE(messages.shown.empty());
        endRecovery(*window);
        window.reset();
    }
}

// A second editor started while the first runs neither offers nor touches the first one's
// copy; a SIGTERM ends the first cleanly, keeping its copy and its preferences.
TEST_F(NeverLoseWork, a_running_editor_s_copy_is_left_alone_and_sigterm_keeps_it)
{
    ChildEditor child(dir);
    const std::string copy = child.waitUntilReady();
    ASSERT_FALSE(copy.empty());

    // Started while the child runs, the editor offers nothing, since the child's copy belongs to a
    // live editor.
    start(std::string(), true);
    EXPECT_TRUE(messages.shown.empty());
    run(3302);
    boxes({{1, 1}});
    // This editor writes and then discards its own copy; the child's copy must survive that.
    ASSERT_TRUE(writeRecoveryCopyNow(*window->recovery));
    discardRecoveryCopy(*window);
    EXPECT_TRUE(fs::exists(copy));

    // SIGTERM, unlike SIGKILL, lets the child end normally.
    child.signal(SIGTERM);
    EXPECT_EQ(child.process.exitStatus(), QProcess::NormalExit);
    EXPECT_TRUE(fs::exists(copy));
    EXPECT_NE(readText(settingsPath()).find("Idioma"), std::string::npos)
        << "the preferences are written on the way out";
    EXPECT_TRUE(child.process.readAllStandardOutput().isEmpty()) << "no question was asked";
}

} // namespace
