/*
 * Builds a non-modal author window and animates its picture with a 100 ms timer that calls
 * advance. The window's picture, two catalog texts and button are placed in dialog units taken
 * from an 11-pixel font. openAuthorDialog creates the window, makes it delete itself on close and
 * reports the closing through a callback.
 */
#include "ui/author_dialog.h"

#include "i18n/message_catalog.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

namespace {
QString text(CatalogTable table, int row = 1)
{
    // The view is converted with its explicit size, since a string_view need not end in a null
    // character.
    const std::string_view t = catalogText(table, row);
    return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

QFont boldPixels(int pixels)
{
    QFont font("MS Sans Serif");
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

// Dialog units: a quarter of the dialog font's average character width across, an eighth
// of its height down.
struct DialogUnits {
    double x;
    double y;
    QRect rect(int left, int top, int width, int height) const
    {
        return QRect(qRound(left * x), qRound(top * y), qRound(width * x), qRound(height * y));
    }
};

DialogUnits dialogUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    const QString letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    // The 52 letters divided by 26 give twice the average width, and adding 1 before halving
    // rounds it. For example, 312 pixels give (12 + 1) / 2 = 6.5, so x is 1.625 pixels per unit.
    const double average = (metrics.horizontalAdvance(letters) / 26.0 + 1.0) / 2.0;
    return {average / 4.0, metrics.height() / 8.0};
}
} // namespace

// With CustomizeWindowHint, only the title bar is asked for, so the system close, minimize and
// maximize buttons are left off.
AuthorDialog::AuthorDialog(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
{
    setWindowModality(Qt::NonModal);
    setWindowTitle(text(CatalogTable::OperationsMenu, 9));
    QFont dialogFont("MS Sans Serif");
    dialogFont.setPixelSize(11);
    const DialogUnits du = dialogUnits(dialogFont);
    // At 1.625 pixels per unit both ways, 201 by 121 units give a fixed 327 by 197 pixel window.
    setFixedSize(du.rect(0, 0, 201, 121).size());

    picture_ = new QLabel(this);
    picture_->setObjectName("animation");
    picture_->setAccessibleName("Animation");
    picture_->setGeometry(du.rect(5, 5, 30, 30));
    picture_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture_->setPixmap(QPixmap(":/#701"));

    auto* thanks = new QLabel(text(CatalogTable::ThanksTexts, 1), this);
    thanks->setGeometry(du.rect(40, 10, 155, 25));
    thanks->setFont(boldPixels(10));
    thanks->setWordWrap(true);
    thanks->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* more = new QLabel(text(CatalogTable::ThanksTexts, 2), this);
    more->setGeometry(du.rect(5, 50, 190, 40));
    more->setFont(boldPixels(10));
    more->setWordWrap(true);
    more->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* leave = new QPushButton("Salir", this);
    leave->setObjectName("salir");
    leave->setGeometry(du.rect(5, 100, 50, 15));
    leave->setFont(boldPixels(14));
    leave->setDefault(true);
    connect(leave, &QPushButton::clicked, this, &QDialog::accept);

    timer_ = new QTimer(this);
    timer_->setInterval(100);
    connect(timer_, &QTimer::timeout, this, &AuthorDialog::advance);
    timer_->start();
}

void AuthorDialog::advance()
{
    // A frame that is not among the resources leaves the picture empty for that tick.
    picture_->setPixmap(QPixmap(QString(":/#%1").arg(nextFrame_)));
    shownFrame_ = nextFrame_;
    // After 707 the counter wraps to 701. The constructor already shows 701, so the first tick
    // shows it again.
    nextFrame_ = nextFrame_ >= 707 ? 701 : nextFrame_ + 1;
}

AuthorDialog* openAuthorDialog(QWidget* parent, std::function<void()> onClosed)
{
    auto* dialog = new AuthorDialog(parent);
    // The dialog deletes itself when it closes, so the returned pointer must not be used after
    // that.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The connection's context is the dialog, so it ends with the dialog, and the callback is held
    // by the lambda.
    QObject::connect(dialog, &QDialog::finished, dialog, [onClosed] {
        if (onClosed)
            onClosed();
    });
    dialog->show();
    return dialog;
}
