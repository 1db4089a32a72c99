/*
 * Turns what a DrawOnDevice callback draws into PDF or SVG bytes held in memory. Both devices run
 * at 96 units to the inch, one unit to a canvas pixel; the PDF page takes its scale and origin
 * from placeOnPage, and the SVG is drawn at scale 1 from the corner.
 */
#include "platform/vector_page.h"

#include "platform/pdf_page.h"

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <algorithm>

namespace {
constexpr int PixelsPerInch = 96;

} // namespace

PagePlacement placeOnPage(QSize picture, QSize pageSize, double dotsPerInch)
{
    const double unitsPerPixel = dotsPerInch / PixelsPerInch;
    // Shrinks only: with a 1000 by 800 page, a 2000 by 400 picture gets min(0.5, 2) = 0.5, while
    // one that fits keeps dotsPerInch / 96.
    double scale = unitsPerPixel;
    if (picture.width() * unitsPerPixel > pageSize.width() ||
        picture.height() * unitsPerPixel > pageSize.height())
        scale = std::min(double(pageSize.width()) / picture.width(),
                         double(pageSize.height()) / picture.height());
    return {scale, QPoint(0, 0)};
}

std::vector<std::uint8_t> encodeVectorPdfPage(QSize picture, const std::string& title,
                                              const DrawOnDevice& draw)
{
    // An empty size yields no document and keeps placeOnPage from dividing by a zero side.
    if (picture.isEmpty())
        return {};
    QByteArray data;
    {
        QBuffer buffer(&data);
        if (!buffer.open(QIODevice::WriteOnly))
            return {};
        QPdfWriter writer(&buffer);
        writer.setResolution(PixelsPerInch);
        writer.setTitle(QString::fromStdString(title));
        writer.setCreator(QStringLiteral("Cuadrivista"));
        const auto orientation =
            picture.width() > picture.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
        if (!writer.setPageLayout(
                QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(0, 0, 0, 0))))
            return {};
        // placeOnPage fits the picture to the page in device units, turned for landscape.
        const QSize portrait = QPageSize(QPageSize::A4).sizePixels(PixelsPerInch);
        const QSize page = orientation == QPageLayout::Landscape ? portrait.transposed() : portrait;
        const PagePlacement place = placeOnPage(picture, page, PixelsPerInch);
        if (!draw(writer, place.scale, place.origin))
            return {};
    }
    return std::vector<std::uint8_t>(data.begin(), data.end());
}

std::vector<std::uint8_t> encodeSvgPicture(QSize picture, const std::string& title,
                                           const DrawOnDevice& draw)
{
    if (picture.isEmpty())
        return {};
    QByteArray data;
    {
        QBuffer buffer(&data);
        if (!buffer.open(QIODevice::WriteOnly))
            return {};
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(picture);
        // Size and view box match, so the callback's units are the picture's pixels.
        generator.setViewBox(QRect(QPoint(0, 0), picture));
        generator.setResolution(PixelsPerInch);
        generator.setTitle(QString::fromStdString(title));
        if (!draw(generator, 1.0, QPoint(0, 0)))
            return {};
    }
    return std::vector<std::uint8_t>(data.begin(), data.end());
}
