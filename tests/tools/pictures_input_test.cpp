// pentomino-pictures on input it must refuse: picture names that are no plain file names, index
// entries that clash or lack a TAB, figures the solver would refuse as well (named with their
// cause, not as "no solution"), unreadable texts and an output folder that cannot be made.
#include "tests/support/case_name.h"
#include "tests/support/tool_run.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;

const std::string Pieces = PENTOMINO_RESOURCE_DIR "/pento.txt";
const std::string Tool = "pentomino-pictures";

const std::string OverLimit = "more than 1 MB (1048576 bytes)";
const std::string Rectangle = cellRows(10, 6);

struct PicturesCase {
    const char* name;
    BadInputCase bad;
    int pictures; // GIF files in the output folder afterwards
};

// The catalogue "cat.txt" with these index lines and sections.
std::vector<InputFile> catalogue(const std::vector<std::string>& index,
                                 const std::vector<std::pair<std::string, std::string>>& sections)
{
    return {{"cat.txt", catalogueText(index, sections)}};
}

const std::vector<std::string> WithCatalogue = {Pieces, "@cat.txt", "@out"};

const PicturesCase PicturesCases[] = {
    {"picture name leading out of the folder",
     {"",
      catalogue({"A\t../escaped"}, {{"A", Rectangle}}),
      WithCatalogue,
      1,
      {"index entry 1 \"A\\x09../escaped\"", "cat.txt", "letters, digits, '_' and '-'",
       "no picture written"}},
     0},
    {"picture name with a space",
     {"", catalogue({"A\tq 1"}, {{"A", Rectangle}}), WithCatalogue, 1, {"index entry 1", "letters, digits"}},
     0},
    {"entry without TAB",
     {"",
      catalogue({"A\tq1", "OhneTab"}, {{"A", Rectangle}, {"OhneTab", Rectangle}}),
      WithCatalogue,
      1,
      {"index entry 2 \"OhneTab\"", "cat.txt", "has no TAB"}},
     0},
    {"picture names differing in case",
     {"",
      catalogue({"A\tq1", "B\tQ1"}, {{"A", Rectangle}, {"B", Rectangle}}),
      WithCatalogue,
      1,
      {"index entries 1 \"A\\x09q1\" and 2 \"B\\x09Q1\"", "cat.txt", "Q1.gif"}},
     0},
    {"picture name of 10000 characters",
     {"",
      catalogue({"A\t" + std::string(10000, 'p')}, {{"A", Rectangle}}),
      WithCatalogue,
      1,
      {"index entry 1", "cat.txt", "(10002 characters)"}},
     0},
    {"empty figure name",
     {"", catalogue({"\tq1"}, {}), WithCatalogue, 1, {"index entry 1", "empty figure name"}},
     0},
    {"entry without section",
     {"",
      catalogue({"A\tq1", "B\tq2"}, {{"A", Rectangle}}),
      WithCatalogue,
      1,
      {"no figure \"B\" in", "cat.txt"}},
     1},
    {"section without closing bracket",
     {"",
      {{"cat.txt", "A\tq1\r\n[A\r\n" + Rectangle}},
      WithCatalogue,
      1,
      {"section of \"A\"", "cat.txt", "without a closing \"[\" line"}},
     0},
    {"row of 80 columns",
     {"",
      catalogue({"A\tq1"}, {{"A", cellRows(80, 1) + cellRows(10, 5)}}),
      WithCatalogue,
      1,
      {"figure \"A\" in", "cat.txt", "has a row of 80 characters; the game keeps only 30"}},
     0},
    {"figure of 64 cells",
     {"",
      catalogue({"A\tq1"}, {{"A", cellRows(8, 8)}}),
      WithCatalogue,
      1,
      {"figure \"A\" in", "has 64 cells, not 60"}},
     0},
    {"letter among the cells",
     {"",
      catalogue({"A\tq1"}, {{"A", cellRows(10, 2) + "##x#######\r\n" + cellRows(10, 3)}}),
      WithCatalogue,
      1,
      {"figure \"A\" in", "holds 'x' in row 3, column 3"}},
     0},
    {"figure without solution beside a good one",
     {"",
      catalogue({"A\tq1", "B\tq2"}, {{"A", Rectangle}, {"B", cellRows(15, 2) + ".\r\n" + cellRows(15, 2)}}),
      WithCatalogue,
      1,
      {"figure \"B\" in", "has no solution"}},
     1},
    {"20000 entries naming one picture",
     {"",
      {{"cat.txt", "A\tp\r\n", 100000, "[A\r\n" + Rectangle + "[\r\n"}},
      WithCatalogue,
      1,
      {"index entries 1 \"A\\x09p\" and 2", "... and 19979 more faults in", "no picture written"}},
     0},
    {"catalogue without index end",
     {"", {{"cat.txt", "A\tq1\r\n" + Rectangle}}, WithCatalogue, 2, {"cat.txt", "no line begins with \"[\""}},
     0},
    {"empty catalogue", {"", {{"cat.txt", ""}}, WithCatalogue, 2, {"cat.txt is empty"}}, 0},
    {"catalogue past 1 MB",
     {"", {{"cat.txt", "##########\r\n", 2 * 1024 * 1024}}, WithCatalogue, 2, {"cat.txt", OverLimit}},
     0},
    {"dev zero as catalogue", {"", {}, {Pieces, "/dev/zero", "@out"}, 2, {"/dev/zero", OverLimit}}, 0},
    {"dev zero as pieces",
     {"",
      catalogue({"A\tq1"}, {{"A", Rectangle}}),
      {"/dev/zero", "@cat.txt", "@out"},
      2,
      {"/dev/zero", OverLimit}},
     0},
    {"folder as pieces",
     {"",
      catalogue({"A\tq1"}, {{"A", Rectangle}}),
      {"@", "@cat.txt", "@out"},
      2,
      {"is a folder, not a file"}},
     0},
    {"empty pieces file",
     {"",
      {{"cat.txt", catalogueText({"A\tq1"}, {{"A", Rectangle}})}, {"none.txt", ""}},
      {"@none.txt", "@cat.txt", "@out"},
      2,
      {"none.txt is empty"}},
     0},
    {"pieces of one long line",
     {"",
      {{"cat.txt", catalogueText({"A\tq1"}, {{"A", Rectangle}})}, {"long.txt", "7", 500000}},
      {"@long.txt", "@cat.txt", "@out"},
      2,
      {"long.txt", "is not a valid integer value"}},
     0},
    {"output folder below a file",
     {"",
      {{"cat.txt", catalogueText({"A\tq1"}, {{"A", Rectangle}})}},
      {Pieces, "@cat.txt", "@cat.txt/out"},
      2,
      {"cannot make the output folder", "cat.txt/out"}},
     0},
};

