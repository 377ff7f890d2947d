// Small helpers on single-byte strings shared by the language files, the INI reader
// and the start-up.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Removes every leading and trailing byte of value 32 or less (blanks and controls).
std::string Trim(std::string_view text);
// The same as a view into text, for the parsers that copy only what they keep.
std::string_view TrimmedView(std::string_view text);
// Cuts text at every character of separators; empty pieces are kept, so k separators
// give k + 1 pieces.
std::vector<std::string> Split(std::string_view text, std::string_view separators);
// Reads a decimal integer as atol does: leading blanks, an optional sign, digits up to
// the first non-digit; no digits gives 0. Saturates at the limits of 32 bits.
long ParseLeadingInteger(std::string_view text);
// Splits a file's bytes into lines; LF ends a line and a CR before it is dropped.
std::vector<std::string> SplitLines(const std::string& bytes);
// Replaces the successive "%s" of a text by the values, in order; a "%s" without a
// value stays. Unlike printf, a value cannot change what the text does.
std::string FillPlaceholders(std::string_view text, const std::vector<std::string>& values);
