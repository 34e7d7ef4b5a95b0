#pragma once
// Text functions over single-byte code-page text: one byte is one character,
// positions are 1-based. Errors are raised as rt::VbError (5 = invalid
// argument) where the classic functions raise them.

#include <string>
#include <string_view>

namespace rt {

// Number of characters (bytes).
long Len(std::string_view s);

// First / last n characters (all of s when n >= Len). Error 5 when n < 0.
std::string Left(std::string_view s, long n);
std::string Right(std::string_view s, long n);

// Characters from position start (1-based) on, at most len of them.
// start past the end gives "". Error 5 when start < 1 or len < 0.
std::string Mid(std::string_view s, long start);
std::string Mid(std::string_view s, long start, long len);

// Position (1-based) of the first occurrence of find in s at or after start,
// 0 when not found. An empty s gives 0; start past the end gives 0; otherwise
// an empty find gives start. Error 5 when start < 1.
long InStr(std::string_view s, std::string_view find);
long InStr(long start, std::string_view s, std::string_view find);

// Position of the last occurrence of find lying wholly within the first
// start characters of s (start -1 = the whole text), 0 when not found.
// An empty find gives start (Len(s) for -1); start past the end gives 0.
// Error 5 when start is 0 or below -1.
long InStrRev(std::string_view s, std::string_view find, long start = -1);

// Blanks (code 32 only) removed on both sides / the left / the right.
std::string Trim(std::string_view s);
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);

// Upper / lower case of the ASCII letters a-z / A-Z; every other byte
// (including the code-page letters of Turkish or Arabic) is left alone.
std::string UCase(std::string_view s);
std::string LCase(std::string_view s);

// n blanks; error 5 when n < 0.
std::string Space(long n);

// n copies of a character: given by its code (error 5 outside 0..255) or as
// the first character of a text (error 5 when the text is empty).
// Error 5 when n < 0.
std::string String(long n, int code);
std::string String(long n, char ch);
std::string String(long n, std::string_view firstCharOf);

// Every occurrence of find (scanning left to right, not overlapping) replaced
// by with. An empty find returns s unchanged.
std::string Replace(std::string_view s, std::string_view find, std::string_view with);

// One-character text of a code 0..255 (error 5 otherwise).
std::string Chr(int code);

// Code 0..255 of the first character; error 5 when s is empty.
int Asc(std::string_view s);

}  // namespace rt
