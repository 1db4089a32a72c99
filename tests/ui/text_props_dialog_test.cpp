/*
 * Drives the text-properties dialog through its named child widgets and checks the TextPropsState
 * it edits. The state holds two copies of the style: working, which most controls change and the
 * preview shows, and current, which Accept takes over; the colour swatches set both at once. Sizes
 * and faces are checked by grabbing the preview and measuring the height of its ink with
 * inkHeight. Two tests call textPropertiesDialog itself, act on the open dialog from a zero-delay
 * timer, and move the state to and from a CellRecord through loadTextProps and storeTextProps.
 */
#include "tests/ui/dialog_messages.h"

#include "ui/font_family_list.h"
#include "ui/text_props_dialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// One dialog per test case, built on this state, these custom colours and this captured colour;
// each test sets the state before show.
struct Open {
    TextPropsState state;
    std::array<Colour, 16> customColours{};
    DialogMessages messages;
    // The dialog reads this colour when a swatch is clicked, so a test can change it after show.
    Colour capturedColour = Black;
    std::unique_ptr<TextPropsDialog> dialog;

    void show()
    {
        dialog = std::make_unique<TextPropsDialog>(state, customColours, capturedColour, messages);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }

    template <typename W> W* child(const char* name)
    {
        W* w = dialog->findChild<W*>(QString::fromLatin1(name));
        // A missing child fails the test under its name and returns null.
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    QImage preview() { return child<QWidget>("preview")->grab().toImage(); }
    QComboBox* sizeList() { return child<QComboBox>("sizeList"); }
    QComboBox* fontList() { return child<QComboBox>("fontList"); }
    QTextEdit* textBox() { return child<QTextEdit>("textBox"); }
    void click(const char* name)
    {
        QTest::mouseClick(child<QWidget>(name), Qt::LeftButton, {}, QPoint(8, 8));
    }
};

// The rows of an image that hold anything but the background colour at its corner.
int inkHeight(const QImage& image)
{
    // The background is sampled near the bottom-left corner, and a 2-pixel border is skipped on
    // every side.
    const QRgb background = image.pixel(5, image.height() - 5);
    int top = -1;
    int bottom = -1;
    for (int y = 2; y < image.height() - 2; ++y) {
        for (int x = 2; x < image.width() - 2; ++x) {
            // Each row stops at its first inked pixel; only the first and the last inked rows
            // count.
            if (image.pixel(x, y) != background) {
                if (top < 0)
                    top = y;
                bottom = y;
                break;
            }
        }
    }
    // Ink on rows 40 to 59 gives 20, and a blank image gives 0.
    return top < 0 ? 0 : bottom - top + 1;
}

TEST(TextPropsDialog, the_size_list_selects_the_cells_size_and_nothing_outside_six_to_seventy)
{
    // The index is the size minus 6 and the text has two digits, so 6 is item 0 shown as 06; sizes
    // outside 6 to 70 select nothing and show no text.
    const struct {
        std::int16_t size;
        int index;
        const char* text;
    } cases[] = {{10, 4, "10"}, {6, 0, "06"}, {70, 64, "70"}, {80, -1, ""}, {5, -1, ""}};
    for (const auto& c : cases) {
        Open open;
        open.state.current.fontSize = open.state.working.fontSize = c.size;
        open.show();
        // Sizes 6 to 70 make 65 items.
        EXPECT_EQ(open.sizeList()->count(), 65);
        EXPECT_EQ(open.sizeList()->currentIndex(), c.index) << c.size;
        EXPECT_EQ(open.sizeList()->currentText(), c.text) << c.size;
    }
}

TEST(TextPropsDialog, an_unlisted_size_still_previews_at_that_size)
{
    Open at70;
    at70.state.current.fontSize = at70.state.working.fontSize = 70;
    at70.show();
    Open at80;
    at80.state.current.fontSize = at80.state.working.fontSize = 80;
    at80.show();
    // The preview follows the stored size even when the list cannot show it.
    EXPECT_GT(inkHeight(at80.preview()), inkHeight(at70.preview()));
}

TEST(TextPropsDialog, only_a_size_chosen_from_the_list_changes_the_size)
{
    Open open;
    open.show();
    const QImage before = open.preview();

    // Text typed into the editable list and confirmed with Return is ignored, and the default size
    // 10 stays.
    QLineEdit* edit = open.sizeList()->lineEdit();
    edit->selectAll();
    QTest::keyClicks(edit, "40");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(open.state.working.fontSize, 10) << "typed text does nothing";
    EXPECT_EQ(open.preview(), before);

    QTest::keyClick(open.sizeList(), Qt::Key_Down);
    QAbstractItemView* list = open.sizeList()->view();
    ASSERT_TRUE(list->isVisible()) << "the Down arrow opens the list";
    // Item 14 is size 20, that is 6 plus 14.
    list->setCurrentIndex(list->model()->index(14, 0)); // "20"
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(open.state.working.fontSize, 20);
    EXPECT_EQ(open.state.current.fontSize, 10) << "nothing is accepted before Accept";
    // The larger working size shows taller ink.
    EXPECT_GT(inkHeight(open.preview()), inkHeight(before));
}

TEST(TextPropsDialog, the_font_list_selects_the_first_family_beginning_with_the_face)
{
    // The face matches as a case-insensitive prefix and the first match in the sorted list wins,
    // so Liberation selects Liberation Mono; a face that is not installed selects nothing.
    const struct {
        const char* face;
        const char* selected; // empty: no selection
    } cases[] = {{"Liberation Serif", "Liberation Serif"},
                 {"liberation s", "Liberation Sans"},
                 {"Liberation", "Liberation Mono"},
                 {"Face From Another Computer", ""}};
    for (const auto& c : cases) {
        Open open;
        open.state.current.fontName = open.state.working.fontName = c.face;
        open.show();
        EXPECT_EQ(open.fontList()->currentText(), c.selected) << c.face;
        EXPECT_EQ(open.fontList()->currentIndex() < 0, *c.selected == 0) << c.face;
        // Every installed family is listed, whatever the face.
        EXPECT_EQ(open.fontList()->count(), installedFontFamilies().size());
        EXPECT_EQ(open.state.working.fontName, c.face) << "opening changes nothing";
    }
}

TEST(TextPropsDialog, the_font_list_holds_every_family_sorted)
{
    Open open;
    open.show();
    QStringList names;
    for (int i = 0; i < open.fontList()->count(); ++i)
        names << open.fontList()->itemText(i);
    // These families must be installed wherever the tests run.
    for (const char* family : {"DejaVu Sans", "DejaVu Serif", "Liberation Mono", "Liberation Sans"})
        EXPECT_TRUE(names.contains(family)) << family;
    // Neighbours may compare equal, so ties in case-insensitive order pass.
    for (int i = 1; i < names.size(); ++i)
        EXPECT_LE(names[i - 1].compare(names[i], Qt::CaseInsensitive), 0) << names[i].toStdString();
}

TEST(TextPropsDialog, choosing_a_face_previews_it)
{
    Open open;
    open.state.current.fontName = open.state.working.fontName = "DejaVu Sans";
    open.show();
    const QImage before = open.preview();
    const int mono = open.fontList()->findText("DejaVu Sans Mono");
    ASSERT_GE(mono, 0);
    // The popup is opened so that Return in its view picks the item.
    open.fontList()->showPopup();
    QAbstractItemView* list = open.fontList()->view();
    list->setCurrentIndex(list->model()->index(mono, 0));
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(open.state.working.fontName, "DejaVu Sans Mono");
    EXPECT_NE(open.preview(), before);
}

TEST(TextPropsDialog, the_leading_box_previews_smaller_letters)
{
    Open open;
    open.state.current.fontSize = open.state.working.fontSize = 40;
    open.show();
    const int plain = inkHeight(open.preview());
    // The leading box applies at once: working.leading becomes 1 and the ink shrinks at size 40.
    open.child<QCheckBox>("leadingBox")->click();
    EXPECT_EQ(open.state.working.leading, 1);
    EXPECT_LT(inkHeight(open.preview()), plain);
    open.child<QCheckBox>("boldBox")->click();
    EXPECT_EQ(open.state.working.bold, 1);
    // Bold, too, changes only the working copy until Accept.
    EXPECT_EQ(open.state.current.bold, 0);
}

TEST(TextPropsDialog, the_colour_buttons_open_the_chooser_on_grey_with_the_shared_custom_colours)
{
    Open open;
    open.state.current.backColour = open.state.working.backColour = 0x0000FF;
    open.state.current.textColour = open.state.working.textColour = 0x00FF00;
    // The first chooser returns 0x123456 and the second is cancelled.
    open.messages.colours = {0x123456, std::nullopt};
    open.show();

    open.child<QPushButton>("backButton")->click();
    EXPECT_EQ(open.state.working.backColour, 0x123456);
    EXPECT_EQ(open.state.current.backColour, 0x0000FF);
    // 0x123456 is drawn as qRgb(0x56, 0x34, 0x12), because the low byte is red.
    EXPECT_EQ(open.child<QWidget>("backSwatch")->grab().toImage().pixel(16, 16),
              qRgb(0x56, 0x34, 0x12));
    // Preview pixel (200, 120) falls on the background.
    EXPECT_EQ(open.preview().pixel(200, 120), qRgb(0x56, 0x34, 0x12));

    open.child<QPushButton>("textButton")->click(); // cancelled in the chooser
    EXPECT_EQ(open.state.working.textColour, 0x00FF00);

    // Both choosers open on grey, not on the colour being changed.
    EXPECT_EQ(open.messages.chooserStarts, (std::vector<Colour>{0x808080, 0x808080}));
    EXPECT_EQ(open.customColours[15], 0x0A0B0C) << "the chooser changes the program's colours";
}

TEST(TextPropsDialog, number_format_options_show_samples_and_follow_the_numeric_box)
{
    Open open;
    open.state.numberFormat = 4;
    // With the numeric box clear, all seven options stay disabled, though format 4 is checked.
    open.state.numericText = 0;
    open.show();
    const char* labels[] = {
        "English decimal format : (2,034,500.13)",
        "English integer format : (1,850,000)",
        "Unformatted, English decimal : (1183.72)",
        "Spanish decimal format : (2.034.500'13)",
        "Spanish integer format : (1.850.000)",
        "Unformatted, Spanish decimal : (1183'72)",
        "Unformatted, Integer (English / Spanish) : (1184)",
    };
    for (int type = 1; type <= 7; ++type) {
        const QByteArray name = "numberFormat" + QByteArray::number(type);
        QRadioButton* option = open.child<QRadioButton>(name.constData());
        EXPECT_EQ(option->text(), labels[type - 1]);
        EXPECT_EQ(option->isChecked(), type == 4);
        EXPECT_FALSE(option->isEnabled());
    }
    // Ticking the numeric box enables the options and sets numericText to 1 at once.
    open.child<QCheckBox>("numericBox")->click();
    EXPECT_EQ(open.state.numericText, 1);
    EXPECT_TRUE(open.child<QRadioButton>("numberFormat2")->isEnabled());
    open.child<QRadioButton>("numberFormat2")->click();
    EXPECT_EQ(open.state.numberFormat, 2);
    // Alignment options write the state directly.
    open.child<QRadioButton>("alignVerticalCentred")->click();
    EXPECT_EQ(open.state.alignment, AlignVerticalCentred);
}

TEST(TextPropsDialog, accept_with_a_numeric_text_stores_it_or_stays_open_silently)
{
    // A number with a leading comma or apostrophe is stored with a dot instead; anything with a
    // letter, a space, a line break, a doubled point or nothing at all keeps the dialog open, the
    // text unchanged and no message shown.
    const struct {
        std::u16string typed;
        bool closes;
        std::u16string stored;
    } cases[] = {
        {u"1,234.56", true, u"1,234.56"},
        {u",5", true, u".5"},
        {u"'5", true, u".5"},
        {u"..5", false, u""},
        {u"12a", false, u""},
        {u"12 5", false, u""},
        {u"", false, u""},
        {u"12\n", false, u""},
    };
    for (const auto& c : cases) {
        Open open;
        open.state.numericText = 1;
        open.state.text = u"before";
        open.show();
        open.textBox()->setPlainText(QString::fromStdU16String(c.typed));
        open.click("acceptButton");
        // A readable name for the failure messages.
        const std::string name = QString::fromStdU16String(c.typed).toStdString();
        EXPECT_EQ(open.dialog->isVisible(), !c.closes) << name;
        EXPECT_EQ(open.state.accepted, c.closes ? 1 : 0) << name;
        EXPECT_EQ(open.state.text, c.closes ? c.stored : u"before") << name;
        EXPECT_TRUE(open.messages.shown.empty()) << name;
    }
}

TEST(TextPropsDialog, a_text_typed_on_two_lines_keeps_its_line_break)
{
    Open open;
    open.state.text = u"";
    open.show();
    QTest::keyClicks(open.textBox(), "first");
    // Return in the text box adds a line break rather than accepting.
    QTest::keyClick(open.textBox(), Qt::Key_Return);
    QTest::keyClicks(open.textBox(), "second");
    open.child<QCheckBox>("italicBox")->click();
    open.click("acceptButton");
    EXPECT_FALSE(open.dialog->isVisible());
    EXPECT_EQ(open.state.text, u"first\nsecond");
    EXPECT_EQ(open.state.current.italic, 1) << "the working style is accepted";
}

TEST(TextPropsDialog, accept_keeps_at_most_what_a_cell_holds)
{
    Open open;
    open.show();
    // 300 letters and a second line: only the first 273 characters are kept, so the second line is
    // lost.
    open.textBox()->setPlainText(QString(300, QLatin1Char('x')) + "\nend");
    open.click("acceptButton");
    EXPECT_EQ(open.state.text, std::u16string(273, u'x'));
}

TEST(TextPropsDialog, the_focus_comes_back_to_its_control_when_the_dialog_is_activated_again)
{
    Open open;
    open.show();
    QWidget other;
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    open.dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(open.dialog.get()));
    // Focus is put on the size list while the dialog is active, and then the other window takes
    // activation.
    open.sizeList()->setFocus();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    open.dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(open.dialog.get()));
    EXPECT_EQ(QApplication::focusWidget(), open.sizeList());
}

