/*
 * Drives the whole editor window the way a user would, through command ids, and checks menu
 * states, canvas buffers, dialogs and the settings written to disk. The Editor fixture points the
 * program at a temporary settings folder of its own through an environment variable. Its start
 * method then reads the settings, sets the language and builds and initialises a MainWindow over
 * the shared EditorState and a RecordingMessages object. A test queues answers and file names in
 * that recorder before running a command, and afterwards reads back what was shown and requested.
 * With nothing queued, a question gets No and a chooser counts as cancelled, as the escape and
 * record tests show.
 */
#include "app/command_table.h"
#include "app/editor_start.h"
#include "app/editor_state.h"
#include "app/main_window.h"
#include "app/menu_bar.h"
#include "app/work_file_commands.h"
#include "document/table_template.h"
#include "document/undo_store.h"
#include "i18n/editor_texts.h"
#include "i18n/export_texts.h"
#include "i18n/help_texts.h"
#include "i18n/message_catalog.h"
#include "tests/support/greyed_items.h"
#include "tests/support/recording_messages.h"
#include "ui/canvas_widget.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Reads the file as raw bytes, so the \r\n pairs of the settings survive for exact searches. A
// file that cannot be opened yields an empty string.
std::string readText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Binary and truncating, so the text lands byte for byte, \r\n included, and replaces whatever the
// file held before.
void writeText(const fs::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// One editor as the program starts it, with its settings in a folder of its own and every
// message box and file chooser answered by the test.
class Editor : public ::testing::Test {
  protected:
    // A folder for each test, made from the temporary directory, the process id and the test name,
    // so tests and parallel runs never share settings.
    fs::path dir;
    // The settings file the editor reads and writes. Tests write it to choose the starting values,
    // or remove it so that a later find proves a fresh write.
    fs::path ini;
    // The state the window works on. Tests read it and sometimes change it directly, for example
    // to select a cell or switch a charset.
    EditorState state;
    // Records every message and chooser request, and hands out the queued answers and file names.
    RecordingMessages messages;
    // Held by pointer so that a test can reset it and start a second editor within the same test.
    std::unique_ptr<MainWindow> window;

    void SetUp() override
    {
        dir = fs::temp_directory_path() /
              ("cv-window-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears anything left in a folder of the same name before the test starts.
        fs::remove_all(dir);
        fs::create_directories(dir);
        // The environment variable makes settingsPath() resolve inside dir. The tests expect the
        // file to be this one.
        ini = dir / "Cuadrivista.ini";
        ::setenv("CUADRIVISTA_CONFIG_DIR", dir.c_str(), 1);
    }

    void TearDown() override
    {
        // The window goes first, so its destructor runs while the folder still exists and the
        // language is still the one it was built in.
        window.reset();
        // The current language is global to the process. Putting Spanish back keeps a later test
        // from building its menus in English or German.
        setCurrentLanguage(Spanish);
        fs::remove_all(dir);
    }

    void start(const std::string& commandLineFile = {})
    {
        // Same order as the program: settings first, then the language, so the menus are built
        // with its texts, then initialisation with an optional file from the command line.
        state.settings = readSettings(settingsPath());
        setCurrentLanguage(state.settings.language);
        window = std::make_unique<MainWindow>(state, messages);
        initialiseMainWindow(*window, commandLineFile);
    }

    // Greyed, enabled or checked state of the menu item with this id.
    int stateOf(int id) const { return itemState(window->menuItems, id); }
    // Runs a command as if its menu item had been chosen.
    void run(int id) { runCommand(*window, id); }

    // Text of a top-level menu, used to tell which language the menus were built in.
    QString menuTitle(int index) const { return window->menuBar()->actions().at(index)->text(); }

    // A table with one change that has not been saved.
    void changedTable()
    {
        // Opens a table, selects its corner cell and runs Create table, so one cell changes and
        // modified is set. The assertion stops the calling test if it is not.
        run(3302);
        state.grid->at(0, 0).selected = 1;
        run(3300);
        ASSERT_TRUE(state.modified);
    }

    // Builds a table outside the window from the template of command 3303 and saves it in dir, so
    // tests have a real work file to open. Tests later see a cell width of 32 in it.
    fs::path savedWorkFile(const std::string& name)
    {
        const fs::path path = dir / name;
        TableGrid grid;
        UndoStore undo;
        createTable(grid, undo, *templateForCommand(3303));
        EXPECT_TRUE(saveWorkFile(path.string(), grid, messages));
        return path;
    }
};

// Items that are never greyed while no table exists. The first test checks these against
// GreyedWithoutTable.
const int AlwaysAvailable[] = {1007, 1027, 3302, 3307, 1005, 1002, 2006, 2011,
                               1070, 1071, 1072, 3308, 1090, 1008, 1015};

// Linear search. Used to show that nothing outside the list, apart from Redo, is greyed.
bool listedAsGreyed(int id)
{
    return std::find(std::begin(GreyedWithoutTable), std::end(GreyedWithoutTable), id) !=
           std::end(GreyedWithoutTable);
}

// Before a table exists, the listed items and Redo are greyed and no others. After New, each
// listed item lights up unless waitsAfterNew names it, and those wait for undo history or a copy.
TEST_F(Editor, table_commands_are_greyed_until_a_table_exists_then_undo_and_paste_wait)
{
    start();
    for (const int id : GreyedWithoutTable)
        EXPECT_EQ(stateOf(id), ItemGreyed) << id;
    for (const int id : AlwaysAvailable)
        EXPECT_NE(stateOf(id), ItemGreyed) << id;
    // Those and Redo, with nothing to redo, are all: no other item is greyed.
    for (const auto& [id, item] : window->menuItems)
        EXPECT_EQ(stateOf(id) == ItemGreyed, listedAsGreyed(id) || id == RedoItem) << id;

    // Opens a table from the first entry of the first New submenu, without marking anything as
    // changed.
    run(3302);
    EXPECT_TRUE(state.tableOpen);
    for (const int id : GreyedWithoutTable)
        EXPECT_EQ(stateOf(id), waitsAfterNew(id) ? ItemGreyed : ItemEnabled) << id;
    EXPECT_FALSE(state.modified);

    // The first snapshot earns Undo; a Create table with nothing selected changes no cell, so
    // nothing asks to be saved.
    run(3300);
    // 1051 is the first item of the second menu and becomes enabled once a snapshot exists.
    EXPECT_EQ(stateOf(1051), ItemEnabled);
    EXPECT_FALSE(state.modified);
    // With a selected cell, the next Create table changes that cell, and only then is modified
    // set.
    state.grid->at(0, 0).selected = 1;
    run(3300);
    EXPECT_TRUE(state.modified);
    // A copy that succeeded earns Paste.
    state.editing.copyAvailable = true;
    run(1020);
    EXPECT_EQ(stateOf(1021), ItemEnabled);
}

TEST_F(Editor, new_table_is_shown_on_the_canvas_and_keeps_the_scroll_position)
{
    start();
    // A negative offset scrolls the table up by 40 pixels. A new table must keep it.
    state.view.viewOffsetY = -40;
    run(3304); // 64-pixel cells across
    EXPECT_EQ(state.view.viewOffsetY, -40);
    EXPECT_EQ(state.grid->cellWidth, 64);
    const QImage& shown = window->canvas->shownImage();
    // The canvas shows a 1122 x 1122 image, which is the screen buffer exactly.
    ASSERT_EQ(shown.size(), QSize(1122, 1122));
    EXPECT_EQ(shown, rasterImage(state.view.screenBuffer));
    // The buffer is the table moved up by 40: the canvas row 0 is table row 40.
    const QImage table = rasterImage(state.view.tableBitmap);
    // Three sample columns. In each, canvas row 0 equals table row 40, because an offset of -40
    // shifts the table up by 40.
    for (const int x : {3, 100, 500})
        EXPECT_EQ(shown.pixel(x, 0), table.pixel(x, 40)) << x;
}

TEST_F(Editor, a_paint_request_shows_the_last_picture_without_repainting_the_table)
{
    start();
    run(3302);
    window->show();
    // Pixel taken before the buffers change, to compare against after a repaint.
    const QRgb before = window->canvas->grab().toImage().pixel(100, 100);
    // The buffers change behind the canvas's back; only a refresh may show that.
    clearRaster(state.view.screenBuffer, 0x0000FF);
    clearRaster(state.view.tableBitmap, 0x0000FF);
    window->canvas->repaint();
    EXPECT_EQ(window->canvas->grab().toImage().pixel(100, 100), before);
    EXPECT_NE(before, qRgb(255, 0, 0));
    window->hide();
}

TEST_F(Editor, escape_on_the_canvas_asks_whether_to_leave)
{
    start();
    // The key goes straight to the canvas widget, not to the window.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(window->canvas, &escape);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, std::string(catalogText(CatalogTable::ReallyExitMsg)));
    EXPECT_EQ(messages.shown[0].buttons, MessageButtons::YesNo);
    EXPECT_FALSE(window->ended); // the default answer is No
}

TEST_F(Editor, english_chosen_without_a_table_rebuilds_the_menus_and_keeps_every_mark)
{
    // Charset 161 and the bold copy switch off before start, so the test can see both marks
    // survive the rebuild of the menus.
    writeText(ini, "[General]\r\ncaracteres=161\r\n[Config Copia]\r\nNegrita=0\r\n");
    start();
    run(1022); // left tool: insert image
    run(1016); // right tool: favourite colours
    ASSERT_EQ(menuTitle(0), "Operaciones");

    // Choosing English rebuilds every menu in English and sets the title from ChartMenu. With no
    // table, the listed table items stay greyed.
    run(2010);
    EXPECT_EQ(currentLanguage(), English);
    EXPECT_EQ(menuTitle(0), "Operations");
    EXPECT_EQ(window->windowTitle().toStdString(),
              std::string(catalogText(CatalogTable::ChartMenu)));
    for (const int id : GreyedWithoutTable)
        EXPECT_EQ(stateOf(id), ItemGreyed) << id;
    // Charset 161 keeps 1095 checked, and the bold switch 1077 stays checked in place of 1076.
    EXPECT_EQ(stateOf(1095), ItemChecked); // Greek
    EXPECT_EQ(stateOf(1090), ItemEnabled);
    EXPECT_EQ(stateOf(1076), ItemEnabled); // bold switch off
    EXPECT_EQ(stateOf(1077), ItemChecked);
    EXPECT_EQ(stateOf(1022), ItemChecked);
    EXPECT_EQ(stateOf(1008), ItemEnabled);
    EXPECT_EQ(stateOf(1016), ItemChecked);
    EXPECT_EQ(stateOf(1015), ItemEnabled);
    // The choice is saved at once as Idioma=5, and the bold setting read from the file is written
    // back unchanged.
    EXPECT_NE(readText(ini).find("Idioma=5\r\n"), std::string::npos);
    EXPECT_NE(readText(ini).find("Negrita=0\r\n"), std::string::npos);
}

TEST_F(Editor, standard_buttons_follow_the_language_of_the_menus)
{
    start();
    // Qt looks up its standard button texts in the QPlatformTheme context, so the translation the
    // menu language installs shows here: 2009 gives &Ja, 2007 &Sim and 2010 &Yes.
    run(2009);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Ja");
    run(2007);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Sim");
    run(2010);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Yes");
}

TEST_F(Editor, language_change_with_a_table_keeps_the_table_commands_and_greys_paste)
{
    start();
    // A table from the second New submenu, then a language change. Table commands stay enabled,
    // Paste stays greyed with no copy, and Undo stays greyed with no snapshot.
    run(3305);
    run(2007);
    EXPECT_EQ(stateOf(1006), ItemEnabled);
    EXPECT_EQ(stateOf(1021), ItemGreyed);
    EXPECT_EQ(stateOf(1051), ItemGreyed); // no snapshot yet
    // A snapshot taken by hand, followed by another language change, shows Undo's state is worked
    // out again from the undo store rather than reset.
    takeSnapshot(state.undo, *state.grid);
    run(2008);
    EXPECT_EQ(stateOf(1051), ItemEnabled);
}

// A menu as ids in order: 0 a separator, -1 a submenu.
std::vector<int> menuIds(const QMenu* menu, const MenuItems& items)
{
    // One entry for each action, in menu order.
    std::vector<int> ids;
    for (const QAction* action : menu->actions()) {
        // -2 marks an action that is neither a separator nor a submenu and is not registered. A
        // registered action gets its id from the scan below, whatever its kind.
        int id = action->isSeparator() ? 0 : action->menu() ? -1 : -2;
        for (const auto& [itemId, item] : items)
            if (item == action)
                id = itemId;
        ids.push_back(id);
    }
    return ids;
}

TEST_F(Editor, menus_hold_their_items_in_order_with_separators_and_submenus)
{
    start();
    // One vector for each of the 11 top-level menus. -1 stands at the New submenu in the first
    // menu and at the two submenus of the third.
    const std::vector<std::vector<int>> expected = {
        // 1135 to 1138: Export as PNG, PDF and SVG, and Print.
        {-1, 0,    1007, 0,    1027, 0,    1053, 1006, 0, 1104,
         0,  1023, 1135, 1136, 1137, 1138, 0,    1005, 0, 1002},
        {1051, 1052, 0, 1020, 0, 1021, 0, 1025, 0, 1050},
        {-1, -1},
        {1010, 1011, 0, 1012, 0, 3314},
        {3300, 0, 3301, 3315, 0, 3311, 3313, 3312},
        {2006, 2007, 2008, 2009, 2010, 2011},
        {1070, 0, 1072, 1073, 1074, 1075, 1076, 1077, 1078, 1079, 1080, 1081, 1082, 1110, 1083,
         1084, 1085, 0, 1071},
        {3308},
        {1090, 1091, 1092, 1093, 1094, 1095, 1096, 1097, 1098, 1099, 1100, 1101, 1102, 1103},
        {ZoomInItem, ZoomOutItem, ActualSizeItem},
        {HelpShortcutsItem, HelpAboutItem},
    };
    const QList<QAction*> menus = window->menuBar()->actions();
    ASSERT_EQ(menus.size(), 11);
    for (int m = 0; m < 11; ++m)
        EXPECT_EQ(menuIds(menus[m]->menu(), window->menuItems), expected[m]) << m;

    // The New submenu holds two submenus, each with four table commands.
    const QMenu* newMenu = menus[0]->menu()->actions()[0]->menu();
    ASSERT_EQ(newMenu->actions().size(), 2);
    EXPECT_EQ(menuIds(newMenu->actions()[0]->menu(), window->menuItems),
              (std::vector<int>{3302, 3309, 3303, 3304}));
    EXPECT_EQ(menuIds(newMenu->actions()[1]->menu(), window->menuItems),
              (std::vector<int>{3305, 3310, 3306, 3307}));
    // The third menu holds the two mouse-tool submenus: the left tool and the right tool.
    const QMenu* mouse = menus[2]->menu();
    EXPECT_EQ(menuIds(mouse->actions()[0]->menu(), window->menuItems),
              (std::vector<int>{1008, 1009, 1022, 1112}));
    EXPECT_EQ(menuIds(mouse->actions()[1]->menu(), window->menuItems),
              (std::vector<int>{1015, 1016}));
    // The insert-image item takes its text from entry 5 of the mouse catalogue table.
    EXPECT_EQ(window->menuItems.at(1022)->text().toStdString(),
              std::string(catalogText(CatalogTable::MouseMenu, 5)));
}

TEST_F(Editor, german_settings_start_with_german_menus_and_literal_language_names)
{
    // Idioma=4 starts the editor in German.
    writeText(ini, "[General]\r\nIdioma=4\r\n");
    start();
    EXPECT_EQ(menuTitle(0), QString::fromUtf8("Geschäftstätigkeit"));
    // The sixth menu holds the six languages, each named in its own tongue whatever the menu
    // language.
    const QList<QAction*> languages = window->menuBar()->actions().at(5)->menu()->actions();
    ASSERT_EQ(languages.size(), 6);
    EXPECT_EQ(languages[0]->text(), QString::fromUtf8("Español"));
    EXPECT_EQ(languages[2]->text(), QString::fromUtf8("FranÇais"));
    EXPECT_EQ(languages[5]->text(), "Italiano");
}

TEST_F(Editor, favourite_background_before_any_capture_is_black_with_a_black_swatch)
{
    start();
    // Before any colour has been captured, 3308 stores black (0). The swatch is black, the table
    // items stay greyed, the value is saved as Color fondo=0, and no colorp.bmp is written.
    run(3308);
    EXPECT_EQ(state.settings.favouriteBackground, 0);
    const QImage swatch =
        window->menuItems.at(3308)->icon().pixmap(16, 16).toImage().convertToFormat(
            QImage::Format_RGB32);
    ASSERT_FALSE(swatch.isNull());
    EXPECT_EQ(swatch.pixel(8, 8), qRgb(0, 0, 0));
    for (const int id : GreyedWithoutTable)
        EXPECT_EQ(stateOf(id), ItemGreyed) << id;
    EXPECT_NE(readText(ini).find("Color fondo=0\r\n"), std::string::npos);
    EXPECT_FALSE(fs::exists(fs::path(state.programFolder) / "colorp.bmp"));
}

TEST_F(Editor, swatch_shows_the_colour_on_white_inside_a_black_outline)
{
    // The colour value keeps red in its low byte: 0x0000FF comes out as qRgb(255, 0, 0).
    const QImage swatch = colourSwatch(0x0000FF); // red
    EXPECT_EQ(swatch.size(), QSize(16, 16));
    EXPECT_EQ(swatch.pixel(7, 7), qRgb(255, 0, 0));
    // Row 0 is the black outline. The 15 x 15 box leaves column and row 15 white.
    EXPECT_EQ(swatch.pixel(7, 0), qRgb(0, 0, 0));
    EXPECT_EQ(swatch.pixel(15, 15), qRgb(255, 255, 255)); // outside the 15 x 15 box
}

TEST_F(Editor, ruler_button_cycles_through_the_three_kinds_and_saves_each_time)
{
    start();
    // With no settings file, the ruler starts as kind 1.
    ASSERT_EQ(state.settings.rulerKind, 1);
    for (const int expected : {2, 3, 1}) {
        // The file is removed before each click, so the line found afterwards proves that the
        // click itself saved. The kinds cycle 1, 2, 3 and back to 1.
        fs::remove(ini);
        window->rulerButton->click();
        EXPECT_EQ(state.settings.rulerKind, expected);
        EXPECT_NE(readText(ini).find("Regleta=" + std::to_string(expected) + "\r\n"),
                  std::string::npos);
    }
}

TEST_F(Editor, missing_command_line_file_is_named_on_three_lines_and_no_table_opens)
{
    // The name has spaces, and the file does not exist.
    const std::string missing = (dir / "no such table.qvtb").string();
    start(missing);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, std::string(catalogText(CatalogTable::WorkFileMsgs, 1)) +
                                          "\r\n" + missing + "\r\n" +
                                          std::string(catalogText(CatalogTable::WorkFileMsgs, 2)));
    EXPECT_EQ(messages.shown[0].caption, std::string(catalogText(CatalogTable::ProgrammerTitle)));
    EXPECT_FALSE(state.tableOpen);
    EXPECT_EQ(stateOf(1006), ItemGreyed);
}

TEST_F(Editor, command_line_file_opens_with_its_table_shown)
{
    // Blanks in the name show that a command line path with spaces opens as one file.
    const fs::path file = savedWorkFile("with blanks in name.qvtb");
    start(file.string());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(state.tableOpen);
    // 32 is the cell width of the 3303 template that savedWorkFile uses.
    EXPECT_EQ(state.grid->cellWidth, 32);
    EXPECT_EQ(stateOf(1006), ItemEnabled);
    EXPECT_FALSE(state.modified);
}

TEST_F(Editor, cancelled_record_leaves_no_name_for_the_next_read)
{
    const fs::path file = savedWorkFile("chart.qvtb");
    start(file.string());
    // Record with no queued file is cancelled. It still clears the current name and the last
    // folder, although the table came from a file.
    run(1006); // chooser cancelled
    EXPECT_EQ(state.currentWorkFile, "");
    EXPECT_EQ(state.lastFolder, "");
    messages.files.push_back(file.string());
    run(1007);
    // The first request is the cancelled record, the second the read.
    ASSERT_EQ(messages.fileRequests.size(), 2u);
    const FileDialogRequest& read = messages.fileRequests[1];
    EXPECT_FALSE(read.save);
    EXPECT_EQ(read.proposedName, "");
    // With the name and folder cleared, the read proposes neither, and filters on *.qvtb only.
    EXPECT_EQ(read.startFolder, "");
    ASSERT_EQ(read.filters.size(), 1u);
    EXPECT_EQ(read.filters[0].pattern, "*.qvtb");
    EXPECT_EQ(read.defaultExtension, "qvtb");
    EXPECT_EQ(state.currentWorkFile, file.string());
    // A successful read sets the current file and remembers its folder with a trailing slash.
    EXPECT_EQ(state.lastFolder, dir.string() + "/");
}

TEST_F(Editor, record_file_asks_before_overwriting_and_writes_only_on_yes)
{
    const fs::path file = savedWorkFile("chart.qvtb");
    const std::string before = readText(file);
    start();
    run(3302);
    state.grid->at(0, 0).selected = 1;
    run(3300);
    messages.files.push_back(file.string());
    // No to the overwrite question leaves the file byte for byte and the table still modified. Yes
    // writes it and clears modified.
    messages.answers.push_back(MessageAnswer::No);
    run(1006);
    EXPECT_EQ(readText(file), before);
    EXPECT_TRUE(state.modified);

    messages.files.push_back(file.string());
    messages.answers.push_back(MessageAnswer::Yes);
    run(1006);
    EXPECT_NE(readText(file), before);
    EXPECT_FALSE(state.modified);
}

TEST_F(Editor, read_file_of_a_missing_file_says_so_and_keeps_the_open_table)
{
    start();
    // The 3306 table has cells 32 wide, so an unchanged width shows the failed read kept it.
    run(3306);
    const std::string missing = (dir / "gone.qvtb").string();
    messages.files.push_back(missing);
    run(1027);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find(missing), std::string::npos);
    EXPECT_EQ(state.grid->cellWidth, 32);
    EXPECT_TRUE(state.tableOpen);
}

