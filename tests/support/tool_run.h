// Running a command-line tool on prepared input files, as a user would from a shell, and the
// case table every tool's bad-input test is written as: the files to make, the arguments, and
// what the tool must answer.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

struct ToolOutcome {
    int status = -1; // the exit status; -1 when the tool did not exit by itself
    std::string out;
    std::string err;
};

// An input file of a case: `bytes` as they are, or repeated until they take `size` bytes
// (written piece by piece, so large inputs need no large string and no committed file), then
// `end`.
struct InputFile {
    std::string name;
    std::string bytes;
    std::size_t size = 0;
    std::string end;
};

struct BadInputCase {
    const char* name;
    std::vector<InputFile> files;
    // "@name" stands for the path of a file of the case, "@" for the case's folder itself
    std::vector<std::string> args;
    int status;
    std::vector<std::string> words; // each must be in the tool's message
};

// gtest shows a failing case by its name, not by its bytes.
inline void PrintTo(const BadInputCase& c, std::ostream* os)
{
    *os << c.name;
}

// The rows of a rectangle of cells, each closed by CR LF.
std::string cellRows(int width, int height);

// A catalogue text: the index lines, then each section as "[name" and its rows, then "[".
std::string catalogueText(const std::vector<std::string>& index,
                          const std::vector<std::pair<std::string, std::string>>& sections);

class ToolRun : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes the files of a case in the case's folder.
    void make(const std::vector<InputFile>& files);
    // Runs `tool` with the arguments, "@..." replaced as BadInputCase describes.
    ToolOutcome run(const std::string& tool, const std::vector<std::string>& args);
    std::filesystem::path path(const std::string& name) const { return m_dir / name; }

    std::filesystem::path m_dir;
};

// What every refusal must look like besides its words: a short message and nothing on stdout.
void ExpectShortRefusal(const ToolOutcome& outcome, const BadInputCase& c, const std::string& tool);
