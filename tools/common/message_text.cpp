#include "tools/common/message_text.h"

#include "platform/core/cp1252_text.h"

#include <cstdio>

namespace tools {

namespace {

// Long enough for every message the readers make about good names, short enough for one line.
constexpr std::size_t MaxMessage = 200;

} // namespace

std::string excerpt(std::string_view bytes, std::size_t limit)
{
    std::string text;
    for (std::size_t i = 0; i < bytes.size() && i < limit; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte >= 0x20 && byte < 0x7F && byte != '"' && byte != '\\') {
            text += static_cast<char>(byte);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            text += hex;
        }
    }
    if (bytes.size() > limit)
        text += "...";
    return text;
}

std::string quoted(std::string_view bytes, std::size_t limit)
{
    std::string text = "\"" + excerpt(bytes, limit) + "\"";
    if (bytes.size() > limit)
        text += " (" + std::to_string(bytes.size()) + " characters)";
    return text;
}

std::string utf8(std::string_view cp1252)
{
    return Cp1252ToUtf8(cp1252);
}

std::string nameText(std::string_view cp1252)
{
    constexpr std::size_t Limit = 60;
    std::string plain;
    for (std::size_t i = 0; i < cp1252.size() && i < Limit; ++i) {
        const auto byte = static_cast<unsigned char>(cp1252[i]);
        if (byte < 0x20 || byte == 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            plain += hex;
        } else {
            plain += static_cast<char>(byte);
        }
    }
    if (cp1252.size() <= Limit)
        return "\"" + utf8(plain) + "\"";
    return "\"" + utf8(plain) + "...\" (" + std::to_string(cp1252.size()) + " characters)";
}

std::string readerMessage(const Exception& error)
{
    const std::string& message = error.message();
    // "'%s' is not a valid integer value": the value is a whole line of the input
    const std::string tail = "' is not a valid integer value";
    if (message.size() >= tail.size() + 1 && message.front() == '\''
        && message.compare(message.size() - tail.size(), tail.size(), tail) == 0) {
        const std::string_view value(message.data() + 1, message.size() - 1 - tail.size());
        std::string text = "'" + excerpt(value) + tail;
        if (value.size() > ExcerptLength)
            text += " (a line of " + std::to_string(value.size()) + " characters)";
        return text;
    }
    if (message.size() > MaxMessage)
        return utf8(std::string_view(message).substr(0, MaxMessage)) + "...";
    return utf8(message);
}

} // namespace tools
