/*
 * Encodes a QImage as PNG, preferring an indexed-colour file. EncodePng brings the image to 32-bit
 * ARGB or RGB words, then tries IndexPixels with ever coarser RoundingTable steps. The first pass
 * whose rounded colours fit a 256-entry Palette goes to EncodePalette, which packs the indices to
 * 1, 2, 4 or 8 bits and writes PLTE, plus tRNS when a colour is not opaque. If no pass fits,
 * EncodeTrueColour writes 8-bit RGB or RGBA. Both encoders hand a filter-free row buffer to
 * Deflate and the chunks to Assemble, and each pass starts a fresh Palette but reuses one index
 * buffer.
 */
#include "office/PngWriter.h"

#include <QImage>

#include <libdeflate.h>
#include <zlib.h>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace office {

namespace {

// Writes the four bytes most significant first, the byte order of every PNG length, CRC and
// dimension field.
void AppendBigEndian(QByteArray& out, quint32 v)
{
    out.append(static_cast<char>(v >> 24));
    out.append(static_cast<char>(v >> 16));
    out.append(static_cast<char>(v >> 8));
    out.append(static_cast<char>(v));
}

// The CRC covers the chunk's type and data but not its length word, as PNG defines it; `start`
// marks where the type begins in `out`.
void AppendChunk(QByteArray& out, const char type[4], const QByteArray& data)
{
    AppendBigEndian(out, static_cast<quint32>(data.size()));
    const qsizetype start = out.size();
    out.append(type, 4);
    out.append(data);
    const auto* bytes = reinterpret_cast<const Bytef*>(out.constData() + start);
    AppendBigEndian(out, static_cast<quint32>(::crc32(0L, bytes, static_cast<uInt>(out.size() - start))));
}

// Colours as 0xAARRGGBB, not premultiplied.
using Lut = std::array<std::uint8_t, 256>;

// Rounds a channel to `levels` + 1 evenly spaced values; 0 and 255 stay.
Lut RoundingTable(int levels)
{
    Lut lut{};
    for (int v = 0; v < 256; ++v) {
        // At 255 levels the table is the identity: for v=128, step=(32640+127)/255=128, and 128
        // maps back to 128. At 15 levels, step=(1920+127)/255=8 and the value is (2040+7)/15=136,
        // so 128 becomes 136. At every level 0 and 255 map to themselves, which keeps opaque alpha
        // and pure channels exact.
        const int step = (v * levels + 127) / 255;
        lut[static_cast<std::size_t>(v)] = static_cast<std::uint8_t>((step * 255 + levels / 2) / levels);
    }
    return lut;
}

// A small open-addressing table from colour to palette index.
class Palette {
public:
    // The palette size limit of PNG; indexOf refuses a colour beyond it.
    static constexpr int kMax = 256;

    // The colour's index, or -1 when the palette is full.
    int indexOf(std::uint32_t colour)
    {
        // Multiplicative hashing: the top kBits of the 32-bit product pick one of kSlots slots,
        // and collisions probe linearly. With 1024 slots and at most 256 in use, the table is at
        // most a quarter full, so probing always reaches either the colour or a free slot.
        std::size_t slot = (colour * 2654435761u) >> (32 - kBits);
        while (true) {
            Slot& s = slots_[slot];
            if (!s.used) {
                if (static_cast<int>(colours.size()) == kMax)
                    return -1;
                s.used = true;
                s.colour = colour;
                s.index = static_cast<std::uint8_t>(colours.size());
                colours.push_back(colour);
                return s.index;
            }
            if (s.colour == colour)
                return s.index;
            slot = (slot + 1) & (kSlots - 1);
        }
    }

