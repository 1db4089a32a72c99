#include "platform/png_writer.h"

#include <png.h>

#include <QtEndian>

#include <array>
#include <csetjmp>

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

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "the rows are handed to libpng as BGRA bytes");

// An opaque picture of at most 256 colours as palette indices: drawn tables have a few
// dozen colours plus the shades of their text, and a byte a pixel gives zlib a third of the
// work of three, for exactly the same pixels. The indices are made a row at a time while
// writing: a whole picture of them would be another megabyte of fresh pages to fault in.
class IndexedColours {
  public:
    // The palette of the picture, or false when it has more than 256 colours.
    bool collect(const QImage& image)
    {
        const int width = image.width();
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < width; ++x)
                if (indexOf(line[x]) < 0)
                    return false;
        }
        return true;
    }

    // The row's indices; every colour of the picture is in the palette by now.
    void indexRow(const QImage& image, int y, std::uint8_t* out)
    {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const int width = image.width();
        for (int x = 0; x < width; ++x)
            out[x] = static_cast<std::uint8_t>(indexOf(line[x]));
    }

    const std::vector<png_color>& palette() const { return palette_; }

  private:
    static constexpr std::size_t Slots = 1024; // a hash four times the largest palette

    // The colour's index, added when new; -1 when the palette is full.
    int indexOf(QRgb pixel)
    {
        const QRgb colour = pixel & 0xFFFFFFu;
        if (haveLast_ && colour == last_)
            return lastIndex_;
        std::size_t slot = (colour * 2654435761u) % Slots;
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
    QRgb last_ = 0;
    int lastIndex_ = 0;
    bool haveLast_ = false;
};

// libpng reports errors by longjmp; nothing with a destructor lives in this frame.
bool writeRows(PngWriter& w, const QImage& image, bool alpha, IndexedColours* indexed,
               std::vector<std::uint8_t>& row, std::vector<std::uint8_t>& out)
{
    if (setjmp(png_jmpbuf(w.png)))
        return false;
    png_set_write_fn(w.png, &out, appendBytes, noFlush);
    // Drawn tables are large flat areas: a fast level with the "up" filter compresses them
    // about as well as the slowest settings, in a fraction of the time.
    png_set_compression_level(w.png, 3);
    png_set_filter(w.png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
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
    if (indexed) {
        for (int y = 0; y < image.height(); ++y) {
            indexed->indexRow(image, y, row.data());
            png_write_row(w.png, row.data());
        }
        png_write_end(w.png, w.info);
        return true;
    }
    // The rows are Qt's 32-bit pixels as they lie in memory (blue, green, red, then alpha or
    // padding on this little-endian platform); libpng reorders them and drops the padding
    // while writing, so no converted copy of the picture is made.
    png_set_bgr(w.png);
    if (!alpha)
        png_set_filler(w.png, 0, PNG_FILLER_AFTER);
    for (int y = 0; y < image.height(); ++y)
        png_write_row(w.png, image.constScanLine(y));
    png_write_end(w.png, w.info);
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
    std::vector<std::uint8_t> out;
    out.reserve(static_cast<std::size_t>(image.sizeInBytes() / 8));
    IndexedColours colours;
    const bool indexed = !alpha && colours.collect(image);
    std::vector<std::uint8_t> row(indexed ? static_cast<std::size_t>(image.width()) : 0);
    if (!writeRows(writer, image, alpha, indexed ? &colours : nullptr, row, out))
        return {};
    return out;
}
