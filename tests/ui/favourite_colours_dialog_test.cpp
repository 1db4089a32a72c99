/*
 * Drives the favourite-colours dialog through its widgets against a palette file in a private
 * temporary folder, checking what is drawn, which colour a right click captures and which bytes
 * are written. A palette file holds 130 records of 24 little-endian bytes, one per swatch in 10
 * rows of 13 columns, built here by record, swatch and fullPalette. The fixture's DialogMessages
 * scripts the colour chooser and the answers to questions, and records every message so each test
 * can count them. Colours keep red in the low byte, so 0x0000FF is drawn as qRgb(255, 0, 0).
 */
#include "tests/ui/dialog_messages.h"

#include "platform/favourite_colours_file.h"
#include "ui/favourite_colours_dialog.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sys/resource.h>

namespace {

namespace fs = std::filesystem;

// An absent or unreadable file gives an empty vector, since the stream fails and both iterators
// meet at once.
std::vector<std::uint8_t> fileBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// One record written by hand, field by field: left, right, top, bottom, column, row, colour.
std::vector<std::uint8_t> record(std::int32_t left, std::int32_t right, std::int32_t top,
                                 std::int32_t bottom, std::int16_t column, std::int16_t row,
                                 std::uint32_t colour)
{
    std::vector<std::uint8_t> bytes;
    // Appends the low size bytes of v, lowest first: 300 with size 4 gives 2C 01 00 00.
    auto put = [&](std::uint32_t v, int size) {
        for (int i = 0; i < size; ++i)
            bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    put(static_cast<std::uint32_t>(left), 4);
    put(static_cast<std::uint32_t>(right), 4);
    put(static_cast<std::uint32_t>(top), 4);
    put(static_cast<std::uint32_t>(bottom), 4);
    // The 16-bit fields pass through unsigned 16-bit first, so a negative column adds only its two
    // bytes; the record totals four times 4 plus 2, 2 and 4, that is 24 bytes.
    put(static_cast<std::uint16_t>(column), 2);
    put(static_cast<std::uint16_t>(row), 2);
    put(colour, 4);
    return bytes;
}

// The regular swatch of row r and column c, in the colour given.
std::vector<std::uint8_t> swatch(int r, int c, std::uint32_t colour)
{
    // Swatches sit on a 25-pixel pitch starting at 1: row 1, column 2 gives left 51, right 76, top
    // 26 and bottom 51.
    return record(25 * c + 1, 25 * (c + 1) + 1, 25 * r + 1, 25 * (r + 1) + 1,
                  static_cast<std::int16_t>(c), static_cast<std::int16_t>(r), colour);
}

// Records go row by row, 130 of them and 3120 bytes in all, each in the same colour.
std::vector<std::uint8_t> fullPalette(std::uint32_t colour)
{
    std::vector<std::uint8_t> bytes;
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 13; ++c) {
            const auto one = swatch(r, c, colour);
            bytes.insert(bytes.end(), one.begin(), one.end());
        }
    return bytes;
}

struct Favourites : ::testing::Test {
    fs::path folder;
    fs::path file;
    // An odd starting value, so a test can tell whether the dialog wrote a captured colour back.
    Colour captured = 0x123456;
    std::array<Colour, 16> customColours{};
    DialogMessages messages;
    std::unique_ptr<FavouriteColoursDialog> dialog;

