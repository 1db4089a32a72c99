/*
 * Drives the chart list items of the main window: importing a list as a new table, updating the
 * open table from a list, and exporting the table as a list. The fixture writes a settings file
 * into a fresh configuration folder, and start() builds the window from it. RecordingMessages
 * answers every dialog: a path queued in files answers the next file chooser, answers supplies Yes
 * or No, and shown and fileRequests record what was asked. gridBytes saves the grid through the
 * work file writer so that whole tables can be compared as bytes. openChangedTable sets up the
 * state that a refused or cancelled import must leave alone.
 */
#include "app/box_commands.h"
#include "app/command_table.h"
#include "app/editor_state.h"
#include "app/export_list_command.h"
#include "app/import_chart_menu_command.h"
#include "app/main_window.h"
#include "app/menu_bar.h"
#include "app/update_chart_command.h"
#include "app/work_file_commands.h"
#include "document/chart_commands.h"
#include "document/table_template.h"
#include "document/text_encoding.h"
#include "document/undo_store.h"
#include "i18n/editor_texts.h"
#include "i18n/message_catalog.h"
#include "tests/support/greyed_items.h"
#include "tests/support/recording_messages.h"
#include "tests/support/test_config_folder.h"
#include "ui/canvas_widget.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Reads the whole file in binary mode; a file that cannot be opened gives an empty string.
std::string readBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The editor as the program starts it, in English, with its settings in a folder of its own
// and every message box and file chooser answered by the test.
class ImportChartMenu : public ::testing::Test {
  protected:
    fs::path dir;
    EditorState state;
    RecordingMessages messages;
    std::unique_ptr<MainWindow> window;

    void SetUp() override
    {
        dir = freshTestConfigFolder("cv-import-menu-");
        // The file is written before start() reads it, so every test begins from these settings.
        std::ofstream(dir / "Cuadrivista.ini", std::ios::binary) << "[General]\r\nIdioma=5\r\n";
    }

    void TearDown() override
    {
        window.reset();
        // The language is global, so it is reset here rather than left as a test switched it.
        setCurrentLanguage(Spanish);
        fs::remove_all(dir);
    }

    void start()
    {
        state.settings = readSettings(settingsPath());
        setCurrentLanguage(state.settings.language);
        window = std::make_unique<MainWindow>(state, messages);
        initialiseMainWindow(*window, {});
    }

    int stateOf(int id) const { return itemState(window->menuItems, id); }
    void run(int id) { runCommand(*window, id); }

