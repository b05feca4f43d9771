// The command line of pentomino-solve: what to solve, where from, and what to print.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace solver {

struct CliOptions {
    std::string figureName;    // a catalogue section; empty when gridFile is given
    std::string gridFile;      // --file PATH
    std::string cataloguePath; // --catalogue PATH, else the project's catalogue
    std::string piecesPath;    // --pieces PATH, else the project's piece set
    bool count = false;        // --count
    bool numbers = false;      // --numbers: piece numbers instead of letters
    bool help = false;         // --help
};

// The options, or nullopt with `error` set for a command line that does not make sense.
std::optional<CliOptions> parseCliOptions(const std::vector<std::string>& args,
                                          const std::string& defaultCatalogue,
                                          const std::string& defaultPieces, std::string& error);

extern const char* const CliUsage;

} // namespace solver
