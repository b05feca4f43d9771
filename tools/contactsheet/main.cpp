// pentomino-contactsheet: renders every figure of a catalogue text into one PNG
// so the designs can be looked over side by side.
//
//   pentomino-contactsheet CATALOGUE OUT.png [--cell PX] [--columns N]
//                          [--first N] [--count N]
//
// --first/--count pick a run of figures (numbered from 1 as on the sheet), for
// a closer look at a few. Exit code 1 when no sheet is written: bad arguments,
// an unreadable file, or a catalogue the game could not load (one message
// naming the file and the figure); 2 when a figure has a fault the game would
// show anyway (the sheet is still written, the fault in red).
#include "catalogue_sheet.h"
#include "sheet_painter.h"

#include "tools/common/input_file.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <new>
#include <optional>

namespace {

struct Options {
    QString catalogue;
    QString output;
    SheetLayout layout;
    int first = 1;
    int count = -1; // all from first on
};

std::optional<int> toInt(const char* text)
{
    bool ok = false;
    const int value = QByteArray(text).toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<Options> parseOptions(int argc, char** argv)
{
    Options options;
    QStringList positional;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg = argv[i];
        int* target = nullptr;
        if (arg == "--cell")
            target = &options.layout.cellPx;
        else if (arg == "--columns")
            target = &options.layout.columns;
        else if (arg == "--first")
            target = &options.first;
        else if (arg == "--count")
            target = &options.count;
        if (target) {
            const std::optional<int> value = i + 1 < argc ? toInt(argv[++i]) : std::nullopt;
            // sizes past 1000 would overflow the sheet's pixel arithmetic long before they fit memory
            const bool isSize = target == &options.layout.cellPx || target == &options.layout.columns;
            if (!value || *value < 1 || (isSize && *value > 1000))
                return std::nullopt;
            *target = *value;
        } else if (arg.startsWith("--")) {
            return std::nullopt;
        } else {
            positional.append(QString::fromLocal8Bit(arg));
        }
    }
    if (positional.size() != 2)
        return std::nullopt;
    options.catalogue = positional[0];
    options.output = positional[1];
    return options;
}

// Enough fault lines to see what is wrong, few enough to read.
constexpr int MaxReports = 20;

// 50 megapixels (200 MB of image); the whole catalogue at the default cell size takes 3.3.
constexpr qint64 MaxSheetPixels = 50'000'000;

int refuse(const std::string& message)
{
    std::fprintf(stderr, "pentomino-contactsheet: %s\n", message.c_str());
    return 1;
}

int run(const Options& options)
{
    const std::string path = options.catalogue.toStdString();
    const QList<SheetFigure> all = readCatalogueSheet(tools::readCatalogueFile(path));
    if (options.first > all.size())
        return refuse("--first " + std::to_string(options.first) + " is past the last figure (" + path
                      + " holds " + std::to_string(all.size()) + ")");

    int faults = 0;
    for (int i = 0; i < all.size(); ++i) {
        const QString summary = figureSummary(all[i]);
        if (summary.contains(QLatin1String(" - "))) {
            if (++faults <= MaxReports)
                std::fprintf(stderr, "%d %s: %s\n", i + 1, qPrintable(all[i].name.left(60)),
                             qPrintable(summary));
        }
    }
    if (faults > MaxReports)
        std::fprintf(stderr, "... and %d more figures with a fault\n", faults - MaxReports);

    const QList<SheetFigure> shown = all.mid(options.first - 1, options.count);
    SheetLayout layout = options.layout;
    layout.firstNumber = options.first;
    if (contactSheetPixels(shown.size(), layout) > MaxSheetPixels)
        return refuse("a sheet of " + std::to_string(shown.size()) + " figures at --cell "
                      + std::to_string(layout.cellPx) + " would be far too large; show fewer or smaller");
    const QImage sheet = paintContactSheet(shown, layout);
    if (sheet.isNull())
        return refuse("out of memory for a sheet of " + std::to_string(shown.size()) + " figures");
    if (!sheet.save(options.output, "PNG"))
        return refuse("cannot write " + options.output.toStdString());
    return faults > 0 ? 2 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Only the font machinery is needed; never open a window or a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const std::optional<Options> options = parseOptions(argc, argv);
    if (!options) {
        std::fprintf(stderr, "usage: pentomino-contactsheet CATALOGUE OUT.png [--cell PX] [--columns N] "
                             "[--first N] [--count N]\n");
        return 1;
    }

    // Exit 1 for every failure: 2 means a sheet was written.
    try {
        return run(*options);
    } catch (const tools::InputError& e) {
        return refuse(e.what());
    } catch (const std::bad_alloc&) {
        return refuse("out of memory");
    } catch (const std::exception& e) {
        return refuse(std::string("unexpected failure: ") + e.what());
    } catch (...) {
        return refuse("unexpected failure");
    }
}
