#include "platform/raster_glyph_span.h"

#include "platform/raster_glyph_face.h"
#include "platform/raster_shaped_text.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <mutex>
#include <utility>

namespace {

struct KeptInks {
    std::weak_ptr<const ShapedText> shaped;
    std::uint64_t serial = 0;
    std::shared_ptr<const std::vector<RunInk>> inks;
};

// A few texts are enough: a table repeats one text and font over many cells in a row.
constexpr std::size_t KeptTexts = 8;

} // namespace

RunInk workOutRunInk(const QGlyphRun& run, std::uint64_t serial)
{
    const GlyphFace font = glyphFace(serial, run);
    std::vector<std::pair<quint32, QRectF>> inks;
    const auto inkOf = [&](quint32 glyph) {
        for (const auto& [known, box] : inks)
            if (known == glyph)
                return box;
        const QRectF box = inkBox(font, glyph);
        if (inks.size() < 64)
            inks.emplace_back(glyph, box);
        return box;
    };
    RunInk ink;
    for (const quint32 glyph : run.glyphIndexes())
        ink.anyInk |= inkOf(glyph).adjusted(-1, -1, 1, 1);
    const QList<QPointF> positions = run.positions();
    ink.leftToRight =
        std::is_sorted(positions.begin(), positions.end(),
                       [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
    return ink;
}

std::shared_ptr<const std::vector<RunInk>> runInks(const std::shared_ptr<const ShapedText>& shaped,
                                                   std::uint64_t serial)
{
    static std::mutex mutex;
    static std::array<KeptInks, KeptTexts> kept;
    static std::size_t nextSlot = 0;
    {
        const std::lock_guard lock(mutex);
        for (const KeptInks& k : kept)
            if (k.serial == serial && k.shaped.lock() == shaped)
                return k.inks;
    }
    std::vector<RunInk> worked;
    for (const QGlyphRun& run : shaped->runs)
        worked.push_back(workOutRunInk(run, serial));
    auto inks = std::make_shared<const std::vector<RunInk>>(std::move(worked));
    const std::lock_guard lock(mutex);
    kept[nextSlot] = {shaped, serial, inks};
    nextSlot = (nextSlot + 1) % KeptTexts;
    return inks;
}

std::pair<qsizetype, qsizetype> glyphsNear(const QList<QPointF>& positions, const RunInk& ink,
                                           const QRectF& shownOnLine)
{
    if (!ink.leftToRight || ink.anyInk.isNull())
        return {0, positions.size()};
    // A pixel of margin each way keeps rounding from ever leaving out a glyph that reaches.
    const qreal inkLeft = std::min(ink.anyInk.left(), ink.anyInk.right());
    const qreal inkRight = std::max(ink.anyInk.left(), ink.anyInk.right());
    const qreal shownLeft = std::min(shownOnLine.left(), shownOnLine.right());
    const qreal shownRight = std::max(shownOnLine.left(), shownOnLine.right());
    const qreal lowest = shownLeft - inkRight - 1;
    const qreal highest = shownRight - inkLeft + 1;
    const auto first = std::lower_bound(positions.begin(), positions.end(), lowest,
                                        [](const QPointF& p, qreal x) { return p.x() < x; });
    const auto last = std::upper_bound(first, positions.end(), highest,
                                       [](qreal x, const QPointF& p) { return x < p.x(); });
    return {first - positions.begin(), last - positions.begin()};
}