    std::string write(const std::string& name, const std::string& bytes) const
    {
        const fs::path path = dir / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    // The import of the file the chooser is answered with.
    void importList(const std::string& path)
    {
        // The queued path is what the next chooser returns. With none queued, the chooser gives
        // nothing, which the cancelled-chooser test relies on.
        messages.files.push_back(path);
        run(ImportChartItem);
    }

    // The whole grid as the work file writes it, so that two states can be compared.
    std::string gridBytes(const std::string& name)
    {
        // A separate recorder keeps saving from adding entries to the messages the test checks.
        RecordingMessages quiet;
        const fs::path path = dir / name;
        EXPECT_TRUE(saveWorkFile(path.string(), *state.grid, quiet));
        return readBytes(path);
    }

    // How many table cells hold a text containing needle.
    int cellsHolding(const std::string& needle) const
    {
        int n = 0;
        for (int r = 0; r < state.grid->rows; ++r)
            for (int c = 0; c < state.grid->columns; ++c)
                n += utf16ToUtf8(cellText(state.grid->at(r, c))).find(needle) != std::string::npos;
        return n;
    }

    // An open Horizontal 32 pixels table with one change in its undo store, Paste earned by a
    // copy, one cell marked and a file name; modified as given.
    void openChangedTable(bool modified)
    {
        run(3303);
        assignCellText(state.grid->at(2, 3), u"kept");
        // The snapshot after the text gives the undo store one change, which a refused import must
        // keep.
        takeSnapshot(state.undo, *state.grid);
        state.editing.copyAvailable = true;
        // After the copy flag and this command, items 1021 and 1051 must be enabled; the refusal
        // test later checks that they still are.
        run(1020);
        ASSERT_EQ(stateOf(1021), ItemEnabled);
        ASSERT_EQ(stateOf(1051), ItemEnabled);
        // One mark at row 5, column 5: an accepted import clears the marks, while a refused one
        // keeps the count at 1.
        state.editing.marks = MarkSequence{.count = 1, .firstRow = 5, .firstColumn = 5};
        state.modified = modified;
        state.currentWorkFile = (dir / "before.qvtb").string();
        state.lastFolder = dir.string() + "/";
        // Recorded dialogs are cleared so that each test sees only what its own import asks.
        messages.shown.clear();
        messages.fileRequests.clear();
    }
};

QMenu* chartMenu(const MainWindow& window)
{
    // Takes the menu at index 4 of the bar by position; every lookup of the chart menu in these
    // tests depends on it being there.
    return window.menuBar()->actions().at(4)->menu();
}

TEST_F(ImportChartMenu, the_list_items_close_the_chart_menu_in_every_language)
{
    struct Case {
        int languageItem;
        const char* import;
        const char* update;
        const char* exportList;
    };
    // The import, update and export texts for each language item; each text ends in a single
    // ellipsis character.
    const Case cases[] = {
        {2006, "Importar organigrama de una lista…", "Actualizar organigrama desde una lista…",
         "Exportar organigrama como lista…"},
        {2007, "Importar organograma de uma lista…", "Atualizar organograma a partir de uma lista…",
         "Exportar organograma como lista…"},
        {2008, "Importer un organigramme d'une liste…",
         "Mettre à jour l'organigramme depuis une liste…", "Exporter l'organigramme en liste…"},
        {2009, "Organigramm aus Liste importieren…", "Organigramm aus Liste aktualisieren…",
         "Organigramm als Liste exportieren…"},
        {2010, "Import chart from a list…", "Update chart from a list…", "Export chart as list…"},
        {2011, "Importa organigramma da un elenco…", "Aggiorna organigramma da un elenco…",
         "Esporta organigramma come elenco…"},
    };
    start();
    // The checks run first with no table and then with one open, because greying depends on it.
    // Each language item rebuilds the menu, so the actions are looked up again for every case.
    for (const bool withTable : {false, true}) {
        if (withTable)
            run(3302);
        for (const Case& c : cases) {
            run(c.languageItem);
            const QList<QAction*> items = chartMenu(*window)->actions();
            // Entries 0, 2 and 3 are chart commands, 4 is a separator and 5 to 7 are the list
            // items; entry 1 is not checked.
            ASSERT_EQ(items.size(), 8);
            EXPECT_TRUE(items[4]->isSeparator());
            EXPECT_EQ(items[5], window->menuItems.at(ImportChartItem));
            EXPECT_EQ(items[5]->text().toStdString(), c.import);
            EXPECT_EQ(items[6], window->menuItems.at(UpdateChartItem));
            EXPECT_EQ(items[6]->text().toStdString(), c.update);
            EXPECT_EQ(items[7], window->menuItems.at(ExportChartListItem));
            EXPECT_EQ(items[7]->text().toStdString(), c.exportList);
            // Import is never greyed; the update and the export need a table.
            EXPECT_EQ(stateOf(ImportChartItem), ItemEnabled) << c.import;
            EXPECT_EQ(stateOf(UpdateChartItem), withTable ? ItemEnabled : ItemGreyed);
            EXPECT_EQ(stateOf(ExportChartListItem), withTable ? ItemEnabled : ItemGreyed);
            // The items' ids are no other item's: the chart commands keep their own.
            EXPECT_EQ(items[0], window->menuItems.at(3300));
            EXPECT_EQ(items[2], window->menuItems.at(3301));
            EXPECT_EQ(items[3], window->menuItems.at(ConnectBoxesItem));
            EXPECT_EQ(stateOf(3300), withTable ? ItemEnabled : ItemGreyed);
        }
    }
}

TEST_F(ImportChartMenu, export_writes_the_chart_as_a_list_that_imports_as_the_same_chart)
{
    start();
    // The title column is carried into the export, which adds an empty colour column.
    importList(write("team.csv", "id,name,manager,title\n1,Ana Ruiz,,Director\n2,Luis Gil,1,\n"
                                 "3,Eva Sanz,1,Finance\n"));
    const std::string chart = gridBytes("chart.qvtb");
    // The folder and earlier requests are reset after the import, so the export's chooser is the
    // only request recorded.
    state.lastFolder = dir.string() + "/";
    messages.fileRequests.clear();
    const std::string list = (dir / "again.csv").string();
    messages.files.push_back(list);
    run(ExportChartListItem);
    ASSERT_EQ(messages.fileRequests.size(), 1u);
    EXPECT_TRUE(messages.fileRequests[0].save);
    EXPECT_EQ(messages.fileRequests[0].title, "Export chart as list");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "3 people written to " + list + ".");
    // Rows come out in id order: the top person has an empty manager field, and titles and colours
    // that were not given are empty fields.
    EXPECT_EQ(readBytes(list), "id,name,manager,title,colour\n1,Ana Ruiz,,Director,\n"
                               "2,Luis Gil,1,,\n3,Eva Sanz,1,Finance,\n");
    // The export changes nothing; importing it gives the chart back.
    EXPECT_EQ(gridBytes("after.qvtb"), chart);
    // Importing the exported list must reproduce the saved chart byte for byte.
    importList(list);
    EXPECT_EQ(gridBytes("again.qvtb"), chart);
}