// One settings line under [General] and the three values that start-up must end with.
struct SettingsCase {
    const char* ini;
    int language;
    int rulerKind;
    Colour background;
};

TEST_F(Editor, settings_values_are_read_as_the_start_up_uses_them)
{
    // A leading space is accepted and 5.4 reads as 5, while a non-number falls back to 1. For the
    // ruler, 2.5 gives 2 but 3.5 gives the default 1, 7 gives 1, and 0 is kept. Keys match in any
    // case, unknown keys are ignored, and the background defaults to 16777215.
    const SettingsCase cases[] = {
        {"Idioma= 5\r\n", 5, 1, 16777215},
        {"Idioma=5.4\r\n", 5, 1, 16777215},
        {"Idioma=abc\r\n", 1, 1, 16777215},
        {"Regleta=2.5\r\n", 1, 2, 16777215},
        {"Regleta=3.5\r\n", 1, 1, 16777215},
        {"Regleta=7\r\n", 1, 1, 16777215},
        {"Regleta=0\r\n", 1, 0, 16777215},
        {"Color fondo=255\r\n", 1, 1, 255},
        {"IDIOMA=6\r\nUnknown=3\r\n", 6, 1, 16777215},
    };
    for (const SettingsCase& c : cases) {
        writeText(ini, std::string("[General]\r\n") + c.ini);
        EditorState fresh;
        fresh.settings = readSettings(settingsPath());
        setCurrentLanguage(fresh.settings.language);
        // A full window is built for each case, because the expected values are those left after
        // initialisation, not just after reading.
        MainWindow w(fresh, messages);
        initialiseMainWindow(w, {});
        EXPECT_EQ(fresh.settings.language, c.language) << c.ini;
        EXPECT_EQ(fresh.settings.rulerKind, c.rulerKind) << c.ini;
        EXPECT_EQ(fresh.settings.favouriteBackground, c.background) << c.ini;
    }
}

