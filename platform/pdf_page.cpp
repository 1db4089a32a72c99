/*
 * Builds a one-page A4 PDF of a picture in memory. The page size used to fit the picture and the
 * layout the writer is given both come from orientationFor at 96 pixels to the inch, so they
 * describe the same page. Any failure of the buffer, the layout or the painter gives an empty
 * vector.
 */
#include "platform/pdf_page.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace {

// The writer uses the same resolution, so one picture pixel is one page unit and a picture that
// fits keeps its true size.
constexpr int PixelsPerInch = 96;

// A square picture is not wider than tall, so it gets portrait.
QPageLayout::Orientation orientationFor(const QImage& picture)
{
    return picture.width() > picture.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

} // namespace

QSize pdfPageSizeFor(const QImage& picture)
{
    const QSize portrait = QPageSize(QPageSize::A4).sizePixels(PixelsPerInch);
    return orientationFor(picture) == QPageLayout::Landscape ? portrait.transposed() : portrait;
}

std::vector<std::uint8_t> encodePdfPage(const QImage& picture, const std::string& title)
{
    if (picture.isNull())
        return {};
    // The writer and buffer are destroyed at the end of this block, before the bytes are copied
    // out.
    QByteArray data;
    {
        QBuffer buffer(&data);
        if (!buffer.open(QIODevice::WriteOnly))
            return {};
        QPdfWriter writer(&buffer);
        writer.setResolution(PixelsPerInch);
        writer.setTitle(QString::fromStdString(title));
        writer.setCreator(QStringLiteral("Cuadrivista"));
        if (!writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientationFor(picture),
                                              QMarginsF(0, 0, 0, 0))))
            return {};
        QPainter painter;
        if (!painter.begin(&writer))
            return {};
        // Without the hint Qt may store the picture as JPEG, and the thin lines of a table
        // would gain artefacts.
        painter.setRenderHint(QPainter::LosslessImageRendering, true);
        const QSize page = pdfPageSizeFor(picture);
        // Only a picture larger than the page in either direction is scaled, to the largest size
        // that keeps its proportions; a smaller one is never enlarged.
        const QSize placed = picture.width() <= page.width() && picture.height() <= page.height()
                                 ? picture.size()
                                 : picture.size().scaled(page, Qt::KeepAspectRatio);
        painter.drawImage(QRect(QPoint(0, 0), placed), picture);
        if (!painter.end())
            return {};
    }
    return std::vector<std::uint8_t>(data.begin(), data.end());
}