    void SetUp() override
    {
        // Named by process and test, so concurrent test runs never share a palette file.
        folder = fs::temp_directory_path() /
                 ("favourites-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        file = folder / "Mis Colores.log";
    }
    void TearDown() override
    {
        dialog.reset();
        fs::remove_all(folder);
    }

    void open()
    {
        // The right-click tests read captured after the dialog has changed it, so the dialog
        // writes back into this fixture's own variable.
        dialog = std::make_unique<FavouriteColoursDialog>(file.string(), captured, customColours,
                                                          messages);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }
    QWidget* palette() { return dialog->findChild<QWidget*>("palette"); }
    QPushButton* button(const char* name) { return dialog->findChild<QPushButton*>(name); }
    // A pixel of the palette control as the user sees it, in palette coordinates.
    QRgb shown(int x, int y) { return palette()->grab().toImage().pixel(x + 1, y + 1); }
    QImage selected() { return dialog->findChild<QWidget*>("selectedColour")->grab().toImage(); }
    void moveTo(int x, int y) { QTest::mouseMove(palette(), QPoint(x + 1, y + 1)); }
    // A press and a release at the same point, so the dialog sees one complete click.
    void press(Qt::MouseButton b, int x, int y)
    {
        QTest::mousePress(palette(), b, {}, QPoint(x + 1, y + 1));
        QTest::mouseRelease(palette(), b, {}, QPoint(x + 1, y + 1));
    }
};

TEST_F(Favourites, first_use_shows_130_white_swatches_and_leaves_without_a_question)
{
    open();
    EXPECT_FALSE(button("fileButton")->isEnabled());
    EXPECT_EQ(dialog->size(), QSize(350, 357));
    EXPECT_EQ(dialog->windowTitle(), "Your favorite colors load them and save them");
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 13; ++c) {
            // Swatch r, c starts at (25c+1, 25r+1); offsets 3 and 24 fall on its outline, 2 on the
            // gap before it and 12 in its middle.
            const int x = 25 * c + 1;
            const int y = 25 * r + 1;
            EXPECT_EQ(shown(x + 12, y + 12), qRgb(255, 255, 255)) << r << "," << c;
            EXPECT_EQ(shown(x + 3, y + 3), qRgb(0, 0, 0)) << "outline " << r << "," << c;
            EXPECT_EQ(shown(x + 24, y + 24), qRgb(0, 0, 0)) << "outline " << r << "," << c;
            EXPECT_EQ(shown(x + 2, y + 12), qRgb(255, 255, 255)) << "gap " << r << "," << c;
        }
    }
    // Nothing changed, so leaving asks nothing and creates no file.
    button("getOutButton")->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(Favourites, the_swatch_under_the_mouse_is_outlined_in_white)
{
    open();
    moveTo(60, 35); // row 1, column 2
    // (54, 29) lies on this swatch's outline: 25 times 2 plus 1 plus 3 across, and 25 plus 1 plus
    // 3 down.
    EXPECT_EQ(shown(54, 29), qRgb(255, 255, 255));
    EXPECT_EQ(shown(29, 29), qRgb(0, 0, 0)) << "the neighbour keeps its black outline";
    moveTo(10, 10);
    EXPECT_EQ(shown(54, 29), qRgb(0, 0, 0));
}

TEST_F(Favourites, a_changed_swatch_left_without_saving_keeps_the_old_file)
{
    writeBytes(file, fullPalette(0x0000FF));
    const auto before = fileBytes(file);
    messages.colours = {0x00FF00};
    open();
    press(Qt::LeftButton, 60, 35);
    // The chooser opens on grey, not on the swatch's current colour.
    EXPECT_EQ(messages.chooserStarts, std::vector<Colour>{0x808080});
    EXPECT_EQ(dialog->entries()[1][2].colour, 0x00FF00);
    EXPECT_TRUE(button("fileButton")->isEnabled());
    moveTo(10, 10);
    EXPECT_EQ(shown(60, 35), qRgb(0, 255, 0));

    messages.answers = {MessageAnswer::No};
    button("getOutButton")->click();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "To save changes before exiting ?");
    EXPECT_EQ(messages.shown[0].buttons, MessageButtons::YesNo);
    EXPECT_FALSE(dialog->isVisible());
    // Answering No closes the dialog and leaves the file byte for byte as it was.
    EXPECT_EQ(fileBytes(file), before);

    open();
    EXPECT_EQ(shown(60, 35), qRgb(255, 0, 0)) << "the next opening shows the old colours";
}

TEST_F(Favourites, leaving_with_yes_saves_the_changes)
{
    messages.colours = {0x00FF00};
    open();
    // (10, 10) falls in row 0, column 0.
    press(Qt::LeftButton, 10, 10);
    messages.answers = {MessageAnswer::Yes};
    button("getOutButton")->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(messages.shown.size(), 1u) << "no message after the question";
    EXPECT_EQ(loadFavouriteColours(file.string())[0][0].colour, 0x00FF00);
}

TEST_F(Favourites, file_writes_all_130_records_and_says_so)
{
    writeBytes(file, swatch(0, 0, 0x0000FF)); // an older, shorter file is replaced
    messages.colours = {0x00FF00};
    open();
    press(Qt::LeftButton, 320, 240); // row 9, column 12
    button("fileButton")->click();

    const auto bytes = fileBytes(file);
    ASSERT_EQ(bytes.size(), 3120u);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 24), swatch(0, 0, 0x0000FF));
    // The unread swatch still carries its own column 1 and row 0; only its geometry and colour are
    // zero.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 24, bytes.begin() + 48),
              record(0, 0, 0, 0, 1, 0, 0))
        << "a swatch the old file did not reach was read as zero";
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.end() - 24, bytes.end()),
              record(0, 0, 0, 0, 12, 9, 0x00FF00))
        << "the changed swatch keeps the geometry it was read with";
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "My favorite colors are filed");
    EXPECT_EQ(messages.shown[0].caption, "Programmer");
    // A successful save leaves nothing unsaved, so the file button greys again.
    EXPECT_FALSE(button("fileButton")->isEnabled());
    button("getOutButton")->click();
    EXPECT_EQ(messages.shown.size(), 1u) << "nothing left to save";
}

