// pentomino-solve as a user runs it: figures from the catalogue (names in UTF-8, the text in
// Windows-1252) and from grid files, and the errors for figures it cannot solve.
#include "tests/support/tool_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace {

namespace fs = std::filesystem;

using Outcome = ToolOutcome;

// Runs the built program on files that the tests write themselves, and hands back its exit status
// and both output texts.
class SolveCommand : public ToolRun {
protected:
    fs::path write(const std::string& name, const std::string& bytes)
    {
        const fs::path file = path(name);
        // Binary mode keeps the line ends and the bytes beyond ASCII exactly as given. The
        // temporary stream closes at the end of the statement, so the file is complete before the
        // tool reads it.
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

    Outcome solve(const std::vector<std::string>& args) { return run(PENTOMINO_SOLVE_PATH, args); }
};

// The letters of a printed grid and how often each comes.
std::map<char, int> letterCounts(const std::string& grid)
{
    // Line ends and the dots for places without a cell are left out, so the counts add up to the
    // number of covered cells.
    std::map<char, int> counts;
    for (char c : grid)
        if (c != '\n' && c != '.')
            ++counts[c];
    return counts;
}

// A figure that was read but cannot be solved ends with status 1, unlike the status 2 that the
// tests below expect for bad arguments, unreadable files and unknown names.
TEST_F(SolveCommand, RefusesFiguresItCannotSolve)
{
    struct Case {
        const char* what;
        std::string grid;
        std::string message;
    };
    // 50 + 9 + 1 = 60 cells, so the figure passes the check of the cell count and fails only
    // because its last cell touches no other.
    std::string detached = cellRows(10, 5) + "#########.\r\n.\r\n..........#\r\n";
    // Rows and columns in the messages count from 1: the 'x' is the third character of the third
    // row.
    const std::vector<Case> cases{
        {"59 cells", cellRows(10, 5) + "#########\r\n", "has 59 cells, not 60"},
        {"61 cells", cellRows(10, 6) + "#\r\n", "has 61 cells, not 60"},
        {"a letter among the cells", cellRows(10, 2) + "##x#######\r\n" + cellRows(10, 3),
         "holds 'x' in row 3, column 3"},
        {"a space", "########## \r\n" + cellRows(10, 5), "holds ' ' in row 1, column 11"},
        {"a byte outside ASCII", cellRows(10, 6) + "\xE4\r\n", "holds 0xE4 in row 7, column 1"},
        {"a cell no piece can reach", detached, "has no solution"},
        {"two strips 2 x 15",
         "###############\r\n###############\r\n.\r\n###############\r\n###############\r\n",
         "has no solution"},
    };
    for (const Case& c : cases) {
        const fs::path grid = write("grid.txt", c.grid);
        // Counting must refuse a figure just as solving does: an unsolvable one is an error and
        // not a count of 0, and nothing goes to the standard output.
        for (const bool count : {false, true}) {
            std::vector<std::string> args{"--file", grid.string()};
            if (count)
                args.push_back("--count");
            const Outcome r = solve(args);
            EXPECT_EQ(r.status, 1) << c.what;
            EXPECT_NE(r.err.find(c.message), std::string::npos) << c.what << ": " << r.err;
            EXPECT_EQ(r.out, "") << c.what;
        }
    }
}

TEST_F(SolveCommand, PrintsOneSolutionAsAGridOfLetters)
{
    const Outcome r = solve({"--file", write("grid.txt", cellRows(10, 6)).string()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 6);
    // The first line end at index 10 shows that the letters stand without separators, ten to a
    // row.
    EXPECT_EQ(r.out.find('\n'), 10u);
    const std::map<char, int> counts = letterCounts(r.out);
    ASSERT_EQ(counts.size(), 12u) << r.out;
    // Twelve letters with five cells each account for all 60 cells, so each piece is used exactly
    // once.
    for (const auto& [letter, n] : counts) {
        EXPECT_NE(std::string("FILNPTUVWXYZ").find(letter), std::string::npos) << letter;
        EXPECT_EQ(n, 5) << letter;
    }
}

TEST_F(SolveCommand, PrintsPieceNumbersOnRequest)
{
    const Outcome r = solve({"--numbers", "--file", write("grid.txt", cellRows(20, 3)).string()});
    ASSERT_EQ(r.status, 0) << r.err;
    std::istringstream in(r.out);
    std::map<int, int> counts;
    // Reading with >> skips blanks and line ends alike, so the test does not depend on how the
    // numbers are spaced.
    for (int n; in >> n;)
        ++counts[n];
    ASSERT_EQ(counts.size(), 12u) << r.out;
    // The map is sorted by number: twelve different keys from 1 to 12 leave no gap in between.
    EXPECT_EQ(counts.begin()->first, 1);
    EXPECT_EQ(counts.rbegin()->first, 12);
    for (const auto& [number, cells] : counts)
        EXPECT_EQ(cells, 5) << number;
}

TEST_F(SolveCommand, KeepsThePlacesWithoutCellsInTheGrid)
{
    // two rectangles 5 x 6, one above the other
    const Outcome r =
        solve({"--file", write("grid.txt", cellRows(6, 5) + ".\r\n" + cellRows(6, 5)).string()});
    ASSERT_EQ(r.status, 0) << r.err;
    std::istringstream in(r.out);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    // Five rows, the empty one and five more. The empty row is a single dot in the file but is
    // printed as wide as the figure, with six dots.
    ASSERT_EQ(lines.size(), 11u) << r.out;
    EXPECT_EQ(lines[5], "......");
}

TEST_F(SolveCommand, CountsTheSolutionsOfACatalogueFigureNamedInUtf8)
{
    // "Längliches Rechteck" in Windows-1252, as the catalogue stores it
    const std::string catalogue = "L\xE4ngliches Rechteck\ty1\r\nQuadrat\ty2\r\n[Quadrat\r\n#\r\n"
                                  "[L\xE4ngliches Rechteck\r\n"
                                  + cellRows(20, 3) + "[\r\n";
    // The name arrives in UTF-8, where the umlaut takes two bytes, and must find the entry that
    // stores it as the single byte 0xE4. The other figure has only one cell, so picking the wrong
    // grid could not give these counts. The 8 tilings fall into classes of four, which makes 2.
    const Outcome r = solve(
        {"--catalogue", write("catalogue.txt", catalogue).string(), "--count", "L\xC3\xA4ngliches Rechteck"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "distinct tilings: 8\nup to symmetry: 2 (the figure has 4 symmetries)\n");
}

TEST_F(SolveCommand, SolvesAFigureOfTheProjectCatalogue)
{
    // Without --catalogue the tool has to find the project's own catalogue.
    const Outcome r = solve({"Rechteck 6 x 10"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 6);
    EXPECT_EQ(letterCounts(r.out).size(), 12u) << r.out;
}

TEST_F(SolveCommand, ReportsANameThatTheCatalogueDoesNotHold)
{
    const std::string catalogue = "Quadrat\ty2\r\n[Quadrat\r\n#\r\n[\r\n";
    const fs::path path = write("catalogue.txt", catalogue);
    // The lookup is exact: neither a different case nor a trailing space is forgiven.
    for (const std::string name : {"Kreis", "quadrat", "Quadrat "}) {
        const Outcome r = solve({"--catalogue", path.string(), name});
        EXPECT_EQ(r.status, 2) << name;
        EXPECT_NE(r.err.find("no figure \"" + name + "\""), std::string::npos) << r.err;
    }
}

TEST_F(SolveCommand, ReadsThePiecesFromTheGivenPieceSet)
{
    // one piece, a 1 x 60 bar: its only tiling of a 1 x 60 strip
    const std::string pieces =
        "1\r\n[Teil1\r\n1\r\n0\r\n0\r\n0\r\n4\r\n0\r\n0\r\n0\r\n1\r\n60\r\n1\r\n60\r\n0\r\n0\r\n0\r\n";
    const Outcome r = solve({"--pieces", write("pieces.txt", pieces).string(), "--file",
                             write("grid.txt", std::string(60, '#') + "\r\n").string(), "--count"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The strip has four symmetries, but each of them maps the only tiling onto itself, so there
    // is one class; dividing 1 by 4 would be wrong here.
    EXPECT_EQ(r.out, "distinct tilings: 1\nup to symmetry: 1 (the figure has 4 symmetries)\n");
}

TEST_F(SolveCommand, ReportsUnreadableInputAndBadCommandLines)
{
    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::string message;
    };
    // This file is never written, so opening it has to fail.
    const std::string missing = (m_dir / "missing.txt").string();
    // Each case breaks one thing. With both a name and a file given, the complaint is about the
    // command line although the file is missing too. The piece set "0" can be read but holds no
    // pieces, so it fails on the sum of the cells instead.
    const std::vector<Case> cases{
        {"no figure", {}, "give either a figure name or --file PATH"},
        {"name and file", {"Rechteck 6 x 10", "--file", missing}, "give either a figure name or --file PATH"},
        {"unknown option", {"--fast", "Rechteck 6 x 10"}, "unknown option --fast"},
        {"option without value", {"--file"}, "--file needs a value"},
        {"missing grid file", {"--file", missing}, "cannot open " + missing},
        {"missing catalogue", {"--catalogue", missing, "Rechteck 6 x 10"}, "cannot open " + missing},
        {"bad piece set",
         {"--pieces", write("pieces.txt", "twelve\r\n").string(), "Rechteck 6 x 10"},
         "'twelve' is not a valid integer value"},
        {"piece set of the wrong size",
         {"--pieces", write("none.txt", "0\r\n").string(), "Rechteck 6 x 10"},
         "have 0 cells together, not 60"},
    };
    for (const Case& c : cases) {
        const Outcome r = solve(c.args);
        EXPECT_EQ(r.status, 2) << c.what;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.what << ": " << r.err;
    }
}

} // namespace
