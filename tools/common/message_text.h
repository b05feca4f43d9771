// Turning input into message text: bad input is quoted only as a short excerpt with its
// unprintable bytes spelled out, and the messages of the game's readers (Windows-1252, quoting
// whole lines) become short UTF-8 lines for a terminal.
#pragma once

#include "platform/core/exceptions.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace tools {

constexpr std::size_t ExcerptLength = 40;

// At most `limit` characters of `bytes`: printable ASCII as it is, anything else as \xNN, and
// "..." when the text is longer.
std::string excerpt(std::string_view bytes, std::size_t limit = ExcerptLength);

// The excerpt in double quotes, followed by the full length when it was cut.
std::string quoted(std::string_view bytes, std::size_t limit = ExcerptLength);

// Windows-1252 text as UTF-8, for names and messages on the terminal.
std::string utf8(std::string_view cp1252);

// A figure or picture name of the catalogue (Windows-1252) for a message: in double quotes,
// UTF-8, control characters as \xNN, cut after 60 characters.
std::string nameText(std::string_view cp1252);

// The message of one of the game's reader errors, with a quoted value cut to an excerpt
// and any other over-long message cut short; UTF-8.
std::string readerMessage(const Exception& error);

} // namespace tools