TEST_F(Editor, ruler_kind_zero_reaches_kind_one_with_one_press)
{
    // Kind 0 survives start-up. One press then gives 1.
    writeText(ini, "[General]\r\nRegleta=0\r\n");
    start();
    window->rulerButton->click();
    EXPECT_EQ(state.settings.rulerKind, 1);
}

TEST_F(Editor, charset_marks_follow_the_code_and_the_choice)
{
    writeText(ini, "[General]\r\ncaracteres=238\r\n");
    start();
    // Code 238 checks only 1102. Choosing 1095 sets code 161 and moves the check, while the file
    // stays as it was until the next save.
    for (int id = 1090; id <= 1103; ++id)
        EXPECT_EQ(stateOf(id), id == 1102 ? ItemChecked : ItemEnabled) << id;
    run(1095);
    EXPECT_EQ(state.settings.charsetCode, 161);
    for (int id = 1090; id <= 1103; ++id)
        EXPECT_EQ(stateOf(id), id == 1095 ? ItemChecked : ItemEnabled) << id;
    EXPECT_EQ(readText(ini), "[General]\r\ncaracteres=238\r\n"); // saved with the next write

    // The first window goes before a second one is built on the same recorder. Code 1 matches no
    // item, so none is checked.
    window.reset();
    writeText(ini, "[General]\r\ncaracteres=1\r\n");
    EditorState other;
    other.settings = readSettings(settingsPath());
    MainWindow w(other, messages);
    initialiseMainWindow(w, {});
    for (int id = 1090; id <= 1103; ++id)
        EXPECT_EQ(itemState(w.menuItems, id), ItemEnabled) << id;
}