    // The colours in index order: colours[i] is the colour with index i, the order in which PLTE
    // and tRNS are written.
    std::vector<std::uint32_t> colours;

private:
    static constexpr int kBits = 10;
    static constexpr std::size_t kSlots = std::size_t{1} << kBits;
    struct Slot {
        std::uint32_t colour = 0;
        std::uint8_t index = 0;
        bool used = false;
    };
    std::array<Slot, kSlots> slots_{};
};

// The first pixel at or after `from` that is not `colour`: four at a time,
// since most of a figure is runs of its ground.
int RunEnd(const std::uint32_t* row, int from, int width, std::uint32_t colour)
{
    // The SIMD loop only skips whole groups of four equal pixels. At the first group with any
    // mismatch it stops, and the scalar loop below finds the exact pixel and also covers the last
    // width%4 pixels.
    int x = from;
#ifdef __SSE2__
    const __m128i wanted = _mm_set1_epi32(static_cast<int>(colour));
    for (; x + 4 <= width; x += 4) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(four, wanted)) != 0xFFFF)
            break;
    }
#endif
    while (x < width && row[x] == colour)
        ++x;
    return x;
}

// One palette index a pixel, each row after a filter byte (0: none) as an
// 8-bit palette picture's data has it; false when the rounded colours do not
// fit in a palette.
bool IndexPixels(const QImage& image, const Lut& lut, Palette& palette, std::vector<std::uint8_t>& indices)
{
    const int width = image.width();
    const int height = image.height();
    // Each output row is a filter byte followed by one index per pixel, so rows lie width+1 bytes
    // apart; the `*out++` of the filter byte and the loop's `out += width` together advance by
    // that stride.
    const std::size_t stride = static_cast<std::size_t>(width) + 1;
    indices.resize(stride * static_cast<std::size_t>(height));
    std::uint8_t* out = indices.data();
    const std::size_t rowBytes = static_cast<std::size_t>(width) * sizeof(std::uint32_t);
    const std::uint32_t* previous = nullptr;
    std::uint32_t last = 0;
    // `last` and `lastIndex` cache the most recent source pixel and its index across runs and
    // rows. lastIndex starts at -1 so that the first pixel is always looked up.
    int lastIndex = -1;
    for (int y = 0; y < height; ++y, out += width) {
        *out++ = 0;
        const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        // Line work on a plain ground: many rows repeat the one above.
        if (previous && std::memcmp(row, previous, rowBytes) == 0) {
            // Equal source rows round to equal indices, so the previous output row can be copied.
            // `previous` stays on the last row that was actually indexed, and a repeated row
            // equals it.
            std::memcpy(out, out - stride, static_cast<std::size_t>(width));
            continue;
        }
        previous = row;
        for (int x = 0; x < width;) {
            const std::uint32_t p = row[x];
            if (p != last || lastIndex < 0) {
                // Alpha is rounded first. Any pixel whose alpha rounds to 0 becomes colour 0
                // whatever its RGB, so all such pixels share one palette entry.
                const std::uint32_t a = lut[p >> 24];
                // Every fully transparent pixel is the same.
                const std::uint32_t c = a == 0 ? 0
                                               : a << 24 | std::uint32_t{lut[(p >> 16) & 0xFF]} << 16 |
                                                     std::uint32_t{lut[(p >> 8) & 0xFF]} << 8 | lut[p & 0xFF];
                lastIndex = palette.indexOf(c);
                if (lastIndex < 0)
                    return false;
                last = p;
            }
            // The run is measured against the raw pixel, not the rounded colour. A run therefore
            // stops at any change in the source even where two values round alike, and the next
            // lookup then finds the same index.
            const int end = RunEnd(row, x + 1, width, last);
            std::memset(out + x, lastIndex, static_cast<std::size_t>(end - x));
            x = end;
        }
    }
    return true;
}

