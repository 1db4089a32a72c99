/*
 * Works out, for each glyph run, the join of its glyphs' ink and whether its positions run left to
 * right, and keeps these per shaped text and serial. glyphsNear uses a run's summary to
 * binary-search the glyph positions for those whose ink can reach the part of the line shown.
 */
#include "platform/raster_glyph_span.h"

#include "platform/raster_glyph_face.h"
#include "platform/raster_shaped_text.h"

#include <algorithm>
#include <cstddef>
#include <mutex>
#include <unordered_map>
#include <utility>

namespace {

// The text is held weakly, so keeping it here never keeps it alive. The inks are shared, so
// callers keep their vector after the map is cleared.
struct KeptInks {
    std::weak_ptr<const ShapedText> shaped;
    std::shared_ptr<const std::vector<RunInk>> inks;
};

// Enough for the line texts of a table: the painter asks for the ink of every line of every
// cell it draws, and a table's lines are mostly a few hundred distinct texts.
constexpr std::size_t KeptTexts = 1024;

// An address can be reused by a later text, so a hit is accepted only after the weak pointer check
// in runInks.
struct InkKey {
    const ShapedText* shaped;
    std::uint64_t serial;
    bool operator==(const InkKey&) const = default;
};

struct InkKeyHash {
    std::size_t operator()(const InkKey& k) const noexcept
    {
        return std::hash<const void*>{}(k.shaped) ^ (k.serial * 0x9E3779B97F4A7C15ull);
    }
};

} // namespace

RunInk workOutRunInk(const QGlyphRun& run, std::uint64_t serial)
{
    const GlyphFace font = glyphFace(serial, run);
    std::vector<std::pair<quint32, QRectF>> inks;
    // A run repeats few distinct letters, so up to 64 of them are looked up here without taking
    // the ink cache's lock. Glyphs beyond that go to inkBox on every use.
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
    // is_sorted with < accepts equal x values, so positions only need never to decrease.
    // glyphsNear's binary search relies on this.
    ink.leftToRight =
        std::is_sorted(positions.begin(), positions.end(),
                       [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
    return ink;
}

std::shared_ptr<const std::vector<RunInk>> runInks(const std::shared_ptr<const ShapedText>& shaped,
                                                   std::uint64_t serial)
{
    static std::mutex mutex;
    static std::unordered_map<InkKey, KeptInks, InkKeyHash> kept;
    const InkKey key{shaped.get(), serial};
    {
        const std::lock_guard lock(mutex);
        // A text freed and another made at its address is told apart by the weak pointer.
        if (auto it = kept.find(key); it != kept.end() && it->second.shaped.lock() == shaped)
            return it->second.inks;
    }
    // The inks are worked out without the lock, so two threads may both work out one text.
    // insert_or_assign then keeps whichever finishes last.
    std::vector<RunInk> worked;
    for (const QGlyphRun& run : shaped->runs)
        worked.push_back(workOutRunInk(run, serial));
    auto inks = std::make_shared<const std::vector<RunInk>>(std::move(worked));
    const std::lock_guard lock(mutex);
    if (kept.size() >= KeptTexts)
        kept.clear();
    kept.insert_or_assign(key, KeptInks{shaped, inks});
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
    // Taking the min and max lets a rectangle with negative width give the same bounds.
    const qreal shownLeft = std::min(shownOnLine.left(), shownOnLine.right());
    const qreal shownRight = std::max(shownOnLine.left(), shownOnLine.right());
    // A glyph at x reaches [x + inkLeft, x + inkRight], which meets the shown part only for x in
    // [shownLeft - inkRight, shownRight - inkLeft]. For example, ink [-2, 10] and shown [100, 120]
    // give 89 to 123 once widened.
    const qreal lowest = shownLeft - inkRight - 1;
    const qreal highest = shownRight - inkLeft + 1;
    // This finds the first position with x >= lowest, and the upper_bound below finds the first
    // with x > highest.
    const auto first = std::lower_bound(positions.begin(), positions.end(), lowest,
                                        [](const QPointF& p, qreal x) { return p.x() < x; });
    const auto last = std::upper_bound(first, positions.end(), highest,
                                       [](qreal x, const QPointF& p) { return x < p.x(); });
    return {first - positions.begin(), last - positions.begin()};
}