// Three ways out: the escape question answered Yes, the window manager's close, and command 1002.
TEST_F(Editor, every_way_out_writes_all_nineteen_keys)
{
    start();
    // Set directly, to show the value written is the one in the state at the moment of leaving.
    state.settings.charsetCode = 161;
    messages.answers.push_back(MessageAnswer::Yes);
    askToLeave(*window);
    EXPECT_TRUE(window->ended);
    EXPECT_NE(readText(ini).find("caracteres=161\r\n"), std::string::npos);

    fs::remove(ini);
    window.reset();
    start();
    state.settings.charsetCode = 162;
    messages.answers.push_back(MessageAnswer::Yes);
    window->close(); // the window manager's close button
    EXPECT_TRUE(window->ended);
    EXPECT_NE(readText(ini).find("caracteres=162\r\n"), std::string::npos);

    fs::remove(ini);
    window.reset();
    start();
    // Index 3 of copyConfig is written as Tamaño=0, while the other copy switches stay 1.
    state.editing.copyConfig[3] = 0; // "Tamaño" switched off in this run
    run(1002);
    EXPECT_TRUE(window->ended);
    const std::string written = readText(ini);
    for (const char* line : {"[General]\r\n",       "caracteres=0\r\n",  "Color fondo=16777215\r\n",
                             "Regleta=1\r\n",       "Idioma=1\r\n",      "[Config Copia]\r\n",
                             "Colfondo=1\r\n",      "Colfuente=1\r\n",   "Fuente=1\r\n",
                             "Tama\xC3\xB1o=0\r\n", "Negrita=1\r\n",     "Italica=1\r\n",
                             "Subrayado=1\r\n",     "Tachado=1\r\n",     "Leading=1\r\n",
                             "Texto=1\r\n",         "Imagen=1\r\n",      "Icono=1\r\n",
                             "Alineacion=1\r\n",    "Tipo Numero=1\r\n", "Permite Numero=1\r\n"})
        EXPECT_NE(written.find(line), std::string::npos) << line;
    // Every [General] key comes before the [Config Copia] section.
    EXPECT_LT(written.find("Idioma"), written.find("[Config Copia]"));
}

