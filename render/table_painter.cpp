#include "render/table_painter.h"

#include "document/cell_spans.h"
#include "document/table_grid.h"
#include "document/text_encoding.h"
#include "platform/raster.h"
#include "platform/raster_font.h"
#include "render/cell_font.h"
#include "render/cell_geometry.h"
#include "render/cell_text.h"
#include "render/cell_text_cache.h"
#include "render/cell_text_clip.h"
#include "render/cell_text_cut.h"
#include "render/hidden_cell_text.h"
#include "render/icon_part.h"
#include "render/number_format.h"
#include "render/numeric_text.h"
#include "render/picture_cover.h"
#include "render/shape_cover.h"
#include "render/shape_cover_part.h"
#include "render/shown_text_clip.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

PainterState::PainterState() : textCache(std::make_unique<CellTextCache>()) {}
PainterState::~PainterState() = default;
PainterState::PainterState(PainterState&&) noexcept = default;
PainterState& PainterState::operator=(PainterState&&) noexcept = default;

namespace {

// Each line is left out where later boxes and lines paint over all it could reach, and drawn
// only where it can show.
void drawConnectorLines(Raster& target, const CellRecord& cell, const CellPlacement& p,
                        const ShapeCover& shapes, int order)
{
    for (const auto& [on, line] : {std::pair{cell.vertLineOn == 1, verticalLine(cell, p)},
                                   std::pair{cell.horzLineOn == 1, horizontalLine(cell, p)}}) {
        if (!on)
            continue;
        const QRect reach = lineReach(target, line.x1, line.y1, line.x2, line.y2);
        if (!hiddenByLaterShapes(shapes, reach, order))
            drawLinePart(target, line.x1, line.y1, line.x2, line.y2, Black,
                         shownPartOfReach(shapes, reach, order));
    }
}

// The same for a cell's box, which is drawn only where it can show.
void drawShownBox(Raster& target, const CellBox& box, Colour outline, Colour fill,
                  const ShapeCover& shapes, int order)
{
    const QRect part =
        shownPartOfReach(shapes, boxReach(target, box.x1, box.y1, box.x2, box.y2), order);
    if (!part.isEmpty())
        drawBoxPart(target, box.x1, box.y1, box.x2, box.y2, outline, BoxFill::Solid, fill, part);
}

// The picture slot's inset by line thickness; other thicknesses show no picture.
int pictureInset(int thickness)
{
    switch (thickness) {
    case 1:
    case 2:
        return 1;
    case 3:
    case 4:
        return 2;
    case 5:
        return 3;
    default:
        return -1;
    }
}

// The picture slot of a table cell without fill: inset by the line thickness, W - T - 1 by
// H - T - 1. Empty when the thickness shows no picture.
QRect pictureSlot(const CellBox& box, int thickness)
{
    const int inset = pictureInset(thickness);
    if (inset < 0)
        return {};
    return QRect(box.x1 + inset, box.y1 + inset, box.width - thickness - 1,
                 box.height - thickness - 1);
}

bool drawsTableContent(const CellRecord& cell)
{
    return cell.cancelled == 0 && cell.merge == 0 && cell.selected == 0 && cell.inTable == 1 &&
           cell.marked == 0;
}

// The picture path of a cell that draws one, else empty.
std::string shownPicturePath(const CellRecord& cell, PictureState& pictures)
{
    if (!drawsTableContent(cell) || cell.backColour != NoFillColour || cell.picture[0] == '\0')
        return {};
    std::string path = splitPictureReference(readText(cell.picture)).path;
    return pictureFileExists(path, pictures) ? path : std::string();
}

// The fitted picture's place on the target, and the part of it that can show there.
struct PicturePlace {
    QPoint origin;
    QRect part; // in the fitted picture's coordinates
};

std::optional<PicturePlace> picturePlace(const Raster& target, const QRect& slot,
                                         const std::string& path, PictureState& pictures,
                                         MessageService& messages)
{
    const QRect canvas(0, 0, rasterWidth(target), rasterHeight(target));
    // A slot wholly off the target is never read: the fitted picture lies inside it.
    if (slot.isEmpty() || !slot.intersects(canvas))
        return std::nullopt;
    const auto size = fittedPictureSize(path, slot.width(), slot.height(), pictures, messages);
    if (!size)
        return std::nullopt;
    const QRect placed(slot.topLeft(), *size);
    return PicturePlace{slot.topLeft(), (placed & canvas).translated(-slot.topLeft())};
}

std::u16string trimBlanks(const std::string& s)
{
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    const auto last = s.find_last_not_of(' ');
    return utf8ToUtf16(s.substr(first, last - first + 1));
}

std::shared_ptr<const RasterFont> cellFont(const CellRecord& cell, const PainterState& state)
{
    // Font names are nearly always plain ASCII: those are used in place, without a copy,
    // since this runs for every table cell of every repaint.
    const std::string_view faceBytes = textFieldBytes(cell.fontName);
    const bool ascii = std::all_of(faceBytes.begin(), faceBytes.end(),
                                   [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
    const std::string convertedFace = ascii ? std::string() : readText(cell.fontName);
    return makeCellFont(ascii ? faceBytes : std::string_view(convertedFace), cell.fontSize,
                        cellStyleBits(cell), cell.alignment, state.charsetCode);
}

// The request cellFont makes its font from.
FontRequest cellRequest(const CellRecord& cell, const PainterState& state)
{
    return cellFontRequest(readText(cell.fontName), cell.fontSize, cellStyleBits(cell),
                           cell.alignment, state.charsetCode);
}

// Whether the letters are large enough for a later box to hide them while sparing the top of
// their lines: only then is it worth asking where the face's glyphs land.
bool mayHideLetters(const CellRecord& cell)
{
    constexpr double PixelsPerPoint = CanvasDpi / 72.0;
    return std::abs(cell.fontSize) * PixelsPerPoint >= 4 * CoverTile;
}

std::u16string numberText(const CellRecord& cell)
{
    return trimBlanks(formatNumber(leadingNumber(cellTextView(cell)), cell.numberFormat));
}

// The area a table cell's text is drawn into.
struct CellTextArea {
    int x, y, w, h;
};

CellTextArea cellTextArea(const CellBox& box, int thickness)
{
    return {box.x1 + thickness, box.y1 + thickness, box.width - thickness, box.height - thickness};
}

// Whether a table cell's letters could paint whole tiles of the target that its box does not.
// Only letters far larger than usual can, the cell's own size ruling the others out before any
// font is made; and text is kept to its box, which paints every tile inside it wholly when it
// is filled, or gives too few tiles for the letters to matter when it is small.
bool mayCoverTiles(const Raster& target, const CellRecord& cell, const CellBox& box)
{
    constexpr double PixelsPerPoint = CanvasDpi / 72.0;
    const int side = std::min(rasterWidth(target), rasterHeight(target));
    const QRect shown = cellTextClip(box) & QRect(0, 0, rasterWidth(target), rasterHeight(target));
    return std::abs(cell.fontSize) * PixelsPerPoint * 4 >= side && cell.text[0] != u'\0' &&
           cell.backColour == NoFillColour && shown.width() >= side / 4 &&
           shown.height() >= side / 4;
}

// Adds what a table cell's text paints wholly in its font to the cover.
void addTextCover(RasterCover& cover, const Raster& target, const CellRecord& cell,
                  const std::shared_ptr<const RasterFont>& font, const CellBox& box, int thickness,
                  int order, PainterState& state)
{
    if (!font)
        return;
    const CellTextArea area = cellTextArea(box, thickness);
    const QRect clip = cellTextClip(box);
    if (cell.numericText == 1)
        addCellTextCover(cover, target, numberText(cell), cell.alignment, area.x, area.y, area.w,
                         area.h, *font, state.textCache.get(), order, clip);
    else
        addCellTextCover(cover, target, cellTextView(cell), cell.alignment, area.x, area.y, area.w,
                         area.h, *font, state.textCache.get(), order, clip);
}

void drawTableCellContent(Raster& target, const TableGrid& grid, const CellRecord& cell,
                          const CellBox& box, Colour lineColour, const PictureCover& cover,
                          const ShapeCover& shapes, int order, PainterState& state,
                          MessageService& messages)
{
    const int thickness = grid.lineThickness;
    const auto [x1, y1, x2, y2, width, height] = box;

    const bool transparent = cell.backColour == NoFillColour;
    // Where turned letters keep the tiles' colours, a box that the letters of this cell or
    // later ones paint over wholly is left out (it would only make the tiles it touches
    // unknown); one that shows makes them unknown.
    const QRect boxPart = shownPartOfReach(shapes, boxReach(target, x1, y1, x2, y2), order);
    bool boxShown = !boxPart.isEmpty();
    if (boxShown && target.tileColours) {
        const int reach = std::max(1, target.penWidth) + 1;
        const QRect area = QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                                 QPoint(std::max(x1, x2), std::max(y1, y2)))
                               .adjusted(-reach, -reach, reach, reach);
        boxShown = !hiddenByLaterDrawing(*target.laterCover, area, order - 1);
        if (boxShown)
            forgetTileColours(*target.tileColours, *target.laterCover, area);
    }
    if (boxShown)
        drawBoxPart(target, x1, y1, x2, y2, Black, transparent ? BoxFill::None : BoxFill::Solid,
                    cell.backColour, boxPart);

    if (transparent) {
        const PictureReference ref = splitPictureReference(readText(cell.picture));
        if (pictureFileExists(ref.path, state.pictures)) {
            const QRect slot = pictureSlot(box, thickness);
            if (const auto place = picturePlace(target, slot, ref.path, state.pictures, messages)) {
                const QRect shown = cover.uncovered(place->part.translated(place->origin), order)
                                        .translated(-place->origin);
                drawFittedPicturePart(target, place->origin.x(), place->origin.y(), ref.path,
                                      slot.width(), slot.height(), ref.background, shown,
                                      state.pictures, messages);
            }
        } else if (boxShown) {
            drawBoxPart(target, x1, y1, x2, y2, lineColour, BoxFill::CrossHatch, Silver, boxPart);
        }
    }

    const CellTextArea area = cellTextArea(box, thickness);
    const std::u16string number = cell.numericText == 1 ? numberText(cell) : std::u16string();
    const std::u16string_view text = cell.numericText == 1 ? number : cellTextView(cell);
    if (!mayHideLetters(cell) ||
        !cellTextHidden(target, shapes, order, text, cell.alignment, area.x, area.y, area.w,
                        cellRequest(cell, state))) {
        const auto font = cellFont(cell, state);
        if (const QRect shown = shownTextClip(target, shapes, box, order); !shown.isEmpty()) {
            const CellTextClipScope clip(target, shown);
            drawCellText(target, text, cell.alignment, area.x, area.y, area.w, area.h, font,
                         cell.textColour, state.textCache.get());
        }
        if (state.markCutText && !state.exportMode && font &&
            cellTextCutByBox(text, cell.alignment, area.x, area.y, area.w, area.h, *font, box,
                             state.textCache.get()))
            drawCutTextSign(target, box);
    }

    if (cell.icon[0] == '\0')
        return;
    const std::string icon = readText(cell.icon);
    const int ix = x1 + thickness;
    const int iy = y1 + thickness;
    if (fileExists(icon)) {
        // A size of 0 keeps the icon's own size, never larger than 256 pixels.
        const QRect reach(ix, iy, width == 0 ? 256 : width, height == 0 ? 256 : height);
        const auto parts = shownIconParts(target, shapes, reach, order);
        if (!parts)
            renderIcon(target, icon, ix, iy, ix + width - 1, iy + height - 1, state.pictures);
        else
            for (const QRect& part : *parts)
                renderIcon(target, icon, ix, iy, ix + width - 1, iy + height - 1, state.pictures,
                           &part);
    } else
        drawBox(target, ix, iy, ix + width - 1, iy + height - 1, Black, BoxFill::Solid, Silver);
}

// Where each shown picture will lie, so that a picture hidden by later ones is drawn only
// where it shows.
PictureCover coverOfPictures(const Raster& target, const TableGrid& grid, const CellSpans& spans,
                             int rows, int columns, int offsetX, int offsetY, int firstShown,
                             PainterState& state, MessageService& messages)
{
    PictureCover cover(rasterWidth(target), rasterHeight(target));
    const int s = grid.separation;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const CellRecord& cell = grid.at(r, c);
            const std::string path = r * columns + c < firstShown
                                         ? std::string()
                                         : shownPicturePath(cell, state.pictures);
            if (path.empty())
                continue;
            const CellPlacement p{c * s + offsetX, r * s + offsetY, spans.acrossOf(r, c) * s,
                                  spans.downOf(r, c) * s};
            const QRect slot = pictureSlot(cellBox(cell, p), grid.lineThickness);
            if (const auto place = picturePlace(target, slot, path, state.pictures, messages))
                cover.add(place->part.translated(place->origin), r * columns + c);
        }
    }
    cover.finish();
    return cover;
}

