#include "app/command_table.h"
#include "app/editor_state.h"
#include "app/main_window.h"
#include "app/menu_bar.h"
#include "app/tool_bar.h"
#include "i18n/message_catalog.h"
#include "tests/support/recording_messages.h"
#include "tests/support/test_config_folder.h"
#include "ui/canvas_widget.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The test double of the other window tests, counting the print dialogs it was asked for
// (each one answered Cancel).
class PrintCountingMessages : public RecordingMessages {
  public:
    int printRequests = 0;
    PrintOutcome printPicture(const PrintRequest&) override
    {
        ++printRequests;
        return PrintOutcome::Cancelled;
    }
};

constexpr int OutputItems[] = {ExportPngItem, ExportPdfItem, ExportSvgItem, PrintItem};

// The editor as the program starts it, in English, shown and active so that its shortcuts
// answer, with every dialog answered by the test.
class ExportGreying : public ::testing::Test {
  protected:
    fs::path dir;
    EditorState state;
    PrintCountingMessages messages;
    std::unique_ptr<MainWindow> window;

    void SetUp() override
    {
        dir = freshTestConfigFolder("cv-export-grey-");
        std::ofstream(dir / "Cuadrivista.ini", std::ios::binary) << "[General]\r\nIdioma=5\r\n";
        state.settings = readSettings(settingsPath());
        setCurrentLanguage(state.settings.language);
        window = std::make_unique<MainWindow>(state, messages);
        initialiseMainWindow(*window, {});
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void TearDown() override
    {
        window.reset();
        setCurrentLanguage(Spanish);
        fs::remove_all(dir);
    }

    int stateOf(int id) const { return itemState(window->menuItems, id); }
    void run(int id) { runCommand(*window, id); }
    // Typed on the canvas, as a user does; a menu item runs once the event loop turns.
    void ctrlP()
    {
        QTest::keyClick(window->canvas, Qt::Key_P, Qt::ControlModifier);
        QApplication::processEvents();
        QApplication::processEvents();
    }
    // Nothing asked, chosen, printed or left open.
    void expectNothingOpened(const char* after)
    {
        SCOPED_TRACE(after);
        EXPECT_TRUE(messages.shown.empty());
        EXPECT_TRUE(messages.fileRequests.empty());
        EXPECT_EQ(messages.printRequests, 0);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
};

TEST_F(ExportGreying, exports_and_print_are_greyed_as_the_cut_exports_in_menu_and_tool_bar)
{
    struct Step {
        const char* name;
        int command; // 0: the window as it starts
        bool tableOpen;
    };
    const Step steps[] = {
        {"start", 0, false},
        {"German without a table", 2009, false},
        {"favourite background without a table", 3308, false},
        {"New", 3302, true},
        {"English with a table", 2010, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.command != 0)
            run(step.command);
        ASSERT_EQ(state.tableOpen, step.tableOpen);
        const int expected = step.tableOpen ? ItemEnabled : ItemGreyed;
        for (const int cut : {1104, 1023})
            ASSERT_EQ(stateOf(cut), expected) << cut;
        for (const int id : OutputItems)
            EXPECT_EQ(stateOf(id), expected) << id;

        // The tool bar's Export holds every export and Print, the menu's own items, and is
        // greyed with them.
        QAction* exportButton = toolBarAction(*window, 1023);
        ASSERT_NE(exportButton, nullptr);
        ASSERT_NE(exportButton->menu(), nullptr);
        EXPECT_EQ(exportButton->isEnabled(), step.tableOpen);
        std::vector<QAction*> expectedChoices;
        for (const int id : {1104, 1023, ExportPngItem, ExportPdfItem, ExportSvgItem, PrintItem})
            expectedChoices.push_back(window->menuItems.at(id));
        const QList<QAction*> choices = exportButton->menu()->actions();
        EXPECT_EQ(std::vector<QAction*>(choices.begin(), choices.end()), expectedChoices);
        for (const QAction* choice : choices)
            EXPECT_EQ(choice->isEnabled(), step.tableOpen) << choice->text().toStdString();
    }
}

TEST_F(ExportGreying, ctrl_p_and_the_output_commands_do_nothing_without_a_table)
{
    int printTriggered = 0;
    QObject::connect(window->menuItems.at(PrintItem), &QAction::triggered, window.get(),
                     [&printTriggered] { ++printTriggered; });
    ctrlP();
    EXPECT_EQ(printTriggered, 0);
    expectNothingOpened("Ctrl+P");
    // A command that arrives all the same, as from a menu opened before it was greyed, finds
    // no table and asks nothing.
    for (const int id : OutputItems)
        run(id);
    expectNothingOpened("the commands");
    EXPECT_FALSE(state.tableOpen);

    // With a table the same key reaches Print and its dialog, once.
    run(3302);
    ctrlP();
    EXPECT_EQ(printTriggered, 1);
    EXPECT_EQ(messages.printRequests, 1);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(state.modified);
}

// Zoom only changes the view: it stays available without a table, and the zoom chosen then
// is the one the table opens at.
TEST_F(ExportGreying, zoom_without_a_table_asks_nothing_shows_bare_paper_and_stays_for_new)
{
    for (const int id : {ZoomInItem, ZoomOutItem, ActualSizeItem})
        EXPECT_EQ(stateOf(id), ItemEnabled) << id;
    const QRgb paper = window->canvas->grab().toImage().pixel(10, 10);
    QTest::keyClick(window->canvas, Qt::Key_Plus, Qt::ControlModifier);
    QApplication::processEvents();
    QApplication::processEvents();
    ASSERT_EQ(window->zoomPercent, 125);
    expectNothingOpened("Ctrl++");
    // No page frame or squared paper appears that 100% does not show.
    const auto inked = [&] {
        const QImage shown = window->canvas->grab().toImage();
        int count = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                count += shown.pixel(x, y) != paper;
        return count;
    };
    EXPECT_EQ(inked(), 0);

    // New draws its table at that zoom.
    run(3302);
    EXPECT_EQ(window->zoomPercent, 125);
    EXPECT_GT(inked(), 0);
}

} // namespace