TEST(TextPropsDialog, typing_stops_when_the_text_box_is_full)
{
    Open open;
    open.state.text = u"";
    open.show();
    QTextEdit* box = open.textBox();
    // 40 lines of 7 characters would make 280; the box must refuse typing well before that, once
    // the text fills the viewport.
    for (int i = 0; i < 40; ++i) {
        QTest::keyClicks(box, "words ");
        QTest::keyClick(box, Qt::Key_Return);
    }
    const QString kept = box->toPlainText();
    EXPECT_GT(kept.size(), 20);
    EXPECT_LT(kept.size(), 40 * 7);
    EXPECT_LE(box->document()->size().height(), box->viewport()->height());
    // A full box still accepts deletion.
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->toPlainText().size(), kept.size() - 1) << "deleting still works";
}

TEST(TextPropsDialog, cancel_after_taking_the_captured_colour_leaves_the_cell_unchanged)
{
    // A cell with a known look, copied to original so it can be compared after Cancel.
    CellRecord cell;
    cell.inTable = 1;
    cell.backColour = White;
    cell.textColour = Black;
    assignText(cell.fontName, "DejaVu Sans");
    cell.fontSize = 12;
    cell.alignment = AlignRight;
    assignCellText(cell, u"texto");
    const CellRecord original = cell;

    TextPropsState state;
    loadTextProps(cell, state);
    std::array<Colour, 16> customColours{};
    DialogMessages messages;
    bool sawDialog = false;
    QTimer::singleShot(0, [&] {
        // Looks up the visible top-level widget by object name, giving null if none is open.
        auto* dialog = qobject_cast<QDialog*>([] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == "textPropertiesDialog" && w->isVisible())
                    return w;
            return static_cast<QWidget*>(nullptr);
        }());
        ASSERT_NE(dialog, nullptr);
        sawDialog = true;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the main window keeps working";
        // The dialog stays on top of the main window and has no close button.
        EXPECT_TRUE(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_FALSE(dialog->windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_EQ(dialog->windowTitle(), "Text properties");
        EXPECT_EQ(dialog->size(), QSize(442, 722));
        // Clicking each swatch takes the captured 0x00AA00 into both copies of the style, and
        // Cancel must still discard it.
        QTest::mouseClick(dialog->findChild<QWidget*>("backSwatch"), Qt::LeftButton, {},
                          QPoint(5, 5));
        QTest::mouseClick(dialog->findChild<QWidget*>("textSwatch"), Qt::LeftButton, {},
                          QPoint(5, 5));
        EXPECT_EQ(state.current.backColour, 0x00AA00);
        EXPECT_EQ(state.working.textColour, 0x00AA00);
        dialog->findChild<QPushButton*>("cancelButton")->click();
    });
    // Returns only after the dialog closes, and returns false when Cancel closed it.
    const bool accepted = textPropertiesDialog(state, customColours, 0x00AA00, messages);
    EXPECT_TRUE(sawDialog);
    EXPECT_FALSE(accepted);
    EXPECT_EQ(state.accepted, 0);
    // Stores only on acceptance, as a caller would, so the cell must come back unchanged.
    if (accepted)
        storeTextProps(state, cell);
    EXPECT_EQ(cell, original);
}