// Settings that cannot be written (here a folder stands where the file goes, which even
// root cannot replace) are told once on the way out, naming the file, and the editor still
// ends.
TEST_F(Editor, settings_that_cannot_be_written_are_told_once_on_the_way_out)
{
    start();
    // A folder placed at the file's path makes the write fail.
    fs::create_directories(ini / "blocked");
    messages.answers.push_back(MessageAnswer::Yes);
    window->close();
    EXPECT_TRUE(window->ended);
    // First the leave question, then the notice naming the settings path, with only an OK button.
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].text,
              fillIn(editorText(EditorText::SettingsNotWritten), settingsPath()));
    EXPECT_EQ(messages.shown[1].buttons, MessageButtons::Ok);
    // Once ended, leaving again shows nothing and writes nothing more.
    run(1002); // a second way out after the end says nothing more
    EXPECT_EQ(messages.shown.size(), 2u);
}

// A first start speaks the system's language when it is one of the six; once a settings
// file exists, the file decides, even when it names no language (Spanish, as always).
TEST_F(Editor, a_first_start_takes_the_language_of_the_system_locale)
{
    // No file yet, so the locale decides: de gives German, while ja and C give Spanish.
    EXPECT_EQ(startingSettings(ini.string(), "de_DE.UTF-8").language, German);
    EXPECT_EQ(startingSettings(ini.string(), "ja_JP.UTF-8").language, Spanish);
    EXPECT_EQ(startingSettings(ini.string(), "C").language, Spanish);
    writeText(ini, "[General]\r\nIdioma=3\r\n");
    EXPECT_EQ(startingSettings(ini.string(), "de_DE.UTF-8").language, French);
    writeText(ini, "[General]\r\ncaracteres=0\r\n");
    EXPECT_EQ(startingSettings(ini.string(), "de_DE.UTF-8").language, Spanish);
}