TEST_F(Favourites, the_default_palette_saves_the_known_first_record)
{
    // Choosing white on an already white swatch still counts as a change, since the file button
    // then writes the whole file.
    messages.colours = {0xFFFFFF};
    open();
    press(Qt::LeftButton, 100, 100);
    button("fileButton")->click();
    const auto bytes = fileBytes(file);
    ASSERT_EQ(bytes.size(), 3120u);
    const std::vector<std::uint8_t> first{0x01, 0x00, 0x00, 0x00, 0x1A, 0x00, 0x00, 0x00,
                                          0x01, 0x00, 0x00, 0x00, 0x1A, 0x00, 0x00, 0x00,
                                          0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x00};
    // The first record is compared whole against the bytes listed above.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 24), first);
}

TEST_F(Favourites, reset_deletes_the_file_at_once_and_whitens_the_palette)
{
    writeBytes(file, fullPalette(0x0000FF));
    open();
    messages.answers = {MessageAnswer::No};
    // Declining the reset question leaves the file and the captured colour as they were.
    button("resetButton")->click();
    EXPECT_TRUE(fs::exists(file)) << "No changes nothing";
    EXPECT_EQ(captured, 0x123456);

    messages.answers = {MessageAnswer::Yes};
    button("resetButton")->click();
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].text,
              "RESET really want ?\r\nAll your favorite colors will be lost");
    EXPECT_FALSE(fs::exists(file));
    // A confirmed reset also sets the captured colour to white.
    EXPECT_EQ(captured, 0xFFFFFF);
    EXPECT_EQ(shown(60, 35), qRgb(255, 255, 255));
    // Leaving after a reset asks nothing and writes no new file, so the next opening starts white
    // again.
    button("getOutButton")->click();
    EXPECT_FALSE(fs::exists(file));
    open();
    EXPECT_EQ(shown(60, 35), qRgb(255, 255, 255));
}

TEST_F(Favourites, a_right_click_captures_the_pixel_shown_and_labels_it_readably)
{
    writeBytes(file, fullPalette(0x00FFFF));
    open();
    // Each case right-clicks a point and expects the pixel drawn there to be captured, whether
    // swatch, outline or gap, with the label written in white on a dark capture and in black on a
    // light one.
    const struct {
        int x, y;
        Colour captured;
        QRgb label;
    } cases[] = {
        {25, 10, 0x000000, qRgb(255, 255, 255)}, // right outline of the first swatch
        {12, 12, 0x00FFFF, qRgb(0, 0, 0)},       // inside a yellow swatch
        {27, 12, 0xFFFFFF, qRgb(0, 0, 0)},       // the gap between swatches
    };
    for (const auto& c : cases) {
        moveTo(c.x, c.y);
        press(Qt::RightButton, c.x, c.y);
        EXPECT_EQ(captured, c.captured) << c.x << "," << c.y;
        const QImage area = selected();
        // Pixel (3, 3) must carry the captured colour, converted from its red-low layout by redOf,
        // greenOf and blueOf.
        const QRgb background = area.pixel(3, 3);
        EXPECT_EQ(background, qRgb(redOf(c.captured), greenOf(c.captured), blueOf(c.captured)));
        int labelPixels = 0;
        for (int y = 0; y < area.height(); ++y)
            for (int x = 0; x < area.width(); ++x)
                labelPixels += area.pixel(x, y) == c.label;
        EXPECT_GT(labelPixels, 30) << "the label is written in the contrasting colour";
    }
    // Hovering row 1, column 2 outlines it in white, and (54, 40) lies on that outline's left
    // side, so the capture follows what is drawn rather than the stored colour.
    moveTo(60, 35);
    press(Qt::RightButton, 54, 40);
    EXPECT_EQ(captured, 0xFFFFFF) << "the white outline of the swatch under the mouse";
}

