#pragma once

#include "document/colour.h"
#include "platform/raster_cover_minima.h"
#include "platform/raster_cover_skips.h"

#include <QImage>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QPainter;
class QPaintDevice;
struct RasterFont;
struct RasterCover;
struct RasterTileColours;

enum class PenStyle { Solid, Dotted };
enum class BoxFill { None, Solid, CrossHatch };

// A drawing surface with the state every drawing operation works with: 32-bit RGB pixels,
// a pen, a font, a text colour, a current text position with the left edge that printed
// lines return to, and a pending justification. Results follow the classic Windows GDI
// conventions the work files were drawn with, not Qt's defaults: boxes exclude their right
// and bottom edge, lines exclude their end point, shapes are never antialiased.
struct Raster {
    QImage image;
    int penWidth = 1;
    PenStyle penStyle = PenStyle::Solid;
    std::shared_ptr<const RasterFont> font;
    Colour textColour = Black;
    int textX = 0;
    int textY = 0;
    int textLeft = 0;
    int justifyExtra = 0;
    int justifyBlanks = 0;
    // While set, the cover that drawing still to come paints, and the place in that drawing
    // of what is drawn now: turned text leaves out glyphs that land only where later drawing
    // paints over.
    const RasterCover* laterCover = nullptr;
    int paintOrder = 0;
    // While set (with laterCover), the colour each tile of the cover's grid is known to hold
    // whole: turned letters also leave out glyphs that would only paint their colour over
    // tiles wholly of it already. Whatever else draws on the raster meanwhile must forget the
    // tiles it touches.
    RasterTileColours* tileColours = nullptr;
    // While set, printed text paints only inside this rectangle.
    std::optional<QRect> textClip;
    // Text drawing keeps one painter open on the image; it is ended before the image is
    // moved or handed out.
    std::unique_ptr<QPainter> painter;
    // Device pixels to one canvas pixel. Every operation takes canvas (96-dpi) coordinates;
    // at 1 on an image they paint the classic pixels, otherwise they draw through the painter
    // with that scale, on the image or on device.
    double scale = 1.0;
    int logicalWidth = 0;
    int logicalHeight = 0;
    // When set, drawing goes to this device (a PDF or SVG page, a printer) instead of an
    // image, with the canvas's top-left corner at deviceOrigin; the device outlives the raster.
    QPaintDevice* device = nullptr;
    QPoint deviceOrigin;

    Raster();
    Raster(Raster&& other) noexcept;
    Raster& operator=(Raster&& other) noexcept;
    ~Raster();
};

struct TextSize {
    int width = 0;
    int height = 0;
};

// Sets up the pixels of a raster of this size now, for the next createUnclearedRaster or
// createRaster of the size to take: a thread that has finished its own part of the start
// readies the canvas while the painting thread is still busy.
void prepareRasterAhead(int width, int height);

Raster createRaster(int width, int height);
// The same without painting it black: its pixels are undefined until cleared. For a raster
// every use of which starts by clearing it whole, where the black would be painted over.
Raster createUnclearedRaster(int width, int height);
// A raster of width x height canvas pixels whose image holds round(width * scale) x
// round(height * scale) device pixels; every operation still takes canvas coordinates, so a
// picture drawn on it is the 96-dpi picture enlarged, laid out exactly as at 96 dpi. A scale
// of 1 (or one that is not a number) gives createRaster's raster.
Raster createScaledRaster(int width, int height, double scale);
constexpr double MinRasterScale = 0.1;
constexpr double MaxRasterScale = 8.0;
// A raster of width x height canvas pixels drawing onto a device (vector output: a PDF or SVG
// page, a printer), scale device units to the canvas pixel, its top-left corner at origin.
// Nothing is drawn outside those width x height pixels.
Raster createDeviceRaster(QPaintDevice& device, int width, int height, double scale,
                          QPoint origin = {});