// Help is the last menu, in the language of the others: the keys listed are those the menu
// items answer to, and About names the version.
TEST_F(Editor, help_lists_the_keys_of_the_menus_and_about_names_the_version)
{
    // Each pass starts from a fresh window and an empty message log, with the language given in
    // the file.
    for (const LanguageId language : {English, German}) {
        SCOPED_TRACE(language);
        window.reset();
        messages.shown.clear();
        writeText(ini, "[General]\r\nIdioma=" + std::to_string(language) + "\r\n");
        start();
        const QList<QAction*> menus = window->menuBar()->actions();
        EXPECT_EQ(menus.back()->text().toStdString(), helpText(HelpText::HelpMenu));
        run(HelpShortcutsItem);
        ASSERT_EQ(messages.shown.size(), 1u);
        const std::string& keys = messages.shown[0].text;
        // rfind from position 0 finds the heading only at the start, so this checks that the text
        // begins with it.
        EXPECT_EQ(keys.rfind(helpText(HelpText::ShortcutsHeading), 0), 0u);
        for (const int id : {SaveItem, 1006, RedoItem, 1051}) {
            const QAction* item = window->menuItems.at(id);
            // The & mnemonic markers are removed from the item text, and the key is written as the
            // platform shows it.
            EXPECT_NE(keys.find(item->text().remove('&').toStdString()), std::string::npos) << id;
            EXPECT_NE(keys.find(item->shortcut().toString(QKeySequence::NativeText).toStdString()),
                      std::string::npos)
                << id;
        }
        EXPECT_NE(keys.find(helpText(HelpText::CanvasKeys)), std::string::npos);
        run(HelpAboutItem);
        ASSERT_EQ(messages.shown.size(), 2u);
        // About names the program with a 0 major version and the Qt version running.
        EXPECT_NE(messages.shown[1].text.find("Cuadrivista 0."), std::string::npos);
        EXPECT_NE(messages.shown[1].text.find(qVersion()), std::string::npos);
        EXPECT_EQ(messages.shown[1].caption, helpText(HelpText::AboutItem));
    }
}

TEST_F(Editor, escape_answered_no_stays)
{
    start();
    // No keeps the editor open after the single question.
    messages.answers.push_back(MessageAnswer::No);
    askToLeave(*window);
    EXPECT_FALSE(window->ended);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, std::string(catalogText(CatalogTable::ReallyExitMsg)));
}

// How the user leaves, and what the unsaved-changes question is answered.
enum class Way { Exit, Escape, CloseRequest };
// A way out, the answer to the save question, whether the save chooser gets a file, and whether
// the editor ends and the file is written.
struct LeavingCase {
    Way way;
    MessageAnswer saveAnswer;
    bool fileChosen;
    bool ends;
    bool saved;
};

