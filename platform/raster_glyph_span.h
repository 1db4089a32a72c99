#pragma once

#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include <QRectF>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

struct ShapedText;

// What glyphsOnRaster looks at for each run before it looks at any glyph: the join of every
// glyph's ink grown by a pixel, where any of them can put ink around its position, and whether
// the positions run left to right. A turned line of hundreds of huge letters shows one or two
// of them in a small box, and the thousands of cells of one text and font would otherwise join
// the hundreds of inks and test every glyph at each repaint.
struct RunInk {
    QRectF anyInk;
    bool leftToRight = false;
};

// The ink of one run, worked out without keeping it.
RunInk workOutRunInk(const QGlyphRun& run, std::uint64_t serial);
// The runs' inks of a shaped text, kept for the last thousand or so texts asked about.
std::shared_ptr<const std::vector<RunInk>> runInks(const std::shared_ptr<const ShapedText>& shaped,
                                                   std::uint64_t serial);

// The glyphs [first, last) of a run whose ink can reach the part of the line shown: every
// glyph outside them misses it along the line. All of them where the positions do not run
// left to right.
std::pair<qsizetype, qsizetype> glyphsNear(const QList<QPointF>& positions, const RunInk& ink,
                                           const QRectF& shownOnLine);
