/*
 * Tests two small dialogs: the colour-caught dialog's label, window flags and closing, and the
 * author dialog's frame cycle and close callback.
 */
#include "i18n/message_catalog.h"
#include "ui/author_dialog.h"
#include "ui/colour_caught_dialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// The label is "&H" and the colour value in eight zero-padded hex digits, as stored, so the low
// byte, red here, comes last.
TEST(ColourCaughtDialog, label_reads_the_colour_value_blue_first_in_eight_digits)
{
    const struct {
        Colour colour;
        const char* label;
    } cases[] = {
        {0x000000, "&H00000000"},
        {0xFFFFFF, "&H00FFFFFF"},
        {0x0000FF, "&H000000FF"}, // pure red
        {0xAB12CD, "&H00AB12CD"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(colourCaughtLabel(c.colour).toStdString(), c.label);
}

TEST(ColourCaughtDialog, shows_the_captured_colour_and_closes_with_accept)
{
    QDialog* dialog = openColourCaughtDialog(0x0000FF);
    EXPECT_EQ(dialog->size(), QSize(302, 170));
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(dialog->windowModality(), Qt::NonModal);
    auto* picture = dialog->findChild<QLabel*>("colour");
    ASSERT_NE(picture, nullptr);
    const QImage shown = picture->grab().toImage();
    EXPECT_EQ(QColor(shown.pixel(shown.width() / 2, shown.height() / 2)), QColor(255, 0, 0));
    EXPECT_EQ(dialog->findChild<QLabel*>("value")->text(), "&H000000FF");

    // QPointer turns null when the dialog is deleted; the click only posts a deferred delete,
    // which sendPostedEvents carries out without an event loop.
    QPointer<QDialog> alive(dialog);
    dialog->findChild<QPushButton*>("accept")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
}

TEST(AuthorDialog, animation_runs_701_to_707_and_restarts_at_each_opening)
{
    bool closed = false;
    AuthorDialog* dialog = openAuthorDialog(nullptr, [&] { closed = true; });
    // Opening shows 701 and the first advance shows it again; the next advances show 702 to 707,
    // and the frame after 707 is 701.
    EXPECT_EQ(dialog->shownFrame(), 701);
    const int expected[] = {701, 702, 703, 704, 705, 706, 707, 701, 702};
    for (const int frame : expected) {
        dialog->advance();
        EXPECT_EQ(dialog->shownFrame(), frame);
    }
    EXPECT_EQ(dialog->findChild<QPushButton*>("salir")->text(), "Salir");
    dialog->findChild<QPushButton*>("salir")->click();
    EXPECT_TRUE(closed);

    AuthorDialog* again = openAuthorDialog(nullptr, {});
    // A second dialog's first advance shows 701, not 702, so each opening starts the cycle afresh.
    again->advance();
    EXPECT_EQ(again->shownFrame(), 701);
    again->close();
}

} // namespace