// The zlib stream of a picture's rows. libdeflate packs in one pass over
// the whole buffer, several times faster than zlib at its fastest level and
// smaller than zlib at its best.
QByteArray Deflate(const std::vector<std::uint8_t>& raw, PngPacking packing)
{
    // Level 1 is used for Fast and level 12, libdeflate's highest, for Smallest. The unique_ptr
    // frees the compressor on every return path.
    std::unique_ptr<libdeflate_compressor, void (*)(libdeflate_compressor*)> compressor(
        libdeflate_alloc_compressor(packing == PngPacking::Fast ? 1 : 12), libdeflate_free_compressor);
    if (!compressor)
        return {};
    QByteArray out;
    // The bound is the worst case for this input size, so a single compress call always has room.
    // A result of 0 means failure and gives an empty array, which the callers treat as failure.
    out.resize(static_cast<qsizetype>(libdeflate_zlib_compress_bound(compressor.get(), raw.size())));
    const std::size_t size =
        libdeflate_zlib_compress(compressor.get(), raw.data(), raw.size(), out.data(), static_cast<std::size_t>(out.size()));
    if (size == 0)
        return {};
    out.resize(static_cast<qsizetype>(size));
    return out;
}

// Chunks are written in the order PNG requires: IHDR, the optional pHYs, PLTE before tRNS and both
// before IDAT, then IEND. An empty palette or transparency array leaves that chunk out.
QByteArray Assemble(int width, int height, int bitDepth, int colourType, const QByteArray& palette,
                    const QByteArray& transparency, const QByteArray& data, int dotsPerMetre)
{
    QByteArray header;
    AppendBigEndian(header, static_cast<quint32>(width));
    AppendBigEndian(header, static_cast<quint32>(height));
    header.append(static_cast<char>(bitDepth));
    header.append(static_cast<char>(colourType));
    header.append(char(0));  // deflate
    header.append(char(0));  // adaptive filtering (each row names its filter; ours: none)
    header.append(char(0));  // not interlaced

    static const char kSignature[] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
    QByteArray png(kSignature, sizeof kSignature);
    // The extra 128 bytes hold the signature, the small IHDR, pHYs and IEND chunks, and the twelve
    // bytes of length, type and CRC that each chunk adds.
    png.reserve(data.size() + palette.size() + transparency.size() + 128);
    AppendChunk(png, "IHDR", header);
    if (dotsPerMetre > 0) {
        QByteArray physical;
        AppendBigEndian(physical, static_cast<quint32>(dotsPerMetre));
        // The same density is written for both axes, in the unit the byte below names.
        AppendBigEndian(physical, static_cast<quint32>(dotsPerMetre));
        physical.append(char(1));  // unit: metre
        AppendChunk(png, "pHYs", physical);
    }
    if (!palette.isEmpty())
        AppendChunk(png, "PLTE", palette);
    if (!transparency.isEmpty())
        AppendChunk(png, "tRNS", transparency);
    AppendChunk(png, "IDAT", data);
    AppendChunk(png, "IEND", {});
    return png;
}

