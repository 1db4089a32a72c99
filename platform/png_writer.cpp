#include "platform/png_writer.h"

#include "platform/file_read.h"
#include "platform/png_deflate.h"

#include <png.h>

#include <QtEndian>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <utility>

namespace {

void appendBytes(png_structp png, png_bytep data, png_size_t length)
{
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void noFlush(png_structp) {}

struct PngWriter {
    png_structp png = nullptr;
    png_infop info = nullptr;
    PngWriter()
    {
        png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        if (png)
            info = png_create_info_struct(png);
    }
    ~PngWriter() { png_destroy_write_struct(&png, info ? &info : nullptr); }
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;
};

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "the rows are read as BGRA bytes");

// An opaque picture of at most 256 colours as palette indices: drawn tables have a few
// dozen colours plus the shades of their text, and a byte a pixel gives zlib a third of the
// work of three, for exactly the same pixels.
class IndexedColours {
  public:
    // The palette of the picture and every pixel's index in it, or false when it has more
    // than 256 colours.
    bool collect(const QImage& image)
    {
        const auto width = static_cast<std::size_t>(image.width());
        indices_.resize(width * static_cast<std::size_t>(image.height()));
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            std::uint8_t* out = indices_.data() + width * static_cast<std::size_t>(y);
            for (std::size_t x = 0; x < width; ++x) {
                const int index = indexOf(line[x]);
                if (index < 0)
                    return false;
                out[x] = static_cast<std::uint8_t>(index);
            }
        }
        return true;
    }

    // The indices of row y.
    const std::uint8_t* row(int y, int width) const
    {
        return indices_.data() + static_cast<std::size_t>(width) * static_cast<std::size_t>(y);
    }

    const std::vector<png_color>& palette() const { return palette_; }

  private:
    static constexpr std::size_t Slots = 1024; // a hash four times the largest palette

    static std::size_t slotOf(QRgb colour) { return (colour * 2654435761u) % Slots; }

    // The colour's index, added when new; -1 when the palette is full.
    int indexOf(QRgb pixel)
    {
        const QRgb colour = pixel & 0xFFFFFFu;
        if (haveLast_ && colour == last_)
            return lastIndex_;
        std::size_t slot = slotOf(colour);
        while (values_[slot] >= 0 && keys_[slot] != colour)
            slot = (slot + 1) % Slots;
        if (values_[slot] < 0) {
            if (palette_.size() == 256)
                return -1;
            keys_[slot] = colour;
            values_[slot] = static_cast<std::int16_t>(palette_.size());
            palette_.push_back({static_cast<png_byte>(qRed(colour)),
                                static_cast<png_byte>(qGreen(colour)),
                                static_cast<png_byte>(qBlue(colour))});
        }
        last_ = colour;
        lastIndex_ = values_[slot];
        haveLast_ = true;
        return lastIndex_;
    }

    std::array<QRgb, Slots> keys_{};
    std::array<std::int16_t, Slots> values_ = [] {
        std::array<std::int16_t, Slots> empty;
        empty.fill(-1);
        return empty;
    }();
    std::vector<png_color> palette_;
    // A byte a pixel, made while the palette is: the rows are then only filtered. Its pages
    // come in place at once (the buffer a work file was read into, where one was).
    FileBytes indices_;
    QRgb last_ = 0;
    int lastIndex_ = 0;
    bool haveLast_ = false;
};

