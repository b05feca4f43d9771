#include "stringlist.h"
#include "exceptions.h"

const std::string& StringList::get(int i) const
{
    if (i < 0 || i >= count())
        throw EStringListError(i);
    return m_lines[static_cast<size_t>(i)];
}

void StringList::setText(std::string_view text)
{
    m_lines.clear();
    const size_t end = text.size();
    size_t p = 0;
    while (p < end && text[p] != '\0') {
        const size_t start = p;
        while (p < end && text[p] != '\r' && text[p] != '\n' && text[p] != '\0')
            ++p;
        m_lines.emplace_back(text.substr(start, p - start));
        if (p < end && text[p] == '\r')
            ++p;
        if (p < end && text[p] == '\n')
            ++p;
    }
}
