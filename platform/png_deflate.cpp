#include "platform/png_deflate.h"

#include <zlib.h>

#include <algorithm>
#include <thread>

namespace {

constexpr std::size_t Window = 32 * 1024;
// Below this, a second thread costs more to start than it saves.
constexpr std::size_t SplitBytes = 512 * 1024;

struct Part {
    int firstRow = 0;
    int endRow = 0;
    bool last = false;
    std::vector<std::uint8_t> deflated;
    uLong adler = 1;
    bool ok = false;
};

// Runs what z holds through deflate with the flush given, the output growing as it needs.
bool feed(z_stream& z, std::vector<std::uint8_t>& out, std::size_t& used, int flush)
{
    for (;;) {
        if (out.size() - used < 4096)
            out.resize(out.size() * 2 + 4096);
        z.next_out = out.data() + used;
        z.avail_out = static_cast<uInt>(out.size() - used);
        const int result = deflate(&z, flush);
        used = out.size() - z.avail_out;
        if (result == Z_STREAM_ERROR || (result == Z_BUF_ERROR && z.avail_out != 0))
            return false;
        if (flush == Z_FINISH) {
            if (result == Z_STREAM_END)
                return true;
        } else if (z.avail_in == 0 && z.avail_out != 0) {
            return true;
        }
    }
}

// Deflates the part's rows as raw deflate data; all but the last part end on a byte boundary
// without closing the stream, so that the parts can be laid one after the other.
void deflatePart(Part& part, std::size_t rowBytes, const PngRowSource& rowAt, int level)
{
    z_stream z{};
    if (deflateInit2(&z, level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return;
    std::vector<std::uint8_t> row(rowBytes);
    if (part.firstRow > 0) {
        // The rows just before the part, as the stream so far ends with them.
        const int before = static_cast<int>(std::min<std::size_t>(
            static_cast<std::size_t>(part.firstRow), (Window + rowBytes - 1) / rowBytes));
        std::vector<std::uint8_t> dictionary(static_cast<std::size_t>(before) * rowBytes);
        for (int k = 0; k < before; ++k)
            rowAt(part.firstRow - before + k, dictionary.data() + std::size_t(k) * rowBytes);
        const std::size_t keep = std::min(dictionary.size(), Window);
        deflateSetDictionary(&z, dictionary.data() + dictionary.size() - keep,
                             static_cast<uInt>(keep));
    }
    std::size_t used = 0;
    bool ok = true;
    for (int y = part.firstRow; y < part.endRow && ok; ++y) {
        rowAt(y, row.data());
        part.adler = adler32(part.adler, row.data(), static_cast<uInt>(rowBytes));
        z.next_in = row.data();
        z.avail_in = static_cast<uInt>(rowBytes);
        ok = feed(z, part.deflated, used, Z_NO_FLUSH);
    }
    ok = ok && feed(z, part.deflated, used, part.last ? Z_FINISH : Z_SYNC_FLUSH);
    deflateEnd(&z);
    part.deflated.resize(used);
    part.ok = ok;
}

} // namespace

std::vector<std::uint8_t> deflatePngRows(int rows, std::size_t rowBytes, const PngRowSource& rowAt,
                                         int level)
{
    if (rows <= 0 || rowBytes == 0 || rowBytes > 0x7FFFFFFF / 4)
        return {};
    const bool split = rows >= 2 && static_cast<std::size_t>(rows) * rowBytes >= SplitBytes &&
                       std::thread::hardware_concurrency() >= 2;
    std::vector<Part> parts(split ? 2 : 1);
    parts.front().endRow = split ? rows / 2 : rows;
    if (split) {
        parts.back().firstRow = rows / 2;
        parts.back().endRow = rows;
    }
    parts.back().last = true;
    if (split) {
        std::thread second([&] { deflatePart(parts.back(), rowBytes, rowAt, level); });
        deflatePart(parts.front(), rowBytes, rowAt, level);
        second.join();
    } else {
        deflatePart(parts.front(), rowBytes, rowAt, level);
    }
    // The zlib header of a deflate stream with a 32 KB window at a fast level, then the parts,
    // then the Adler-32 of all the rows.
    std::vector<std::uint8_t> stream{0x78, 0x5E};
    uLong adler = 1;
    for (const Part& part : parts) {
        if (!part.ok)
            return {};
        stream.insert(stream.end(), part.deflated.begin(), part.deflated.end());
        const auto length =
            static_cast<z_off_t>(part.endRow - part.firstRow) * static_cast<z_off_t>(rowBytes);
        adler = adler32_combine(adler, part.adler, length);
    }
    for (int shift = 24; shift >= 0; shift -= 8)
        stream.push_back(static_cast<std::uint8_t>(adler >> shift));
    return stream;
}
