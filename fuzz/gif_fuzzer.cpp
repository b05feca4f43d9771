// decodeGif on any bytes: a picture of the logical screen's size in RGB32, or the decoder's
// Exception; never a crash, a leak or an allocation that the input's size cannot justify.
#include "platform/core/exceptions.h"
#include "platform/core/gifimage.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        const QImage image = decodeGif(ByteSpan(data, size));
        if (image.isNull() || image.format() != QImage::Format_RGB32 || image.width() <= 0
            || image.height() <= 0)
            std::abort();
        // The logical screen's size is in bytes 6 to 9, little-endian.
        if (size < 10 || image.width() != (data[6] | data[7] << 8)
            || image.height() != (data[8] | data[9] << 8))
            std::abort();
    } catch (const Exception&) {
    }
    return 0;
}
