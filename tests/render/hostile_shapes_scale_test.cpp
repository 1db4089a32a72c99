#include "document/cell_spans.h"
#include "document/table_grid.h"
#include "document/table_template.h"
#include "document/undo_store.h"
#include "platform/raster.h"
#include "render/icon_part.h"
#include "render/pictures.h"
#include "render/shape_cover.h"
#include "render/table_painter.h"
#include "tests/support/recording_messages.h"

#include <QColor>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// A table of free cells whose two connector lines run aslant with the pen given, as the
// export paints them (free cells' boxes left out): each line of a wide pen paints much of the
// canvas, and later ones paint over most of what earlier ones did.
std::unique_ptr<TableGrid> aslantLines(const char* templateName, int rows, int columns, int pen)
{
    auto grid = std::make_unique<TableGrid>();
    UndoStore undo;
    createTable(*grid, undo, *templateByName(templateName));
    grid->rows = std::int16_t(rows);
    grid->columns = std::int16_t(columns);
    grid->lineThickness = pen;
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j) {
            CellRecord& c = grid->at(i, j);
            c.tableRows = std::int16_t(rows);
            c.tableColumns = std::int16_t(columns);
            c.lineThickness = std::int16_t(pen);
            c.vertLineOn = c.horzLineOn = 1;
            c.vertLineX1 = c.left + 5;
            c.vertLineY1 = c.top;
            c.vertLineX2 = c.left + 5 + 9 * (j - 2);
            c.vertLineY2 = c.top + 70 + 13 * i;
            c.horzLineX1 = c.left;
            c.horzLineY1 = c.top + 5;
            c.horzLineX2 = c.left + 80 + 11 * j;
            c.horzLineY2 = c.top + 5 + 7 * (2 - i);
        }
    return grid;
}

// Every line drawn whole, in the painter's order, with nothing left out.
void plainLines(Raster& r, const TableGrid& grid, int offset)
{
    setPen(r, grid.lineThickness, PenStyle::Solid);
    const int s = grid.separation;
    for (int row = 0; row < grid.rows; ++row)
        for (int column = 0; column < grid.columns; ++column) {
            const CellRecord& c = grid.at(row, column);
            const int dx = column * s + offset, dy = row * s + offset;
            drawLine(r, c.vertLineX1 + dx, c.vertLineY1 + dy, c.vertLineX2 + dx, c.vertLineY2 + dy,
                     Black);
            drawLine(r, c.horzLineX1 + dx, c.horzLineY1 + dy, c.horzLineX2 + dx, c.horzLineY2 + dy,
                     Black);
        }
}

// Lines hidden by later ones left out, and the others drawn only where they can show, give
// at a high scale the picture of every line drawn whole.
TEST(HostileShapesAtScale, wide_aslant_lines_left_out_where_hidden_give_the_whole_picture)
{
    constexpr int Width = 200, Height = 160, Offset = 2;
    RecordingMessages messages;
    for (const int pen : {9, 24, 32767}) {
        for (const double scale : {3.0, 8.0}) {
            const std::string what =
                "pen " + std::to_string(pen) + " x" + std::to_string(int(scale));
            const auto grid = aslantLines("h32", 4, 5, pen);
            Raster painted = createScaledRaster(Width, Height, scale);
            clearRaster(painted, White);
            PainterState state;
            state.exportMode = true;
            paintTable(painted, *grid, grid->columns, grid->rows, Offset, Offset, Black, state,
                       messages);
            Raster plain = createScaledRaster(Width, Height, scale);
            clearRaster(plain, White);
            plainLines(plain, *grid, Offset);
            const QImage& a = rasterImage(painted);
            const QImage& b = rasterImage(plain);
            ASSERT_EQ(a.size(), b.size());
            int differing = 0;
            for (int y = 0; y < a.height(); ++y)
                for (int x = 0; x < a.width(); ++x)
                    differing += a.pixel(x, y) != b.pixel(x, y);
            EXPECT_EQ(differing, 0) << what;
        }
    }
}

// A paint engine that only adds up the device area that what it is asked to fill can touch:
// the bounds of each shape under the painter's transform, within its clip.
class AreaEngine : public QPaintEngine {
  public:
    AreaEngine() : QPaintEngine(AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & DirtyTransform)
            transform_ = state.transform();
        if (state.state() & DirtyClipEnabled)
            clipped_ = state.isClipEnabled();
        if (state.state() & DirtyClipRegion) {
            const QRectF clip = transform_.mapRect(QRectF(state.clipRegion().boundingRect()));
            clip_ = state.clipOperation() == Qt::IntersectClip && clipped_ ? clip_ & clip : clip;
            clipped_ = state.clipOperation() != Qt::NoClip;
        }
    }
    void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override { add(r); }
    void drawImage(const QRectF& r, const QImage&, const QRectF&, Qt::ImageConversionFlags) override
    {
        add(r);
    }
    void drawRects(const QRectF* rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            add(rects[i]);
    }
    void drawRects(const QRect* rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            add(QRectF(rects[i]));
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override
    {
        QPolygonF polygon;
        for (int i = 0; i < count; ++i)
            polygon << transform_.map(points[i]);
        addDevice(polygon.boundingRect());
    }
    void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override
    {
        QPolygonF polygon;
        for (int i = 0; i < count; ++i)
            polygon << QPointF(points[i]);
        drawPolygon(polygon.constData(), count, mode);
    }
    void drawPath(const QPainterPath& path) override
    {
        for (const QPolygonF& polygon : path.toFillPolygons())
            drawPolygon(polygon.constData(), int(polygon.size()), OddEvenMode);
    }
    void drawTextItem(const QPointF&, const QTextItem&) override {}
    Type type() const override { return User; }

    double area = 0;

  private:
    void add(const QRectF& r) { addDevice(transform_.mapRect(r.normalized())); }
    void addDevice(QRectF r)
    {
        if (clipped_)
            r &= clip_;
        area += r.width() * r.height();
    }
    QTransform transform_;
    QRectF clip_;
    bool clipped_ = false;
};

