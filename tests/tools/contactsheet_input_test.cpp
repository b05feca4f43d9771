// pentomino-contactsheet on a catalogue the game could not load: one message naming the file
// (and the figure where there is one), exit status 1 and no sheet. A catalogue the game loads
// with figures that are off still gets its sheet, the faults in red and exit status 2.
#include "tests/support/case_name.h"
#include "tests/support/tool_run.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;

const std::string Tool = "pentomino-contactsheet";
const std::string OverLimit = "more than 1 MB (1048576 bytes)";
const std::string Rectangle = cellRows(10, 6);

std::vector<InputFile> catalogue(const std::vector<std::string>& index,
                                 const std::vector<std::pair<std::string, std::string>>& sections)
{
    return {{"cat.txt", catalogueText(index, sections)}};
}

const std::vector<std::string> Sheet = {"@cat.txt", "@sheet.png"};

const BadInputCase SheetCases[] = {
    {"dev zero", {}, {"/dev/zero", "@sheet.png"}, 1, {"/dev/zero", OverLimit}},
    {"folder", {}, {"@", "@sheet.png"}, 1, {"is a folder, not a file"}},
    {"missing file", {}, {"@none.txt", "@sheet.png"}, 1, {"cannot open", "none.txt"}},
    {"empty catalogue", {{"cat.txt", ""}}, Sheet, 1, {"cat.txt is empty"}},
    {"grid lines past 1 MB without a section",
     {{"cat.txt", "##########\r\n", 2 * 1024 * 1024}},
     Sheet,
     1,
     {"cat.txt", OverLimit}},
    {"grid lines without a section",
     {{"cat.txt", Rectangle}},
     Sheet,
     1,
     {"cat.txt", "no line begins with \"[\""}},
    {"index without entries",
     {{"cat.txt", "[A\r\n" + Rectangle + "[\r\n"}},
     Sheet,
     1,
     {"cat.txt", "the index holds no figure"}},
    {"section without closing bracket",
     {{"cat.txt", "A\tq1\r\n[A\r\n" + Rectangle}},
     Sheet,
     1,
     {"section of \"A\"", "cat.txt", "without a closing \"[\" line"}},
    {"entry without section",
     catalogue({"A\tq1", "B\tq2"}, {{"A", Rectangle}}),
     Sheet,
     1,
     {"no figure \"B\" in", "cat.txt"}},
    {"picture name of 10000 characters",
     catalogue({"A\t" + std::string(10000, 'p')}, {{"A", Rectangle}}),
     Sheet,
     1,
     {"index entry 1", "cat.txt", "picture name of 10000 characters"}},
    {"empty figure name",
     catalogue({"\tq1"}, {}),
     Sheet,
     1,
     {"index entry 1", "cat.txt", "empty figure name"}},
    {"figure of 26 rows",
     catalogue({"A\tq1"}, {{"A", cellRows(2, 26)}}),
     Sheet,
     1,
     {"cat.txt", "more than 25 rows"}},
    {"20000 entries of one figure",
     {{"cat.txt", "A\tq\r\n", 100000, "[A\r\n" + Rectangle + "[\r\n"}},
     Sheet,
     1,
     {"a sheet of 20000 figures", "far too large"}},
    {"cell size too large for memory",
     catalogue({"A\tq1"}, {{"A", Rectangle}}),
     {"@cat.txt", "@sheet.png", "--cell", "1000"},
     1,
     {"far too large"}},
    {"first figure past the last",
     catalogue({"A\tq1"}, {{"A", Rectangle}}),
     {"@cat.txt", "@sheet.png", "--first", "1000"},
     1,
     {"--first 1000", "cat.txt holds 1"}},
};

class SheetInput : public ToolRun, public testing::WithParamInterface<BadInputCase> {};

TEST_P(SheetInput, IsRefusedWithOneMessageAndNoSheet)
{
    const BadInputCase& c = GetParam();
    make(c.files);
    const ToolOutcome outcome = run(PENTOMINO_CONTACTSHEET_PATH, c.args);
    ExpectShortRefusal(outcome, c, Tool);
    EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
    EXPECT_FALSE(fs::exists(path("sheet.png")));
}

INSTANTIATE_TEST_SUITE_P(Tools, SheetInput, testing::ValuesIn(SheetCases), NameOfCase());

TEST_F(ToolRun, SheetShowsFiguresTheGameLoadsButThatAreOff)
{
    make(catalogue({"A\tq1", "B\tq2"}, {{"A", Rectangle}, {"B", cellRows(8, 8)}, {"C", Rectangle}}));
    const ToolOutcome outcome = run(PENTOMINO_CONTACTSHEET_PATH, {"@cat.txt", "@sheet.png"});
    EXPECT_EQ(outcome.status, 2) << outcome.err;
    EXPECT_NE(outcome.err.find("2 B: 8 x 8, 64 - not 60 cells"), std::string::npos) << outcome.err;
    EXPECT_NE(outcome.err.find("3 C: 6 x 10, 60 - not in the index"), std::string::npos) << outcome.err;
    EXPECT_TRUE(fs::exists(path("sheet.png")));
}

} // namespace
