/*
 * Checks the picture export commands apart from the window: each format's file chooser, the suffix
 * added to the chosen name, the bytes the written file starts with, the PNG scale choice, the
 * bitmap name and printing. The fixture builds a table in an EditorState from the h24 template,
 * with four coloured cells in the first row and an open-file name for the choosers to propose
 * from. ChoosingMessages scripts the scale choice and answers print requests by drawing the page
 * into an image. Each test calls runPictureExport, chooseBitmapExport or printTable directly with
 * that state and those messages.
 */
#include "app/editor_state.h"
#include "app/picture_export_menu.h"
#include "app/work_file_dialog.h"
#include "document/table_template.h"
#include "i18n/message_catalog.h"
#include "platform/picture_codec.h"
#include "tests/support/recording_messages.h"

#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Answers the scale choice with a scripted item and records the print requests.
class ChoosingMessages : public RecordingMessages {
  public:
    // Index returned for every scale choice; the test that sets -1 expects a cancelled choice.
    int item = 0;
    // Each list of choices offered, so tests can count how many times a scale was asked for.
    std::vector<std::vector<std::string>> itemLists;
    int printed = 0;
    PrintOutcome printAnswer = PrintOutcome::Cancelled;

    int chooseItem(const std::string&, const std::string&, const std::vector<std::string>& items,
                   int) override
    {
        // Records the offered items, then returns item whatever they were.
        itemLists.push_back(items);
        return item;
    }
    PrintOutcome printPicture(const PrintRequest& request) override
    {
        ++printed;
        EXPECT_FALSE(request.picture.isEmpty());
        // Drawn onto a picture as a printer page would be, at twice the size.
        QImage page(request.picture * 2, QImage::Format_RGB32);
        page.fill(Qt::white);
        EXPECT_TRUE(request.draw(page, 2.0, QPoint(0, 0)));
        lastPage = page;
        // The page is drawn whatever the scripted answer, so lastPage holds the last page printed,
        // even a failed one.
        return printAnswer;
    }
    QImage lastPage;
};

class PictureExportMenuTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // Codecs must be started before any picture is written.
        ASSERT_TRUE(startPictureCodecs());
        setCurrentLanguage(English);
        createTable(*state.grid, state.undo, *templateByName("h24"));
        for (int c = 0; c < 4; ++c) {
            state.grid->at(0, c).inTable = 1;
            // Stored as 0x2080F0, this colour is read back from the printed page as red F0, green
            // 80, blue 20.
            state.grid->at(0, c).backColour = 0x2080F0;
        }
        state.tableOpen = true;
        // Its stem, chart, is what the choosers propose.
        state.openFile = "/somewhere/chart.qvtb";
        // Named by process id, so separate test processes use separate folders.
        dir = std::filesystem::temp_directory_path() /
              ("cuadrivista-picture-menu-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override
    {
        std::filesystem::remove_all(dir);
        setCurrentLanguage(Spanish);
    }
    std::string at(const std::string& name) const { return (dir / name).string(); }

    EditorState state;
    ChoosingMessages messages;
    std::filesystem::path dir;
};

