#include "geometry.h"

namespace {

// Outlines come from a text and may hold any 32-bit value; negating the most negative one must
// wrap as the machine does rather than be undefined.
int32_t negated(int32_t v)
{
    return static_cast<int32_t>(0u - static_cast<uint32_t>(v));
}

} // namespace

void turn(std::span<TPoint32> vertices)
{
    for (TPoint32& v : vertices)
        v = {v.y, negated(v.x)};
}

void mirror(std::span<TPoint32> vertices)
{
    for (TPoint32& v : vertices)
        v.x = negated(v.x);
}

void moveToTop(DrawOrderTable& drawOrder, int32_t k)
{
    // The read index skips k at most once, so it never passes slot 12 and the result has k only in
    // slot 12, whatever the old order held.
    std::array<int32_t, PaintOrderSlots + 1> rewritten{};
    size_t j = 1;
    for (size_t i = 1; i < PaintOrderSlots; ++i) {
        if (drawOrder[j] == k)
            ++j;
        rewritten[i] = drawOrder[j];
        ++j;
    }
    rewritten[PaintOrderSlots] = k;
    for (size_t i = 1; i <= PaintOrderSlots; ++i)
        drawOrder[i] = rewritten[i];
}
