/*
 * Paints a table cut and writes it to a file. writeCut first paints onto the canvas to learn the
 * picture's size. For a vector name it hands the SVG or PDF encoder a callback that repaints the
 * cut with paintCutOnto on the encoder's device. Otherwise, for a scale above 1, it repaints onto
 * a larger raster, and writeCutPicture then writes the result.
 */
#include "render/cut_output.h"

#include "document/table_grid.h"
#include "platform/raster.h"
#include "platform/vector_page.h"
#include "render/table_painter.h"
#include "render/table_view.h"

#include <QPainter>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

namespace {

// Only path's characters are folded, so suffix must already be lower case: ".svg" matches "A.SVG".
bool endsWithLowerCase(const std::string& path, const std::string& suffix)
{
    if (path.size() < suffix.size())
        return false;
    return std::equal(
        suffix.begin(), suffix.end(), path.end() - std::ptrdiff_t(suffix.size()),
        [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

// Draws the cut of that size onto a device and finishes the page.
bool drawCutOnDevice(QPaintDevice& device, double scale, QPoint origin, QSize size,
                     const TableGrid& grid, PainterState& painter, Colour background,
                     MessageService& messages)
{
    Raster target = createDeviceRaster(device, size.width(), size.height(), scale, origin);
    if (!rasterPainter(target).isActive())
        return false;
    paintCutOnto(target, grid, painter, background, messages);
    // The page's success is whether the painter ended cleanly, so a failure while painting reaches
    // the encoder.
    return target.painter->end();
}

} // namespace

bool isSvgPath(const std::string& path)
{
    return endsWithLowerCase(path, ".svg");
}

bool isVectorCutPath(const std::string& path)
{
    return isSvgPath(path) || isPdfPath(path);
}

void paintCutOnto(Raster& target, const TableGrid& grid, PainterState& painter,
                  Colour favouriteBackground, MessageService& messages)
{
    // Export mode leaves out the editing aids for this paint only; it is switched off again before
    // returning.
    painter.exportMode = true;
    clearToBackground(target, favouriteBackground);
    const CutGeometry g = cutGeometry(grid.lineThickness);
    // Cleared so that paintTable records the extent of this cut alone.
    painter.paintedExtent = {};
    paintTable(target, grid, grid.columns, grid.rows, g.offset, g.offset, grid.lineColour, painter,
               messages);
    painter.exportMode = false;
}

FileWriteResult writeCut(const CutOutput& output, Raster& canvas, const TableGrid& grid,
                         PainterState& painter, Colour favouriteBackground,
                         MessageService& messages)
{
    QImage picture = paintCutPicture(canvas, grid, painter, favouriteBackground, messages);
    const QSize size = picture.size();
    if (output.kind == CutExportKind::Jpeg && isVectorCutPath(output.path)) {
        // Each call repaints at the device's scale and origin but at the canvas picture's size, so
        // vector output keeps true size.
        const DrawOnDevice draw = [&](QPaintDevice& device, double scale, QPoint origin) {
            return drawCutOnDevice(device, scale, origin, size, grid, painter, favouriteBackground,
                                   messages);
        };
        const std::vector<std::uint8_t> bytes = isSvgPath(output.path)
                                                    ? encodeSvgPicture(size, output.title, draw)
                                                    : encodeVectorPdfPage(size, output.title, draw);
        // An empty result from the encoder carries no errno, so it is reported as EIO.
        if (bytes.empty())
            return {EIO, std::strerror(EIO)};
        return writeFileAtomically(output.path, bytes, FileSync::Deferred);
    }
    // A scale of 0 or below writes at 1; one above MaxCutScale writes at 8, so 12 becomes 8.
    const int scale = std::clamp(output.scale, 1, MaxCutScale);
    Raster scaled;
    if (scale > 1) {
        scaled = createScaledRaster(size.width(), size.height(), scale);
        // A raster that cannot be made comes back null and is reported as ENOMEM.
        if (rasterImage(scaled).isNull())
            return {ENOMEM, std::strerror(ENOMEM)};
        paintCutOnto(scaled, grid, painter, favouriteBackground, messages);
        picture = rasterImage(scaled);
    }
    return writeCutPicture(output.kind, picture, output.path, output.title);
}
