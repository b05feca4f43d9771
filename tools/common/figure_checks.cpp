/*
 * Finds the first reason why a figure cannot be used and words it for a message, with a character
 * outside printable ASCII shown by its byte value.
 */
#include "tools/common/figure_checks.h"

#include "solver/figure.h"

#include <cstdio>

namespace tools {

std::string characterText(char c)
{
    // Unsigned, so that a byte such as 0xE4 is not taken as negative and prints as two hex digits.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F)
        return std::string("'") + c + "'";
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", byte);
    return hex;
}

std::optional<FigureFault> figureFault(const std::vector<std::string>& rows, int cellCount, int width,
                                       int maxWidth)
{
    // A maxWidth of 0 or less turns this check off. Width comes first, so a row that is too long
    // is reported ahead of a wrong character or cell count.
    if (maxWidth > 0 && width > maxWidth)
        return FigureFault{true, "has a row of " + std::to_string(width) + " characters; the game keeps only "
                                     + std::to_string(maxWidth)};
    if (const auto foreign = solver::findForeignCharacter(rows))
        return FigureFault{false, "holds " + characterText(foreign->character) + " in row "
                                      + std::to_string(foreign->row) + ", column "
                                      + std::to_string(foreign->column)
                                      + "; only '#' (cell) and '.' (no cell) are allowed"};
    if (cellCount != FigureCells)
        return FigureFault{false,
                           "has " + std::to_string(cellCount) + " cells, not " + std::to_string(FigureCells)};
    return std::nullopt;
}

} // namespace tools
