// The shipped figure catalogue: its overall layout, the shape rules every
// figure must keep so that the board can show it, and the sections that must
// stay exactly as they were given.
#include "catalogue_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

namespace {

// The total is made of 100 index lines, 100 headers, 1089 rows and the closing "[".
constexpr int CatalogueLines = 1290;
constexpr int IndexEntries = 100;
constexpr int CellsPerFigure = 60;
constexpr std::size_t MaxRows = 19;
constexpr std::size_t MaxColumns = 21;

// The file is read on the first call and kept until the program ends, so pointers and references
// into it stay valid across tests. A file that cannot be read throws from that first call.
const CatalogueFile& catalogue()
{
    static const CatalogueFile file = readCatalogueFile(PENTOMINO_CATALOGUE_PATH);
    return file;
}

// Compares bytes, so umlauts must be given in Windows-1252. With repeated names the first section
// in text order is returned; the pointer refers into catalogue() and is null when nothing matches.
const CatalogueSection* findSection(const std::string& name)
{
    const auto& sections = catalogue().sections;
    const auto it = std::find_if(sections.begin(), sections.end(),
                                 [&](const CatalogueSection& s) { return s.name == name; });
    return it == sections.end() ? nullptr : &*it;
}

// Length of the longest row. Rows are written without trailing '.', so they differ in length and
// the first one alone would not do: Elefant begins with "###" but is 11 wide. Gives 0 for a
// section without rows.
std::size_t width(const CatalogueSection& section)
{
    std::size_t w = 0;
    for (const std::string& row : section.rows)
        w = std::max(w, row.size());
    return w;
}

TEST(CatalogueText, Has1290CrLfLinesEndingWithAClosingBracket)
{
    const CatalogueFile& file = catalogue();
    EXPECT_EQ(static_cast<int>(file.lines.size()), CatalogueLines);
    EXPECT_TRUE(file.everyLineEndsWithCrLf);
    // back() on an empty vector is undefined, so the test must stop here if nothing was read.
    ASSERT_FALSE(file.lines.empty());
    EXPECT_EQ(file.lines.back(), "[");
}

TEST(CatalogueText, IndexHoldsOneHundredNamedPictures)
{
    const CatalogueFile& file = catalogue();
    ASSERT_EQ(static_cast<int>(file.indexLines.size()), IndexEntries);
    // Sets drop duplicates, so a set that still holds 100 entries after 100 inserts proves that no
    // name, or no picture, occurs twice.
    std::set<std::string> names;
    std::set<std::string> pictures;
    for (const std::string& line : file.indexLines) {
        const std::size_t tab = line.find('\t');
        // Without a TAB, tab + 1 would wrap round to 0 and the whole line would pass as a picture
        // name.
        ASSERT_NE(tab, std::string::npos) << line;
        names.insert(line.substr(0, tab));
        pictures.insert(line.substr(tab + 1));
    }
    EXPECT_EQ(static_cast<int>(names.size()), IndexEntries) << "figure names repeat";
    EXPECT_EQ(static_cast<int>(pictures.size()), IndexEntries) << "picture names repeat";
}

TEST(CatalogueText, EverySectionBelongsToExactlyOneIndexEntry)
{
    // Counting by name shows repeats, which findSection would hide by returning the first match.
    // The opposite direction, an index entry without a section, is caught by the FigureSection
    // cases.
    std::map<std::string, int> headers;
    for (const CatalogueSection& section : catalogue().sections)
        ++headers[section.name];
    std::set<std::string> indexNames;
    for (const std::string& line : catalogue().indexLines)
        indexNames.insert(figureName(line));
    for (const auto& [name, count] : headers) {
        EXPECT_EQ(count, 1) << "section repeated: " << name;
        EXPECT_TRUE(indexNames.contains(name)) << "section without index entry: " << name;
    }
}

TEST(CatalogueText, SectionsBeginWithTheRectanglesThenElefantStraussPodest)
{
    const std::vector<std::string> expected = {
        "Rechteck 6 x 10", "Rechteck 5 x 12", "Rechteck 4 x 15", "Rechteck 3 x 20",
        "Elefant",         "Strau\xDF",       "Podest",
    };
    const auto& sections = catalogue().sections;
    // Guards the indexing below; sections after these seven may come in any order.
    ASSERT_GE(sections.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(sections[i].name, expected[i]) << "section " << i;
}

TEST(CatalogueText, RowTotalsAddUpToTheLineCount)
{
    // index + one header per figure + all rows + the closing "[".
    std::size_t rows = 0;
    for (const CatalogueSection& section : catalogue().sections)
        rows += section.rows.size();
    // 1290 - 2 * 100 - 1 = 1089 rows. The sum fails if a header is missing or extra, or if a line
    // stands outside the index and the sections.
    EXPECT_EQ(rows, static_cast<std::size_t>(CatalogueLines - 2 * IndexEntries - 1));
}

TEST(CatalogueText, TheDocumentedExtremesHoldTheirSize)
{
    const CatalogueSection* giraffe = findSection("Giraffe");
    const CatalogueSection* snake = findSection("Schlange");
    ASSERT_NE(giraffe, nullptr);
    ASSERT_NE(snake, nullptr);
    // Equality, not an upper bound: these two figures reach the limits, so MaxRows and MaxColumns
    // cannot be looser than the catalogue needs.
    EXPECT_EQ(giraffe->rows.size(), MaxRows);
    EXPECT_EQ(width(*snake), MaxColumns);
}

// ---- the shape rules, one case per index entry ----

class FigureSection : public testing::TestWithParam<std::string> {};

// Every index entry becomes a case of its own, so a bad figure is reported by name and does not
// stop the others.
TEST_P(FigureSection, ExistsWithSixtyCellsThatFitTheBoard)
{
    const CatalogueSection* section = findSection(GetParam());
    ASSERT_NE(section, nullptr) << "no section";
    EXPECT_EQ(cellCount(*section), CellsPerFigure);
    EXPECT_GE(section->rows.size(), 1u);
    EXPECT_LE(section->rows.size(), MaxRows);
    EXPECT_LE(width(*section), MaxColumns);
}

TEST_P(FigureSection, RowsAreTrimmedAndStartAtTheLeftmostCell)
{
    const CatalogueSection* section = findSection(GetParam());
    ASSERT_NE(section, nullptr);
    bool leftColumnUsed = false;
    for (const std::string& row : section->rows) {
        // Must be an ASSERT: front() and back() below are undefined on an empty row.
        ASSERT_FALSE(row.empty()) << "empty row";
        EXPECT_EQ(row.find_first_not_of("#."), std::string::npos) << "stray character in \"" << row << '"';
        EXPECT_NE(row.front(), '[');
        // A row without cells is written as a single "."; otherwise it ends at its last cell.
        if (row != ".") {
            // "..#" passes, "##." does not.
            EXPECT_EQ(row.back(), '#') << "trailing '.' in \"" << row << '"';
        }
        // One row starting with '#' is enough. Elefant has rows such as "...##....##", but its
        // first row "###" already touches the left edge.
        leftColumnUsed = leftColumnUsed || row.front() == '#';
    }
    EXPECT_TRUE(leftColumnUsed) << "empty column left of the figure";
    // A section without rows skips the loop, so this check is what protects front() and back()
    // below.
    ASSERT_FALSE(section->rows.empty());
    EXPECT_NE(section->rows.front(), ".") << "empty top row";
    EXPECT_NE(section->rows.back(), ".") << "empty bottom row";
}

std::vector<std::string> indexNames()
{
    std::vector<std::string> names;
    for (const std::string& line : catalogue().indexLines)
        names.push_back(figureName(line));
    return names;
}

// gtest names allow only letters, digits and '_': keep the position so that
// names differing only in umlauts stay apart.
std::string caseName(const testing::TestParamInfo<std::string>& info)
{
    // The position counts from 1, so the first entry, "Rechteck 6 x 10", becomes
    // "1_Rechteck_6_x_10".
    std::string name = std::to_string(info.index + 1) + "_";
    // The cast is needed because isalnum is undefined for negative char values, which bytes such
    // as 0xDF become where char is signed. The limit of 0x80 keeps out letters that a locale might
    // accept beyond ASCII.
    for (const char c : info.param)
        name += std::isalnum(static_cast<unsigned char>(c)) && static_cast<unsigned char>(c) < 0x80 ? c : '_';
    return name;
}

// gtest calls indexNames() while it registers the tests, so the catalogue is read before the first
// test runs.
INSTANTIATE_TEST_SUITE_P(Catalogue, FigureSection, testing::ValuesIn(indexNames()), caseName);

// ---- the given sections, byte for byte ----

struct GivenSection {
    const char* name;
    std::vector<std::string> rows;
};

// The name "Quadrat 4 L\xF6" "cher" is split in two literals because a hex escape takes every hex
// digit that follows: unsplit, the 'c' would become part of the escape.
const std::vector<GivenSection> GivenSections = {
    {"Rechteck 6 x 10", {"##########", "##########", "##########", "##########", "##########", "##########"}},
    {"Rechteck 5 x 12", {"############", "############", "############", "############", "############"}},
    {"Rechteck 4 x 15", {"###############", "###############", "###############", "###############"}},
    {"Rechteck 3 x 20", {"####################", "####################", "####################"}},
    {"Rechteck mit Loch",
     {"#############", "#############", "########..###", "######...####", "#############"}},
    {"2 Rechtecke 5 x 6",
     {"######", "######", "######", "######", "######", ".", "######", "######", "######", "######",
      "######"}},
    {"Quadrat 4 L\xF6"
     "cher",
     {"########", "#.####.#", "########", "########", "########", "########", "#.####.#", "########"}},
    {"Elefant",
     {"###", "####", "#########", "##########", "#..########", "#..########", "...########", "...##....##",
      "...##....##"}},
};

TEST(CatalogueText, GivenSectionsAreKeptByteExact)
{
    for (const GivenSection& given : GivenSections) {
        SCOPED_TRACE(given.name);
        const CatalogueSection* section = findSection(given.name);
        // Ends the whole test, so the given sections after a missing one are not compared in that
        // run.
        ASSERT_NE(section, nullptr);
        EXPECT_EQ(section->rows, given.rows);
    }
}

} // namespace
