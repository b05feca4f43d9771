// Another running copy of the game, as far as the records go: adds solves to the records in the
// configuration folder its environment names (XDG_CONFIG_HOME), through the game's own record
// book, as fast as it can.
//   records_writer FIGURE COUNT FIRST_MS [FIGURE COUNT FIRST_MS ...]
// Solve i of a figure takes FIRST_MS + i milliseconds, without help. Exit status 0 when every
// solve was written.
#include "app/recordbook.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args.size() % 3 != 0) {
        std::fputs("usage: records_writer FIGURE COUNT FIRST_MS [...]\n", stderr);
        return 2;
    }
    RecordBook book;
    // Round robin over the figures, so that both copies write all the time.
    int longest = 0;
    for (qsizetype i = 0; i < args.size(); i += 3)
        longest = std::max(longest, args[i + 1].toInt());
    for (int n = 0; n < longest; ++n)
        for (qsizetype i = 0; i < args.size(); i += 3)
            if (n < args[i + 1].toInt())
                book.addSolve(args[i], args[i + 2].toLongLong() + n, true);
    return 0;
}
