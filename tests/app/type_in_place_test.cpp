/*
 * Tests of typing a box's text straight on the canvas. The fixture starts the editor as the
 * program does, in English. It builds a table with a box of three merged cells at row 2, columns 3
 * to 5, and a lone table cell at (2, 7), then clears the modified flag. Each test opens the
 * in-place editor by a double click, by a key on the keyboard cursor or by beginTypingInPlace. It
 * then checks when the typed text is written (Ctrl+Return, a click elsewhere, the wheel, a window
 * shortcut, closing the window) or dropped (Escape), its undo steps, its length limit, the check
 * of number boxes, and that it writes what the text properties dialog writes.
 */
#include "app/canvas_dialogs.h"
#include "app/command_table.h"
#include "app/editor_state.h"
#include "app/main_window.h"
#include "app/type_in_place.h"
#include "document/table_template.h"
#include "document/undo_store.h"
#include "i18n/message_catalog.h"
#include "i18n/typing_texts.h"
#include "platform/raster_font.h"
#include "platform/settings_file.h"
#include "render/cell_font.h"
#include "tests/support/recording_messages.h"
#include "tests/support/test_config_folder.h"
#include "ui/canvas_widget.h"
#include "ui/in_place_text_editor.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The editor as the program starts it, with the Horizontal 16 pixels table and one box of
// three merged cells at (2, 3)..(2, 5); driven through the canvas with real mouse and key
// events.
class TypeInPlace : public ::testing::Test {
  protected:
    // The test config folder, made fresh for each test and removed in TearDown.
    fs::path dir;
    EditorState state;
    RecordingMessages messages;
    // Held by pointer, so that TearDown can destroy the window before the language is reset and
    // the folder removed.
    std::unique_ptr<MainWindow> window;

    void SetUp() override
    {
        dir = freshTestConfigFolder("cv-type-");
        state.settings = readSettings(settingsPath());
        setCurrentLanguage(English);
        window = std::make_unique<MainWindow>(state, messages);
        initialiseMainWindow(*window, {});
        window->show();
        // Key events and focus checks need the window to be active, so setup waits until it is.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        run(3302);
        run(1008);
        for (const int c : {3, 4, 5, 7})
            clickCell(2, c);
        run(3300);
        for (const int c : {3, 4, 5})
            clickCell(2, c);
        run(1010);
        // Confirms the setup: the middle cell of the run is merged into its left neighbour, and
        // (2, 7) is a table cell.
        ASSERT_EQ(state.grid->at(2, 4).merge, MergedLeft);
        ASSERT_EQ(state.grid->at(2, 7).inTable, 1);
        // Cleared, so that each test can tell whether its own steps set it.
        state.modified = false;
    }

    void TearDown() override
    {
        window.reset();
        // Sets the language back to Spanish, so the English chosen in SetUp does not carry into
        // later tests.
        setCurrentLanguage(Spanish);
        fs::remove_all(dir);
    }

    void run(int id) { runCommand(*window, id); }

