#include "platform/raster.h"

#include <QPainter>

QPainter* rasterTextPainter(Raster& r)
{
    QPainter& p = rasterPainter(r);
    if (!p.isActive())
        return nullptr;
    // The painter is shared with picture drawing; undo whatever that may have left set, and keep
    // text to the rectangle it is limited to.
    if (r.device) {
        // Nothing is drawn outside the canvas on a device.
        p.setWorldTransform(QTransform());
        const QRect canvas(QPoint(0, 0), rasterSize(r));
        p.setClipRect(r.textClip ? *r.textClip & canvas : canvas);
    } else if (p.hasClipping() || r.textClip) {
        p.setWorldTransform(QTransform());
        if (r.textClip)
            p.setClipRect(*r.textClip);
        else
            p.setClipping(false);
    }
    if (p.compositionMode() != QPainter::CompositionMode_SourceOver)
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (p.opacity() != 1.0)
        p.setOpacity(1.0);
    if (p.testRenderHint(QPainter::Antialiasing))
        p.setRenderHint(QPainter::Antialiasing, false);
    if (!p.worldTransform().isIdentity())
        p.setWorldTransform(QTransform());
    return &p;
}
