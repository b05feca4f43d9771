/*
 * Builds the benchmark boards as rows of text, '#' for a cell and '.' for a hole; each cut square
 * loses 4 of its 64 cells and keeps 60.
 */
#include "bench/solver/boards.h"

#include "tools/solver/figure_source.h"

const std::vector<solver::Shape>& benchPieces()
{
    // Read on the first call; later calls return the same vector.
    static const std::vector<solver::Shape> shapes = solver::readPieceShapes(PENTOMINO_PIECES_PATH);
    return shapes;
}

std::vector<std::string> rectangle(int width, int height)
{
    // rectangle(10, 6) gives 6 rows of 10 characters.
    return std::vector<std::string>(size_t(height), std::string(size_t(width), '#'));
}

std::vector<std::string> squareLessCentre()
{
    std::vector<std::string> rows = rectangle(8, 8);
    rows[3][3] = rows[3][4] = rows[4][3] = rows[4][4] = '.';
    return rows;
}

std::vector<std::string> squareLessCorners()
{
    std::vector<std::string> rows = rectangle(8, 8);
    rows[0][0] = rows[0][7] = rows[7][0] = rows[7][7] = '.';
    return rows;
}

std::vector<std::string> squareLessOneCorner()
{
    std::vector<std::string> rows = rectangle(8, 8);
    rows[0][6] = rows[0][7] = rows[1][6] = rows[1][7] = '.';
    return rows;
}
