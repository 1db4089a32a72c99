/*
 * Paints the table alone onto its canvas for export, cut to the extent that was painted, and
 * writes the picture as a PDF page, as an image chosen by the path's extension, or as a 24-bit
 * BMP. Every write goes through writeFileAtomically with deferred sync. Failures come back as an
 * errno code with a message. paintCutExport copies the picture before repainting the view, because
 * the painted picture can share the canvas's pixels.
 */
#include "render/cut_export.h"

#include "i18n/editor_texts.h"

#include "document/table_grid.h"
#include "platform/pdf_page.h"
#include "platform/picture_codec.h"
#include "platform/raster.h"
#include "render/page_frame.h"
#include "render/table_painter.h"
#include "render/table_view.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

namespace {

// Characters go through unsigned char because tolower and toupper are undefined for negative
// values other than EOF.
std::string lowerCase(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string upperCase(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// The extension is the part from the last "." of the file name to its end, dot included.
std::string extensionOf(const std::string& path)
{
    // Only the part after the last slash is searched, so a dot in a directory name is ignored.
    // "dir.v2/file" gives no extension, "a.tar.gz" gives ".gz", and a name that is only ".png"
    // gives ".png".
    const auto slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const auto dot = name.find_last_of('.');
    return dot == std::string::npos ? std::string() : name.substr(dot);
}

// EIO stands in for any encoder that fails or is not found, together with its standard message.
FileWriteResult encoderFailure()
{
    return {EIO, std::strerror(EIO)};
}

} // namespace

std::string mimeTypeForPath(const std::string& path)
{
    // The match ignores case but takes only these five spellings, so ".jpeg" or ".tiff" yields an
    // empty type.
    const std::string ext = lowerCase(extensionOf(path));
    if (ext == ".png")
        return "image/png";
    if (ext == ".jpg")
        return "image/jpeg";
    if (ext == ".gif")
        return "image/gif";
    if (ext == ".tif")
        return "image/tiff";
    if (ext == ".bmp")
        return "image/bmp";
    return {};
}

std::optional<ImageEncoder> findEncoder(const std::string& mimeType)
{
    // Matching is a case-blind substring search, and the first encoder in imageEncoders() order
    // that matches wins.
    const std::string wanted = upperCase(mimeType);
    for (const ImageEncoder& encoder : imageEncoders())
        if (upperCase(encoder.mimeType).find(wanted) != std::string::npos)
            return encoder;
    return std::nullopt;
}

bool isPdfPath(const std::string& path)
{
    return lowerCase(extensionOf(path)) == ".pdf";
}

FileWriteResult saveImageByExtension(const QImage& picture, const std::string& path,
                                     const std::string& title)
{
    // The title is used only for the PDF page, and an empty encoding counts as failure.
    if (isPdfPath(path)) {
        const std::vector<std::uint8_t> pdf = encodePdfPage(picture, title);
        if (pdf.empty())
            return encoderFailure();
        return writeFileAtomically(path, pdf, FileSync::Deferred);
    }
    const auto encoder = findEncoder(mimeTypeForPath(path));
    if (!encoder)
        return encoderFailure();
    // TIFF comes from a plugin package of its own, which an installation may lack; the rest of
    // the editor works without it.
    if (encoder->id == "tiff" && !canEncodeWithQt("tiff"))
        return {ENOTSUP, editorText(EditorText::TiffUnavailable)};
    // Pictures are encoded at quality 100.
    const auto bytes = encodePicture(picture, *encoder, 100);
    if (!bytes)
        return encoderFailure();
    return writeFileAtomically(path, *bytes, FileSync::Deferred);
}

CutGeometry cutGeometry(int lineThickness)
{
    // Thicknesses below 1 act as 1 and those above 5 as 5, so 0 and 1 both give {-2, 0}, and 9
    // gives {0, 2}.
    switch (std::clamp(lineThickness, 1, 5)) {
    case 5:
        return {0, 2};
    case 4:
        return {0, 1};
    case 3:
        return {-1, 1};
    case 2:
        return {-1, 0};
    default:
        return {-2, 0};
    }
}

QImage paintCutPicture(Raster& canvas, const TableGrid& grid, PainterState& painter,
                       Colour favouriteBackground, MessageService& messages)
{
    // Export mode stays on only while the table is painted and is turned off again before
    // cropping.
    painter.exportMode = true;
    clearToBackground(canvas, favouriteBackground);
    const CutGeometry g = cutGeometry(grid.lineThickness);
    // A table without cells paints nothing and would leave the extent of the last one
    // painted with this state.
    painter.paintedExtent = {};
    // The table is painted at the geometry's offset in both directions, so a negative offset
    // shifts it up and left on the canvas.
    paintTable(canvas, grid, grid.columns, grid.rows, g.offset, g.offset, grid.lineColour, painter,
               messages);
    painter.exportMode = false;

    // Cell geometry comes from files; whatever it says, the picture never grows beyond the
    // canvas the table was painted on.
    const int limit = CanvasSize + 2;
    // The painted right and bottom edges plus the addition give the size, kept between 1 and
    // CanvasSize + 2. Painted edges of 300 and 200 with an addition of 1 give a picture of 301 ×
    // 201.
    const int width = std::clamp(painter.paintedExtent.right + g.addition, 1, limit);
    const int height = std::clamp(painter.paintedExtent.bottom + g.addition, 1, limit);
    const QImage& whole = rasterImage(canvas);
    if (width <= whole.width() && height <= whole.height()) {
        // The top-left part of the canvas as it lies, without a copy.
        QImage part(whole.constBits(), width, height, whole.bytesPerLine(), whole.format());
        part.setDotsPerMeterX(whole.dotsPerMeterX());
        part.setDotsPerMeterY(whole.dotsPerMeterY());
        return part;
    }
    // Where the size exceeds the canvas, a new raster is filled with the background and the canvas
    // is copied to its top-left corner, so the rest shows background.
    Raster exportBitmap = createRaster(width, height);
    clearRaster(exportBitmap, favouriteBackground);
    copyRaster(canvas, exportBitmap, 0, 0);
    return rasterImage(exportBitmap);
}

QImage paintCutExport(TableView& view, const TableGrid& grid, PainterState& painter,
                      Colour favouriteBackground, MessageService& messages)
{
    // A copy: the repaint draws over the pixels the picture would share.
    QImage picture =
        paintCutPicture(view.tableBitmap, grid, painter, favouriteBackground, messages).copy();
    // The view's table is repainted after the export has painted over its bitmap in export mode.
    repaintTable(view, grid, painter, messages);
    return picture;
}

FileWriteResult writeCutPicture(CutExportKind kind, const QImage& picture, const std::string& path,
                                const std::string& title)
{
    // Bitmap output is always 24-bit BMP, whatever the path's extension. Every other kind is
    // written by the extension.
    if (kind == CutExportKind::Bitmap)
        return writeFileAtomically(path, encodeBmp24(picture), FileSync::Deferred);
    return saveImageByExtension(picture, path, title);
}

FileWriteResult exportCutJpeg(const std::string& path, TableView& view, const TableGrid& grid,
                              PainterState& painter, Colour favouriteBackground,
                              MessageService& messages, const std::string& title)
{
    const QImage picture = paintCutExport(view, grid, painter, favouriteBackground, messages);
    // The Jpeg kind is written by the path's extension, so a ".png" path gives a PNG, and a ".pdf"
    // path gives a PDF page with the title.
    return writeCutPicture(CutExportKind::Jpeg, picture, path, title);
}

FileWriteResult exportCutBitmap(const std::string& path, TableView& view, const TableGrid& grid,
                                PainterState& painter, Colour favouriteBackground,
                                MessageService& messages)
{
    const QImage picture = paintCutExport(view, grid, painter, favouriteBackground, messages);
    return writeCutPicture(CutExportKind::Bitmap, picture, path);
}