TEST_F(Favourites, records_in_another_order_or_fewer_go_to_their_own_swatches)
{
    // Three records in an order unlike the grid's, each carrying its own row and column.
    std::vector<std::uint8_t> bytes;
    for (const auto& one :
         {swatch(9, 12, 0x0000FF), swatch(0, 1, 0x00FF00), swatch(3, 4, 0xFF0000)})
        bytes.insert(bytes.end(), one.begin(), one.end());
    writeBytes(file, bytes);
    open();
    // 25 times the column plus 13 lands near a swatch's middle: (313, 238) for row 9, column 12,
    // whose 0x0000FF is drawn red.
    EXPECT_EQ(shown(25 * 12 + 13, 25 * 9 + 13), qRgb(255, 0, 0));
    EXPECT_EQ(shown(25 * 1 + 13, 13), qRgb(0, 255, 0));
    EXPECT_EQ(shown(25 * 4 + 13, 25 * 3 + 13), qRgb(0, 0, 255));
    EXPECT_EQ(shown(25 * 6 + 13, 25 * 6 + 13), qRgb(255, 255, 255))
        << "swatches without a record are not drawn where they would be";
    // A swatch with no record stays all zero except for its own column and row.
    EXPECT_EQ(dialog->entries()[6][6], (PaletteEntry{0, 0, 0, 0, 6, 6, 0}));
}

// A file-size limit makes the write fail even for root; the limit is lifted afterwards.
struct FileSizeLimit {
    rlimit saved{};
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &saved);
        rlimit limited = saved;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &saved); }
};

TEST_F(Favourites, a_failed_save_shows_one_error_and_keeps_the_previous_file)
{
    writeBytes(file, fullPalette(0x0000FF));
    const auto before = fileBytes(file);
    messages.colours = {0x00FF00};
    open();
    press(Qt::LeftButton, 10, 10);
    {
        // 1000 bytes is below the 3120 that a full palette needs, so the write cannot complete.
        const FileSizeLimit limit(1000);
        button("fileButton")->click();
    }
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Err:  27 File too large");
    EXPECT_EQ(messages.shown[0].caption, "Programmer");
    EXPECT_EQ(fileBytes(file), before);
    EXPECT_TRUE(button("fileButton")->isEnabled()) << "the change is still unsaved";

    messages.answers = {MessageAnswer::Yes};
    {
        const FileSizeLimit limit(1000);
        button("getOutButton")->click();
    }
    // Three messages: the first error, the question on leaving and the second error.
    EXPECT_EQ(messages.shown.size(), 3u);
    EXPECT_TRUE(dialog->isVisible()) << "leaving after a failed save would lose the changes";
    EXPECT_EQ(fileBytes(file), before);
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename(), "Mis Colores.log") << "no temporary file is left";
}

TEST_F(Favourites, a_second_left_click_while_choosing_opens_no_second_chooser)
{
    open();
    messages.colours = {0x00FF00};
    // The second click runs while the first chooser is still open, inside chooseColour.
    messages.whileChoosing = [this] { press(Qt::LeftButton, 60, 35); };
    press(Qt::LeftButton, 10, 10);
    EXPECT_EQ(messages.chooserStarts.size(), 1u);
    // Row 1, column 2 stays white, so the second click had no effect.
    EXPECT_EQ(dialog->entries()[1][2].colour, White);
}

TEST_F(Favourites, the_entry_point_uses_the_file_beside_the_settings_and_blocks_nothing)
{
    ::setenv("CUADRIVISTA_CONFIG_DIR", folder.c_str(), 1);
    // The entry point finds its palette in the folder named by CUADRIVISTA_CONFIG_DIR under the
    // name Mis Colores.log, as the green it captures shows.
    writeBytes(file, fullPalette(0x00FF00));
    bool sawDialog = false;
    // Runs once favouriteColoursDialog's own event loop turns, so the checks see the dialog it
    // opened; that call returns only after Escape closes it.
    QTimer::singleShot(0, [&] {
        QWidget* dialog = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "favouriteColoursDialog" && w->isVisible())
                dialog = w;
        ASSERT_NE(dialog, nullptr);
        sawDialog = true;
        // No application-modal widget is active, so the main window keeps working while the dialog
        // is open.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_FALSE(dialog->windowFlags() & Qt::WindowCloseButtonHint);
        QWidget* palette = dialog->findChild<QWidget*>("palette");
        // (13, 13) in widget coordinates is palette (12, 12), inside the green first swatch, so
        // the captured colour becomes 0x00FF00.
        QTest::mousePress(palette, Qt::RightButton, {}, QPoint(13, 13));
        QTest::keyClick(dialog, Qt::Key_Escape); // leaves like "Get out"
    });
    favouriteColoursDialog(captured, customColours, messages);
    ::unsetenv("CUADRIVISTA_CONFIG_DIR");
    EXPECT_TRUE(sawDialog);
    EXPECT_EQ(captured, 0x00FF00);
    // Nothing was changed, so leaving showed no question.
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