void PrintTo(const PicturesCase& c, std::ostream* os)
{
    *os << c.name;
}

class PicturesInput : public ToolRun, public testing::WithParamInterface<PicturesCase> {};

TEST_P(PicturesInput, IsRefusedNamingEntryAndFile)
{
    const PicturesCase& c = GetParam();
    make(c.bad.files);
    ExpectShortRefusal(run(PENTOMINO_PICTURES_PATH, c.bad.args), c.bad, Tool);
    int pictures = 0;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(m_dir))
        pictures += file.path().extension() == ".gif" ? 1 : 0;
    EXPECT_EQ(pictures, c.pictures);
}

INSTANTIATE_TEST_SUITE_P(Tools, PicturesInput, testing::ValuesIn(PicturesCases), NameOfCase());

// The folder is tried before any figure is solved: one message, not one per figure.
TEST_F(ToolRun, PicturesChecksTheFolderBeforeSolving)
{
    make({{"file", "x"}});
    const ToolOutcome outcome =
        run(PENTOMINO_PICTURES_PATH, {Pieces, PENTOMINO_RESOURCE_DIR "/pentx.txt", "@file/out"});
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
    EXPECT_NE(outcome.err.find("cannot make the output folder"), std::string::npos) << outcome.err;
}

} // namespace
