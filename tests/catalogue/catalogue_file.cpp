#include "catalogue_file.h"

#include "data/catalogue.h"
#include "data/catalogue_sections.h"
#include "platform/core/exceptions.h"
#include "platform/core/stringlist.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

// True when the text is lines each closed by CR LF: no bare CR or LF, and a break at the end.
bool linesEndWithCrLf(const std::string& text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool cr = text[i] == '\r';
        const bool lf = text[i] == '\n';
        if (cr && (i + 1 == text.size() || text[i + 1] != '\n'))
            return false;
        if (lf && (i == 0 || text[i - 1] != '\r'))
            return false;
    }
    return text.empty() || text.back() == '\n';
}

} // namespace

CatalogueFile readCatalogueFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    StringList lines;
    lines.setText(text);
    CatalogueFile file;
    file.lines = lines.lines();
    file.everyLineEndsWithCrLf = linesEndWithCrLf(text);
    StringList index;
    try {
        FillFigureList(lines, index);
    } catch (const EStringListError&) {
        // no section at all: the whole text is index
    }
    file.indexLines = index.lines();
    for (const ListedSection& section : ListSections(lines))
        file.sections.push_back({section.Name, section.Rows});
    return file;
}

int cellCount(const CatalogueSection& section)
{
    int n = 0;
    for (const std::string& row : section.rows)
        n += static_cast<int>(std::count(row.begin(), row.end(), '#'));
    return n;
}
