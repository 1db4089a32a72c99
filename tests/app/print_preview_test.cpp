#include "app/command_table.h"
#include "app/editor_state.h"
#include "app/main_window.h"
#include "app/menu_bar.h"
#include "i18n/message_catalog.h"
#include "tests/support/recording_messages.h"
#include "tests/support/test_config_folder.h"
#include "ui/qt_message_service.h"

#include <QAction>
#include <QApplication>
#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRect>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr Colour Orange = 0x2080F0;

// The test double of the other window tests, except that Print opens the real print dialog
// with its preview.
class RealPrintMessages : public RecordingMessages {
  public:
    QtMessageService qt;
    PrintOutcome printPicture(const PrintRequest& request) override
    {
        return qt.printPicture(request);
    }
};

// The bounds of the pixels of one colour.
QRect extentOf(const QImage& image, QColor colour)
{
    QRect found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                found |= QRect(x, y, 1, 1);
    return found;
}

// What the preview showed, read while it was open.
struct Seen {
    bool opened = false;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QString pageSizeName;
    int pageCount = 0;
    QStringList actionTexts;
    QRect page;   // the white page, at a zoom of one page pixel a screen pixel
    QRect orange; // the filled cells on it
};

class PrintPreview : public ::testing::Test {
  protected:
    fs::path dir;
    EditorState state;
    RealPrintMessages messages;
    std::unique_ptr<MainWindow> window;

    void SetUp() override { dir = freshTestConfigFolder("cv-preview-"); }

    void TearDown() override
    {
        window.reset();
        setCurrentLanguage(Spanish);
        fs::remove_all(dir);
    }

    void run(int id) { runCommand(*window, id); }

    // A new table of the template with four orange table cells along its second row.
    void startWithTable(int languageItem, int templateItem)
    {
        window.reset();
        state = EditorState{};
        state.settings = readSettings(settingsPath());
        window = std::make_unique<MainWindow>(state, messages);
        initialiseMainWindow(*window, {});
        window->show();
        run(languageItem);
        run(templateItem);
        for (int c = 1; c <= 4; ++c)
            state.grid->at(1, c).selected = 1;
        run(3300);
        for (int c = 1; c <= 4; ++c)
            state.grid->at(1, c).backColour = Orange;
    }

    // Print, with the preview read and then closed; shot names a file for a picture of the
    // preview as it opened.
    Seen printAndLook(const std::string& shot)
    {
        Seen seen;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            poll.stop();
            seen.opened = true;
            dialog->resize(1000, 760);
            QTest::qWait(50);
            auto* preview = dialog->findChild<QPrintPreviewWidget*>();
            if (!preview) {
                dialog->reject();
                return;
            }
            // The whole dialog: the preview and the tool bar above it.
            if (!shot.empty())
                dialog->grab().save(QString::fromStdString(shot));
            const QPageLayout layout = dialog->printer()->pageLayout();
            seen.orientation = layout.orientation();
            seen.pageSizeName = layout.pageSize().name();
            seen.pageCount = preview->pageCount();
            for (const QAction* action : dialog->findChildren<QAction*>())
                seen.actionTexts << action->text();
            // At zoom 1 a page pixel at 96 dpi is one screen pixel.
            dialog->resize(1400, 1300);
            preview->setZoomFactor(1.0);
            QTest::qWait(50);
            const QImage picture = preview->grab().toImage();
            seen.page = extentOf(picture, Qt::white);
            seen.orange = extentOf(picture, QColor(0xF0, 0x80, 0x20));
            dialog->reject();
        });
        poll.start(20);
        run(PrintItem);
        return seen;
    }
};

TEST_F(PrintPreview,
       the_table_lies_on_one_a4_page_at_true_size_with_the_texts_in_the_users_language)
{
    // CUADRIVISTA_PREVIEW_SHOTS names a folder for pictures of the previews, to look at.
    const char* shots = std::getenv("CUADRIVISTA_PREVIEW_SHOTS");
    const struct {
        int language;
        int table;
        QPageLayout::Orientation orientation;
        const char* nextPage;
        const char* shot;
    } cases[] = {
        {2010, 3303, QPageLayout::Landscape, "Next page", "print_preview_en.png"},
        {2009, 3303, QPageLayout::Landscape, "Nächste Seite", "print_preview_de.png"},
        {2006, 3306, QPageLayout::Portrait, "Página siguiente", nullptr},
        {2008, 3303, QPageLayout::Landscape, "Page suivante", nullptr},
        {2011, 3306, QPageLayout::Portrait, "Pagina successiva", nullptr},
        // Qt has Brazilian Portuguese where it lacks the European.
        {2007, 3303, QPageLayout::Landscape, "Próxima página", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nextPage);
        startWithTable(c.language, c.table);
        const Seen seen =
            printAndLook(shots && c.shot ? (fs::path(shots) / c.shot).string() : std::string());
        ASSERT_TRUE(seen.opened);
        EXPECT_EQ(seen.pageSizeName, "A4");
        EXPECT_EQ(seen.orientation, c.orientation);
        EXPECT_EQ(seen.pageCount, 1);
        EXPECT_TRUE(seen.actionTexts.contains(QString::fromUtf8(c.nextPage)))
            << seen.actionTexts.join(", ").toStdString();

        // A4 at 96 dpi is 1122.5 x 793.7 pixels.
        const QSize a4 =
            c.orientation == QPageLayout::Landscape ? QSize(1123, 794) : QSize(794, 1123);
        EXPECT_NEAR(seen.page.width(), a4.width(), 1);
        EXPECT_NEAR(seen.page.height(), a4.height(), 1);
        // The cells lie where they lie on the canvas, pixel for pixel.
        const CellRecord& first = state.grid->at(1, 1);
        const CellRecord& last = state.grid->at(1, 4);
        EXPECT_NEAR(seen.orange.left() - seen.page.left(), first.left, 1);
        EXPECT_NEAR(seen.orange.right() + 1 - seen.page.left(), last.right, 1);
        EXPECT_NEAR(seen.orange.top() - seen.page.top(), first.top, 1);
        // A preview closed unprinted is no failure to tell.
        EXPECT_TRUE(messages.shown.empty());
    }
}

} // namespace
