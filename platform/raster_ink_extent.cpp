#include "platform/raster_ink_extent.h"

#include "platform/raster_shaped_text.h"

#include <QCoreApplication>
#include <QRawFont>

#include <algorithm>
#include <mutex>
#include <string>
#include <unordered_map>

namespace {

// Large enough that hinting moves no glyph edge by a noticeable part of the em.
constexpr int ReferencePixels = 1000;

struct ExtentCache {
    std::mutex mutex;
    std::unordered_map<std::u16string, std::optional<InkExtent>> extents;
    bool cleanupRegistered = false;
};

ExtentCache& extentCache()
{
    static ExtentCache cache;
    return cache;
}

void dropExtents()
{
    ExtentCache& cache = extentCache();
    std::lock_guard lock(cache.mutex);
    cache.extents.clear();
    cache.cleanupRegistered = false;
}

std::optional<InkExtent> measureExtent(const QFont& reference, std::u16string_view text)
{
    const ShapedText shaped = shapeUncached(reference, text, false);
    InkExtent extent;
    extent.advance = double(shaped.width) / ReferencePixels;
    QRectF ink;
    for (const QGlyphRun& run : shaped.runs) {
        const QRawFont raw = run.rawFont();
        if (!raw.isValid())
            return std::nullopt;
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
            const QRectF box = raw.boundingRect(glyphs[i]);
            if (!box.isEmpty())
                ink |= box.translated(positions[i]);
        }
        extent.glyphs += int(glyphs.size());
    }
    extent.ink = QRectF(ink.topLeft() / ReferencePixels, ink.size() / ReferencePixels);
    return extent;
}

} // namespace

std::optional<InkExtent> inkExtentPerEm(const RasterFont& font, std::u16string_view text)
{
    // Distinct faces and texts are few next to the cells that use them; the bound keeps a table
    // of many long texts from holding much.
    constexpr std::size_t MaxExtents = 4096;
    // Keyed by the font's serial, never reused: every size of a face shares the one font the
    // caller measures with.
    std::u16string key(4, u'\0');
    for (int i = 0; i < 4; ++i)
        key[std::size_t(i)] = char16_t(font.serial >> (16 * i));
    key += text;
    ExtentCache& cache = extentCache();
    {
        std::lock_guard lock(cache.mutex);
        if (auto it = cache.extents.find(key); it != cache.extents.end())
            return it->second;
    }
    QFont reference = font.qtFont;
    reference.setPixelSize(ReferencePixels);
    const std::optional<InkExtent> extent = measureExtent(reference, text);
    std::lock_guard lock(cache.mutex);
    if (cache.extents.size() >= MaxExtents)
        cache.extents.clear();
    cache.extents.emplace(std::move(key), extent);
    if (!cache.cleanupRegistered && QCoreApplication::instance()) {
        qAddPostRoutine(dropExtents);
        cache.cleanupRegistered = true;
    }
    return extent;
}

ScaledFont scaledFont(const FontRequest& request, const RasterFont& reference)
{
    // As the font is made: a request of 0 or less names the em (0 a default of 12 pixels), one
    // above 0 the character cell, whose em follows the face's split of it.
    const double referenceEm = std::max(1, reference.qtFont.pixelSize());
    const double referenceCell = std::max(1, reference.ascent + reference.descent);
    ScaledFont font;
    if (request.height <= 0) {
        font.em = request.height == 0
                      ? 12
                      : std::clamp(-double(request.height), 1.0, double(MaxFontPixels));
    } else {
        const double cell = std::clamp(double(request.height), 1.0, double(MaxFontPixels));
        font.em = std::clamp(cell * referenceEm / referenceCell, 1.0, double(MaxFontPixels));
    }
    const double scale = font.em / referenceEm;
    font.ascent = reference.ascent * scale;
    font.lineHeight = lineHeight(reference) * scale;
    font.italic = reference.qtFont.italic();
    font.decorated = reference.qtFont.underline() || reference.qtFont.strikeOut();
    return font;
}

QRectF lineInkReach(const ScaledFont& font, const InkExtent& extent, double x, double y)
{
    const double em = std::max(1.0, font.em);
    // Hinting snaps edges and metrics to pixels and rounds each advance; synthetic bold and
    // slant widen a glyph by a part of its height. All of that stays far inside these margins.
    const double margin = 6 + em / 64;
    const double slant = font.italic ? em * extent.ink.height() / 3 : 0;
    const double across = margin + slant + extent.glyphs;
    const double baseline = y + font.ascent;
    QRectF reach(
        QPointF(x + extent.ink.left() * em - across, baseline + extent.ink.top() * em - margin),
        QPointF(x + extent.ink.right() * em + across,
                baseline + extent.ink.bottom() * em + margin));
    if (font.decorated) {
        // The lines run under and through the advance, within the character cell.
        reach |= QRectF(QPointF(x - across, y - margin),
                        QPointF(x + extent.advance * em + across, y + font.lineHeight + margin));
    }
    return reach;
}
