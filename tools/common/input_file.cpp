#include "tools/common/input_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

namespace tools {

namespace {

struct CloseFile {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

std::string reason(int error)
{
    return error == 0 ? std::string("read error") : std::string(std::strerror(error));
}

} // namespace

std::string readInputFile(const std::string& path)
{
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        throw InputError(path + " is a folder, not a file");
    errno = 0;
    const std::unique_ptr<std::FILE, CloseFile> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        throw InputError("cannot open " + path + ": " + reason(errno));

    std::string bytes;
    char chunk[64 * 1024];
    while (bytes.size() <= MaxInputBytes) {
        const std::size_t wanted = std::min(sizeof chunk, MaxInputBytes + 1 - bytes.size());
        errno = 0;
        const std::size_t got = std::fread(chunk, 1, wanted, file.get());
        bytes.append(chunk, got);
        if (got < wanted) {
            if (std::ferror(file.get()))
                throw InputError("cannot read " + path + ": " + reason(errno));
            break;
        }
    }
    if (bytes.size() > MaxInputBytes)
        throw InputError(path + " holds more than 1 MB (" + std::to_string(MaxInputBytes)
                         + " bytes), the most a tool reads; the game's texts have 1 to 14 KB");
    return bytes;
}

} // namespace tools