TEST_F(ImportChartMenu, update_is_one_undo_step_keeps_the_look_and_shows_the_report)
{
    start();
    importList(write("team.csv", "id,name,manager\n1,Ana Ruiz,\n2,Luis Gil,1\n3,Eva Sanz,1\n"));
    // Restyled, saved: the update then marks the table changed again.
    CellRecord* ana = nullptr;
    // Ana's box is looked for on row 1 only; the first cell there containing her name is restyled.
    for (int c = 0; c < state.grid->columns && !ana; ++c)
        if (cellText(state.grid->at(1, c)).find(u"Ana Ruiz") != std::u16string::npos)
            ana = &state.grid->at(1, c);
    ASSERT_TRUE(ana);
    ana->backColour = rgbColour(1, 2, 3);
    assignText(ana->fontName, "Arial");
    // Clearing modified and saving the bytes gives the baseline the undo step must return to.
    state.modified = false;
    const std::string before = gridBytes("before.qvtb");
    messages.shown.clear();
    messages.fileRequests.clear();

    messages.files.push_back(
        write("changed.csv", "id,name,manager\n1,Ana Ruiz,\n2,Luis Gil,1\n4,Rui Lobo,2\n"));
    run(UpdateChartItem);
    ASSERT_EQ(messages.fileRequests.size(), 1u);
    EXPECT_FALSE(messages.fileRequests[0].save);
    EXPECT_EQ(messages.fileRequests[0].title, "Update chart from a list");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              "Chart updated from " + (dir / "changed.csv").string() +
                  ": 3 people (Horizontal 64 pixels).\r\nJoined: Rui Lobo\r\nLeft: Eva Sanz");
    EXPECT_TRUE(state.modified);
    EXPECT_EQ(cellsHolding("Rui Lobo"), 1);
    EXPECT_EQ(cellsHolding("Eva Sanz"), 0);
    int restyled = 0;
    for (int r = 0; r < state.grid->rows; ++r)
        for (int c = 0; c < state.grid->columns; ++c) {
            const CellRecord& cell = state.grid->at(r, c);
            if (cellText(cell).find(u"Ana Ruiz") != std::u16string::npos) {
                EXPECT_EQ(cell.backColour, rgbColour(1, 2, 3));
                EXPECT_EQ(readText(cell.fontName), "Arial");
                ++restyled;
            }
        }
    // Exactly one cell holds Ana's name, and it keeps the colour and font set before the update.
    EXPECT_EQ(restyled, 1);
    const std::string updated = gridBytes("updated.qvtb");

    // Undo takes the whole update back, Redo brings it again.
    EXPECT_EQ(stateOf(1051), ItemEnabled);
    // A single run returns the grid to the bytes saved before the update, and RedoItem restores
    // the updated bytes.
    run(1051);
    EXPECT_TRUE(gridBytes("undone.qvtb") == before);
    run(RedoItem);
    EXPECT_TRUE(gridBytes("redone.qvtb") == updated);
}

