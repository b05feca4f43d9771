/*
 * Loads a catalogue's text so that sections can be found by figure name, and copies one figure's
 * rows out on demand. One of the two loaders must fill a CatalogueText before a section can be
 * looked up in it. Parsing is left to the game's own functions, whose exceptions are turned into
 * InputError with the path in the message. Index entries are judged separately, by a check that
 * returns its finding and does not throw it.
 */
#include "tools/common/catalogue_source.h"

#include "tools/common/input_file.h"
#include "tools/common/message_text.h"

#include "data/catalogue.h"
#include "platform/core/exceptions.h"

namespace tools {

namespace {

// The game's name cut keeps what lies 255 characters or more past the TAB.
constexpr std::size_t NameCutReach = 255;

} // namespace

CatalogueText readCatalogueLines(const std::string& path)
{
    CatalogueText catalogue;
    catalogue.path = path;
    catalogue.text.setText(readInputFile(path));
    if (catalogue.text.count() == 0)
        throw InputError(path + " is empty; a catalogue begins with its index of figures");
    // The key is all that follows the "[", and emplace keeps the first of several equal headers. A
    // closing "[" line gives the empty key.
    for (int line = 0; line < catalogue.text.count(); ++line)
        if (StartsSection(catalogue.text[line]))
            catalogue.headers.emplace(catalogue.text[line].substr(1), line);
    return catalogue;
}

CatalogueText readCatalogueFile(const std::string& path)
{
    CatalogueText catalogue = readCatalogueLines(path);
    try {
        FillFigureList(catalogue.text, catalogue.index);
    } catch (const EStringListError&) {
        throw InputError(
            path + ": no line begins with \"[\", so the index has no end and no figure has a section");
    }
    if (catalogue.index.count() == 0)
        throw InputError(path + ": the index holds no figure (the first line begins with \"[\")");
    return catalogue;
}

std::optional<std::string> entryFault(const std::string& entry, int number, const std::string& path)
{
    const std::string what = "index entry " + std::to_string(number) + " " + quoted(entry) + " of " + path;
    if (figureName(entry).empty())
        return what + " has an empty figure name, which would match the closing \"[\" line";
    const size_t tab = entry.find('\t');
    // With the TAB at position 1, an entry of 256 characters has a picture name of 254 and passes;
    // one of 257 has 255 and is refused.
    if (tab != std::string::npos && entry.size() > tab + NameCutReach)
        return what + " has a picture name of " + std::to_string(entry.size() - tab - 1)
               + " characters; the game finds the section only for picture names of at most "
               + std::to_string(NameCutReach - 1);
    return std::nullopt;
}

CatalogueFigure readSectionFigure(const CatalogueText& catalogue, const std::string& name)
{
    const std::string& path = catalogue.path;
    // Checked before the search, because a closing "[" line is in the map under the empty name and
    // would be found.
    if (name.empty())
        throw InputError("an empty figure name names no section of " + path);
    const auto header = catalogue.headers.find(name);
    if (header == catalogue.headers.end())
        throw InputError("no figure " + nameText(name) + " in " + path + " (no section of that name)");

    FigureTable table;
    CatalogueFigure figure;
    try {
        figure.cellCount = ReadSection(catalogue.text, header->second, table);
    } catch (const EStringListError&) {
        throw InputError("the section of " + nameText(name) + " in " + path
                         + " runs to the end of the text without a closing \"[\" line");
    } catch (const Exception& e) {
        throw InputError(path + ": " + readerMessage(e));
    }
    // The table's rows count from 1, so its entry 0 is skipped.
    figure.rows.assign(table.FigureRows.begin() + 1, table.FigureRows.begin() + 1 + table.FigureRowCount);
    figure.width = table.FigureWidth;
    return figure;
}

} // namespace tools
