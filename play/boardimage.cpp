#include "boardimage.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#include <immintrin.h>
#define PENTOMINO_WIDE_STORES 1
#define PENTOMINO_INLINE inline __attribute__((always_inline))
#else
#define PENTOMINO_INLINE inline
#endif

namespace {

// Runs of pixels written the portable way.
struct NarrowStores {
    static void fill(QRgb* p, int n, QRgb pixel) { std::fill(p, p + n, pixel); }
    static void copy(QRgb* to, const QRgb* from, int n) { std::memcpy(to, from, size_t(n) * sizeof(QRgb)); }
    // count rows of width pixels, pitch pixels apart from `to` on, each a copy of `from`.
    static void copyRows(QRgb* to, const QRgb* from, int count, qsizetype pitch, int width)
    {
        for (int k = 0; k < count; ++k)
            std::memcpy(to + k * pitch, from, size_t(width) * sizeof(QRgb));
    }
};

#ifdef PENTOMINO_WIDE_STORES
// Runs written eight pixels at a store, the last eight of a run overlapping the ones before
// rather than ending pixel by pixel: the board's runs are short, and a store of its own for every
// pixel at their ends would cost as much as their middles. Plain stores, as a fill of the whole
// image uses, keep the fresh rows in the cache for what is drawn over them.
struct WideStores {
    __attribute__((target("avx2"))) static __m256i load(const QRgb* p)
    {
        return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    }
    // p on a 32-byte boundary.
    __attribute__((target("avx2"))) static void store(QRgb* p, __m256i v)
    {
        _mm256_store_si256(reinterpret_cast<__m256i*>(p), v);
    }

    __attribute__((target("avx2"))) static void fill(QRgb* p, int n, QRgb pixel)
    {
        if (n < 8) {
            for (int i = 0; i < n; ++i)
                p[i] = pixel;
            return;
        }
        const __m256i block = _mm256_set1_epi32(int(pixel));
        QRgb* const last = p + n - 8;
        if (n >= 32) {
            // Long runs, the lines of the grid above all, in aligned blocks as copy does.
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), block);
            p = reinterpret_cast<QRgb*>((reinterpret_cast<uintptr_t>(p) + 32) & ~uintptr_t(31));
            for (; p < last; p += 8)
                store(p, block);
        } else {
            for (; p < last; p += 8)
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), block);
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(last), block);
    }

    // The board's rows start anywhere, and on some processors a store across two cache lines
    // costs two: the middle of a row is stored in aligned blocks, the ends overlapping them.
    __attribute__((target("avx2"))) static void copy(QRgb* to, const QRgb* from, int n)
    {
        if (n < 8) {
            std::copy(from, from + n, to);
            return;
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to),
                            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from)));
        const int first =
            int(((reinterpret_cast<uintptr_t>(to) + 32) & ~uintptr_t(31)) - reinterpret_cast<uintptr_t>(to))
            / 4;
        for (int i = first; i + 8 < n; i += 8)
            _mm256_store_si256(reinterpret_cast<__m256i*>(to + i),
                               _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + n - 8),
                            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + n - 8)));
    }

    // As NarrowStores::copyRows. Copied block by block, every store into the image would come
    // with a load, and the loads slow the stores, which bound the paint (a fill of the image has
    // none). So the rows whose blocks lie alike on 32-byte boundaries (every eighth row or
    // closer) share each block's load: one load for three or four stores on the board.
    __attribute__((target("avx2"))) static void copyRows(QRgb* to, const QRgb* from, int count,
                                                         qsizetype pitch, int width)
    {
        if (width < 32) {
            NarrowStores::copyRows(to, from, count, pitch, width);
            return;
        }
        // Rows `step` apart start at the same offset within a block.
        qsizetype step = 1;
        while (step < 8 && (qsizetype(sizeof(QRgb)) * pitch * step) % 32 != 0)
            step *= 2;
        for (qsizetype first = 0; first < step && first < count; ++first) {
            QRgb* const start = to + first * pitch;
            const qsizetype rowStep = step * pitch;
            QRgb* const stop = to + qsizetype(count) * pitch;
            const int head = int((-reinterpret_cast<uintptr_t>(start) & 31) / sizeof(QRgb));
            const __m256i ends[2] = {load(from), load(from + width - 8)};
            for (QRgb* r = start; r < stop; r += rowStep) {
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(r), ends[0]);
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(r + width - 8), ends[1]);
            }
            int x = head;
            for (; x + 32 <= width; x += 32) {
                const __m256i a = load(from + x);
                const __m256i b = load(from + x + 8);
                const __m256i c = load(from + x + 16);
                const __m256i d = load(from + x + 24);
                for (QRgb* r = start + x; r < stop; r += rowStep) {
                    store(r, a);
                    store(r + 8, b);
                    store(r + 16, c);
                    store(r + 24, d);
                }
            }
            for (; x + 8 <= width; x += 8) {
                const __m256i a = load(from + x);
                for (QRgb* r = start + x; r < stop; r += rowStep)
                    store(r, a);
            }
        }
    }
};
#endif

