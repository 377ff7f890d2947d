// What the fuzz targets share: the bytes of an input, a scratch folder for the inputs that
// the program reads from files, and a check that turns a broken property into a finding.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

inline std::string Bytes(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

// A folder of this process, removed at its end; the path ends with a separator. In memory
// when the system offers it, since the saves flush their files to the disk.
const std::string& ScratchFolder();
// Writes bytes to a file of the scratch folder and returns its path.
std::string WriteScratch(const std::string& name, const std::string& bytes);
// Removes a file or a folder of the scratch folder with all it holds; returns its path.
std::string ClearScratch(const std::string& name);
// The input cut at each NUL byte: k NUL bytes give k + 1 parts.
std::vector<std::string> SplitAtNul(const std::string& bytes);
// A property that does not hold: says which and aborts, which the fuzzer records.
void Check(bool holds, const char* property);

} // namespace fuzz

// The entry point of every target, called by libFuzzer or by the replay program.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
