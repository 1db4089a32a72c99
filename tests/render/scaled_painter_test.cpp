#include "document/table_grid.h"
#include "document/table_template.h"
#include "document/undo_store.h"
#include "platform/raster.h"
#include "render/table_painter.h"
#include "tests/support/recording_messages.h"

#include <QImage>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A small table at twice the size: every box, line and hatch where the 96-dpi picture has it,
// at exactly twice its coordinates, and every text drawn inside its box.
TEST(ScaledPainter, a_table_at_twice_the_size_is_the_same_geometry_with_its_texts)
{
    auto grid = std::make_unique<TableGrid>();
    UndoStore undo;
    createTable(*grid, undo, *templateByName("h32"));
    grid->lineThickness = 3;
    for (int c = 0; c < 4; ++c) {
        CellRecord& cell = grid->at(0, c);
        cell.inTable = 1;
        cell.backColour = c == 3 ? NoFillColour : Colour(0x20F080 + c * 0x30);
        cell.textColour = 0x000080;
        if (c < 3)
            assignCellText(cell, c == 1 ? u"Bea" : u"Al");
    }
    grid->at(1, 1).selected = 1;
    grid->at(1, 2).marked = 1;
    grid->at(1, 2).inTable = 1;
    CellRecord& withLine = grid->at(1, 3);
    withLine.horzLineOn = 1;
    withLine.horzLineX1 = withLine.left;
    withLine.horzLineX2 = withLine.right;
    withLine.horzLineY1 = withLine.horzLineY2 = withLine.top + 10;

    constexpr int Width = 150, Height = 80;
    RecordingMessages messages;
    QImage pictures[2];
    for (const int scale : {1, 2}) {
        PainterState painter;
        painter.exportMode = true;
        Raster target = createScaledRaster(Width, Height, scale);
        clearRaster(target, White);
        paintTable(target, *grid, 4, 2, 2, 2, grid->lineColour, painter, messages);
        pictures[scale - 1] = rasterImage(target).copy();
    }
    const QImage& one = pictures[0];
    const QImage& two = pictures[1];
    ASSERT_EQ(two.size(), one.size() * 2);

    // The text's own pixels are antialiased at each size, and how much of a small letter is
    // solid ink depends on the font the system matches: the geometry is compared everywhere
    // text cannot reach, and the text is looked for inside each box as pixels at least half
    // way from the box's green fill to the dark red ink (the lines are black: no red).
    const auto inked = [](QRgb pixel) { return qGreen(pixel) < 0x78 && qRed(pixel) >= 0x40; };
    QRect texts;
    for (int c = 0; c < 3; ++c) {
        const CellRecord& cell = grid->at(0, c);
        texts |= QRect(cell.left + c + 2 + 3, cell.top + 2 + 3, cell.right - cell.left - 3,
                       cell.bottom - cell.top - 3);
    }
    int differing = 0;
    for (int y = 0; y < two.height(); ++y)
        for (int x = 0; x < two.width(); ++x)
            if (!texts.contains(x / 2, y / 2))
                differing += two.pixel(x, y) != one.pixel(x / 2, y / 2);
    EXPECT_EQ(differing, 0);
    for (int c = 0; c < 3; ++c) {
        const CellRecord& cell = grid->at(0, c);
        const QRect box(cell.left + c + 2, cell.top + 2, cell.right - cell.left,
                        cell.bottom - cell.top);
        int ink[2] = {0, 0};
        for (int k = 0; k < 2; ++k) {
            const QImage& image = pictures[k];
            for (int y = box.top() * (k + 1); y < (box.bottom() + 1) * (k + 1); ++y)
                for (int x = box.left() * (k + 1); x < (box.right() + 1) * (k + 1); ++x)
                    ink[k] += inked(image.pixel(x, y));
        }
        EXPECT_GT(ink[0], 0) << c;
        // Letters of twice the size hold about four times the ink.
        EXPECT_GT(ink[1], 2 * ink[0]) << c;
    }
}

} // namespace