QByteArray EncodePalette(const QImage& image, const Palette& palette, std::vector<std::uint8_t>& indices,
                         PngPacking packing, int dotsPerMetre)
{
    const int width = image.width();
    const int height = image.height();
    const std::size_t count = palette.colours.size();
    // The smallest depth that holds every index: 3 colours need 2 bits and 17 need 8.
    const int bits = count <= 2 ? 1 : count <= 4 ? 2 : count <= 16 ? 4 : 8;
    if (bits < 8) {
        // Pack the indices in place: a packed row never outruns its source.
        const std::size_t stride = static_cast<std::size_t>(width) + 1;
        // Example: 5 pixels at 2 bits give (10+7)/8 = 2 bytes, the second holding one pixel
        // followed by six zero bits of padding.
        const std::size_t rowBytes = (static_cast<std::size_t>(width) * static_cast<std::size_t>(bits) + 7) / 8;
        const int perByte = 8 / bits;
        std::uint8_t* out = indices.data();
        for (int y = 0; y < height; ++y) {
            const std::uint8_t* in = indices.data() + static_cast<std::size_t>(y) * stride + 1;
            *out++ = 0;
            for (std::size_t b = 0; b < rowBytes; ++b) {
                std::uint8_t packed = 0;
                for (int k = 0; k < perByte; ++k) {
                    // Pixel k of a byte takes the high bits first: at 2 bits, k=0 shifts by 6 and
                    // k=3 by 0, the order PNG gives sub-byte pixels.
                    const std::size_t x = b * static_cast<std::size_t>(perByte) + static_cast<std::size_t>(k);
                    if (x < static_cast<std::size_t>(width))
                        packed |= static_cast<std::uint8_t>(in[x] << (8 - bits - k * bits));
                }
                *out++ = packed;
            }
        }
        // After packing, only the leading (rowBytes+1)·height bytes are image data, and the rest
        // of the buffer is dropped.
        indices.resize((rowBytes + 1) * static_cast<std::size_t>(height));
    }
    const std::vector<std::uint8_t>& raw = indices;
    QByteArray plte, trns;
    bool anyTransparent = false;
    for (std::uint32_t c : palette.colours) {
        plte.append(static_cast<char>((c >> 16) & 0xFF));
        plte.append(static_cast<char>((c >> 8) & 0xFF));
        plte.append(static_cast<char>(c & 0xFF));
        // tRNS holds one alpha per palette entry, in the same order as PLTE.
        trns.append(static_cast<char>(c >> 24));
        anyTransparent |= (c >> 24) != 0xFF;
    }
    // A palette whose colours are all opaque needs no tRNS chunk.
    if (!anyTransparent)
        trns.clear();
    const QByteArray data = Deflate(raw, packing);
    if (data.isEmpty())
        return {};
    // Colour type 3 is indexed colour, at the depth chosen above.
    return Assemble(width, height, bits, 3, plte, trns, data, dotsPerMetre);
}

QByteArray EncodeTrueColour(const QImage& image, bool alpha, PngPacking packing, int dotsPerMetre)
{
    const int width = image.width();
    const int height = image.height();
    // Pixels are read as 0xAARRGGBB words. For RGB32 the alpha byte is dropped; for ARGB32 it is
    // kept as a fourth channel, and since the format is not premultiplied the colour bytes are
    // written as they are.
    const std::size_t channels = alpha ? 4 : 3;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * channels;
    std::vector<std::uint8_t> raw((rowBytes + 1) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        std::uint8_t* out = raw.data() + static_cast<std::size_t>(y) * (rowBytes + 1);
        *out++ = 0;
        const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = row[x];
            *out++ = static_cast<std::uint8_t>(p >> 16);
            *out++ = static_cast<std::uint8_t>(p >> 8);
            *out++ = static_cast<std::uint8_t>(p);
            if (alpha)
                *out++ = static_cast<std::uint8_t>(p >> 24);
        }
    }
    const QByteArray data = Deflate(raw, packing);
    if (data.isEmpty())
        return {};
    // Colour type 6 is RGBA and type 2 is RGB, both with 8 bits per channel.
    return Assemble(width, height, 8, alpha ? 6 : 2, {}, {}, data, dotsPerMetre);
}

}  // namespace

QByteArray EncodePng(const QImage& source, PngPacking packing, int dotsPerMetre)
{
    if (source.isNull())
        return {};
    const bool alpha = source.hasAlphaChannel();
    // Converting to ARGB32 or RGB32, which are not premultiplied, puts every pixel into the
    // 0xAARRGGBB word the encoders read. An image already in that format is used unchanged.
    const QImage image = source.format() == (alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32)
                             ? source
                             : source.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    std::vector<std::uint8_t> indices;
    // At 255 levels every channel stays exact, so a picture of at most 256 distinct colours always
    // succeeds on the first pass. Each later pass rounds more coarsely and starts a new palette.
    for (int levels : {255, 127, 63, 31, 15}) {
        Palette palette;
        if (IndexPixels(image, RoundingTable(levels), palette, indices))
            return EncodePalette(image, palette, indices, packing, dotsPerMetre);
    }
    return EncodeTrueColour(image, alpha, packing, dotsPerMetre);
}

}  // namespace office