TEST_F(ImportChartMenu, update_asks_before_removing_what_is_in_the_way_and_no_keeps_the_table)
{
    start();
    importList(write("team.csv", "id,name,manager\n1,Ana Ruiz,\n2,Luis Gil,1\n"));
    // Notes across the whole row below Luis Gil are in the way of anyone reporting to him.
    for (int c = 0; c < state.grid->columns; ++c)
        state.grid->at(7, c).selected = 1;
    createTableCells(*state.grid, state.undo);
    state.modified = false;
    const std::string before = gridBytes("before.qvtb");
    messages.shown.clear();
    const std::string list =
        write("changed.csv", "id,name,manager\n1,Ana Ruiz,\n2,Luis Gil,1\n3,Eva Sanz,2\n");
    messages.files.push_back(list);
    // Answering No must leave the table byte for byte as it was and still unmodified.
    messages.answers.push_back(MessageAnswer::No);
    run(UpdateChartItem);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].buttons, MessageButtons::YesNo);
    // Only the notes where Eva Sanz's box goes (four cells: a cell of room on each side of
    // her name) are in the way; the others may stay.
    EXPECT_EQ(messages.shown[0].text,
              "The new chart needs the cells of what was added by hand: the empty box at row 8, "
              "column 7; the empty box at row 8, column 8; the empty box at row 8, column 9; the "
              "empty box at row 8, column 10.\r\nRemove it and update?");
    EXPECT_TRUE(gridBytes("kept.qvtb") == before);
    EXPECT_FALSE(state.modified);

    messages.shown.clear();
    messages.files.push_back(list);
    messages.answers.push_back(MessageAnswer::Yes);
    run(UpdateChartItem);
    // With Yes, both the question and the update's report are shown, and the report names what was
    // removed.
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_NE(messages.shown[1].text.find("Removed (in no list): the empty box at row 8, column 7"),
              std::string::npos)
        << messages.shown[1].text;
    EXPECT_EQ(cellsHolding("Eva Sanz"), 1);
    // Column 0 of that row lies away from Eva's box, so its note stays in the table.
    EXPECT_EQ(state.grid->at(7, 0).inTable, 1) << "a note out of the way stays";
}

TEST_F(ImportChartMenu, a_list_becomes_a_new_unsaved_table_shown_as_new_shows_one)
{
    struct Case {
        const char* file;
        std::string bytes;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"team.csv",
         "id,name,manager,title\r\n1,Ana Ruiz,,Director\r\n2,Luis Gil,1,\r\n3,Eva "
         "Sanz,1,Finance\r\n",
         {"Ana Ruiz", "Director", "Luis Gil", "Eva Sanz", "Finance"}},
        {"institute.txt",
         "Rector\n\tDean of Arts - Faculty\n\tDean of Law\n",
         {"Rector", "Dean of Arts", "Faculty", "Dean of Law"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Each case starts from a new window and recorder, so nothing carries over between the CSV
        // case and the outline case.
        window.reset();
        messages = RecordingMessages{};
        start();
        openChangedTable(false);
        const QImage before = window->canvas->shownImage().copy();

        importList(write(c.file, c.bytes));

        EXPECT_TRUE(messages.shown.empty());
        ASSERT_EQ(messages.fileRequests.size(), 1u);
        const FileDialogRequest& request = messages.fileRequests[0];
        EXPECT_FALSE(request.save);
        EXPECT_EQ(request.title, "Import chart from a list");
        EXPECT_EQ(request.startFolder, dir.string() + "/");
        std::vector<std::string> patterns;
        for (const FileFilter& f : request.filters)
            patterns.push_back(f.pattern);
        // The chooser offers both list types together, then each type alone, then all files.
        EXPECT_EQ(patterns, (std::vector<std::string>{"*.csv;*.txt", "*.csv", "*.txt", "*"}));

        // A few short names fit the largest landscape cells.
        EXPECT_TRUE(state.tableOpen);
        // Both small lists land on the 64-pixel template, which gives a grid of 12 rows by 17
        // columns.
        EXPECT_EQ(state.grid->cellWidth, 64);
        EXPECT_EQ(state.grid->rows, 12);
        EXPECT_EQ(state.grid->columns, 17);
        for (const std::string& text : c.texts)
            EXPECT_EQ(cellsHolding(text), 1) << text;
        // The old table's text is gone, so the import replaces the open table rather than adding
        // to it.
        EXPECT_EQ(cellsHolding("kept"), 0);

        const QImage& shown = window->canvas->shownImage();
        // The canvas shows the current screen buffer, which differs from the old table's image.
        EXPECT_EQ(shown, rasterImage(state.view.screenBuffer));
        EXPECT_NE(shown, before);

        // Changed and nameless: leaving asks to save it, Record file asks for a name.
        EXPECT_TRUE(state.modified);
        EXPECT_EQ(state.currentWorkFile, "");
        // Undo waits for the first change of the chart; Paste keeps the copy it had.
        for (const int id : GreyedWithoutTable)
            EXPECT_EQ(stateOf(id), id == 1051 ? ItemGreyed : ItemEnabled) << id;
        EXPECT_EQ(state.editing.marks.count, 0);
        // The first change earns Undo, which goes back to the chart, not to the old table.
        takeSnapshot(state.undo, *state.grid);
        EXPECT_EQ(stateOf(1051), ItemEnabled);
        const std::string chart = gridBytes("chart.qvtb");
        run(1051);
        EXPECT_EQ(gridBytes("undone.qvtb"), chart);

        run(1002);
        EXPECT_FALSE(window->ended); // the save question is answered Cancel
        // Exactly one message is shown, the unsaved-changes question.
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, editorText(EditorText::UnsavedChanges));
    }
}

