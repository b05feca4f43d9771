// Reading a tool's input file whole, with a bound: the texts the tools read are a few kilobytes,
// so anything far larger, a folder, or an endless device such as /dev/zero is refused with a
// message that names the file, instead of being read until memory runs out.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace tools {

// A bad input that the tool reports as it is; the message names the file and the problem.
class InputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The largest input file a tool reads (the shipped texts have 1 to 14 KB).
constexpr std::size_t MaxInputBytes = 1024 * 1024;

// The whole file as bytes. Reads at most MaxInputBytes + 1 bytes from anything, so a device or a
// pipe without end costs no more than a file at the limit.
// throws InputError for a missing or unreadable file, a folder, or more than MaxInputBytes
std::string readInputFile(const std::string& path);

} // namespace tools