// 1.0 for createRaster's rasters.
double rasterScale(const Raster& r);
// Whether operations draw through the painter's scale (a scaled raster or a device) rather
// than as classic pixels; and whether the target is a vector device, where text stays text.
bool rasterThroughPainter(const Raster& r);
bool rasterOnDevice(const Raster& r);
// Whether there is anything to draw on.
bool rasterHasSurface(const Raster& r);
// The size in canvas pixels.
int rasterWidth(const Raster& r);
int rasterHeight(const Raster& r);
QSize rasterSize(const Raster& r);
// Ends the text painter so that the image can be read or copied as a whole (device pixels;
// null for a device raster).
const QImage& rasterImage(Raster& r);
// The raster's painter, begun on demand and kept open between operations, for drawing that
// needs Qt (text, pictures, icons). Never antialiased for shapes.
QPainter& rasterPainter(Raster& r);
// The same painter set up as printed lines draw (clipped to textClip or not at all, no
// transform, plain composition), for code that draws prepared glyph runs exactly as printLine
// would; nothing when the painter cannot be opened.
QPainter* rasterTextPainter(Raster& r);

void clearRaster(Raster& r, Colour colour);
void setPen(Raster& r, int width, PenStyle style);

// Box covering x1 <= x < x2, y1 <= y < y2; its outline of the current pen width is centred
// on those edges (a 1-pixel outline is the outermost ring of the covered area). A corner
// radius above 0 rounds the corners.
void drawBox(Raster& r, int x1, int y1, int x2, int y2, Colour outline, BoxFill fill,
             Colour fillColour, int cornerRadius = 0);
// The same box with square corners drawn only inside the part: every pixel there comes out as
// drawBox paints it,
// and none outside is touched. The part's left and top are multiples of 8, where the hatch
// pattern repeats.
void drawBoxPart(Raster& r, int x1, int y1, int x2, int y2, Colour outline, BoxFill fill,
                 Colour fillColour, const QRect& part);
// Line with the current pen; the end point is not drawn.
void drawLine(Raster& r, int x1, int y1, int x2, int y2, Colour colour);
// The same line where it can show inside the part (whole tiles of a cover): every pixel there
// comes out as drawLine paints it. Outside the part a scaled raster gets nothing, a vector
// device at most a tile more, the classic raster the whole line (its pixels are bounded by the
// raster anyway).
void drawLinePart(Raster& r, int x1, int y1, int x2, int y2, Colour colour, const QRect& part);
// Whether the outline of that box (square corners), or that line, with the current pen paints
// every pixel of the raster: whatever was drawn before it is then hidden.
bool boxOutlineCoversRaster(const Raster& r, int x1, int y1, int x2, int y2);
bool lineCoversRaster(const Raster& r, int x1, int y1, int x2, int y2);

// The colour at a canvas pixel (at its centre on a scaled raster); -1 outside.
Colour pixelAt(const Raster& r, int x, int y);
// Copies the whole of src into dst with its top-left corner at (x, y), clipped to dst; both of
// one scale.
void copyRaster(const Raster& src, Raster& dst, int x, int y);

// Font request in the terms of the work files: a face, a pixel height (negative for the
// character height, positive for the cell height including internal leading), weight,
// style, character set, pitch and family, and escapement/orientation in tenths of a degree.
struct FontRequest {
    std::string face;
    int height = 0;
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
    int charset = 0;
    int pitchAndFamily = 0;
    int escapement = 0;
    int orientation = 0;

    bool operator==(const FontRequest&) const = default;
};

// Points to pixels at the canvas's fixed 96 dots per inch.
constexpr int CanvasDpi = 96;

std::shared_ptr<const RasterFont> createFont(const FontRequest& request);
void selectFont(Raster& r, std::shared_ptr<const RasterFont> font);
void setTextColour(Raster& r, Colour colour);
// Sets the current position; x also becomes the left edge printed lines return to.
void setTextPosition(Raster& r, int x, int y);
// Moves the current position without changing the left edge.
void moveTextPosition(Raster& r, int x, int y);
// Draws one line at the current position on a transparent background, applies and then
// clears a pending justification, and moves to the left edge one line height down.
void printLine(Raster& r, std::u16string_view text);
// For the next printed line only: spread extra pixels over its blanks.
void setJustification(Raster& r, int extraPixels, int blanks);

