#include "platform/raster_measured_text.h"

#include <QCoreApplication>
#include <QRawFont>
#include <QVarLengthArray>

// Qt's text engine is private API: it is used here only to read the glyph advances a layout
// computes anyway. The glyph runs QTextLine would make from them cost twice the shaping.
#include <private/qfontengine_p.h>
#include <private/qrawfont_p.h>
#include <private/qtextengine_p.h>

#include <algorithm>
#include <atomic>

namespace {

// The raw font of the face measured last: making one for every text would cost as much as
// the measuring. It holds the face, so the face stays the same one while it is kept. Faces
// belong to their thread's font cache, so each thread keeps its own.
struct LastFace {
    QFontEngine* face = nullptr;
    QRawFont raw;
};

thread_local LastFace lastFace;
std::atomic<bool> cleanupRegistered{false};

// The application's faces must not outlive it: its thread lets go of the one it keeps.
void forgetLastFace()
{
    lastFace = LastFace();
    cleanupRegistered = false;
}

// The advances of glyphs on their own, as a glyph run's raw font of the face reports them.
bool rawAdvances(QFontEngine* face, const quint32* glyphs, QPointF* advances, int count)
{
    if (lastFace.face != face) {
        if (QCoreApplication::instance() && !cleanupRegistered.exchange(true))
            qAddPostRoutine(forgetLastFace);
        lastFace = LastFace();
        QRawFontPrivate::get(lastFace.raw)->setFontEngine(face);
        lastFace.face = face;
    }
    return lastFace.raw.advancesForGlyphIndexes(glyphs, advances, count,
                                                QRawFont::SeparateAdvances);
}

} // namespace

std::optional<ShapedText> measureWithoutRuns(const QFont& font, std::u16string_view text)
{
    const auto n = static_cast<int>(text.size());
    if (n == 0 || !std::all_of(text.begin(), text.end(), mapsToOneGlyph))
        return std::nullopt;
    const QString s = shapingString(text);
    // The options the full shaping lays the line out with.
    QStackTextEngine engine(s, font);
    engine.option.setTextDirection(Qt::LeftToRight);
    engine.option.setWrapMode(QTextOption::NoWrap);
    engine.option.setFlags(QTextOption::IncludeTrailingSpaces);
    engine.itemize();
    if (engine.layoutData == nullptr || engine.layoutData->items.size() != 1)
        return std::nullopt;
    engine.shape(0);
    const QScriptItem& item = engine.layoutData->items.at(0);
    if (item.analysis.bidiLevel % 2 != 0 || item.num_glyphs != n)
        return std::nullopt;
    const QGlyphLayout glyphs = engine.shapedGlyphs(&item);
    QFontEngine* face = engine.fontEngine(item);
    if (face == nullptr)
        return std::nullopt;
    if (face->type() == QFontEngine::Multi) {
        // A glyph of a fallback face would start a run of its own.
        for (int k = 0; k < n; ++k)
            if (QFontEngineMulti::highByte(glyphs.glyphs[k]) != 0)
                return std::nullopt;
        face = static_cast<QFontEngineMulti*>(face)->engine(0);
    }
    QVarLengthArray<quint32, 64> indexes(n);
    for (int k = 0; k < n; ++k) {
        if (glyphs.attributes[k].dontPrint || glyphs.offsets[k].x != 0 || glyphs.offsets[k].y != 0)
            return std::nullopt;
        indexes[k] = glyphs.glyphs[k];
    }

    QVarLengthArray<QPointF, 64> advances(n);
    if (!rawAdvances(face, indexes.data(), advances.data(), n))
        return std::nullopt;

    ShapedText measured;
    measured.measuredOnly = true;
    measured.glyphPerUnit = true;
    measured.prefix.resize(std::size_t(n) + 1);
    QFixed x;
    for (int k = 0; k < n; ++k) {
        // Glyph k starts at x; the first k units measure up to its end without the kerning
        // it has with the next glyph.
        measured.prefix[std::size_t(k) + 1] = qRound(x.toReal() + advances[k].x());
        x += glyphs.advances[k];
    }
    measured.width = qRound(x.toReal());
    measured.prefix.back() = measured.width;
    for (std::size_t i = 1; i < measured.prefix.size(); ++i)
        measured.prefix[i] = std::max(measured.prefix[i], measured.prefix[i - 1]);
    return measured;
}
