// The CRC list that guards the program's data files: "VAK.crc" holds, scrambled and in
// Base64 behind the letters "XCRC", pairs of file names and CRC-32 values. The program
// refuses to start when a listed file differs from its stored CRC.
//
// CRC-32: polynomial 0x04C11DB7, most significant bit first, initial value 0, no final
// XOR (the POSIX checksum without its length suffix and final complement).
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class CCrcList {
public:
    CCrcList();

    // True when every file listed in the CRC list file has its stored CRC; files are bare
    // names in the list file's folder (a name with a folder part, "." or ".." fails).
    bool CheckCrcFile(const std::string& path);
    // The CRC of a regular file's bytes from offset to its end; false when the file is not
    // a regular file, cannot be read or the offset is beyond its end.
    bool ComputeFileCrc(const std::string& path, std::uint64_t offset, std::uint32_t& crc);
    // The CRC of bytes in memory.
    std::uint32_t ComputeCrc(const std::string& bytes) const;

    // The content of a CRC list file for (file name, CRC as "%X") pairs: what the crc
    // writer tool produces and CheckCrcFile reads.
    static std::string EncodeList(const std::vector<std::pair<std::string, std::string>>& entries);

private:
    std::uint32_t Update(std::uint32_t crc, const char* bytes, std::size_t count) const;

    // Table k gives the CRC of a byte followed by k zero bytes: sixteen bytes are folded in
    // at a time (slicing by 16), with the very result of the byte-wise computation.
    static constexpr int kSlices = 16;
    std::uint32_t m_tables[kSlices][256];
};
