/*
 * Builds 2000 random runs of up to 29 glyph positions from a fixed seed and checks glyphsNear
 * against a glyph-by-glyph intersection test. Each run gets a random ink box and a shown
 * rectangle. The returned range must lie inside the run. When the run is out of order, the range
 * must take every glyph. Every glyph outside the range must have its moved ink box miss the shown
 * rectangle.
 */
#include "platform/raster_glyph_span.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

// Every glyph left out by glyphsNear misses the shown part as the full test judges it, for
// positions running left to right (with repeats), and none is left out where they do not.
TEST(GlyphsNear, LeavesOutOnlyGlyphsThatMissTheShownPart)
{
    // A fixed seed makes every trial repeat exactly, so the trial number in a failure message is
    // enough to replay it.
    std::mt19937 random(23);
    const auto between = [&](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    for (int trial = 0; trial < 2000; ++trial) {
        QList<QPointF> positions;
        const int count = int(random() % 30);
        double x = between(-5000, 5000);
        for (int k = 0; k < count; ++k) {
            positions.push_back({x, between(-3, 3)});
            // About one step in four keeps x unchanged, so runs contain repeated positions; the
            // other steps advance x by up to 3000.
            x += random() % 4 == 0 ? 0 : between(0, 3000);
        }
        const bool shuffled = trial % 5 == 0 && count > 1;
        if (shuffled)
            std::swap(positions.front(), positions.back());
        RunInk ink;
        ink.anyInk =
            QRectF(between(-2000, 100), between(-3000, 0), between(0.5, 4000), between(0.5, 4000));
        ink.leftToRight = std::is_sorted(positions.begin(), positions.end(),
                                         [](QPointF a, QPointF b) { return a.x() < b.x(); });
        // After the swap the run is still in order only if the first and last x are equal, for
        // example when every step repeated x.
        ASSERT_EQ(ink.leftToRight, !shuffled || positions.front().x() == positions.back().x());
        // Width and height range from 0 to 50, so the shown rectangle can be empty or a thin
        // sliver.
        const QRectF shownOnLine(between(-8000, 8000), between(-4000, 4000), between(0, 50),
                                 between(0, 50));
        const auto [first, last] = glyphsNear(positions, ink, shownOnLine);
        ASSERT_LE(0, first);
        ASSERT_LE(first, last);
        ASSERT_LE(last, positions.size());
        if (!ink.leftToRight)
            ASSERT_EQ(last - first, positions.size());
        for (qsizetype i = 0; i < positions.size(); ++i)
            if (i < first || i >= last)
                ASSERT_FALSE(ink.anyInk.translated(positions[i]).intersects(shownOnLine))
                    << "trial " << trial << " glyph " << i;
    }
}

} // namespace
