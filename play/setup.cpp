/*
 * Resets the paint order, words the message for a wrong cell count and scales the cell size to the
 * board's height.
 */
#include "setup.h"

#include "platform/core/conversions.h"

void resetDrawOrder(PlayState& state)
{
    for (int k = 1; k <= PaintOrderSlots; ++k)
        state.DrawOrder[size_t(k)] = k;
}

std::optional<std::string> cellCountMessage(const std::string& entry, int32_t count)
{
    if (count == FigureCells)
        return std::nullopt;
    return "Fehler: " + entry + " / " + std::to_string(count);
}

int32_t cellSizeForHeight(int height)
{
    // The product is an integer; only the division is real.
    const double product = static_cast<double>(int64_t(height) * DesignedCellSize);
    // Height 573 gives 28; height 800 gives 22400 / 573 = 39.09, so 39.
    return static_cast<int32_t>(Round(product / double(DesignedBoardHeight)));
}
