#include "platform/raster_glyph_clip.h"

#include "platform/raster.h"

#include <QCoreApplication>
#include <QPolygonF>

#include <algorithm>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// A stretch of consecutive edges of a flattened outline with the box around them, so that the
// edges of a stretch far from the rectangle are passed over together.
struct EdgeStretch {
    QRectF bounds;
    int first = 0; // index of the stretch's first point; it runs to point last
    int last = 0;
};

struct FlatOutline {
    std::vector<QPolygonF> polygons; // each closed: its last point repeats its first
    std::vector<std::vector<EdgeStretch>> stretches;
};

constexpr int StretchEdges = 16;

FlatOutline flatten(const QPainterPath& outline)
{
    FlatOutline flat;
    for (QPolygonF polygon : outline.toSubpathPolygons()) {
        if (polygon.size() < 2)
            continue;
        if (polygon.first() != polygon.last())
            polygon.append(polygon.first());
        std::vector<EdgeStretch> stretches;
        const int points = int(polygon.size());
        for (int first = 0; first + 1 < points; first += StretchEdges) {
            const int last = std::min(points - 1, first + StretchEdges);
            const QPolygonF part = polygon.mid(first, last - first + 1);
            stretches.push_back({part.boundingRect(), first, last});
        }
        flat.polygons.push_back(std::move(polygon));
        flat.stretches.push_back(std::move(stretches));
    }
    return flat;
}

struct FlatKey {
    std::uint64_t serial;
    QString face;
    quint32 glyph;
    bool operator==(const FlatKey&) const = default;
};

struct FlatKeyHash {
    std::size_t operator()(const FlatKey& k) const noexcept
    {
        return qHash(k.face) ^ (k.serial * 0x9E3779B97F4A7C15ull) ^ (std::size_t(k.glyph) << 20);
    }
};

struct FlatCache {
    std::mutex mutex;
    std::unordered_map<FlatKey, std::shared_ptr<const FlatOutline>, FlatKeyHash> outlines;
    bool cleanupRegistered = false;
};

FlatCache& flatCache()
{
    static FlatCache cache;
    return cache;
}

void dropFlatOutlines()
{
    FlatCache& cache = flatCache();
    std::lock_guard lock(cache.mutex);
    cache.outlines.clear();
    cache.cleanupRegistered = false;
}

// The glyph's outline flattened in its own pixels, as Qt flattens it when filling it: a turn by
// quarter turns and a shift move the chords with the curves.
std::shared_ptr<const FlatOutline> flatOutline(const GlyphFace& face, quint32 glyph)
{
    constexpr std::size_t MaxOutlines = 256;
    FlatCache& cache = flatCache();
    FlatKey key{face.serial, face.name, glyph};
    {
        std::lock_guard lock(cache.mutex);
        if (auto it = cache.outlines.find(key); it != cache.outlines.end())
            return it->second;
    }
    auto flat = std::make_shared<const FlatOutline>(flatten(glyphOutline(face, glyph)));
    std::lock_guard lock(cache.mutex);
    if (cache.outlines.size() >= MaxOutlines)
        cache.outlines.clear();
    cache.outlines.emplace(std::move(key), flat);
    if (!cache.cleanupRegistered && QCoreApplication::instance()) {
        qAddPostRoutine(dropFlatOutlines);
        cache.cleanupRegistered = true;
    }
    return flat;
}

bool edgeNear(QPointF a, QPointF b, const QRectF& rect)
{
    return std::max(a.x(), b.x()) >= rect.left() && std::min(a.x(), b.x()) <= rect.right() &&
           std::max(a.y(), b.y()) >= rect.top() && std::min(a.y(), b.y()) <= rect.bottom();
}

// The signed number of times the edges from point first to point last cross the ray running
// right from p: +1 for each crossing upwards in y, -1 downwards.
int crossings(const QPolygonF& polygon, const EdgeStretch& s, QPointF p)
{
    const auto above = [&](QPointF q) { return q.y() > p.y() ? 1 : 0; };
    if (s.bounds.bottom() <= p.y() || s.bounds.top() > p.y() || s.bounds.right() < p.x())
        return 0;
    // Wholly right of p: the stretch crosses the ray as often as the line through p.
    if (s.bounds.left() > p.x())
        return above(polygon[s.last]) - above(polygon[s.first]);
    int count = 0;
    for (int i = s.first; i < s.last; ++i) {
        const QPointF a = polygon[i];
        const QPointF b = polygon[i + 1];
        const int change = above(b) - above(a);
        if (change == 0)
            continue;
        const double x = a.x() + (b.x() - a.x()) * (p.y() - a.y()) / (b.y() - a.y());
        if (x > p.x())
            count += change;
    }
    return count;
}

} // namespace

GlyphOverRect glyphOverRect(const GlyphFace& face, quint32 glyph, const QTransform& place,
                            const QRectF& rect)
{
    bool invertible = false;
    const QTransform toGlyph = place.inverted(&invertible);
    if (!invertible)
        return GlyphOverRect::Crosses;
    // The glyph's own edge may lie off the flattened one by far less than a cover tile, for the
    // flattening and the rounding of the fill; an edge that near decides nothing here.
    const QRectF near =
        toGlyph.mapRect(rect.adjusted(-CoverTile, -CoverTile, CoverTile, CoverTile));
    const auto flat = flatOutline(face, glyph);
    for (std::size_t k = 0; k < flat->polygons.size(); ++k) {
        const QPolygonF& polygon = flat->polygons[k];
        for (const EdgeStretch& s : flat->stretches[k]) {
            if (!edgeNear(s.bounds.topLeft(), s.bounds.bottomRight(), near))
                continue;
            for (int i = s.first; i < s.last; ++i)
                if (edgeNear(polygon[i], polygon[i + 1], near))
                    return GlyphOverRect::Crosses;
        }
    }
    const QPointF middle = near.center();
    int winding = 0;
    for (std::size_t k = 0; k < flat->polygons.size(); ++k)
        for (const EdgeStretch& s : flat->stretches[k])
            winding += crossings(flat->polygons[k], s, middle);
    return winding != 0 ? GlyphOverRect::Inside : GlyphOverRect::Outside;
}
