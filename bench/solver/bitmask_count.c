/* bitmask-count GRID PIECES: a plain C first-empty-cell counter written the way the fastest
 * outside solvers are, as the whole-process peer of pentomino-solve --count: the figure as bits
 * of a 64-bit word, read along its shorter side; per cell, every placement whose first cell it
 * is; no symmetry. GRID holds the figure's rows ('#' = cell), PIECES one piece a line as
 * "x,y x,y ...". Prints the number of tilings; exit status 2 for input it cannot take. */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

enum { MaxSide = 64, MaxCells = 64, MaxPieces = 32, MaxPieceCells = 64, MaxPerCell = 1024 };

struct Placement {
    uint64_t mask;
    uint32_t piece;
};

static int bitAt[MaxSide][MaxSide]; /* [column][row] after the turn, -1 = no cell */
static int columns, rows;
static struct Placement placements[MaxCells][MaxPerCell];
static int placementCount[MaxCells];
static uint64_t tilings;

static void search(uint64_t occupied, uint32_t freePieces)
{
    if (freePieces == 0) {
        ++tilings;
        return;
    }
    if (~occupied == 0)
        return; /* pieces left over: the input's sizes do not add up */
    const int cell = __builtin_ctzll(~occupied);
    const struct Placement* p = placements[cell];
    for (int i = 0; i < placementCount[cell]; ++i)
        if ((freePieces >> p[i].piece & 1) != 0 && (p[i].mask & occupied) == 0)
            search(occupied | p[i].mask, freePieces & ~(UINT32_C(1) << p[i].piece));
}

struct Shape {
    int count;
    int x[MaxPieceCells];
    int y[MaxPieceCells];
};

/* Moved to x, y >= 0 and sorted, so that equal shapes compare equal. */
static void normalize(struct Shape* s)
{
    int minX = s->x[0], minY = s->y[0];
    for (int i = 1; i < s->count; ++i) {
        if (s->x[i] < minX)
            minX = s->x[i];
        if (s->y[i] < minY)
            minY = s->y[i];
    }
    for (int i = 0; i < s->count; ++i) {
        s->x[i] -= minX;
        s->y[i] -= minY;
    }
    for (int i = 1; i < s->count; ++i)
        for (int j = i; j > 0 && (s->x[j] < s->x[j - 1] || (s->x[j] == s->x[j - 1] && s->y[j] < s->y[j - 1]));
             --j) {
            int t = s->x[j];
            s->x[j] = s->x[j - 1];
            s->x[j - 1] = t;
            t = s->y[j];
            s->y[j] = s->y[j - 1];
            s->y[j - 1] = t;
        }
}

static int addPlacements(const struct Shape* piece, uint32_t index)
{
    struct Shape seen[8];
    int seenCount = 0;
    for (int t = 0; t < 8; ++t) {
        struct Shape s = *piece;
        for (int i = 0; i < s.count; ++i) {
            int x = s.x[i], y = s.y[i];
            if (t & 1)
                x = -x;
            if (t & 2)
                y = -y;
            if (t & 4) {
                const int swap = x;
                x = y;
                y = swap;
            }
            s.x[i] = x;
            s.y[i] = y;
        }
        normalize(&s);
        int again = 0;
        for (int k = 0; k < seenCount && !again; ++k)
            again = memcmp(&seen[k], &s, sizeof s) == 0;
        if (again)
            continue;
        seen[seenCount++] = s;
        for (int dx = 0; dx < columns; ++dx)
            for (int dy = 0; dy < rows; ++dy) {
                uint64_t mask = 0;
                int fits = 1;
                for (int i = 0; i < s.count && fits; ++i) {
                    const int x = s.x[i] + dx, y = s.y[i] + dy;
                    fits = x < columns && y < rows && bitAt[x][y] >= 0;
                    if (fits)
                        mask |= UINT64_C(1) << bitAt[x][y];
                }
                if (!fits)
                    continue;
                const int cell = __builtin_ctzll(mask);
                if (placementCount[cell] == MaxPerCell)
                    return 0;
                placements[cell][placementCount[cell]++] = (struct Placement){mask, index};
            }
    }
    return 1;
}

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    FILE* grid = fopen(argv[1], "r");
    if (grid == NULL)
        return 2;
    char line[4096];
    char text[MaxSide][MaxSide + 1];
    int height = 0, width = 0;
    while (fgets(line, sizeof line, grid) != NULL && height < MaxSide) {
        line[strcspn(line, "\r\n")] = '\0';
        const int length = (int)strlen(line);
        if (length > MaxSide)
            return 2;
        strcpy(text[height++], line);
        if (length > width)
            width = length;
    }
    fclose(grid);
    /* Turned so that the scan runs along the shorter side: columns of a wide figure. */
    const int turn = width > height;
    columns = turn ? height : width;
    rows = turn ? width : height;
    int cells = 0;
    for (int c = 0; c < MaxSide; ++c)
        for (int r = 0; r < MaxSide; ++r)
            bitAt[c][r] = -1;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const int y = turn ? c : r, x = turn ? r : c;
            if (x < (int)strlen(text[y]) && text[y][x] == '#') {
                if (cells == MaxCells)
                    return 2;
                bitAt[c][r] = cells++;
            }
        }
    FILE* pieceFile = fopen(argv[2], "r");
    if (pieceFile == NULL)
        return 2;
    uint32_t pieceCount = 0;
    while (fgets(line, sizeof line, pieceFile) != NULL) {
        struct Shape s = {0};
        int used = 0;
        for (const char* p = line;
             s.count < MaxPieceCells && sscanf(p, "%d,%d%n", &s.x[s.count], &s.y[s.count], &used) == 2;
             p += used)
            ++s.count;
        if (s.count == 0)
            continue;
        if (pieceCount == MaxPieces || !addPlacements(&s, pieceCount))
            return 2;
        ++pieceCount;
    }
    fclose(pieceFile);
    if (pieceCount == 0)
        return 2;
    search(cells == 64 ? 0 : ~UINT64_C(0) << cells,
           pieceCount == 32 ? ~UINT32_C(0) : (UINT32_C(1) << pieceCount) - 1);
    printf("%llu\n", (unsigned long long)tilings);
    return 0;
}
