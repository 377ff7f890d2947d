// printf-style number formatting that never depends on the C locale: a point as decimal
// separator and no thousands separator, whatever LC_NUMERIC says.
//
// A format holds literal text ("%%" for a percent sign) and at most one conversion:
// flags among "-+ 0", an optional width, an optional ".precision", an optional length
// modifier (h, l, ll, L: ignored) and one of f F e E g G (floating) or d i u x X
// (integer). A floating conversion given an integer prints it as a double; an integer
// conversion given a double prints it truncated towards zero.
//
// One difference from printf, for every number the program shows: a value that prints
// as zero has no sign ("0.000" for -0.0004 with "%.3lf", where printf gives "-0.000").
#pragma once

#include <string>
#include <string_view>

std::string FormatDouble(std::string_view format, double value);
// As FormatDouble, but a value that is not a finite number (never computed, or read
// from a damaged file) shows as "-" rather than "nan" or "inf".
std::string FormatFinite(std::string_view format, double value);
std::string FormatInteger(std::string_view format, long long value);
// The "%X" form: uppercase hexadecimal without leading zeros.
std::string FormatHex(unsigned long long value);
