#include "tests/support/tool_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string readAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string quoted(const std::string& arg)
{
    std::string q = "'";
    for (char c : arg)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

} // namespace

std::string cellRows(int width, int height)
{
    std::string text;
    for (int i = 0; i < height; ++i)
        text += std::string(size_t(width), '#') + "\r\n";
    return text;
}

std::string catalogueText(const std::vector<std::string>& index,
                          const std::vector<std::pair<std::string, std::string>>& sections)
{
    std::string text;
    for (const std::string& line : index)
        text += line + "\r\n";
    for (const auto& [name, rows] : sections)
        text += "[" + name + "\r\n" + rows;
    return text + "[\r\n";
}

void ToolRun::SetUp()
{
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    std::replace(name.begin(), name.end(), '/', '-');
    // the process id keeps two runs of the suite at once (two build folders) apart
    m_dir = fs::path(testing::TempDir()) / ("pentomino-tool-" + std::to_string(getpid()) + "-" + name);
    fs::remove_all(m_dir);
    fs::create_directories(m_dir / "runtime");
    fs::permissions(m_dir / "runtime", fs::perms::owner_all, fs::perm_options::replace);
}

void ToolRun::TearDown()
{
    fs::remove_all(m_dir);
}

void ToolRun::make(const std::vector<InputFile>& files)
{
    for (const InputFile& file : files) {
        std::ofstream out(m_dir / file.name, std::ios::binary);
        if (file.size == 0)
            out << file.bytes;
        for (std::size_t written = 0; written < file.size; written += file.bytes.size())
            out.write(file.bytes.data(), std::streamsize(std::min(file.bytes.size(), file.size - written)));
        out << file.end;
    }
}

ToolOutcome ToolRun::run(const std::string& tool, const std::vector<std::string>& args)
{
    // No runtime folder warning of Qt in the messages, no display needed. The time limit is a
    // guard only: a tool that reads an endless input again fails the case instead of hanging.
    std::string command = "XDG_RUNTIME_DIR=" + quoted((m_dir / "runtime").string())
                          + " QT_QPA_PLATFORM=offscreen timeout 60 " + quoted(tool);
    for (const std::string& a : args) {
        const std::string arg = a == "@"             ? m_dir.string()
                                : a.starts_with('@') ? path(a.substr(1)).string()
                                                     : a;
        command.append(" ").append(quoted(arg));
    }
    const fs::path out = m_dir / "stdout.log";
    const fs::path err = m_dir / "stderr.log";
    command.append(" >").append(quoted(out.string())).append(" 2>").append(quoted(err.string()));
    const int raw = std::system(command.c_str());
    ToolOutcome outcome;
    outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    outcome.out = readAll(out);
    outcome.err = readAll(err);
    fs::remove(out);
    fs::remove(err);
    return outcome;
}

void ExpectShortRefusal(const ToolOutcome& outcome, const BadInputCase& c, const std::string& tool)
{
    EXPECT_EQ(outcome.status, c.status) << outcome.err;
    for (const std::string& word : c.words)
        EXPECT_NE(outcome.err.find(word), std::string::npos) << "\"" << word << "\" not in: " << outcome.err;
    // a message per line, each naming the tool, none quoting more than a short excerpt (the
    // paths of the test's folder take up to 150 characters of a line)
    std::istringstream lines(outcome.err);
    for (std::string line; std::getline(lines, line);) {
        EXPECT_TRUE(line.starts_with(tool + ": ")) << line;
        EXPECT_LE(line.size(), 400u) << line.substr(0, 400);
    }
    EXPECT_EQ(outcome.out, "");
}
