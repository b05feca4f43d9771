#include "gifimage.h"

#include "exceptions.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Far beyond any picture the program shows; a header that claims more is damaged or hostile,
// and decoding it would mean allocating gigabytes for a few bytes of input.
constexpr int MaxSide = 8192;
constexpr int64_t MaxPixels = 16 * 1024 * 1024;

struct MemoryReader {
    ByteSpan data;
    size_t position = 0;
};

int readFromMemory(GifFileType* gif, GifByteType* buffer, int length)
{
    auto* reader = static_cast<MemoryReader*>(gif->UserData);
    if (length <= 0)
        return 0;
    const size_t available = reader->data.size() - reader->position;
    const size_t count = std::min(available, static_cast<size_t>(length));
    if (count > 0)
        std::memcpy(buffer, reader->data.data() + reader->position, count);
    reader->position += count;
    return static_cast<int>(count);
}

struct GifCloser {
    void operator()(GifFileType* gif) const
    {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};
using GifHandle = std::unique_ptr<GifFileType, GifCloser>;

[[noreturn]] void fail(const std::string& what)
{
    throw Exception("GIF: " + what);
}

[[noreturn]] void failWithCode(int code)
{
    const char* text = GifErrorString(code);
    fail(text != nullptr ? text : "error " + std::to_string(code));
}

void checkSize(const char* what, int width, int height)
{
    if (width > MaxSide || height > MaxSide || int64_t(width) * height > MaxPixels)
        fail(std::string(what) + " of " + std::to_string(width) + " x " + std::to_string(height)
             + " pixels is larger than " + std::to_string(MaxSide) + " x " + std::to_string(MaxSide) + " or "
             + std::to_string(MaxPixels) + " pixels");
}

// Every possible index has an entry, so a pixel whose index lies past the colour map's end
// reads black instead of memory after the map.
using Palette = std::array<QRgb, 256>;

Palette toPalette(const ColorMapObject* map)
{
    Palette palette;
    palette.fill(qRgb(0, 0, 0));
    if (map == nullptr || map->Colors == nullptr)
        return palette;
    const int count = std::clamp(map->ColorCount, 0, 256);
    for (int i = 0; i < count; ++i)
        palette[size_t(i)] = qRgb(map->Colors[i].Red, map->Colors[i].Green, map->Colors[i].Blue);
    return palette;
}

// Reads one extension; a graphic control extension sets `transparent`, the index that the next
// image leaves uncovered (-1 = none). A damaged one is passed over, as it changes nothing else.
void readExtension(GifFileType* gif, int& transparent)
{
    int code = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(gif, &code, &block) == GIF_ERROR)
        failWithCode(gif->Error);
    if (code == GRAPHICS_EXT_FUNC_CODE && block != nullptr) {
        GraphicsControlBlock gcb;
        if (DGifExtensionToGCB(block[0], block + 1, &gcb) == GIF_OK)
            transparent = gcb.TransparentColor;
    }
    while (block != nullptr)
        if (DGifGetExtensionNext(gif, &block) == GIF_ERROR)
            failWithCode(gif->Error);
}

void drawImage(GifFileType* gif, QImage& screen, int transparent)
{
    const GifImageDesc& desc = gif->Image;
    if (desc.Width < 0 || desc.Height < 0)
        fail("image with a negative size");
    checkSize("image", desc.Width, desc.Height);
    const Palette palette = toPalette(desc.ColorMap != nullptr ? desc.ColorMap : gif->SColorMap);

    // Interlaced images arrive in four passes: every 8th row from 0, every 8th from 4, every 4th
    // from 2, every 2nd from 1.
    static constexpr int PassStart[4] = {0, 4, 2, 1};
    static constexpr int PassStep[4] = {8, 8, 4, 2};
    std::vector<int> rowOrder;
    rowOrder.reserve(size_t(desc.Height));
    if (desc.Interlace) {
        for (int pass = 0; pass < 4; ++pass)
            for (int row = PassStart[pass]; row < desc.Height; row += PassStep[pass])
                rowOrder.push_back(row);
    } else {
        for (int row = 0; row < desc.Height; ++row)
            rowOrder.push_back(row);
    }

    std::vector<GifPixelType> line(size_t(std::max(desc.Width, 1)));
    for (int row : rowOrder) {
        if (desc.Width == 0)
            break;
        if (DGifGetLine(gif, line.data(), desc.Width) == GIF_ERROR)
            failWithCode(gif->Error);
        const int y = desc.Top + row;
        if (y < 0 || y >= screen.height())
            continue;
        auto* target = reinterpret_cast<QRgb*>(screen.scanLine(y));
        for (int col = 0; col < desc.Width; ++col) {
            const int x = desc.Left + col;
            if (x < 0 || x >= screen.width())
                continue;
            const GifPixelType index = line[size_t(col)];
            if (index != transparent)
                target[x] = palette[index];
        }
    }
}

} // namespace

QImage decodeGif(ByteSpan data)
{
    MemoryReader reader{data};
    int error = 0;
    GifHandle gif(DGifOpen(&reader, readFromMemory, &error));
    if (!gif)
        failWithCode(error);

    if (gif->SWidth <= 0 || gif->SHeight <= 0)
        fail("empty logical screen");
    checkSize("logical screen", gif->SWidth, gif->SHeight);

    const Palette global = toPalette(gif->SColorMap);
    QImage screen(gif->SWidth, gif->SHeight, QImage::Format_RGB32);
    if (screen.isNull())
        fail("not enough memory for the picture");
    const int background = gif->SColorMap != nullptr ? gif->SBackGroundColor : -1;
    screen.fill(background >= 0 && background < 256 ? global[size_t(background)] : qRgb(0, 0, 0));

    int transparent = NO_TRANSPARENT_COLOR;
    for (;;) {
        GifRecordType record = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif.get(), &record) == GIF_ERROR)
            failWithCode(gif->Error);
        switch (record) {
        case IMAGE_DESC_RECORD_TYPE:
            if (DGifGetImageDesc(gif.get()) == GIF_ERROR)
                failWithCode(gif->Error);
            drawImage(gif.get(), screen, transparent);
            return screen; // only the first image is shown
        case EXTENSION_RECORD_TYPE:
            readExtension(gif.get(), transparent);
            break;
        case TERMINATE_RECORD_TYPE:
            fail("the file holds no image");
        default:
            fail("unknown record type");
        }
    }
}