class AreaDevice : public QPaintDevice {
  public:
    explicit AreaDevice(QSize size) : size_(size) {}
    QPaintEngine* paintEngine() const override { return &engine; }
    mutable AreaEngine engine;

  protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96 * 8;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(m);
        }
    }

  private:
    QSize size_;
};

// The hostile table of the thickest pen, aslant, at scale 8 on a device that counts what it
// is given to fill: a few canvases' worth in all, not a canvas per line.
TEST(HostileShapesAtScale, thickest_aslant_lines_at_scale_8_fill_a_bounded_area)
{
    constexpr int Side = 1122;
    const auto grid = aslantLines("h16", 45, 64, 32767);
    AreaDevice device(QSize(Side * 8, Side * 8));
    {
        Raster target = createDeviceRaster(device, Side, Side, 8);
        clearRaster(target, White);
        rasterPainter(target).end();
    }
    const double canvas = device.engine.area;
    ASSERT_GT(canvas, 0);
    device.engine.area = 0;
    {
        Raster target = createDeviceRaster(device, Side, Side, 8);
        PainterState state;
        state.exportMode = true;
        RecordingMessages messages;
        paintTable(target, *grid, grid->columns, grid->rows, 0, 0, Black, state, messages);
    }
    const int lines = 2 * grid->rows * grid->columns;
    EXPECT_LE(device.engine.area, 4 * canvas)
        << device.engine.area / canvas << " canvases for " << lines << " lines";
    // The clear fills the canvas at its device size.
    EXPECT_NEAR(canvas, 1122.0 * 8 * 1122 * 8, 1122.0 * 8 * 4);
}

// Table cells whose icons stretch over slots far larger than the canvas, each cell's box
// (filled) painting over most of the icons before it.
struct HugeIcons {
    std::filesystem::path icon =
        std::filesystem::temp_directory_path() / "cuadrivista-huge-slot-icon.ico";
    std::unique_ptr<TableGrid> grid = std::make_unique<TableGrid>();

    HugeIcons()
    {
        // Half-transparent pixels: the icons do not hide one another.
        QImage image(4, 4, QImage::Format_ARGB32);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                image.setPixel(x, y,
                               (x + y) % 2 ? qRgba(32, 96, 192, 255) : qRgba(240, 160, 32, 128));
        image.save(QString::fromStdString(icon.string()), "ICO");
        UndoStore undo;
        createTable(*grid, undo, *templateByName("h64"));
        grid->rows = grid->columns = 4;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                CellRecord& c = grid->at(i, j);
                c.tableRows = c.tableColumns = 4;
                c.inTable = 1;
                c.backColour = 0xE0F0FF;
                assignText(c.icon, icon.string());
                c.right = c.left + 4000;
                c.bottom = c.top + 4000;
            }
    }
    ~HugeIcons() { std::filesystem::remove(icon); }
};

// An icon is drawn at a scale only where the boxes after it leave it showing: the picture is
// that of every box and icon drawn whole, and about a canvas is drawn, not a canvas per icon.
TEST(HostileShapesAtScale, icons_in_huge_slots_are_drawn_only_where_later_boxes_leave_them)
{
    const HugeIcons table;
    const TableGrid& grid = *table.grid;
    RecordingMessages messages;
    constexpr int Width = 320, Height = 300, Offset = 2;
    Raster painted = createScaledRaster(Width, Height, 4);
    clearRaster(painted, White);
    PainterState state;
    state.exportMode = true;
    paintTable(painted, grid, 4, 4, Offset, Offset, Black, state, messages);
    Raster plain = createScaledRaster(Width, Height, 4);
    clearRaster(plain, White);
    PictureState pictures;
    const int s = grid.separation, t = grid.lineThickness;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            const CellRecord& c = grid.at(i, j);
            const int x1 = c.left + j * s + Offset, y1 = c.top + i * s + Offset;
            const int w = c.right - c.left, h = c.bottom - c.top;
            setPen(plain, t, PenStyle::Solid);
            drawBox(plain, x1, y1, x1 + w, y1 + h, Black, BoxFill::Solid, c.backColour);
            renderIcon(plain, table.icon.string(), x1 + t, y1 + t, x1 + t + w - 1, y1 + t + h - 1,
                       pictures);
        }
    EXPECT_EQ(rasterImage(painted), rasterImage(plain));

    // On the whole canvas at any scale, the parts drawn of all the icons together come to about
    // a canvas: the last icon shows over most of it, the others in strips a cell wide.
    constexpr int Side = 1122;
    Raster target = createScaledRaster(Side, Side, 2);
    setPen(target, t, PenStyle::Solid);
    CellSpans spans;
    computeSpans(grid, 4, 4, spans);
    const ShapeCover shapes = coverOfShapes(target, grid, spans, 4, 4, Offset, Offset, true);
    double drawn = 0;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            const CellRecord& c = grid.at(i, j);
            const QRect icon(c.left + j * s + Offset + t, c.top + i * s + Offset + t,
                             c.right - c.left, c.bottom - c.top);
            const auto parts = shownIconParts(target, shapes, icon, i * 4 + j);
            ASSERT_TRUE(parts);
            for (const QRect& part : *parts)
                drawn += double(part.width()) * part.height();
        }
    EXPECT_LE(drawn, 1.5 * Side * Side) << drawn / (Side * Side) << " canvases of icons";
}

} // namespace
