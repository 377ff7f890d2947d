// The CRC list check of the program's data files: see CCrcList.h.
//
// File: "XCRC", then Base64 of the scrambled text "name|CRC|name|CRC...". The scrambling
// XORs byte i with byte (i mod 512) of a mask derived from the build's 31-character key
// (kCrcListKey): the key repeated over 512 bytes, XORed with one Game of Life generation
// of itself read as a 64 x 64 grid, then XORed with a linear congruential sequence seeded
// with the sum of the key's bytes.
#include "CCrcList.h"

#include "BuildSettings.h"
#include "base/FileHelpers.h"
#include "StringHelpers.h"
#include "project/NumberFormat.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string_view>
#include <vector>

namespace {

constexpr std::uint32_t kPolynomial = 0x04C11DB7u;
constexpr std::size_t kBlockSize = 10000;

constexpr char kSignature[] = "XCRC";
constexpr std::size_t kSignatureLength = 4;
constexpr char kSeparator = '|';

constexpr std::size_t kKeyLength = 31;
constexpr std::size_t kMaskSize = 512;
constexpr int kGridSide = 64;
static_assert(sizeof(kCrcListKey) - 1 == kKeyLength, "VAK_CRC_KEY must have exactly 31 characters");
static_assert(kGridSide * kGridSide == 8 * kMaskSize, "the grid covers every bit of the mask");

constexpr char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::size_t kBase64LineLength = 76;

using Mask = std::array<unsigned char, kMaskSize>;

// Cell (x, y) is bit (k mod 8) of byte (k div 8), k = x + 64 y: row y is the 64-bit
// little-endian word of bytes 8y to 8y + 7, with cell x at bit x. The edges wrap around.
using Row = std::uint64_t;

Row RowOf(const Mask& cells, int y)
{
    Row row = 0;
    for (int i = 7; i >= 0; --i)
        row = row << 8 | cells[static_cast<std::size_t>(8 * y + i)];
    return row;
}

void SetRow(Mask& cells, int y, Row row)
{
    for (int i = 0; i < 8; ++i)
        cells[static_cast<std::size_t>(8 * y + i)] = static_cast<unsigned char>(row >> (8 * i));
}

// The neighbour at x - 1 (or x + 1) of every cell, at the cell's own bit.
Row FromLeft(Row row) { return row << 1 | row >> 63; }
Row FromRight(Row row) { return row >> 1 | row << 63; }

// One generation of Conway's Game of Life: born with 3 neighbours, survives with 2 or 3.
// The 64 cells of a row are counted at once, in three bit planes of their neighbour
// counts (8 neighbours count as 0, which neither survives nor is born).
Mask NextGeneration(const Mask& cells)
{
    Mask next{};
    for (int y = 0; y < kGridSide; ++y) {
        const Row above = RowOf(cells, (y + kGridSide - 1) % kGridSide);
        const Row row = RowOf(cells, y);
        const Row below = RowOf(cells, (y + 1) % kGridSide);
        Row ones = 0;
        Row twos = 0;
        Row fours = 0;
        for (Row neighbour : {FromLeft(above), above, FromRight(above), FromLeft(row), FromRight(row),
                              FromLeft(below), below, FromRight(below)}) {
            const Row carryOne = ones & neighbour;
            ones ^= neighbour;
            const Row carryTwo = twos & carryOne;
            twos ^= carryOne;
            fours ^= carryTwo;
        }
        SetRow(next, y, ~fours & twos & (ones | row));
    }
    return next;
}

// The C library generator of the original platform: state = state * 214013 + 2531011
// (mod 2^32); each call returns bits 16 to 30 of the new state.
class LinearCongruential {
public:
    explicit LinearCongruential(std::uint32_t seed) : m_state(seed) {}
    unsigned Next()
    {
        m_state = m_state * 214013u + 2531011u;
        return (m_state >> 16) & 0x7FFFu;
    }

private:
    std::uint32_t m_state;
};

Mask BuildMask()
{
    Mask mask{};
    std::uint32_t keySum = 0;
    for (std::size_t i = 0; i < kKeyLength; ++i)
        keySum += static_cast<unsigned char>(kCrcListKey[i]);
    for (std::size_t j = 0; j < kMaskSize; ++j)
        mask[j] = static_cast<unsigned char>(kCrcListKey[j % kKeyLength]);
    const Mask next = NextGeneration(mask);
    for (std::size_t j = 0; j < kMaskSize; ++j)
        mask[j] ^= next[j];
    LinearCongruential random(keySum);
    for (std::size_t j = 0; j < kMaskSize; ++j)
        mask[j] = static_cast<unsigned char>(mask[j] ^ (random.Next() & 0xFFu));
    return mask;
}

// Scrambling and unscrambling are the same XOR.
std::string ApplyMask(std::string bytes)
{
    static const Mask mask = BuildMask();
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(static_cast<unsigned char>(bytes[i]) ^ mask[i % kMaskSize]);
    return bytes;
}

int Base64Value(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

// Every character outside the alphabet (line breaks, blanks, the "=" padding) is skipped;
// a last group of 2 or 3 characters gives 1 or 2 bytes, a single one nothing.
std::string DecodeBase64(std::string_view text)
{
    std::string bytes;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (char c : text) {
        const int value = Base64Value(c);
        if (value < 0)
            continue;
        bits = ((bits << 6) | static_cast<std::uint32_t>(value)) & 0xFFFFFFu;
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes += static_cast<char>((bits >> bitCount) & 0xFFu);
        }
    }
    return bytes;
}

// Standard Base64 with "=" padding, a line break after every 76 characters and at the end.
std::string EncodeBase64(const std::string& bytes)
{
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::uint32_t group = 0;
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
        for (std::size_t n = 0; n < 3; ++n)
            group = (group << 8) | (n < count ? static_cast<unsigned char>(bytes[i + n]) : 0u);
        for (std::size_t n = 0; n < 4; ++n)
            text += n <= count ? kBase64Alphabet[(group >> (18 - 6 * n)) & 0x3Fu] : '=';
    }
    std::string lines;
    for (std::size_t i = 0; i < text.size(); i += kBase64LineLength)
        lines += text.substr(i, kBase64LineLength) + "\n";
    return lines;
}

} // namespace

