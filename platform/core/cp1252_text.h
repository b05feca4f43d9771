// Windows-1252, the encoding of the program's texts, byte by byte and as UTF-8 without Qt: for
// the command-line tools, which read the texts but need nothing else of Qt.
#pragma once

#include <string>
#include <string_view>

// The Unicode character of a byte; the five unassigned bytes stand for U+0081 and the like.
char16_t Cp1252ToUnicode(unsigned char byte);
// The byte of a character, '?' for one that Windows-1252 cannot hold.
char Cp1252FromUnicode(char32_t character);

std::string Cp1252ToUtf8(std::string_view text);
// A malformed UTF-8 sequence counts as one character per byte, each becoming '?'.
std::string Utf8ToCp1252(std::string_view text);