TEST_F(ImportChartMenu, import_with_no_table_open_brings_the_table_commands_to_life)
{
    start();
    importList(write("pair.csv", "id,name,manager\n1,Ann,\n2,Bo,1\n"));
    EXPECT_TRUE(state.tableOpen);
    EXPECT_TRUE(state.modified);
    for (const int id : GreyedWithoutTable)
        EXPECT_EQ(stateOf(id), waitsAfterNew(id) ? ItemGreyed : ItemEnabled) << id;
    // A rebuilt menu bar keeps the item and greys Undo still.
    run(2009);
    EXPECT_EQ(stateOf(ImportChartItem), ItemEnabled);
    EXPECT_EQ(stateOf(1051), ItemGreyed);
    EXPECT_EQ(stateOf(1006), ItemEnabled);
}

TEST_F(ImportChartMenu, a_refused_list_is_named_and_leaves_the_open_table_as_it_was)
{
    struct Case {
        const char* file;
        std::string bytes; // none: the file is gone by the time it is read
        std::string message;
    };
    const Case cases[] = {
        {"unknown.csv", "id,name,manager\n1,Ann,\n2,Bo,9\n",
         "Line 3: the manager \"9\" is not in the list."},
        {"deep.txt", "Ann\n\tBo\n\t\t\tCy\n",
         "Line 3: indented more than one level deeper than the line before."},
        {"huge.csv", "id,name\n" + std::string(1024 * 1024, ' '),
         "The list is larger than 1 MiB and was not read."},
        {"gone.csv", "",
         "The list " + (dir / "gone.csv").string() + " cannot be read.\r\n" +
             fileErrorText(ENOENT, std::strerror(ENOENT))},
    };
    for (const Case& c : cases) {
        for (const bool modified : {false, true}) {
            SCOPED_TRACE(std::string(c.file) + (modified ? " modified" : " unmodified"));
            window.reset();
            messages = RecordingMessages{};
            start();
            openChangedTable(modified);
            const std::string grid = gridBytes("before-grid.qvtb");
            // The undo store and the image are copied before the import so that position, levels,
            // last write and pixels can be compared after it.
            const UndoStore undo = state.undo;
            const QImage shown = window->canvas->shownImage().copy();
            const std::string list = write(c.file, c.bytes);
            if (c.bytes.empty())
                fs::remove(list);

            // A changed table is first offered for saving; No goes on to the list.
            if (modified)
                messages.answers.push_back(MessageAnswer::No);
            importList(list);

            // With a modified table, the save question comes first, so the refusal is the last of
            // two messages.
            ASSERT_EQ(messages.shown.size(), modified ? 2u : 1u);
            const auto& refusal = messages.shown.back();
            EXPECT_EQ(refusal.text, c.message);
            EXPECT_EQ(refusal.caption, std::string(catalogText(CatalogTable::ProgrammerTitle)));
            EXPECT_EQ(refusal.buttons, MessageButtons::Ok);
            // Everything openChangedTable set up must be unchanged: grid bytes, undo store,
            // enabled items, modified flag, file name, marks and the shown image.
            EXPECT_EQ(gridBytes("after-grid.qvtb"), grid);
            EXPECT_EQ(state.undo.lastWritten, undo.lastWritten);
            EXPECT_EQ(state.undo.position, undo.position);
            EXPECT_EQ(state.undo.levels, undo.levels);
            EXPECT_EQ(stateOf(1051), ItemEnabled);
            EXPECT_EQ(stateOf(1021), ItemEnabled);
            EXPECT_EQ(state.modified, modified);
            EXPECT_EQ(state.currentWorkFile, (dir / "before.qvtb").string());
            EXPECT_EQ(state.editing.marks.count, 1);
            EXPECT_EQ(window->canvas->shownImage(), shown);
        }
    }
}