// The part of a raster that drawing still to come paints wholly, every pixel in an opaque
// colour, kept in square tiles: whatever was drawn before under a covered tile cannot show.
// Huge letters each fill much of the canvas, and those of the last few cells often hide all.
struct RasterCover {
    int columns = 0;
    int rows = 0;
    // For each tile, the latest place in the drawing order that paints it wholly; -1 where
    // none does.
    std::vector<int> coveredBy;
    int uncovered = 0;
    QImage scratch;        // the glyphs being added, one pixel a tile
    CoverRowSkips skips;   // made by the first rectangle added
    CoverRowMinima minima; // made when the cover is finished
};
constexpr int CoverTile = 8;
RasterCover startRasterCover(const Raster& r);
// Adds what printing that line unjustified at (x, y) with the font paints in the text colour,
// at that place in the drawing order; lines are added from the last drawn to the first. Only
// what is certainly painted wholly is added; tiles merely touched are left uncovered. Text
// limited to a clip covers only tiles wholly inside it.
void addTextLineCover(RasterCover& cover, const Raster& r, const RasterFont& font,
                      std::u16string_view text, int x, int y, int order,
                      const std::optional<QRect>& clip = std::nullopt);
// Adds what that box (square corners, solid fill or none) or that line, with the raster's pen,
// paints wholly, at that place in the drawing order; shapes are added from the last drawn to
// the first. Their reach is the part of the raster they can paint at all (empty for none).
void addBoxCover(RasterCover& cover, const Raster& r, int x1, int y1, int x2, int y2,
                 bool solidFill, int order);
void addLineCover(RasterCover& cover, const Raster& r, int x1, int y1, int x2, int y2, int order);
QRect boxReach(const Raster& r, int x1, int y1, int x2, int y2);
QRect lineReach(const Raster& r, int x1, int y1, int x2, int y2);
// The coarse picture that the cover and the tiles' colours judge turned and huge letters by:
// one pixel a tile, with a tile of border all round; 255 where a tile lies wholly inside a
// glyph of the line printed unjustified at (x, y), 128 where an outline passes through it, 0
// where no glyph reaches. Made for checking that judgement against the printed pixels.
QImage coarseLineCover(const Raster& r, const RasterFont& font, std::u16string_view text, int x,
                       int y);
// Whether everything inside the rectangle of the raster is painted over by drawing later than
// that place in the order.
bool hiddenByLaterDrawing(const RasterCover& cover, const QRectF& area, int order);
// The colour each tile of a cover's grid holds whole, as painting goes on; -1 where none is
// known. A letter painted in one colour over tiles wholly of that colour changes no pixel, so
// once one huge letter has filled the canvas, the same letters of the cells after it need not
// be filled again where nothing else has been drawn.
struct RasterTileColours {
    std::vector<std::int64_t> colour;
};
RasterTileColours startTileColours(const RasterCover& cover);
// Something other than turned letters was drawn over the area: its tiles hold no known colour.
void forgetTileColours(RasterTileColours& colours, const RasterCover& cover, const QRect& area);

inline bool coversRaster(const RasterCover& cover)
{
    return cover.columns > 0 && cover.uncovered == 0;
}

// Measurements with a font: width and height of a string (a rotated font is measured
// unrotated, width along the text), the number of leading UTF-16 units that fit in a width,
// and the line height (cell height plus external leading).
TextSize measureText(const RasterFont& font, std::u16string_view text);
int fitCount(const RasterFont& font, std::u16string_view text, int width);
int lineHeight(const RasterFont& font);

// Loads an icon file (.ico, the image that best suits the size) scaled to width x height and
// draws it at (x, y) with its transparency; false, and nothing drawn, when it cannot be read.
bool drawIconFile(Raster& r, const std::string& path, int x, int y, int width, int height);
// The two halves of drawIconFile, for callers that keep loaded icons: the image that best
// suits the size, scaled to it (a huge size is left to the drawing); and its drawing.
std::optional<QImage> loadIcon(const std::string& path, int width, int height);
// With a part, nothing is drawn outside it: what later shapes paint over need not be drawn.
void drawIconImage(Raster& r, const QImage& icon, int x, int y, int width, int height,
                   const QRect* part = nullptr);
