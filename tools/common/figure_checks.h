// The checks a figure must pass before it is worth solving, shared by the solver and the
// picture maker so that both name the same cause: rows longer than the game keeps, characters
// other than '#' and '.', and a cell count other than the pieces' 60.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tools {

constexpr int FigureCells = 60;

struct FigureFault {
    bool unreadable = false; // the game could not show the figure as written (status 2 in the solver)
    std::string text;        // what is wrong, to follow the figure's label: "has 59 cells, not 60"
};

// The first fault of a figure, or nullopt. `width` is the longest whole line and `maxWidth` what
// the reader keeps of a line (0: no limit, for a grid file); `cellCount` counts the whole lines.
std::optional<FigureFault> figureFault(const std::vector<std::string>& rows, int cellCount, int width,
                                       int maxWidth);

// A character for a message: 'x' when printable, else its byte as 0xNN.
std::string characterText(char c);

} // namespace tools
