/*
 * Shows a captured colour in a small window that stays above the others and does not block the
 * rest of the program. The window holds three parts: a box filled with the colour, the colour's
 * value as "&H" text, and an Accept button that closes it. The function returns as soon as the
 * window is shown, without waiting for the user.
 */
#include "ui/colour_caught_dialog.h"

#include "i18n/message_catalog.h"

#include <QDialog>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {
// Passes the view's length on, since a string_view need not end in a null character. Row 1 is the
// row used when the caller gives none.
QString text(CatalogTable table, int row = 1)
{
    const std::string_view t = catalogText(table, row);
    return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

QFont boldPixels(int pixels)
{
    // The size is set in pixels, so it is the same on every screen whatever its dots per inch.
    QFont font("MS Sans Serif");
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}
} // namespace

QString colourCaughtLabel(Colour colour)
{
    // The value is padded with zeros to eight hexadecimal digits and then upper-cased, so 0x1234
    // reads "&H00001234".
    return QString("&H%1").arg(static_cast<quint32>(colour), 8, 16, QChar('0')).toUpper();
}

QDialog* openColourCaughtDialog(Colour captured, QWidget* parent)
{
    auto* dialog = new QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                           Qt::WindowStaysOnTopHint);
    // Accept calls QDialog::accept, which deletes the window because of this flag. Callers must
    // not keep the returned pointer after Accept is pressed.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::NonModal);
    dialog->setWindowTitle(text(CatalogTable::ColorCaughtTitle));
    dialog->setFixedSize(302, 170);

    auto* picture = new QLabel(dialog);
    picture->setObjectName("colour");
    picture->setAccessibleName(text(CatalogTable::ColorCaughtTitle));
    picture->setGeometry(8, 8, 288, 88);
    picture->setFrameStyle(QFrame::Box | QFrame::Plain);
    picture->setAutoFillBackground(true);
    QPalette p = picture->palette();
    // The label's background is painted from the Window role once autofill is on, so this fills
    // the box with the captured colour.
    p.setColor(QPalette::Window, QColor(redOf(captured), greenOf(captured), blueOf(captured)));
    picture->setPalette(p);

    // A QLabel shows "&" as it stands, so the label needs no doubling.
    auto* value = new QLabel(colourCaughtLabel(captured), dialog);
    value->setObjectName("value");
    value->setGeometry(8, 104, 288, 24);
    value->setAlignment(Qt::AlignCenter);
    value->setFont(boldPixels(14));
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* accept = new QPushButton(text(CatalogTable::FileNameDialogLabels, 3), dialog);
    accept->setObjectName("accept");
    accept->setGeometry(202, 136, 94, 24);
    accept->setFont(boldPixels(10));
    // The button is both the default and the focused control, so Enter presses Accept.
    accept->setDefault(true);
    QObject::connect(accept, &QPushButton::clicked, dialog, &QDialog::accept);
    dialog->show();
    accept->setFocus();
    return dialog;
}