TEST(TextPropsDialog, a_swatch_takes_the_colour_caught_while_the_dialog_is_open)
{
    Open open;
    open.show();
    open.click("textSwatch");
    EXPECT_EQ(open.state.current.textColour, Black) << "nothing caught yet: black";
    open.capturedColour = 0x00FF00; // a right click on the canvas meanwhile
    open.click("textSwatch");
    EXPECT_EQ(open.state.current.textColour, 0x00FF00);
    EXPECT_EQ(open.state.working.textColour, 0x00FF00);
    // The swatch redraws in the new colour at once.
    EXPECT_EQ(open.child<QWidget>("textSwatch")->grab().toImage().pixel(16, 16), qRgb(0, 255, 0));
}

TEST(TextPropsDialog, escape_leaves_like_cancel)
{
    Open open;
    open.state.numericText = 1;
    open.show();
    open.textBox()->setPlainText("12a");
    open.click("acceptButton"); // refused: stays open
    // Escape closes the dialog even after a refused Accept, and accepted stays 0.
    QTest::keyClick(open.dialog.get(), Qt::Key_Escape);
    EXPECT_FALSE(open.dialog->isVisible());
    EXPECT_EQ(open.state.accepted, 0);
}

TEST(TextPropsDialog, an_accepted_dialog_gives_the_cell_its_new_look)
{
    CellRecord cell;
    cell.inTable = 1;
    cell.backColour = White;
    assignText(cell.fontName, "Liberation Sans");
    cell.fontSize = 10;
    cell.alignment = AlignLeft;
    cell.numberFormat = 6;

    Open open;
    // The cell's look is loaded first and then changed through the controls.
    loadTextProps(cell, open.state);
    open.capturedColour = 0x0000FF;
    open.show();
    // backSwatch takes the captured 0x0000FF.
    open.click("backSwatch");
    open.child<QCheckBox>("underlineBox")->click();
    open.child<QRadioButton>("alignCentred")->click();
    open.child<QCheckBox>("numericBox")->click();
    open.child<QRadioButton>("numberFormat1")->click();
    open.textBox()->setPlainText("2034500,13");
    open.click("acceptButton");
    ASSERT_EQ(open.state.accepted, 1);
    // The state is written back into the cell only after acceptance.
    storeTextProps(open.state, cell);

    EXPECT_EQ(cell.backColour, 0x0000FF);
    EXPECT_EQ(cell.underline, 1);
    EXPECT_EQ(cell.alignment, AlignCentred);
    EXPECT_EQ(cell.numericText, 1);
    EXPECT_EQ(cell.numberFormat, 1);
    EXPECT_EQ(cellText(cell), u"2034500,13") << "only a text beginning with a comma is changed";
    // The face, which the controls never touched, survives the round trip.
    EXPECT_EQ(readText(cell.fontName), "Liberation Sans");
}

} // namespace
