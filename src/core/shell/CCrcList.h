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

// The largest file the check reads, the list or a file it lists: 8 MiB. The data files
// are a few hundred KB at most, and no kind may be larger than this where it is read (a
// note template, the largest kind, is refused above kMaxTemplateBytes, the same 8 MiB); a
// larger file cannot be the one sealed, and its CRC would hold the start-up.
constexpr std::uintmax_t kMaxSealedFileBytes = 8u << 20;

// The outcome of a check of a CRC list.
struct CrcCheckResult {
    bool ok = false;
    // A listed file larger than the limit, and its size; it was not read.
    std::string tooLargeFile;
    std::uintmax_t tooLargeSize = 0;
    explicit operator bool() const { return ok; }
};

class CCrcList {
public:
    CCrcList();

    // True when every file listed in the CRC list file has its stored CRC; files are bare
    // names in the list file's folder (a name with a folder part, "." or ".." fails). The
    // list and each file are read up to kMaxSealedFileBytes.
    bool CheckCrcFile(const std::string& path);
    // The same on the bytes of a list file, its files in folder (ending with a separator);
    // a listed file larger than maxFileBytes fails the check, named, without being read.
    CrcCheckResult CheckCrcList(const std::string& listBytes, const std::string& folder, std::uintmax_t maxFileBytes);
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
