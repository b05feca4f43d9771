#include "compressedtext.h"

#include "platform/core/exceptions.h"

#include <memory>
#include <zlib.h>

namespace {

// Ends the inflation on every path, also when an error leaves the loop.
struct InflateState {
    z_stream stream{};
    bool open = false;
    ~InflateState()
    {
        if (open)
            inflateEnd(&stream);
    }
};

} // namespace

void DecompressStream(ByteSpan source, std::string& dest)
{
    if (source.empty())
        return;
    // The decompressed size is stored nowhere: the buffer starts at the input size rounded up to
    // 256 bytes and grows by that step until the stream ends.
    const size_t step = (source.size() + 255) / 256 * 256;
    std::string out(step, '\0');

    InflateState state;
    state.stream.next_in = const_cast<Bytef*>(source.data());
    state.stream.avail_in = static_cast<uInt>(source.size());
    if (inflateInit2(&state.stream, MAX_WBITS) != Z_OK)
        throw EDecompressionError();
    state.open = true;

    size_t produced = 0;
    for (;;) {
        state.stream.next_out = reinterpret_cast<Bytef*>(out.data() + produced);
        state.stream.avail_out = static_cast<uInt>(out.size() - produced);
        const int result = inflate(&state.stream, Z_FINISH);
        produced = out.size() - state.stream.avail_out;
        if (result == Z_STREAM_END)
            break;
        // Z_FINISH reports a full output buffer as Z_BUF_ERROR; only then is growing the answer.
        const bool outputFull = state.stream.avail_out == 0 && (result == Z_OK || result == Z_BUF_ERROR);
        if (!outputFull)
            throw EDecompressionError();
        out.resize(out.size() + step);
    }
    out.resize(produced);
    dest += out;
}

void LoadCompressedText(StringList& list, const std::string& name)
{
    const ByteSpan resource = findResource("RT_RCDATA", name);
    std::string text;
    DecompressStream(resource, text);
    list.setText(text);
}
