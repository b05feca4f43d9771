#include "catalogue_sections.h"

#include "catalogue.h"

std::vector<ListedSection> ListSections(const Strings& FigureText)
{
    std::vector<ListedSection> sections;
    bool inSection = false;
    for (int line = 0; line < FigureText.count(); ++line) {
        const std::string& text = FigureText.get(line);
        if (StartsSection(text)) {
            inSection = text.size() > 1;
            if (inSection)
                sections.push_back({text.substr(1), line, {}});
        } else if (inSection) {
            sections.back().Rows.push_back(text);
        }
    }
    return sections;
}
