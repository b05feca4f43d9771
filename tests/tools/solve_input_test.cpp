// pentomino-solve on input it must refuse: endless devices, files far larger than any text of
// the game, folders, empty and cut-short texts, and catalogue figures the game cannot hold.
#include "tests/support/case_name.h"
#include "tests/support/tool_run.h"

namespace {

const std::string Pieces = PENTOMINO_RESOURCE_DIR "/pento.txt";
const std::string Tool = "pentomino-solve";

// The cases that go past the limit share this text, so they all expect one wording; 1024 * 1024 =
// 1048576.
const std::string OverLimit = "more than 1 MB (1048576 bytes)";

// Each case gives a name, the files to make, the arguments, the exit code and the texts expected
// in the message. A number after a file's text is its total length in bytes, not a repeat count:
// "\r\n" with 1024 * 1024 is the file of exactly 1 MB, which is still read and ends with code 1
// for its 0 cells, while 2 bytes more are past the limit and give code 2. The row of 40 characters
// comes with two of 10, so the 40 + 20 = 60 cells are right and only the width is at fault.
const BadInputCase SolveCases[] = {
    {"dev zero as grid file", {}, {"--file", "/dev/zero"}, 2, {"/dev/zero", OverLimit}},
    {"dev zero as catalogue",
     {},
     {"--catalogue", "/dev/zero", "Rechteck 6 x 10"},
     2,
     {"/dev/zero", OverLimit}},
    {"dev zero as pieces", {}, {"--pieces", "/dev/zero", "Rechteck 6 x 10"}, 2, {"/dev/zero", OverLimit}},
    {"grid file of empty lines past 1 MB",
     {{"big.txt", "\r\n", 1024 * 1024 + 2}},
     {"--file", "@big.txt"},
     2,
     {"big.txt", OverLimit}},
    {"grid file of exactly 1 MB is read",
     {{"full.txt", "\r\n", 1024 * 1024}},
     {"--file", "@full.txt"},
     1,
     {"full.txt has 0 cells, not 60"}},
    {"catalogue past 1 MB",
     {{"big.txt", "##########\r\n", 2 * 1024 * 1024}},
     {"--catalogue", "@big.txt", "A"},
     2,
     {"big.txt", OverLimit}},
    {"folder as grid file", {}, {"--file", "@"}, 2, {"is a folder, not a file"}},
    {"folder as pieces", {}, {"--pieces", "@", "Rechteck 6 x 10"}, 2, {"is a folder, not a file"}},
    {"missing pieces file",
     {},
     {"--pieces", "@none.txt", "Rechteck 6 x 10"},
     2,
     {"cannot open", "none.txt", "No such file"}},
    {"empty pieces file",
     {{"empty.txt", ""}},
     {"--pieces", "@empty.txt", "Rechteck 6 x 10"},
     2,
     {"empty.txt is empty"}},
    {"pieces cut short",
     {{"short.txt", "12\r\n[Teil1\r\n1\r\n"}},
     {"--pieces", "@short.txt", "Rechteck 6 x 10"},
     2,
     {"short.txt", "ends too early, after line 3"}},
    {"pieces of one long line",
     {{"long.txt", "7", 500000}},
     {"--pieces", "@long.txt", "Rechteck 6 x 10"},
     2,
     {"long.txt", "' is not a valid integer value", "a line of 500000 characters"}},
    {"empty figure name",
     {{"cat.txt", catalogueText({"\ty1"}, {})}},
     {"--catalogue", "@cat.txt", ""},
     2,
     {"empty figure name", "cat.txt"}},
    {"section without closing bracket",
     {{"cat.txt", "A\ty1\r\n[A\r\n" + cellRows(10, 6)}},
     {"--catalogue", "@cat.txt", "A"},
     2,
     {"section of \"A\"", "cat.txt", "without a closing \"[\" line"}},
    {"catalogue row of 40 characters",
     {{"cat.txt", catalogueText({"A\ty1"}, {{"A", cellRows(40, 1) + cellRows(10, 2)}})}},
     {"--catalogue", "@cat.txt", "A"},
     2,
     {"figure \"A\" has a row of 40 characters; the game keeps only 30"}},
    {"catalogue figure of 26 rows",
     {{"cat.txt", catalogueText({"A\ty1"}, {{"A", cellRows(2, 26)}})}},
     {"--catalogue", "@cat.txt", "A"},
     2,
     {"cat.txt", "more than 25 rows"}},
    {"long figure name",
     {{"cat.txt", catalogueText({"A\ty1"}, {{"A", cellRows(10, 6)}})}},
     {"--catalogue", "@cat.txt", std::string(5000, 'N')},
     2,
     {"no figure \"NNNN", "(5000 characters)"}},
};

// Joins the helpers for running a tool with the case as the test's parameter, so one test body
// serves the whole table.
class SolveInput : public ToolRun, public testing::WithParamInterface<BadInputCase> {};

TEST_P(SolveInput, IsRefusedWithAShortMessage)
{
    const BadInputCase& c = GetParam();
    // The files have to exist before the run, since arguments such as "@big.txt" refer to them.
    make(c.files);
    ExpectShortRefusal(run(PENTOMINO_SOLVE_PATH, c.args), c, Tool);
}

// GoogleTest takes each test's name from what NameOfCase returns and wants the names distinct, so
// a new case needs a name of its own.
INSTANTIATE_TEST_SUITE_P(Tools, SolveInput, testing::ValuesIn(SolveCases), NameOfCase());

} // namespace
