// Conversions between the Windows-1252 text held in files and in the core, and Unicode.
// A character that Windows-1252 cannot hold becomes "?".
#pragma once

#include <string>

// The Unicode code point of one Windows-1252 byte (the five unassigned bytes map to
// the C1 control of the same value, as Windows does).
char32_t Cp1252ToUnicode(unsigned char byte);
// The Windows-1252 byte of a code point, or '?' when the code page has none.
char UnicodeToCp1252(char32_t codePoint);

std::string Cp1252ToUtf8(const std::string& text);
// Malformed UTF-8 sequences become "?" as well.
std::string Utf8ToCp1252(const std::string& utf8);
// Upper case of Windows-1252 text: ASCII letters, the accented Latin letters, š, œ, ž, ÿ.
std::string Cp1252Upper(std::string text);

// Little-endian UTF-16 bytes (an odd last byte is ignored); surrogate pairs become "?".
std::string Utf16LeToCp1252(const std::string& bytes);
