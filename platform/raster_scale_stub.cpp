#include "platform/raster.h"

// Until the painter draws at a scale of its own, a scaled raster is an ordinary one at the
// canvas's resolution: it says so through rasterScale, and whoever wants the device picture
// enlarges what was painted (see the canvas's zoomed picture).
Raster createScaledRaster(int width, int height, double)
{
    return createRaster(width, height);
}

double rasterScale(const Raster&)
{
    return 1.0;
}