TEST_F(PictureExportMenuTest, each_chooser_offers_its_own_format_and_adds_its_suffix)
{
    const struct {
        PictureExport format;
        const char* pattern;
        const char* chosen;
        const char* written;
        std::string magic;
        const char* announced;
    } cases[] = {
        {PictureExport::Png, "*.png", "a", "a.png", "\x89PNG", "PNG"},
        {PictureExport::Pdf, "*.pdf", "b.PDF", "b.PDF", "%PDF", "PDF"},
        {PictureExport::Svg, "*.svg", "c.txt", "c.txt.svg", "<?xml", "SVG"},
    };
    // A chosen name without the suffix gets it added: a becomes a.png and c.txt becomes c.txt.svg,
    // while b.PDF already ends in the suffix, in other case letters, and is kept.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        messages.files.push_back(at(c.chosen));
        EXPECT_TRUE(runPictureExport(c.format, state, messages));
        ASSERT_FALSE(messages.fileRequests.empty());
        const FileDialogRequest& request = messages.fileRequests.back();
        ASSERT_EQ(request.filters.size(), 1u);
        EXPECT_EQ(request.filters[0].pattern, c.pattern);
        // The proposed name is chart plus the pattern without its star: "*.png" gives "chart.png".
        EXPECT_EQ(request.proposedName, std::string("chart") + (c.pattern + 1));
        std::ifstream in(at(c.written), std::ios::binary);
        std::string bytes(c.magic.size(), '\0');
        in.read(bytes.data(), std::streamsize(bytes.size()));
        // Only the first bytes are read and compared with the format's signature.
        EXPECT_EQ(bytes, c.magic);
        ASSERT_FALSE(messages.shown.empty());
        // The last message names the format that was written.
        EXPECT_NE(messages.shown.back().text.find(c.announced), std::string::npos)
            << messages.shown.back().text;
    }
    // Only the PNG asks for a scale.
    ASSERT_EQ(messages.itemLists.size(), 1u);
    // The four scales come in this order, so item 2 is 3x.
    EXPECT_EQ(messages.itemLists[0], (std::vector<std::string>{"1x", "2x", "3x", "4x"}));
}

TEST_F(PictureExportMenuTest, the_png_scale_multiplies_width_and_height)
{
    messages.files = {at("one.png"), at("three.png")};
    messages.item = 0;
    ASSERT_TRUE(runPictureExport(PictureExport::Png, state, messages));
    // Item 2 picks 3x, so the second picture is three times the first each way.
    messages.item = 2;
    ASSERT_TRUE(runPictureExport(PictureExport::Png, state, messages));
    const QImage one(QString::fromStdString(at("one.png")));
    const QImage three(QString::fromStdString(at("three.png")));
    ASSERT_FALSE(one.isNull());
    EXPECT_EQ(three.size(), one.size() * 3);
    // A cancelled scale choice writes nothing.
    messages.files = {at("none.png")};
    // -1 cancels the scale choice after the file was chosen.
    messages.item = -1;
    EXPECT_FALSE(runPictureExport(PictureExport::Png, state, messages));
    EXPECT_FALSE(std::filesystem::exists(at("none.png")));
}

TEST_F(PictureExportMenuTest, the_bitmap_export_names_its_file_as_a_bitmap)
{
    for (const auto& [chosen, named] :
         {std::pair{"chart.png", "chart.png.bmp"}, std::pair{"chart", "chart.bmp"},
          std::pair{"chart.BMP", "chart.BMP"}}) {
        messages.files = {at(chosen)};
        // The bitmap suffix is added after any other ending, and an upper-case .BMP is kept as it
        // is.
        EXPECT_EQ(chooseBitmapExport(state, messages), at(named));
    }
}

TEST_F(PictureExportMenuTest, printing_draws_the_table_and_keeps_the_unsaved_state)
{
    for (const bool modified : {false, true}) {
        state.modified = modified;
        // Each print leaves the modified flag as it was, whether the table was unsaved or not.
        printTable(state, messages);
        EXPECT_EQ(state.modified, modified);
    }
    EXPECT_EQ(messages.printed, 2);
    // The filled cells are on the page at twice their place.
    const QImage& page = messages.lastPage;
    ASSERT_FALSE(page.isNull());
    const CellRecord& cell = state.grid->at(0, 1);
    const int x = (cell.left + cell.right) / 2 + 2;
    const int y = (cell.top + cell.bottom) / 2;
    // Doubled because the page was drawn at scale 2.0.
    EXPECT_EQ(QColor(page.pixel(2 * x, 2 * y)), QColor(0xF0, 0x80, 0x20));
    EXPECT_TRUE(messages.shown.empty());

    messages.printAnswer = PrintOutcome::Failed;
    // A failed print brings exactly one message.
    printTable(state, messages);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find("Could not print"), std::string::npos);
}

} // namespace