    QPoint pointOf(int row, int column) const
    {
        // A pitch is a cell plus the gap, and the point is the cell's centre, shifted by the
        // view's vertical offset so scrolled rows are still hit; with a pitch of 17, column 3 is
        // at x = 51 + 8 = 59.
        const int pitchX = state.grid->cellWidth + state.grid->separation;
        const int pitchY = state.grid->cellHeight + state.grid->separation;
        return {column * pitchX + pitchX / 2, row * pitchY + pitchY / 2 + state.view.viewOffsetY};
    }
    void clickCell(int row, int column)
    {
        QTest::mouseClick(window->canvas, Qt::LeftButton, Qt::NoModifier, pointOf(row, column));
    }
    void doubleClickCell(int row, int column)
    {
        // As the platform delivers one: press, release, then the second press as a double
        // click, and its release.
        const QPoint at = pointOf(row, column);
        QTest::mouseClick(window->canvas, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(window->canvas, Qt::LeftButton, Qt::NoModifier, at);
    }
    // Null when no editor is open; the tests use this to see that it has closed.
    InPlaceTextEditor* editor() { return inPlaceEditor(*window); }
    QString status() { return window->statusBar()->currentMessage(); }
    // Each kept text that changes the cell adds one here.
    int undoLevels() const { return state.undo.position; }
};

TEST_F(TypeInPlace, a_double_click_in_the_middle_of_a_box_types_its_text_with_a_line_break)
{
    CellRecord& master = state.grid->at(2, 3);
    assignText(master.fontName, "DejaVu Sans");
    master.fontSize = 12;
    master.bold = 1;
    master.textColour = 0x0000FF; // red
    master.backColour = 0x00FFFF; // yellow
    master.alignment = AlignCentred;
    // A copy of the screen before typing, compared at the end to show that the canvas was redrawn
    // with the text.
    const QImage before = rasterImage(state.view.screenBuffer).copy();

    const int levels = undoLevels();
    doubleClickCell(2, 4);
    InPlaceTextEditor* open = editor();
    ASSERT_NE(open, nullptr) << "the middle cell of the box opens its master";
    EXPECT_EQ(open->property("row").toInt(), 2);
    EXPECT_EQ(open->property("column").toInt(), 3);
    EXPECT_TRUE(open->hasFocus());
    EXPECT_FALSE(open->accessibleName().isEmpty());
    EXPECT_EQ(status().toStdString(), typingText(TypingText::EditingHint, English));
    // The font the cell's settings make, the reference for the editor's family and pixel size.
    const auto font = makeCellFont("DejaVu Sans", 12, StyleBold, AlignLeft, 0);
    EXPECT_EQ(open->font().family(), font->qtFont.family());
    EXPECT_EQ(open->font().pixelSize(), font->qtFont.pixelSize());
    EXPECT_EQ(open->font().bold(), true);
    EXPECT_EQ(open->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_EQ(open->palette().color(QPalette::Base), QColor(255, 255, 0));
    EXPECT_EQ(open->document()->defaultTextOption().alignment(), Qt::AlignHCenter);
    // It lies over the box: its left edge inside the box's first cell, wider than one cell.
    const QRect where = open->geometry();
    // pointOf gives the centre of cell (2, 3), so the left edge must lie within 10 pixels of it; 3
    // * 16 = 48 is the width of the three 16-pixel cells.
    EXPECT_LT(std::abs(where.left() - pointOf(2, 3).x()), 10);
    EXPECT_GE(where.width(), 3 * 16);
    EXPECT_EQ(state.grid->at(2, 3).marked, 0) << "the two presses mark and unmark";

    QTest::keyClicks(open, "ab");
    // A plain Return adds a line break inside the editor; only Ctrl+Return keeps the text.
    QTest::keyClick(open, Qt::Key_Return);
    QTest::keyClicks(open, "cd");
    EXPECT_EQ(state.grid->at(2, 3).text[0], 0) << "nothing is written while typing";
    QTest::keyClick(open, Qt::Key_Return, Qt::ControlModifier);

    EXPECT_EQ(cellText(state.grid->at(2, 3)), u"ab\ncd");
    EXPECT_EQ(editor(), nullptr);
    EXPECT_TRUE(status().isEmpty());
    EXPECT_TRUE(state.modified);
    EXPECT_EQ(undoLevels(), levels + 1) << "one step for the typed text";
    EXPECT_TRUE(window->canvas->hasFocus());
    EXPECT_NE(before, rasterImage(state.view.screenBuffer)) << "the canvas shows the text";

    // The single undo step takes all of the typed text away at once.
    run(1051); // Undo
    EXPECT_EQ(state.grid->at(2, 3).text[0], 0);
}

TEST_F(TypeInPlace, escape_drops_the_typed_text_and_a_click_elsewhere_keeps_it)
{
    assignCellText(state.grid->at(2, 7), u"old");
    const int levels = undoLevels();
    // The editor starts with the cell's text and the cursor at its end, as the second opening
    // below shows by adding a line after "old".
    doubleClickCell(2, 7);
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(editor()->toPlainText(), "old");
    QTest::keyClicks(editor(), " and new");
    QTest::keyClick(editor(), Qt::Key_Escape);
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(cellText(state.grid->at(2, 7)), u"old");
    EXPECT_FALSE(state.modified);
    EXPECT_EQ(undoLevels(), levels);
    EXPECT_TRUE(status().isEmpty());
    EXPECT_TRUE(messages.shown.empty()) << "Escape in the editor does not ask to leave";

    doubleClickCell(2, 7);
    ASSERT_NE(editor(), nullptr);
    QTest::keyClick(editor(), Qt::Key_Return);
    QTest::keyClicks(editor(), "line");
    // A click on another cell ends typing and keeps the text, and the same click still reaches the
    // cell selector.
    clickCell(5, 5);
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(cellText(state.grid->at(2, 7)), u"old\nline");
    EXPECT_TRUE(state.modified);
    EXPECT_EQ(undoLevels(), levels + 1);
    EXPECT_EQ(state.grid->at(5, 5).selected, 1) << "the click goes on to the cell selector";
}

TEST_F(TypeInPlace, keeping_the_text_as_it_was_changes_nothing)
{
    assignCellText(state.grid->at(2, 7), u"same");
    const int levels = undoLevels();
    // Opening and keeping the same text changes nothing: the modified flag stays clear and no undo
    // step is added.
    doubleClickCell(2, 7);
    ASSERT_NE(editor(), nullptr);
    QTest::keyClick(editor(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(editor(), nullptr);
    EXPECT_FALSE(state.modified);
    EXPECT_EQ(undoLevels(), levels);
}

TEST_F(TypeInPlace, opens_only_on_a_box_of_the_table_and_not_beside_the_text_dialog)
{
    doubleClickCell(8, 8); // a free cell
    EXPECT_EQ(editor(), nullptr);
    // Places out of range are refused: (80, 80) lies past the table in use, and -1 is before the
    // first row.
    EXPECT_FALSE(beginTypingInPlace(*window, 80, 80)) << "past the table in use";
    EXPECT_FALSE(beginTypingInPlace(*window, -1, 0));
    state.grid->at(2, 7).cancelled = 1;
    // A cancelled cell is refused, and so is any box while the text properties dialog is open.
    EXPECT_FALSE(beginTypingInPlace(*window, 2, 7));
    state.propertiesOpen = true;
    EXPECT_FALSE(beginTypingInPlace(*window, 2, 4));
    state.propertiesOpen = false;
    // The last cell of the box opens it too, on its master column 3.
    EXPECT_TRUE(beginTypingInPlace(*window, 2, 5));
    EXPECT_EQ(editor()->property("column").toInt(), 3);
}

TEST_F(TypeInPlace, the_editor_holds_at_most_a_cells_units_counting_a_break_as_one)
{
    // 272 units plus one break makes 273, the most the editor holds, so "yz" no longer fits and is
    // dropped while the break is kept.
    assignCellText(state.grid->at(2, 7), std::u16string(272, u'x'));
    ASSERT_TRUE(beginTypingInPlace(*window, 2, 7));
    QTest::keyClick(editor(), Qt::Key_Return);
    QTest::keyClicks(editor(), "yz");
    EXPECT_EQ(editor()->toPlainText().size(), 273);
    QTest::keyClick(editor(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(cellText(state.grid->at(2, 7)), std::u16string(272, u'x') + u"\n");
}

TEST_F(TypeInPlace, a_number_box_keeps_the_editor_open_until_the_text_is_a_number)
{
    CellRecord& cell = state.grid->at(2, 7);
    cell.numericText = 1;
    assignCellText(cell, u"12");
    ASSERT_TRUE(beginTypingInPlace(*window, 2, 7));
    // "12a" is not a number, so Ctrl+Return leaves the editor open with the typed text and shows
    // the hint.
    QTest::keyClicks(editor(), "a");
    QTest::keyClick(editor(), Qt::Key_Return, Qt::ControlModifier);
    ASSERT_NE(editor(), nullptr) << "nothing typed is lost";
    EXPECT_EQ(status().toStdString(), typingText(TypingText::NotANumber, English));
    EXPECT_EQ(cellText(cell), u"12");
    QTest::keyClick(editor(), Qt::Key_Backspace);
    // A comma as the decimal mark is taken as a number, so "12,5" is written.
    QTest::keyClicks(editor(), ",5");
    QTest::keyClick(editor(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(cellText(state.grid->at(2, 7)), u"12,5");
}

TEST_F(TypeInPlace, scrolling_or_a_window_shortcut_keeps_the_text_first)
{
    ASSERT_TRUE(beginTypingInPlace(*window, 2, 7));
    QTest::keyClicks(editor(), "wheel");
    // One wheel notch down (angle delta -120) over the canvas closes the editor and keeps the
    // text, and the view still scrolls to -15.
    QWheelEvent wheel(QPointF(300, 300), QPointF(300, 300), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(window->canvas, &wheel);
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(cellText(state.grid->at(2, 7)), u"wheel");
    EXPECT_EQ(state.view.viewOffsetY, -15) << "and the view still scrolls";

    ASSERT_TRUE(beginTypingInPlace(*window, 2, 3));
    QTest::keyClicks(editor(), "saved");
    // Before a window shortcut runs, the focus object is asked whether it wants the key: the
    // box's own keys (undo, select all) stay in the box, any other shortcut keeps the text.
    // Neither the box's own keys, nor Ctrl pressed on its own before End, nor AltGr typing a
    // character keep the text.
    QKeyEvent ownUndo(QEvent::ShortcutOverride, Qt::Key_Z, Qt::ControlModifier);
    QApplication::sendEvent(editor(), &ownUndo);
    QKeyEvent control(QEvent::ShortcutOverride, Qt::Key_Control, Qt::ControlModifier);
    QApplication::sendEvent(editor(), &control);
    QKeyEvent altGr(QEvent::ShortcutOverride, Qt::Key_At, Qt::ControlModifier | Qt::AltModifier,
                    QStringLiteral("@"));
    QApplication::sendEvent(editor(), &altGr);
    // Ctrl+End moves within the box and must leave the editor open.
    QTest::keyClick(editor(), Qt::Key_End, Qt::ControlModifier);
    ASSERT_NE(editor(), nullptr);
    QKeyEvent save(QEvent::ShortcutOverride, Qt::Key_S, Qt::ControlModifier);
    QApplication::sendEvent(editor(), &save);
    EXPECT_FALSE(save.isAccepted()) << "the shortcut goes on";
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(cellText(state.grid->at(2, 3)), u"saved");
}

TEST_F(TypeInPlace, closing_the_window_while_typing_asks_about_the_typed_text)
{
    ASSERT_TRUE(beginTypingInPlace(*window, 2, 7));
    QTest::keyClicks(editor(), "typed");
    window->close(); // the unsaved-changes question is cancelled
    EXPECT_EQ(cellText(state.grid->at(2, 7)), u"typed");
    // Only one question is asked, about the unsaved table; the typed text was written before it.
    ASSERT_EQ(messages.shown.size(), 1u) << "the table has an unsaved change";
    EXPECT_FALSE(window->ended);
}

// Typing in place and the text properties dialog end in the same write: for the same text,
// with nothing else changed in the dialog, the cell and the dialog's state come out equal.
TEST_F(TypeInPlace, keeps_exactly_the_record_the_text_dialog_writes_for_the_same_text)
{
    // Each case gives the cell's text before, its alignment and number flag, and the text entered
    // in both paths; together they cover CRLF and lone CR line ends, alignment 0, a number box, an
    // unchanged text and 300 units that must be cut.
    const struct {
        std::u16string before;
        std::int16_t alignment;
        std::int32_t numeric;
        std::u16string typed;
    } cases[] = {
        {u"", AlignLeft, 0, u"one\ntwo"},
        {u"x", AlignJustified, 0, u"a\r\nb\rc"},
        {u"keep", 0, 0, u"alignment 0 takes the last choice"},
        {u"5", AlignRight, 1, u",25"},
        {u"same", AlignCentred, 0, u"same"},
        {std::u16string(10, u'w'), AlignVerticalCentred, 0, std::u16string(300, u'z')},
    };
    for (const auto& c : cases) {
        const std::string name = QString::fromStdU16String(c.typed).toStdString();
        CellRecord& cell = state.grid->at(2, 7);
        assignCellText(cell, c.before);
        cell.alignment = c.alignment;
        cell.numericText = c.numeric;
        state.textProps.alignment = AlignCentred;
        // A separate state with a copy of the grid and the text settings, so the dialog writes
        // there, the typed text goes to state, and the two can be compared.
        EditorState viaDialog;
        *viaDialog.grid = *state.grid;
        viaDialog.textProps = state.textProps;
        // Runs once the dialog's own event loop is going: it fills the visible dialog's text box
        // and presses its accept button.
        QTimer::singleShot(0, [&c] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                auto* box = top->findChild<QTextEdit*>("textBox");
                if (!box || !top->isVisible())
                    continue;
                box->setPlainText(QString::fromStdU16String(c.typed));
                top->findChild<QPushButton*>("acceptButton")->click();
            }
        });
        const bool dialogWrote = runTextPropertiesFromCanvas(viaDialog, messages, 2, 7);
        // Read after the dialog ran, which touched only viaDialog, so it counts just the typed
        // text's step.
        const int levels = undoLevels();
        const TypedTextResult typed = keepTypedText(state, 2, 7, c.typed);
        EXPECT_EQ(typed == TypedTextResult::Written, dialogWrote) << name;
        // A write adds one undo step; a text left as it was adds none.
        EXPECT_EQ(undoLevels(), levels + (dialogWrote ? 1 : 0)) << name;
        EXPECT_TRUE(state.grid->at(2, 7) == viaDialog.grid->at(2, 7)) << name;
        EXPECT_EQ(state.textProps, viaDialog.textProps) << name;
    }
    // The last case leaves 273 z, so both paths cut the 300 typed units to the 273 the cell holds.
    EXPECT_EQ(cellText(state.grid->at(2, 7)), std::u16string(273, u'z'));
}

} // namespace

TEST_F(TypeInPlace, enter_and_f2_on_the_keyboard_cursor_type_in_the_focused_box)
{
    // Each key is tried from a clean start, with the focus on the canvas and no keyboard cursor.
    for (const Qt::Key key : {Qt::Key_F2, Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(key);
        window->canvas->setFocus();
        state.focusedBox.reset();
        QTest::keyClick(window->canvas, Qt::Key_Return);
        EXPECT_EQ(editor(), nullptr) << "no keyboard cursor, nothing to type in";
        // The first Tab lands on the first box in reading order: the merged box at (2, 3).
        QTest::keyClick(window->canvas, Qt::Key_Tab);
        ASSERT_TRUE(state.focusedBox);
        ASSERT_EQ(*state.focusedBox, std::make_pair(2, 3));
        // F2, Return and keypad Enter each open the editor on the box's master.
        QTest::keyClick(window->canvas, key);
        InPlaceTextEditor* open = editor();
        ASSERT_NE(open, nullptr);
        EXPECT_EQ(open->property("row").toInt(), 2);
        EXPECT_EQ(open->property("column").toInt(), 3);
        QTest::keyClicks(open, "x");
        QTest::keyClick(open, Qt::Key_Return, Qt::ControlModifier);
        // Only the first unit is checked, because each pass types "x" onto the end of what the
        // pass before it kept.
        EXPECT_EQ(cellText(state.grid->at(2, 3)).substr(0, 1), u"x");
    }
}
