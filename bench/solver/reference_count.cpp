// reference-count GRID PIECES: the benchmark's yardstick as a program of its own, for the
// whole-process comparison with pentomino-solve --count. GRID holds the figure's rows ('#' =
// cell); PIECES one piece a line as "x,y x,y ...". Prints the number of tilings.
#include "reference_search.h"

#include <cstdio>
#include <cstring>

namespace {

std::vector<std::string> readLines(const char* path)
{
    std::vector<std::string> lines;
    std::FILE* file = std::fopen(path, "r");
    if (file == nullptr)
        return lines;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, file) != nullptr) {
        buffer[std::strcspn(buffer, "\r\n")] = '\0';
        lines.emplace_back(buffer);
    }
    std::fclose(file);
    return lines;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s GRID PIECES\n", argv[0]);
        return 2;
    }
    std::vector<std::string> rows = readLines(argv[1]);
    while (!rows.empty() && rows.back().empty())
        rows.pop_back();
    std::vector<reference::Cells> pieces;
    for (const std::string& line : readLines(argv[2])) {
        reference::Cells cells;
        int x = 0;
        int y = 0;
        int used = 0;
        for (const char* p = line.c_str(); std::sscanf(p, "%d,%d%n", &x, &y, &used) == 2; p += used)
            cells.emplace_back(x, y);
        if (!cells.empty())
            pieces.push_back(cells);
    }
    if (rows.empty() || pieces.empty())
        return 2;
    std::printf("%llu\n", static_cast<unsigned long long>(reference::countTilings(rows, pieces)));
    return 0;
}