TEST_F(Editor, unsaved_changes_are_offered_for_saving_on_every_way_out)
{
    // Only Exit skips the leave question, so the other ways need an extra Yes queued first. Yes
    // with a cancelled chooser keeps the editor open, and No leaves without saving.
    const LeavingCase cases[] = {
        {Way::Exit, MessageAnswer::Yes, true, true, true},
        {Way::Exit, MessageAnswer::Yes, false, false, false},
        {Way::Exit, MessageAnswer::No, false, true, false},
        {Way::Exit, MessageAnswer::Cancel, false, false, false},
        {Way::Escape, MessageAnswer::Yes, true, true, true},
        {Way::Escape, MessageAnswer::No, false, true, false},
        {Way::Escape, MessageAnswer::Cancel, false, false, false},
        {Way::CloseRequest, MessageAnswer::Yes, true, true, true},
        {Way::CloseRequest, MessageAnswer::Yes, false, false, false},
        {Way::CloseRequest, MessageAnswer::Cancel, false, false, false},
    };
    int n = 0;
    for (const LeavingCase& c : cases) {
        SCOPED_TRACE(n);
        window.reset();
        fs::remove(ini);
        // A fresh recorder, so no queued reply or earlier message leaks into the next case.
        messages = RecordingMessages{};
        start();
        changedTable();
        // Each case writes its own file. The trace shows n before it is increased.
        const fs::path target = dir / ("saved-" + std::to_string(n++) + ".qvtb");
        if (c.way != Way::Exit)
            messages.answers.push_back(MessageAnswer::Yes); // really leave
        messages.answers.push_back(c.saveAnswer);
        if (c.fileChosen)
            messages.files.push_back(target.string());
        if (c.way == Way::Exit)
            run(1002);
        else if (c.way == Way::Escape)
            askToLeave(*window);
        else
            window->close();

        EXPECT_EQ(window->ended, c.ends);
        EXPECT_EQ(fs::exists(target), c.saved);
        const std::string question = editorText(EditorText::UnsavedChanges);
        bool asked = false;
        // The question may follow the leave question, so any shown message counts.
        for (const auto& shown : messages.shown)
            asked = asked ||
                    (shown.text == question && shown.buttons == MessageButtons::SaveDiscardCancel);
        EXPECT_TRUE(asked);
        // Every way out writes the preferences, and only when it leaves.
        EXPECT_EQ(fs::exists(ini), c.ends);
    }
}

// An unchanged table asks nothing, not even whether to leave.
TEST_F(Editor, leaving_an_unchanged_table_asks_nothing_about_saving)
{
    start();
    run(3302);
    run(1002);
    EXPECT_TRUE(window->ended);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(Editor, export_choosers_propose_their_own_extensions_and_a_cancel_exports_nothing)
{
    start();
    run(3302);
    // 1104, the JPEG export, with no queued file, is cancelled. It shows nothing and leaves the
    // last folder empty.
    run(1104); // cancelled
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(state.lastFolder, "");
    ASSERT_EQ(messages.fileRequests.size(), 1u);
    EXPECT_EQ(messages.fileRequests[0].defaultExtension, "jpg");
    EXPECT_EQ(messages.fileRequests[0].title,
              std::string(catalogText(CatalogTable::BrowseJpegTitle)));
    EXPECT_TRUE(messages.fileRequests[0].save);

    const fs::path bitmap = dir / "cut.bmp";
    messages.files.push_back(bitmap.string());
    // 1023 exports a bitmap with a bmp filter and remembers the folder.
    run(1023);
    EXPECT_EQ(messages.fileRequests[1].defaultExtension, "bmp");
    EXPECT_EQ(messages.fileRequests[1].filters[0].pattern, "*.bmp");
    EXPECT_EQ(state.lastFolder, dir.string() + "/");
    ASSERT_TRUE(fs::exists(bitmap));
    // A bitmap file begins with the bytes BM.
    EXPECT_EQ(readText(bitmap).substr(0, 2), "BM");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, std::string(catalogText(CatalogTable::ExportedCutBitmapMsg)) +
                                          "\r\n" +
                                          exportText(ExportText::SavedAs, bitmap.string()));
    // The next export proposes the name just chosen.
    run(1023);
    // The chooser proposes only the name just chosen, without its folder.
    EXPECT_EQ(messages.fileRequests[2].proposedName, "cut.bmp");
}

// The bitmap chooser shares its proposal with the picture chooser. It proposes the picture's
// name as a bitmap, and no export replaces an existing file without a Yes: the picture a cell
// shows (here a bitmap) must not be lost to an Enter in the chooser.
TEST_F(Editor, an_export_never_replaces_an_existing_file_without_asking)
{
    start();
    run(3302);
    const fs::path picture = dir / "logo.bmp";
    // An existing file that a cell could show as its picture.
    std::ofstream(picture, std::ios::binary) << "BM picture of the user";
    const std::string original = readText(picture);
    // The bitmap chooser takes its proposal from the last picture path, and turns it into a bitmap
    // name.
    state.lastPicturePath = picture.string();

    for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
        SCOPED_TRACE(answer == MessageAnswer::Yes ? "Yes" : "No");
        messages = RecordingMessages{};
        messages.files.push_back(picture.string());
        messages.answers.push_back(answer);
        run(1023);
        ASSERT_FALSE(messages.fileRequests.empty());
        EXPECT_EQ(messages.fileRequests[0].proposedName, "logo.bmp");
        ASSERT_FALSE(messages.shown.empty());
        EXPECT_EQ(messages.shown[0].text,
                  std::string(catalogText(CatalogTable::OverwriteMsgs, 1)) + "\r\n" +
                      std::string(catalogText(CatalogTable::OverwriteMsgs, 2)));
        EXPECT_EQ(messages.shown[0].buttons, MessageButtons::YesNo);
        // The picture keeps its content only when the answer is No.
        EXPECT_EQ(readText(picture) == original, answer == MessageAnswer::No);
        // Set again, so both passes start from the same proposal.
        state.lastPicturePath = picture.string();
    }
}

