#include "platform/png_writer.h"

#include <QImage>

#include <benchmark/benchmark.h>

namespace {

// A picture the size of a cut export, drawn as a chart is: flat boxes on white, with text
// whose antialiased shades take it past a palette (RGB) or keep it within one.
QImage chartLikePicture(bool manyShades)
{
    QImage image(1104, 781, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const bool box = (x / 92) % 2 == 0 && (y / 60) % 2 == 0;
            if (!box)
                continue;
            line[x] = qRgb(0xFF, 0xE6, 0x99);
            if ((x % 92) > 20 && (x % 92) < 70 && (y % 60) > 15 && (y % 60) < 30 &&
                (x * 7 + y * 3) % 5 == 0)
                line[x] = manyShades ? qRgb(x % 200, y % 120, (x + y) % 90) : qRgb(0, 0, 0);
        }
    }
    return image;
}

// Wall time: the image data is deflated in two parts at once on a machine with two cores.
void encodeChartPng(benchmark::State& state)
{
    const QImage picture = chartLikePicture(state.range(0) != 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(encodePng(picture).size());
}
BENCHMARK(encodeChartPng)
    ->Name("png/encode_cut_picture_shades")
    ->Arg(0)
    ->Arg(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
