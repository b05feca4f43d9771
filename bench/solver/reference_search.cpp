#include "reference_search.h"

#include <algorithm>
#include <set>

namespace reference {

namespace {

// Wide enough that no piece reaches past it from a cell of the figure.
constexpr int Border = 8;

struct Board {
    int stride = 0;
    std::vector<char> filled;                         // 1 outside the figure and where covered
    std::vector<std::vector<std::vector<int>>> forms; // per piece, per orientation: cell offsets
    std::vector<char> used;

    uint64_t count(int from, int left)
    {
        if (left == 0)
            return 1;
        while (filled[size_t(from)] != 0)
            ++from;
        uint64_t found = 0;
        for (size_t p = 0; p < forms.size(); ++p) {
            if (used[p] != 0)
                continue;
            used[p] = 1;
            for (const std::vector<int>& form : forms[p]) {
                bool fits = true;
                for (const int offset : form)
                    fits = fits && filled[size_t(from + offset)] == 0;
                if (!fits)
                    continue;
                for (const int offset : form)
                    filled[size_t(from + offset)] = 1;
                found += count(from, left - 1);
                for (const int offset : form)
                    filled[size_t(from + offset)] = 0;
            }
            used[p] = 0;
        }
        return found;
    }
};

} // namespace

uint64_t countTilings(const std::vector<std::string>& rows, const std::vector<Cells>& pieces)
{
    int width = 0;
    for (const std::string& row : rows)
        width = std::max(width, int(row.size()));
    const int height = int(rows.size());
    // Scanned along the shorter side, which keeps the edge between covered and empty short.
    const bool turn = width > height;
    const int scanWidth = turn ? height : width;
    const int scanHeight = turn ? width : height;

    Board board;
    board.stride = scanWidth + 2 * Border;
    board.filled.assign(size_t(board.stride * (scanHeight + 2 * Border)), 1);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < int(rows[size_t(y)].size()); ++x)
            if (rows[size_t(y)][size_t(x)] == '#') {
                const int sx = turn ? y : x;
                const int sy = turn ? x : y;
                board.filled[size_t((sy + Border) * board.stride + sx + Border)] = 0;
            }

    for (const Cells& piece : pieces) {
        std::set<Cells> seen;
        std::vector<std::vector<int>> forms;
        for (int t = 0; t < 8; ++t) {
            Cells cells;
            for (auto [x, y] : piece) {
                const int a = t & 1 ? -x : x;
                const int b = t & 2 ? -y : y;
                cells.emplace_back(t & 4 ? b : a, t & 4 ? a : b);
            }
            // The first cell in scan order (row, then column) is the one laid on the empty cell.
            std::sort(cells.begin(), cells.end(), [](auto u, auto v) {
                return u.second != v.second ? u.second < v.second : u.first < v.first;
            });
            const auto origin = cells[0];
            for (auto& c : cells)
                c = {c.first - origin.first, c.second - origin.second};
            if (!seen.insert(cells).second)
                continue;
            std::vector<int> offsets;
            for (auto [x, y] : cells)
                offsets.push_back(y * board.stride + x);
            forms.push_back(offsets);
        }
        board.forms.push_back(forms);
    }
    board.used.assign(pieces.size(), 0);
    return board.count(0, int(pieces.size()));
}

} // namespace reference
