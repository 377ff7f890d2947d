// SHA-256 (FIPS 180-4) of a byte string, for the fingerprint of a project's inputs that
// the calculation note prints: the same inputs give the same digest on every machine.
#pragma once

#include <string>
#include <string_view>

// The digest in lower-case hexadecimal, 64 digits.
std::string Sha256Hex(std::string_view bytes);
