#pragma once
// Single-byte Windows code pages <-> Unicode (UTF-8).
//
// Run-time text is kept in the single-byte system code page; it is turned
// into UTF-8 only at the window-system edge. Every one of the 256 bytes has a
// Unicode value: the few bytes a code page leaves undefined map to the
// private-use points U+F700 + byte, so any byte string survives a round trip.
// Unicode characters a code page cannot show become '?'.

#include <string>
#include <string_view>

namespace rt {

enum class CodePage : int {
    Turkish = 1254,   // Windows-1254, the default
    Arabic = 1256,    // Windows-1256
};

// Private-use base for undefined bytes: byte b <-> U+F700 + b.
inline constexpr char32_t UndefinedByteBase = 0xF700;

// Unicode value of one byte.
char32_t ByteToUnicode(unsigned char byte, CodePage cp);

// Byte of a Unicode value, or -1 when the code page cannot show it.
int UnicodeToByte(char32_t ch, CodePage cp);

// Code-page bytes -> UTF-8.
std::string ToUtf8(std::string_view bytes, CodePage cp);

// UTF-8 -> code-page bytes; unmappable characters and malformed UTF-8
// sequences become '?'.
std::string FromUtf8(std::string_view utf8, CodePage cp);

// The Arabic display of the report list: the Windows-1256 character that
// replaces a byte of the list's text, or 0 when the byte stays as it is
// (0xDD, 0xDE and 0xF0 among them).
char32_t ArabicDisplayChar(unsigned char byte);

// The process-wide system code page (Windows-1254 unless set).
void SetSystemCodePage(CodePage cp);
CodePage SystemCodePage();

// The same conversions with the system code page.
std::string ToUnicode(std::string_view bytes);
std::string FromUnicode(std::string_view utf8);

}  // namespace rt