// The last cell (in painting order) from which on opaque drawing covers the whole target: the
// boxes and lines from shownFrom on (found by the shape cover), or the huge letters of that
// cell and the cells after it together; cells painted before it cannot show. Letters of
// thousands of pixels fill most of the canvas, and painting each cell in turn would cost a
// whole canvas per cell for nothing. The cover holds what the letters of the cells from there
// on paint wholly.
int firstShownCell(const Raster& target, const TableGrid& grid, const CellSpans& spans, int rows,
                   int columns, int offsetX, int offsetY, int shownFrom, PainterState& state,
                   RasterCover& cover)
{
    const int s = grid.separation;
    cover = startRasterCover(target);
    // Making a font is costly (a table of thousands of sizes spends its paint on it), and the
    // paint makes each again: the cover looks at the cells of a few fonts only.
    constexpr int MaxCoverFonts = 8;
    int coverFonts = 0;
    const RasterFont* lastFont = nullptr;
    for (int r = rows - 1; r >= 0; --r) {
        for (int c = columns - 1; c >= 0; --c) {
            if (r * columns + c < shownFrom)
                return shownFrom;
            const CellRecord& cell = grid.at(r, c);
            if (cell.cancelled != 0 || cell.merge != 0)
                continue;
            const CellPlacement p{c * s + offsetX, r * s + offsetY, spans.acrossOf(r, c) * s,
                                  spans.downOf(r, c) * s};
            const CellBox b = cellBox(cell, p);
            if (coverFonts <= MaxCoverFonts && drawsTableContent(cell) &&
                mayCoverTiles(target, cell, b)) {
                const auto font = cellFont(cell, state);
                if (font.get() != lastFont) {
                    lastFont = font.get();
                    ++coverFonts;
                }
                if (coverFonts <= MaxCoverFonts)
                    addTextCover(cover, target, cell, font, b, grid.lineThickness, r * columns + c,
                                 state);
                if (coversRaster(cover))
                    return r * columns + c;
            }
        }
    }
    return shownFrom;
}