// Every row of the image is stored once: the rows between two neighbouring boundaries (a
// rectangle's top or bottom, a grid line's first row or the row after it) are alike, so the first
// of them is composed, grid row and the rectangles over it, while it sits in the nearest cache,
// and the others are copies of it. The image itself, larger than most caches, sees no overdraw.
template <typename Stores>
PENTOMINO_INLINE void compose(QImage& image, int period, const QRgb* lineRow, const QRgb* otherRow,
                              std::span<const PixelRect> rects)
{
    const int width = image.width();
    const int height = image.height();
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const auto row = [&](int y) { return reinterpret_cast<QRgb*>(bits + qsizetype(y) * stride); };
    // Rows of 32-bit pixels lie a whole number of pixels apart.
    const qsizetype pitch = stride / qsizetype(sizeof(QRgb));

    // The rectangles by their top row, each row's in drawing order: starting[y] is the first,
    // next[i] the one after rectangle i.
    const int count = int(rects.size());
    std::vector<int> starting(size_t(height), -1);
    std::vector<int> next(size_t(count), -1);
    std::vector<uint8_t> boundary(size_t(height) + 1, 0);
    boundary[size_t(height)] = 1;
    for (int i = count - 1; i >= 0; --i) {
        const PixelRect& r = rects[size_t(i)];
        if (r.left >= r.right || r.top >= r.bottom)
            continue;
        next[size_t(i)] = starting[size_t(r.top)];
        starting[size_t(r.top)] = i;
        boundary[size_t(r.top)] = 1;
        boundary[size_t(r.bottom)] = 1;
    }
    for (int y = 0; y < height; y += period) {
        boundary[size_t(y)] = 1;
        boundary[size_t(std::min(y + 1, height))] = 1;
    }

    // The grid's lines are one colour from end to end: stored without reading a row.
    const bool solidLine = std::all_of(lineRow, lineRow + width, [&](QRgb p) { return p == lineRow[0]; });

    // The rectangles over the current rows, in drawing order.
    std::vector<int> active;
    std::vector<int> merged;
    active.reserve(size_t(count));
    merged.reserve(size_t(count));
    for (int top = 0; top < height;) {
        int bottom = top + 1;
        while (!boundary[size_t(bottom)])
            ++bottom;
        std::erase_if(active, [&](int i) { return rects[size_t(i)].bottom <= top; });
        if (starting[size_t(top)] >= 0) {
            merged.clear();
            size_t k = 0;
            for (int i = starting[size_t(top)]; i >= 0; i = next[size_t(i)]) {
                while (k < active.size() && active[k] < i)
                    merged.push_back(active[k++]);
                merged.push_back(i);
            }
            merged.insert(merged.end(), active.begin() + qsizetype(k), active.end());
            std::swap(active, merged);
        }

        QRgb* const first = row(top);
        if (top % period != 0)
            Stores::copy(first, otherRow, width);
        else if (solidLine)
            Stores::fill(first, width, lineRow[0]);
        else
            Stores::copy(first, lineRow, width);
        for (const int i : active) {
            const PixelRect& r = rects[size_t(i)];
            if (r.right - r.left == 1)
                first[r.left] = r.pixel; // outlines are mostly such columns
            else
                Stores::fill(first + r.left, r.right - r.left, r.pixel);
        }
        if (bottom - top > 1)
            Stores::copyRows(row(top + 1), first, bottom - top - 1, pitch, width);
        top = bottom;
    }
}

void composeNarrow(QImage& image, int period, const QRgb* lineRow, const QRgb* otherRow,
                   std::span<const PixelRect> rects)
{
    compose<NarrowStores>(image, period, lineRow, otherRow, rects);
}

#ifdef PENTOMINO_WIDE_STORES
__attribute__((target("avx2"))) void composeWide(QImage& image, int period, const QRgb* lineRow,
                                                 const QRgb* otherRow, std::span<const PixelRect> rects)
{
    compose<WideStores>(image, period, lineRow, otherRow, rects);
}
#endif

} // namespace

bool wideBoardStoresAvailable()
{
#ifdef PENTOMINO_WIDE_STORES
    static const bool available = __builtin_cpu_supports("avx2");
    return available;
#else
    return false;
#endif
}

namespace {

void composeInto(QImage& image, int period, std::span<const QRgb> lineRow, std::span<const QRgb> otherRow,
                 std::span<const PixelRect> rects, BoardStores stores)
{
    if (image.isNull() || period <= 0)
        return;
#ifdef PENTOMINO_WIDE_STORES
    if (stores == BoardStores::Wide && wideBoardStoresAvailable()) {
        composeWide(image, period, lineRow.data(), otherRow.data(), rects);
        return;
    }
#else
    (void)stores;
#endif
    composeNarrow(image, period, lineRow.data(), otherRow.data(), rects);
}

} // namespace

Bitmap composeBoardImage(int width, int height, int period, std::span<const QRgb> lineRow,
                         std::span<const QRgb> otherRow, std::span<const PixelRect> rects)
{
    return composeBoardImage(width, height, period, lineRow, otherRow, rects,
                             wideBoardStoresAvailable() ? BoardStores::Wide : BoardStores::Portable);
}

void composeBoardImage(Bitmap& bitmap, int width, int height, int period, std::span<const QRgb> lineRow,
                       std::span<const QRgb> otherRow, std::span<const PixelRect> rects)
{
    const QImage& current = bitmap.image();
    // isDetached: an image shared with another would be copied whole at the first write.
    if (current.width() != width || current.height() != height || current.format() != QImage::Format_RGB32
        || !bitmap.image().isDetached())
        bitmap = Bitmap(width, height, Bitmap::Uncleared{});
    composeInto(bitmap.image(), period, lineRow, otherRow, rects,
                wideBoardStoresAvailable() ? BoardStores::Wide : BoardStores::Portable);
}

Bitmap composeBoardImage(int width, int height, int period, std::span<const QRgb> lineRow,
                         std::span<const QRgb> otherRow, std::span<const PixelRect> rects, BoardStores stores)
{
    Bitmap bitmap(width, height, Bitmap::Uncleared{});
    composeInto(bitmap.image(), period, lineRow, otherRow, rects, stores);
    return bitmap;
}
