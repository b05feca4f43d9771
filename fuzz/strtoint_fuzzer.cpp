// StrToInt on any line: the result must be what a plain reading of the number rules gives
// (leading spaces; a sign and decimal digits, or "$", "x", "X", "0x", "0X" and hex digits;
// nothing after the digits; 32 bits signed), and anything else must be EConvertError quoting the
// line unchanged.
#include "platform/core/conversions.h"
#include "platform/core/exceptions.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

std::optional<int32_t> reference(std::string_view s)
{
    const size_t first = s.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::nullopt;
    s.remove_prefix(first);

    int base = 10;
    bool negative = false;
    if (s.starts_with('-') || s.starts_with('+')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    } else if (s.starts_with("0x") || s.starts_with("0X")) {
        base = 16;
        s.remove_prefix(2);
    } else if (s.starts_with('$') || s.starts_with('x') || s.starts_with('X')) {
        base = 16;
        s.remove_prefix(1);
    }
    if (s.empty())
        return std::nullopt;
    for (char c : s) {
        const bool digit =
            (c >= '0' && c <= '9') || (base == 16 && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')));
        if (!digit)
            return std::nullopt; // also a second sign, which from_chars would take
    }
    uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), magnitude, base);
    if (error != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    if (magnitude > (negative ? uint64_t(INT32_MAX) + 1 : uint64_t(INT32_MAX)))
        return std::nullopt;
    return negative ? int32_t(-int64_t(magnitude)) : int32_t(magnitude);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string line(reinterpret_cast<const char*>(data), size);
    const std::optional<int32_t> expected = reference(line);
    try {
        const int32_t value = StrToInt(line);
        if (!expected || *expected != value)
            std::abort();
    } catch (const EConvertError& e) {
        if (expected || e.message() != "'" + line + "' is not a valid integer value")
            std::abort();
    }
    return 0;
}