CCrcList::CCrcList()
{
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t crc = n << 24;
        for (int step = 0; step < 8; ++step)
            crc = (crc & 0x80000000u) ? (crc << 1) ^ kPolynomial : crc << 1;
        m_tables[0][n] = crc;
    }
    for (int k = 1; k < kSlices; ++k)
        for (std::uint32_t n = 0; n < 256; ++n)
            m_tables[k][n] = (m_tables[k - 1][n] << 8) ^ m_tables[0][m_tables[k - 1][n] >> 24];
}

std::uint32_t CCrcList::Update(std::uint32_t crc, const char* bytes, std::size_t count) const
{
    const auto byte = [bytes](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])); };
    std::size_t i = 0;
    for (; i + kSlices <= count; i += kSlices) {
        // The CRC so far meets the first four bytes; the other twelve go in by themselves.
        const std::uint32_t head = crc ^ (byte(i) << 24 | byte(i + 1) << 16 | byte(i + 2) << 8 | byte(i + 3));
        crc = m_tables[15][head >> 24] ^ m_tables[14][(head >> 16) & 0xFFu] ^ m_tables[13][(head >> 8) & 0xFFu]
            ^ m_tables[12][head & 0xFFu];
        for (int k = 4; k < kSlices; ++k)
            crc ^= m_tables[kSlices - 1 - k][byte(i + static_cast<std::size_t>(k))];
    }
    for (; i < count; ++i)
        crc = (crc << 8) ^ m_tables[0][((crc >> 24) ^ byte(i)) & 0xFFu];
    return crc;
}

std::uint32_t CCrcList::ComputeCrc(const std::string& bytes) const
{
    return Update(0, bytes.data(), bytes.size());
}

bool CCrcList::ComputeFileCrc(const std::string& path, std::uint64_t offset, std::uint32_t& crc)
{
    // A device or a pipe could be read for ever.
    if (!FileExists(path))
        return false;
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file)
        return false;
    const std::streamoff size = file.tellg();
    if (size < 0 || offset > static_cast<std::uint64_t>(size))
        return false;
    if (!file.seekg(static_cast<std::streamoff>(offset)))
        return false;
    // Left uninitialised: every byte used is read first.
    const std::unique_ptr<char[]> block(new char[kBlockSize]);
    std::uint32_t running = 0;
    while (file) {
        file.read(block.get(), static_cast<std::streamsize>(kBlockSize));
        running = Update(running, block.get(), static_cast<std::size_t>(file.gcount()));
    }
    if (file.bad())
        return false;
    crc = running;
    return true;
}

bool CCrcList::CheckCrcFile(const std::string& path)
{
    std::string bytes;
    return ReadWholeFileWithError(path, bytes, kMaxSealedFileBytes).ok
           && CheckCrcList(bytes, DirectoryOf(path), kMaxSealedFileBytes).ok;
}

CrcCheckResult CCrcList::CheckCrcList(const std::string& bytes, const std::string& folder, std::uintmax_t maxFileBytes)
{
    CrcCheckResult result;
    if (bytes.size() <= kSignatureLength || bytes.compare(0, kSignatureLength, kSignature) != 0)
        return result;
    const std::string text = ApplyMask(DecodeBase64(std::string_view(bytes).substr(kSignatureLength)));
    const std::vector<std::string> pieces = Split(text, std::string_view(&kSeparator, 1));
    // Pairs (file name, expected CRC); an odd last piece is ignored. The data files lie in
    // the list's own folder: a name that reaches elsewhere fails the check.
    for (std::size_t i = 0; i + 1 < pieces.size(); i += 2) {
        if (!IsPlainFileName(pieces[i]))
            return result;
        const std::string path = folder + pieces[i];
        std::error_code error;
        const std::uintmax_t size = FileExists(path) ? std::filesystem::file_size(path, error) : 0;
        if (!error && size > maxFileBytes) {
            result.tooLargeFile = path;
            result.tooLargeSize = size;
            return result;
        }
        std::uint32_t crc = 0;
        if (!ComputeFileCrc(path, 0, crc) || FormatHex(crc) != pieces[i + 1])
            return result;
    }
    result.ok = true;
    return result;
}

std::string CCrcList::EncodeList(const std::vector<std::pair<std::string, std::string>>& entries)
{
    std::string text;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i > 0)
            text += kSeparator;
        text += entries[i].first + kSeparator + entries[i].second;
    }
    // The line break after the signature keeps an empty list longer than the signature.
    return std::string(kSignature) + "\n" + EncodeBase64(ApplyMask(text));
}
