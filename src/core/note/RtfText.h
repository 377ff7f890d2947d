// Text inserted into an RTF document.
#pragma once

#include <string>

// Backslashes and braces escaped, bytes above 127 written as \'hh, so that no entered text
// can change the structure of the document; a line feed (between the two states of a
// verdict) becomes a line break.
std::string RtfEscaped(const std::string& cp1252);