// The bytes of row y as the image data holds them: the "up" filter (each byte less the one
// above it), which drawn tables, large flat areas, compress best with at a fast level.
void filteredRow(const QImage& image, const IndexedColours* indexed, bool alpha, int y,
                 std::uint8_t* out)
{
    const int width = image.width();
    out[0] = 2; // up
    std::uint8_t* bytes = out + 1;
    if (indexed) {
        const std::uint8_t* current = indexed->row(y, width);
        if (y == 0) {
            std::copy(current, current + width, bytes);
            return;
        }
        const std::uint8_t* above = indexed->row(y - 1, width);
        for (int x = 0; x < width; ++x)
            bytes[x] = static_cast<std::uint8_t>(current[x] - above[x]);
        return;
    }
    // Qt's 32-bit pixels lie in memory as blue, green, red, then alpha or padding on this
    // little-endian platform; the file wants red, green, blue (and alpha).
    const int channels = alpha ? 4 : 3;
    const auto* line = image.constScanLine(y);
    const auto* up = y > 0 ? image.constScanLine(y - 1) : nullptr;
    for (int x = 0; x < width; ++x) {
        const std::uint8_t* p = line + 4 * x;
        const std::uint8_t pixel[4] = {p[2], p[1], p[0], p[3]};
        for (int c = 0; c < channels; ++c) {
            std::uint8_t v = pixel[c];
            if (up) {
                const std::uint8_t* q = up + 4 * x;
                const std::uint8_t above[4] = {q[2], q[1], q[0], q[3]};
                v = static_cast<std::uint8_t>(v - above[c]);
            }
            bytes[channels * x + c] = v;
        }
    }
}

// libpng reports errors by longjmp; nothing with a destructor lives in this frame. libpng
// writes the header chunks; the image data is deflated beforehand, in parallel.
bool writeChunks(PngWriter& w, const QImage& image, bool alpha, const IndexedColours* indexed,
                 const std::vector<std::uint8_t>& imageData, std::vector<std::uint8_t>& out)
{
    if (setjmp(png_jmpbuf(w.png)))
        return false;
    png_set_write_fn(w.png, &out, appendBytes, noFlush);
    const int colourType = indexed ? PNG_COLOR_TYPE_PALETTE
                           : alpha ? PNG_COLOR_TYPE_RGB_ALPHA
                                   : PNG_COLOR_TYPE_RGB;
    png_set_IHDR(w.png, w.info, static_cast<png_uint_32>(image.width()),
                 static_cast<png_uint_32>(image.height()), 8, colourType, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    if (indexed)
        png_set_PLTE(w.png, w.info, indexed->palette().data(),
                     static_cast<int>(indexed->palette().size()));
    if (image.dotsPerMeterX() > 0 && image.dotsPerMeterY() > 0)
        png_set_pHYs(w.png, w.info, static_cast<png_uint_32>(image.dotsPerMeterX()),
                     static_cast<png_uint_32>(image.dotsPerMeterY()), PNG_RESOLUTION_METER);
    png_write_info(w.png, w.info);
    png_write_chunk(w.png, reinterpret_cast<png_const_bytep>("IDAT"), imageData.data(),
                    imageData.size());
    png_write_chunk(w.png, reinterpret_cast<png_const_bytep>("IEND"), nullptr, 0);
    return true;
}

} // namespace

std::vector<std::uint8_t> encodePng(const QImage& picture)
{
    if (picture.isNull())
        return {};
    const bool alpha = picture.hasAlphaChannel();
    const QImage::Format format = alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    const QImage image = picture.format() == format ? picture : picture.convertToFormat(format);
    PngWriter writer;
    if (!writer.png || !writer.info)
        return {};
    IndexedColours colours;
    const bool indexed = !alpha && colours.collect(image);
    const IndexedColours* palette = indexed ? &colours : nullptr;
    const std::size_t rowBytes = 1 + static_cast<std::size_t>(image.width()) * (indexed ? 1
                                                                                : alpha ? 4
                                                                                        : 3);
    const std::vector<std::uint8_t> imageData = deflatePngRows(
        image.height(), rowBytes,
        [&](int y, std::uint8_t* row) { filteredRow(image, palette, alpha, y, row); }, 3);
    if (imageData.empty())
        return {};
    std::vector<std::uint8_t> out;
    out.reserve(imageData.size() + 1024);
    if (!writeChunks(writer, image, alpha, palette, imageData, out))
        return {};
    return out;
}
