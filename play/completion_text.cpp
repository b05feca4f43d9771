/*
 * Words a completion count for the status line, with zero, one and counts above the cap as special
 * cases.
 */
#include "completion_text.h"

QString GermanNumber(uint64_t n)
{
    QString digits = QString::number(n);
    // From the right, so places still to come do not shift: 1234567, 1234.567, 1.234.567.
    for (int at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char('.'));
    return digits;
}

QString CompletionText(uint64_t count)
{
    if (count == 0)
        return QStringLiteral("nicht mehr lösbar");
    if (count > CompletionCountCap)
        return QStringLiteral("noch lösbar: über ") + GermanNumber(CompletionCountCap)
               + QStringLiteral(" Lösungen");
    if (count == 1)
        return QStringLiteral("noch lösbar: 1 Lösung");
    return QStringLiteral("noch lösbar: ") + GermanNumber(count) + QStringLiteral(" Lösungen");
}

QString CountingText()
{
    return QStringLiteral("…");
}
