#include "tools/solver/cli_options.h"

namespace solver {

const char* const CliUsage =
    "usage: pentomino-solve [options] NAME\n"
    "       pentomino-solve [options] --file PATH\n"
    "Covers a figure with the twelve pieces, each once, turned and mirrored freely.\n"
    "NAME is a figure of the catalogue, as in its index (UTF-8).\n"
    "  --count           count all solutions instead of printing one: the distinct\n"
    "                    tilings and the tilings up to the figure's symmetries\n"
    "  --file PATH       read the figure grid from PATH ('#' = cell, '.' = none)\n"
    "  --catalogue PATH  look NAME up in PATH instead of the project's catalogue\n"
    "  --pieces PATH     read the pieces from PATH instead of the project's piece set\n"
    "  --numbers         print piece numbers (1..12, piece-set order) instead of letters\n"
    "  --help            show this text\n";

std::optional<CliOptions> parseCliOptions(const std::vector<std::string>& args,
                                          const std::string& defaultCatalogue,
                                          const std::string& defaultPieces, std::string& error)
{
    CliOptions options;
    options.cataloguePath = defaultCatalogue;
    options.piecesPath = defaultPieces;
    std::vector<std::string> names;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const auto value = [&](std::string& into) {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return false;
            }
            into = args[++i];
            return true;
        };
        if (arg == "--count") {
            options.count = true;
        } else if (arg == "--numbers") {
            options.numbers = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
            return options;
        } else if (arg == "--file") {
            if (!value(options.gridFile))
                return std::nullopt;
        } else if (arg == "--catalogue") {
            if (!value(options.cataloguePath))
                return std::nullopt;
        } else if (arg == "--pieces") {
            if (!value(options.piecesPath))
                return std::nullopt;
        } else if (arg.size() > 1 && arg.rfind("--", 0) == 0) {
            error = "unknown option " + arg;
            return std::nullopt;
        } else {
            names.push_back(arg);
        }
    }
    if (names.size() > 1) {
        error = "one figure name at a time (put a name with spaces in quotes)";
        return std::nullopt;
    }
    if (names.empty() == options.gridFile.empty()) {
        error = "give either a figure name or --file PATH";
        return std::nullopt;
    }
    if (!names.empty())
        options.figureName = names.front();
    return options;
}

} // namespace solver
