#include "platform/png_writer.h"

#include <png.h>

#include <QtEndian>

#include <array>
#include <csetjmp>
#include <optional>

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
// work of three, for exactly the same pixels.
struct IndexedPicture {
    std::vector<png_color> palette;
    std::vector<std::uint8_t> indices;
};

std::optional<IndexedPicture> indexColours(const QImage& image)
{
    constexpr std::size_t Slots = 1024; // a hash four times the largest palette
    std::array<QRgb, Slots> keys{};
    std::array<std::int16_t, Slots> values;
    values.fill(-1);
    IndexedPicture result;
    const int width = image.width();
    const int height = image.height();
    result.indices.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    std::uint8_t* out = result.indices.data();
    QRgb last = 0;
    std::uint8_t lastIndex = 0;
    bool haveLast = false;
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb colour = line[x] & 0xFFFFFFu;
            if (!haveLast || colour != last) {
                std::size_t slot = (colour * 2654435761u) % Slots;
                while (values[slot] >= 0 && keys[slot] != colour)
                    slot = (slot + 1) % Slots;
                if (values[slot] < 0) {
                    if (result.palette.size() == 256)
                        return std::nullopt;
                    keys[slot] = colour;
                    values[slot] = static_cast<std::int16_t>(result.palette.size());
                    result.palette.push_back({static_cast<png_byte>(qRed(colour)),
                                              static_cast<png_byte>(qGreen(colour)),
                                              static_cast<png_byte>(qBlue(colour))});
                }
                last = colour;
                lastIndex = static_cast<std::uint8_t>(values[slot]);
                haveLast = true;
            }
            *out++ = lastIndex;
        }
    }
    return result;
}

// libpng reports errors by longjmp; nothing with a destructor lives in this frame.
bool writeRows(PngWriter& w, const QImage& image, bool alpha, const IndexedPicture* indexed,
               std::vector<std::uint8_t>& out)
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
        png_set_PLTE(w.png, w.info, indexed->palette.data(),
                     static_cast<int>(indexed->palette.size()));
    if (image.dotsPerMeterX() > 0 && image.dotsPerMeterY() > 0)
        png_set_pHYs(w.png, w.info, static_cast<png_uint_32>(image.dotsPerMeterX()),
                     static_cast<png_uint_32>(image.dotsPerMeterY()), PNG_RESOLUTION_METER);
    png_write_info(w.png, w.info);
    if (indexed) {
        for (int y = 0; y < image.height(); ++y)
            png_write_row(w.png,
                          indexed->indices.data() + static_cast<std::size_t>(y) *
                                                        static_cast<std::size_t>(image.width()));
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
    const std::optional<IndexedPicture> indexed = alpha ? std::nullopt : indexColours(image);
    if (!writeRows(writer, image, alpha, indexed ? &*indexed : nullptr, out))
        return {};
    return out;
}
