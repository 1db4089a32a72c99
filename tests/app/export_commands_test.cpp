/*
 * Checks the cut export command: that the file it writes has the format its message names, that
 * the message gives the saved path in each language, that a failed write reports the system error,
 * and that the normal view is repainted afterwards. ExportCommandTest starts the picture codecs,
 * switches to English, builds an h24 table in an EditorState and makes a temporary folder that
 * TearDown removes.
 */
#include "app/editor_state.h"
#include "app/export_commands.h"
#include "document/table_template.h"
#include "i18n/message_catalog.h"
#include "platform/picture_codec.h"
#include "tests/support/recording_messages.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

class ExportCommandTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(startPictureCodecs());
        setCurrentLanguage(English);
        createTable(*state.grid, state.undo, *templateByName("h24"));
        // The process id in the folder name keeps test processes running side by side from sharing
        // or deleting each other's files.
        dir = std::filesystem::temp_directory_path() /
              ("cuadrivista-export-cmd-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override
    {
        std::filesystem::remove_all(dir);
        // Puts the language back to Spanish so that later tests in the same process do not run in
        // English.
        setCurrentLanguage(Spanish);
    }

    EditorState state;
    RecordingMessages messages;
    std::filesystem::path dir;
};

// Reads at most count bytes and shrinks the string to what was really read, so a short or missing
// file gives a shorter or empty string that cannot match the expected signature.
std::string firstBytes(const std::filesystem::path& path, std::size_t count)
{
    std::ifstream in(path, std::ios::binary);
    std::string bytes(count, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

// Every cut export used to say "Exported to JPEG cut", whatever it had written.
TEST_F(ExportCommandTest, a_saved_picture_is_announced_with_the_format_written_and_its_file)
{
    struct Case {
        CutExportKind kind;
        const char* name;
        std::string magic; // how the file written begins
        std::string firstLine;
    };
    // A Bitmap export always writes a bitmap whatever the extension; a Jpeg export picks the
    // format from the extension, case-insensitively, and falls back to JPEG for an unknown one, as
    // with d.unknown.
    const std::vector<Case> cases = {
        {CutExportKind::Bitmap, "a.bmp", "BM", "Exported to cut bitmap .."},
        {CutExportKind::Bitmap, "b.jpg", "BM", "Exported to cut bitmap .."},
        {CutExportKind::Jpeg, "c.jpg", "\xFF\xD8", "Exported to JPEG cut"},
        {CutExportKind::Jpeg, "d.unknown", "\xFF\xD8", "Exported to JPEG cut"},
        {CutExportKind::Jpeg, "e.PNG", "\x89PNG", "Exported to PNG cut"},
        {CutExportKind::Jpeg, "f.gif", "GIF8", "Exported to GIF cut"},
        {CutExportKind::Jpeg, "g.pdf", "%PDF", "Exported to PDF cut"},
        {CutExportKind::Jpeg, "h.bmp", "BM", "Exported to cut bitmap .."},
    };
    for (const Case& c : cases) {
        messages.shown.clear();
        const std::string target = (dir / c.name).string();
        EXPECT_TRUE(runCutExport(c.kind, target, state, messages)) << c.name;
        EXPECT_EQ(firstBytes(target, c.magic.size()), c.magic) << c.name;
        ASSERT_EQ(messages.shown.size(), 1u) << c.name;
        EXPECT_EQ(messages.shown[0].text, c.firstLine + "\r\nSaved as " + target) << c.name;
        EXPECT_EQ(messages.shown[0].caption, "Programmer");
    }
    // A TIFF is named as one whenever the codecs write it.
    EXPECT_EQ(cutExportMessage(CutExportKind::Jpeg, "x.tif", FileWriteResult{}).text,
              "Exported to TIFF cut\r\nSaved as x.tif");
}

TEST_F(ExportCommandTest, the_format_and_the_file_are_named_in_every_language)
{
    const std::vector<std::string> expected = {
        "Exportado a PNG cortado\r\nGuardado como p.png",
        "Exportado para PNG recortado\r\nGravado como p.png",
        "Export\xC3\xA9 en PNG d\xC3\xA9"
        "coup\xC3\xA9\r\nEnregistr\xC3\xA9 sous p.png",
        "Als PNG-Ausschnitt exportiert\r\nGespeichert als p.png",
        "Exported to PNG cut\r\nSaved as p.png",
        "Esportato in PNG ritagliato\r\nSalvato come p.png"};
    // The expected texts are indexed by language - 1, so they must be listed in the order of the
    // language ids starting with Spanish at index 0; English, the fifth, is at index 4.
    for (LanguageId language = Spanish; language <= Italian; ++language) {
        setCurrentLanguage(language);
        EXPECT_EQ(cutExportMessage(CutExportKind::Jpeg, "p.png", FileWriteResult{}).text,
                  expected[static_cast<std::size_t>(language - 1)]);
    }
}

TEST_F(ExportCommandTest, a_failed_save_reports_the_error_instead_of_success)
{
    const auto target = dir / "no-such-folder" / "a.jpg";
    EXPECT_FALSE(runCutExport(CutExportKind::Jpeg, target.string(), state, messages));
    ASSERT_EQ(messages.shown.size(), 1u);
    // The message quotes the path, then gives the errno number and its system text after two
    // spaces.
    EXPECT_EQ(messages.shown[0].text, "The file \"" + target.string() +
                                          "\" was not written.\r\nErr:  " + std::to_string(ENOENT) +
                                          " No such file or directory");
    EXPECT_EQ(messages.shown[0].caption, "Programador");
    EXPECT_FALSE(std::filesystem::exists(target));
}

TEST_F(ExportCommandTest, an_export_leaves_the_normal_view_painted)
{
    ASSERT_TRUE(runCutExport(CutExportKind::Bitmap, (dir / "a.bmp").string(), state, messages));
    // Export paints with exportMode on; the flag must be off again and the view bitmap repainted
    // with the free cell's squared paper.
    EXPECT_FALSE(state.painter.exportMode);
    // The free cell (0, 0) is squared paper again in the view: white inside a silver outline.
    EXPECT_EQ(pixelAt(state.view.tableBitmap, 4, 4), Silver);
    EXPECT_EQ(pixelAt(state.view.tableBitmap, 10, 10), White);
}

} // namespace
