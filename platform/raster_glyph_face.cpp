/*
 * Turns a glyph run's raw font into a GlyphFace, caches each glyph's ink box and outline, and says
 * where a line of text is placed. Both caches share one mutex and are keyed by the raster font's
 * serial, the face name and the glyph index. When a cache reaches its bound, only that map is
 * emptied. Both maps are emptied when the application shuts down.
 */
#include "platform/raster_glyph_face.h"

#include "platform/raster_font.h"

#include <QCoreApplication>

#include <mutex>
#include <unordered_map>
#include <utility>

namespace {
struct InkKey {
    std::uint64_t serial;
    QString face;
    quint32 glyph;
    bool operator==(const InkKey&) const = default;
};

struct InkKeyHash {
    std::size_t operator()(const InkKey& k) const noexcept
    {
        return qHash(k.face) ^ (k.serial * 0x9E3779B97F4A7C15ull) ^ (std::size_t(k.glyph) << 20);
    }
};

struct InkCache {
    std::mutex mutex;
    std::unordered_map<InkKey, QRectF, InkKeyHash> boxes;
    std::unordered_map<InkKey, QPainterPath, InkKeyHash> outlines;
    bool cleanupRegistered = false;
};

InkCache& inkCache()
{
    static InkCache cache;
    return cache;
}

void dropInkBoxes()
{
    InkCache& cache = inkCache();
    std::lock_guard lock(cache.mutex);
    cache.boxes.clear();
    cache.outlines.clear();
    cache.cleanupRegistered = false;
}

} // namespace

GlyphFace glyphFace(std::uint64_t serial, const QGlyphRun& run)
{
    GlyphFace face{run.rawFont(), serial, {}};
    // Together with the serial, this family and style string identifies the face in every cache
    // key.
    face.name = face.font.familyName() + u'\n' + face.font.styleName();
    return face;
}

QRectF inkBox(const GlyphFace& face, quint32 glyph)
{
    // Far more than the glyphs a table draws in a few dozen fonts.
    constexpr std::size_t MaxBoxes = 8192;
    InkCache& cache = inkCache();
    InkKey key{face.serial, face.name, glyph};
    {
        std::lock_guard lock(cache.mutex);
        if (auto it = cache.boxes.find(key); it != cache.boxes.end())
            return it->second;
    }
    // The lock is not held while Qt is queried, so two threads may load the same glyph. emplace
    // then keeps the entry already present, and each thread returns its own box.
    const QRectF box = face.font.boundingRect(glyph);
    std::lock_guard lock(cache.mutex);
    // Reaching the bound drops every kept box at once rather than one entry. The outlines map is
    // not touched.
    if (cache.boxes.size() >= MaxBoxes)
        cache.boxes.clear();
    cache.boxes.emplace(std::move(key), box);
    // The post routine is added only once an application exists. dropInkBoxes resets the flag, so
    // a later application adds it again.
    if (!cache.cleanupRegistered && QCoreApplication::instance()) {
        qAddPostRoutine(dropInkBoxes);
        cache.cleanupRegistered = true;
    }
    return box;
}

QPainterPath glyphOutline(const GlyphFace& face, quint32 glyph)
{
    constexpr std::size_t MaxOutlines = 256;
    InkCache& cache = inkCache();
    InkKey key{face.serial, face.name, glyph};
    {
        std::lock_guard lock(cache.mutex);
        if (auto it = cache.outlines.find(key); it != cache.outlines.end())
            return it->second;
    }
    QPainterPath outline = face.font.pathForGlyph(glyph);
    // Winding fill counts a point covered by any contour as inside, which matches the signed
    // crossing count that glyphOverRect uses.
    outline.setFillRule(Qt::WindingFill);
    std::lock_guard lock(cache.mutex);
    if (cache.outlines.size() >= MaxOutlines)
        cache.outlines.clear();
    cache.outlines.emplace(std::move(key), outline);
    if (!cache.cleanupRegistered && QCoreApplication::instance()) {
        qAddPostRoutine(dropInkBoxes);
        cache.cleanupRegistered = true;
    }
    return outline;
}

LinePlacement linePlacement(const RasterFont& font, int x, int y)
{
    // GDI turns the text about the top-left corner of its character cell.
    if (font.rotation != 0)
        return {QTransform::fromTranslate(x, y).rotate(font.rotation), QPointF(0, font.ascent)};
    // Unturned text has no painter transform, and its glyph origin is the baseline. For example,
    // x=10, y=20 and ascent 15 give an origin of (10, 35).
    return {QTransform(), QPointF(x, y + font.ascent)};
}
