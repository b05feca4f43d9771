// pentomino-pictures: writes the solution picture of every figure of the catalogue, named after
// its index entry (upper case, ".gif"), into a folder. Deterministic: the same texts give the
// same bytes. Exit status 0 when every picture is written, 1 when an index entry or a figure is
// at fault (each named with its file), 2 for a bad command line, unreadable input or a folder
// that cannot be written.
#include "picture_names.h"
#include "pictureset.h"

#include "tools/common/catalogue_source.h"
#include "tools/common/figure_checks.h"
#include "tools/common/input_file.h"
#include "tools/common/message_text.h"
#include "tools/common/piece_source.h"

#include "data/catalogue.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <new>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

// Enough lines to show what is wrong with a text, few enough to read.
constexpr size_t MaxReports = 20;

void report(const std::string& message)
{
    std::fprintf(stderr, "pentomino-pictures: %s\n", message.c_str());
}

// A folder that takes files, made when missing; checked before any figure is solved.
// throws tools::InputError naming the folder otherwise
void prepareFolder(const fs::path& folder)
{
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder))
        throw tools::InputError(
            "cannot make the output folder " + folder.string()
            + (ec ? ": " + ec.message() : std::string(": a file of that name is in the way")));
    const fs::path probe = folder / ".pentomino-pictures-probe";
    const bool writable = static_cast<bool>(std::ofstream(probe, std::ios::binary) << 'x');
    fs::remove(probe, ec);
    if (!writable)
        throw tools::InputError("cannot write into the output folder " + folder.string());
}

// Writes the picture of one figure; the reason it has none otherwise.
// throws tools::InputError when the file cannot be written
std::optional<std::string> writePicture(const PictureSet& set, const tools::CatalogueText& catalogue,
                                        const IndexEntry& entry, const fs::path& folder)
{
    const std::string label = "figure " + tools::nameText(entry.figure) + " in " + catalogue.path;
    std::vector<uint8_t> gif;
    try {
        const tools::CatalogueFigure figure = tools::readSectionFigure(catalogue, entry.figure);
        if (const auto fault = tools::figureFault(figure.rows, figure.cellCount, figure.width, MaxRowLength))
            return label + " " + fault->text;
        gif = MakePicture(set, figure.rows, entry.picture);
    } catch (const tools::InputError& e) {
        return e.what();
    } catch (const NoSolution&) {
        return label + " has no solution";
    }
    const fs::path file = folder / (entry.picture + ".gif");
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(gif.data()), std::streamsize(gif.size()));
    if (!out)
        throw tools::InputError("cannot write " + file.string());
    return std::nullopt;
}

void reportAll(const std::vector<std::string>& faults, const std::string& path)
{
    for (size_t i = 0; i < faults.size() && i < MaxReports; ++i)
        report(faults[i]);
    if (faults.size() > MaxReports)
        report("... and " + std::to_string(faults.size() - MaxReports) + " more faults in " + path);
}

int run(const std::string& piecesPath, const std::string& cataloguePath, const fs::path& folder)
{
    const PictureSet set = PictureSetFrom(tools::readPieceFile(piecesPath), piecesPath);
    const tools::CatalogueText catalogue = tools::readCatalogueFile(cataloguePath);
    std::vector<std::string> faults;
    const std::vector<IndexEntry> entries = ReadIndexEntries(catalogue, faults);
    if (!faults.empty()) {
        reportAll(faults, cataloguePath);
        report("no picture written");
        return 1;
    }

    prepareFolder(folder);
    for (const IndexEntry& entry : entries)
        if (std::optional<std::string> fault = writePicture(set, catalogue, entry, folder))
            faults.push_back(std::move(*fault));
    reportAll(faults, cataloguePath);
    return faults.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s PIECES.txt CATALOGUE.txt OUTPUT-FOLDER\n", argv[0]);
        return 2;
    }
    try {
        return run(argv[1], argv[2], argv[3]);
    } catch (const tools::InputError& e) {
        report(e.what());
    } catch (const std::bad_alloc&) {
        report("out of memory");
    } catch (const std::exception& e) {
        report(std::string("unexpected failure: ") + e.what());
    } catch (...) {
        report("unexpected failure");
    }
    return 2;
}
