#include "cp1252.h"

#include "cp1252_text.h"

QString fromCp1252(std::string_view text)
{
    QString result(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
    for (size_t i = 0; i < text.size(); ++i)
        result[static_cast<qsizetype>(i)] = QChar(Cp1252ToUnicode(static_cast<unsigned char>(text[i])));
    return result;
}

std::string toCp1252(const QString& text)
{
    std::string result;
    result.reserve(static_cast<size_t>(text.size()));
    for (QChar ch : text)
        result.push_back(Cp1252FromUnicode(ch.unicode()));
    return result;
}