// Whether every cell from the first shown one on draws nothing but its box and turned letters
// far larger than Qt's glyph cache (or no text): then the tiles' colours can be kept up to
// date by those two alone.
bool onlyBoxesAndHugeTurnedLetters(const TableGrid& grid, int rows, int columns, int firstShown,
                                   PainterState& state)
{
    constexpr int HugePixels = 256;
    for (int index = firstShown; index < rows * columns; ++index) {
        const CellRecord& cell = grid.at(index / columns, index % columns);
        if (cell.cancelled != 0 || cell.merge != 0)
            continue;
        if (!drawsTableContent(cell) || cell.icon[0] != '\0' || cell.numericText == 1 ||
            (cell.backColour == NoFillColour && cell.picture[0] != '\0'))
            return false;
        if (cell.text[0] == u'\0')
            continue;
        if (cell.alignment != AlignVerticalTop && cell.alignment != AlignVerticalCentred)
            return false;
        const auto font = cellFont(cell, state);
        if (!font || font->rotation == 0 || font->qtFont.pixelSize() < HugePixels ||
            font->qtFont.underline() || font->qtFont.strikeOut())
            return false;
    }
    return true;
}

} // namespace

void paintTable(Raster& target, const TableGrid& grid, int columns, int rows, int offsetX,
                int offsetY, Colour lineColour, PainterState& state, MessageService& messages)
{
    rows = std::clamp(rows, 0, GridSize);
    columns = std::clamp(columns, 0, GridSize);
    CellSpans spans;
    computeSpans(grid, rows, columns, spans);
    const int thickness = grid.lineThickness;
    const int s = grid.separation;
    setPen(target, thickness, PenStyle::Solid);
    startPicturePaint(state.pictures);
    RasterCover textCover;
    const ShapeCover shapes =
        coverOfShapes(target, grid, spans, rows, columns, offsetX, offsetY, state.exportMode);
    const int firstShown = firstShownCell(target, grid, spans, rows, columns, offsetX, offsetY,
                                          shapes.firstShown, state, textCover);
    finishRasterCover(textCover);
    // Turned letters of a cell leave out glyphs that only land where later cells' letters
    // paint over.
    const bool laterTextCovers = textCover.uncovered < textCover.columns * textCover.rows;
    target.laterCover = laterTextCovers ? &textCover : nullptr;
    RasterTileColours tileColours;
    if (laterTextCovers && onlyBoxesAndHugeTurnedLetters(grid, rows, columns, firstShown, state)) {
        tileColours = startTileColours(textCover);
        target.tileColours = &tileColours;
    }
    const PictureCover cover = coverOfPictures(target, grid, spans, rows, columns, offsetX, offsetY,
                                               firstShown, state, messages);

    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const CellRecord& cell = grid.at(r, c);
            const CellPlacement p{c * s + offsetX, r * s + offsetY, spans.acrossOf(r, c) * s,
                                  spans.downOf(r, c) * s};
            const CellBox box = cellBox(cell, p);
            const auto [x1, y1, x2, y2, width, height] = box;
            state.paintedExtent = {x2, y2};

            if (cell.cancelled != 0 || cell.merge != 0 || r * columns + c < firstShown)
                continue;
            const int order = r * columns + c;
            if (cell.selected != 0) {
                drawShownBox(target, box, lineColour, Yellow, shapes, order);
                drawConnectorLines(target, cell, p, shapes, order);
            } else if (cell.inTable != 1) {
                if (!state.exportMode)
                    drawShownBox(target, box, lineColour, White, shapes, order);
                drawConnectorLines(target, cell, p, shapes, order);
            } else if (cell.marked != 0) {
                drawShownBox(target, box, lineColour, DarkBlue, shapes, order);
            } else {
                target.paintOrder = order;
                drawTableCellContent(target, grid, cell, box, lineColour, cover, shapes, order,
                                     state, messages);
            }
        }
    }
    target.laterCover = nullptr;
    target.tileColours = nullptr;
}