TEST_F(Editor, second_author_command_while_the_window_is_open_does_nothing)
{
    start();
    run(1005);
    EXPECT_TRUE(state.authorOpen);
    // Counts visible top-level windows titled with entry 9 of the operations catalogue.
    const auto countAuthorWindows = [&] {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            n += w->isVisible() && w->windowTitle().toStdString() ==
                                       std::string(catalogText(CatalogTable::OperationsMenu, 9));
        return n;
    };
    EXPECT_EQ(countAuthorWindows(), 1);
    run(1005);
    EXPECT_EQ(countAuthorWindows(), 1);
}

TEST_F(Editor, window_is_centred_or_kept_reachable_on_a_small_screen)
{
    // On a 1920 x 1050 area at y 30, a 1157 x 1020 window goes to x (1920 - 1157) / 2 = 381 and y
    // 30 + 15 = 45. A 1024 x 744 area is too small, so the window takes the area's top left
    // corner.
    EXPECT_EQ(mainWindowPosition(QRect(0, 30, 1920, 1050), QSize(1157, 1020)), QPoint(381, 45));
    EXPECT_EQ(mainWindowPosition(QRect(0, 24, 1024, 744), QSize(1157, 1020)), QPoint(0, 24));
}

// The window starts with the classic client area, every control at its place, and can be
// resized: the canvas and the rulers follow the client area.
TEST_F(Editor, client_area_starts_with_the_controls_at_their_places_and_resizes)
{
    start();
    window->resize(window->sizeHint());
    window->show();
    QApplication::processEvents();
    // The canvas sits beside 21-pixel rulers, which start one pixel in from the 22 x 22 button in
    // the corner.
    EXPECT_EQ(window->centralWidget()->size(), QSize(1155, 990));
    EXPECT_EQ(window->canvas->geometry(), QRect(22, 22, 1122, 936));
    EXPECT_EQ(window->horizontalRuler->geometry(), QRect(22, 1, 1123, 21));
    EXPECT_EQ(window->verticalRuler->geometry(), QRect(1, 22, 21, 937));
    EXPECT_EQ(window->rulerButton->geometry(), QRect(0, 0, 22, 22));
    EXPECT_LT(window->minimumSize().width(), window->maximumSize().width());
    EXPECT_FALSE(window->canvas->accessibleName().isEmpty());

    // Shrinking by 300 x 200 shrinks the canvas by the same amount. The rulers stay one pixel
    // longer than the canvas.
    window->resize(window->size() - QSize(300, 200));
    QApplication::processEvents();
    EXPECT_EQ(window->canvas->geometry(), QRect(22, 22, 822, 736));
    EXPECT_EQ(window->horizontalRuler->width(), 823);
    EXPECT_EQ(window->verticalRuler->height(), 737);
}

} // namespace

// New, Read file and an import would replace a table whose changes are not saved: each asks
// first. Yes saves (and goes on only when the file was written), No goes on, Cancel keeps the
// table as it is.
TEST_F(Editor, replacing_a_changed_table_offers_to_save_it_first)
{
    enum class Replace { New, ReadFile, Import };
    struct Case {
        Replace how;
        MessageAnswer answer;
        bool saveChosen;
        bool replaced;
    };
    // Yes with no file chosen is like Cancel: nothing is saved and the table stays.
    const Case cases[] = {
        {Replace::New, MessageAnswer::Cancel, false, false},
        {Replace::New, MessageAnswer::No, false, true},
        {Replace::New, MessageAnswer::Yes, true, true},
        {Replace::New, MessageAnswer::Yes, false, false},
        {Replace::ReadFile, MessageAnswer::Cancel, false, false},
        {Replace::ReadFile, MessageAnswer::No, false, true},
        {Replace::Import, MessageAnswer::Cancel, false, false},
        {Replace::Import, MessageAnswer::No, false, true},
    };
    const fs::path other = savedWorkFile("other.qvtb");
    const fs::path list = dir / "list.csv";
    std::ofstream(list) << "id,name,manager\n1,Ann,\n2,Bo,1\n";
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        window.reset();
        messages = RecordingMessages{};
        start();
        changedTable();
        const int rowsBefore = state.grid->rows;
        const int columnsBefore = state.grid->columns;
        const fs::path saved = dir / ("kept-" + std::to_string(n++) + ".qvtb");
        messages.answers.push_back(c.answer);
        if (c.saveChosen)
            messages.files.push_back(saved.string());
        // The replacing command's own chooser runs only when it goes on, that is after No or after
        // a Yes whose save was written.
        if (c.answer == MessageAnswer::No || (c.answer == MessageAnswer::Yes && c.saveChosen)) {
            if (c.how == Replace::ReadFile)
                messages.files.push_back(other.string());
            if (c.how == Replace::Import)
                messages.files.push_back(list.string());
        }
        if (c.how == Replace::New)
            run(3303);
        else if (c.how == Replace::ReadFile)
            run(1007);
        else
            run(3311);

        // The first message is always the unsaved-changes question.
        ASSERT_FALSE(messages.shown.empty());
        EXPECT_EQ(messages.shown.front().text, editorText(EditorText::UnsavedChanges));
        EXPECT_EQ(messages.shown.front().buttons, MessageButtons::SaveDiscardCancel);
        EXPECT_EQ(fs::exists(saved), c.saveChosen);
        // Every replacement has another shape than the changed table.
        const bool sameShape =
            state.grid->rows == rowsBefore && state.grid->columns == columnsBefore;
        // The replaced table differs in shape, so the shape shows whether a replacement happened.
        EXPECT_EQ(sameShape, !c.replaced);
        if (!c.replaced) {
            // The kept table still shows the corner cell in the table and is still marked as
            // changed.
            EXPECT_EQ(state.grid->at(0, 0).inTable, 1);
            EXPECT_TRUE(state.modified);
        }
    }
}
