/*
 * Puts MessageService on Qt. Each button set is mapped to a message box and its answer to a
 * MessageAnswer. The file chooser is a QFileDialog, and the colour chooser copies the 16 custom
 * colours into QColorDialog and reads them back afterwards. Most boxes belong to the active
 * window, falling back to parent_.
 */
#include "ui/qt_message_service.h"

#include "ui/plain_file_icons.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

namespace {
QString qtText(const std::string& s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QString filterText(const std::vector<FileFilter>& filters)
{
    QStringList parts;
    for (const FileFilter& f : filters) {
        QString patterns = qtText(f.pattern);
        // Semicolon-separated patterns become the space-separated form Qt expects, and the filters
        // are joined by ";;". For example, "Tables" with "*.a;*.b" gives "Tables (*.a *.b)".
        patterns.replace(';', ' ');
        parts << qtText(f.description) + " (" + patterns + ")";
    }
    return parts.join(";;");
}
} // namespace

// Message boxes and choosers belong to the window the user is working in: a dialog that stays
// above other windows would otherwise cover the chooser it opened.
QWidget* QtMessageService::owner() const
{
    if (QWidget* active = QApplication::activeWindow())
        return active;
    return parent_;
}

MessageAnswer QtMessageService::showMessage(const std::string& text, const std::string& caption,
                                            MessageButtons buttons)
{
    QString body = qtText(text);
    // Windows line breaks in the text become single newlines.
    body.replace("\r\n", "\n");
    // Save maps to Yes and Discard to No. Cancel, or closing the box, maps to Cancel. Save is the
    // default button.
    if (buttons == MessageButtons::SaveDiscardCancel) {
        const auto answer = QMessageBox::warning(
            owner(), qtText(caption), body,
            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
        if (answer == QMessageBox::Save)
            return MessageAnswer::Yes;
        return answer == QMessageBox::Discard ? MessageAnswer::No : MessageAnswer::Cancel;
    }
    if (buttons == MessageButtons::YesNoCancel) {
        // This box is parented to parent_ rather than the active window, and Cancel is its default
        // button.
        const auto answer = QMessageBox::question(
            parent_, qtText(caption), body,
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel);
        if (answer == QMessageBox::Yes)
            return MessageAnswer::Yes;
        return answer == QMessageBox::No ? MessageAnswer::No : MessageAnswer::Cancel;
    }
    if (buttons == MessageButtons::YesNo) {
        const auto answer = QMessageBox::question(owner(), qtText(caption), body,
                                                  QMessageBox::Yes | QMessageBox::No);
        // Any answer other than Yes, including closing the box, counts as No.
        return answer == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
    }
    // Every other button set shows an information box with a single Ok button.
    QMessageBox::information(owner(), qtText(caption), body, QMessageBox::Ok);
    return MessageAnswer::Ok;
}

std::string QtMessageService::chooseFile(const FileDialogRequest& request)
{
    QFileDialog dialog(parent_, qtText(request.title), qtText(request.startFolder),
                       filterText(request.filters));
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The dialog itself asks nothing before overwriting an existing file.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    // The provider is static because QFileDialog does not take ownership of it, so it must outlive
    // every dialog.
    static PlainFileIcons plainIcons;
    dialog.setIconProvider(&plainIcons);
    if (!request.defaultExtension.empty())
        dialog.setDefaultSuffix(qtText(request.defaultExtension));
    if (!request.proposedName.empty())
        dialog.selectFile(qtText(request.proposedName));
    // A cancelled dialog, or one with no selection, returns an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first().toStdString();
}

std::optional<Colour> QtMessageService::chooseColour(Colour initial,
                                                     std::array<Colour, 16>& customColours)
{
    // The custom colours are copied in before the dialog opens and read back afterwards even when
    // it is cancelled, so edits to the custom slots are kept either way.
    for (int i = 0; i < 16; ++i) {
        const Colour c = customColours[i];
        QColorDialog::setCustomColor(i, QColor(redOf(c), greenOf(c), blueOf(c)));
    }
    const QColor chosen =
        QColorDialog::getColor(QColor(redOf(initial), greenOf(initial), blueOf(initial)), owner());
    for (int i = 0; i < 16; ++i) {
        const QColor c = QColorDialog::customColor(i);
        customColours[i] = rgbColour(c.red(), c.green(), c.blue());
    }
    // An invalid colour means the dialog was cancelled.
    if (!chosen.isValid())
        return std::nullopt;
    return rgbColour(chosen.red(), chosen.green(), chosen.blue());
}
