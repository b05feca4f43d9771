#include "picture_names.h"

#include "tools/common/message_text.h"

#include "data/catalogue.h"

#include <map>

namespace {

std::string upper(std::string s)
{
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return s;
}

bool isPlain(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

} // namespace

bool IsPlainPictureName(const std::string& name)
{
    if (name.empty() || name.size() > MaxPictureName)
        return false;
    for (const char c : name)
        if (!isPlain(c))
            return false;
    return true;
}

std::vector<IndexEntry> ReadIndexEntries(const tools::CatalogueText& catalogue,
                                         std::vector<std::string>& faults)
{
    std::vector<IndexEntry> entries;
    std::map<std::string, int> firstWithPicture; // upper-case picture name -> entry number
    const std::string in = " of " + catalogue.path;
    for (int i = 0; i < catalogue.index.count(); ++i) {
        const std::string& line = catalogue.index[i];
        const int number = i + 1;
        const std::string what = "index entry " + std::to_string(number) + " " + tools::quoted(line);
        const size_t tab = line.find('\t');
        if (tab == std::string::npos) {
            faults.push_back(what + in + " has no TAB, so it names no picture");
            continue;
        }
        if (const auto fault = tools::entryFault(line, number, catalogue.path)) {
            faults.push_back(*fault);
            continue;
        }
        const std::string picture = line.substr(tab + 1);
        if (!IsPlainPictureName(picture)) {
            faults.push_back(what + in + ": a picture name is 1 to " + std::to_string(MaxPictureName)
                             + " letters, digits, '_' and '-'");
            continue;
        }
        const std::string file = upper(picture);
        const auto [earlier, added] = firstWithPicture.emplace(file, number);
        if (!added) {
            faults.push_back("index entries " + std::to_string(earlier->second) + " "
                             + tools::quoted(catalogue.index[earlier->second - 1]) + " and " + what.substr(12)
                             + in + " both name the picture " + file + ".gif");
            continue;
        }
        entries.push_back({figureName(line), file});
    }
    return entries;
}