TEST_F(ImportChartMenu, a_cancelled_chooser_changes_nothing)
{
    start();
    // No path is queued, so the chooser returns nothing; with no table open, none appears and item
    // 1006 stays greyed.
    run(ImportChartItem);
    EXPECT_FALSE(state.tableOpen);
    EXPECT_EQ(stateOf(1006), ItemGreyed);

    openChangedTable(false);
    const std::string grid = gridBytes("before-grid.qvtb");
    // Again nothing is queued: one chooser request is recorded, no message is shown, and the open
    // table, its flags and the start folder stay as they were.
    run(ImportChartItem);
    EXPECT_EQ(messages.fileRequests.size(), 1u);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(gridBytes("after-grid.qvtb"), grid);
    EXPECT_FALSE(state.modified);
    EXPECT_EQ(stateOf(1051), ItemEnabled);
    EXPECT_EQ(state.currentWorkFile, (dir / "before.qvtb").string());
    // The next chooser still starts where this one did.
    EXPECT_EQ(state.lastFolder, dir.string() + "/");
}

TEST_F(ImportChartMenu, names_cut_to_their_boxes_are_reported_once_after_the_chart_is_shown)
{
    const std::string longName(300, 'W');
    const auto listOf = [&](int cut) {
        std::string csv = "id,name,manager\n1,Boss,\n";
        for (int i = 0; i < cut; ++i)
            csv += std::to_string(i + 2) + "," + longName + std::to_string(i) + ",1\n";
        return csv;
    };
    struct Case {
        int cut;
        int linesShown;
        const char* last;
    };
    const Case cases[] = {
        {1, 2, "Line 3: "},
        {10, 11, "Line 12: "},
        {12, 12, "… and 2 more."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cut);
        window.reset();
        messages = RecordingMessages{};
        start();
        importList(write("long.csv", listOf(c.cut)));
        EXPECT_TRUE(state.tableOpen);
        EXPECT_TRUE(state.modified);
        ASSERT_EQ(messages.shown.size(), 1u);
        const std::string& text = messages.shown[0].text;
        EXPECT_EQ(messages.shown[0].caption,
                  std::string(catalogText(CatalogTable::ProgrammerTitle)));
        EXPECT_EQ(text.rfind(std::to_string(c.cut + 1) + " people imported (", 0), 0u) << text;
        std::vector<std::string> lines;
        // Splits the text on CR LF; the piece after the last separator, or the whole text when
        // there is none, is pushed before the loop ends.
        for (std::size_t from = 0;;) {
            const std::size_t end = text.find("\r\n", from);
            lines.push_back(text.substr(from, end - from));
            if (end == std::string::npos)
                break;
            from = end + 2;
        }
        ASSERT_EQ(static_cast<int>(lines.size()), c.linesShown) << text;
        EXPECT_EQ(lines.back().rfind(c.last, 0), 0u) << lines.back();
        EXPECT_EQ(lines[1].rfind("Line 3: \"WWW", 0), 0u) << lines[1];
        EXPECT_NE(lines[1].find("is too long for a box and was shortened."), std::string::npos);
        EXPECT_EQ(cellsHolding("Boss"), 1);
        // No cell holds the full 300-character name, while each cut name ends in W's followed by
        // the ellipsis.
        EXPECT_EQ(cellsHolding(longName), 0);
        EXPECT_EQ(cellsHolding("WWW…"), c.cut);
    }
}

} // namespace
