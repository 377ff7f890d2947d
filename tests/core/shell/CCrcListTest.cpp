// The CRC-32 of the data files and the CRC list check. The CRC is checked
// against a bit-by-bit computation and the catalogued check value of CRC-32/POSIX
// (0x765E7680 for "123456789", which includes the final complement: 0x89A1897F without it).
// The scrambling is checked against a plain re-implementation of the mask derivation.
#include "shell/CCrcList.h"

#include "BuildSettings.h"
#include "project/NumberFormat.h"

#include "fixtures/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <sys/stat.h>
#include <string>
#include <utility>
#include <vector>

namespace {

// This is the reference CRC. Each byte is XORed into the top of the register and shifted out high
// bit first through the CRC-32 polynomial 0x04C11DB7, starting from 0 with no final complement,
// which is what ComputeCrc must match.
std::uint32_t BitwiseCrc(const std::string& bytes)
{
    std::uint32_t crc = 0;
    for (unsigned char byte : bytes) {
        crc ^= static_cast<std::uint32_t>(byte) << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

std::string PseudoRandomBytes(std::size_t count)
{
    std::string bytes(count, '\0');
    // A fixed seed makes every run produce the same bytes. Each step is a linear congruential
    // update, and each byte takes bits 23 to 30 of the state, since the char cast keeps the low
    // eight bits of state >> 23.
    std::uint32_t state = 12345;
    for (char& c : bytes) {
        state = state * 1103515245u + 12345u;
        c = static_cast<char>(state >> 23);
    }
    return bytes;
}

// The scrambling mask of the CRC list, written as plainly as possible.
std::string ReferenceMask()
{
    // The key is repeated to fill 512 bytes, which are read as a 64 by 64 grid of bits. Cell (x,
    // y) is bit k % 8 of byte k / 8, with k = x + 64 * y, so byte 0 holds cells x = 0 to 7 of row
    // 0.
    const std::string key = kCrcListKey;
    std::string filled(512, '\0');
    for (std::size_t j = 0; j < 512; ++j)
        filled[j] = key[j % key.size()];
    bool grid[64][64];
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const int k = x + 64 * y;
            grid[y][x] = (static_cast<unsigned char>(filled[k / 8]) >> (k % 8)) & 1;
        }
    std::string mask = filled;
    // Each cell counts its eight neighbours on a grid that wraps at its edges, since adding 63 is
    // a step of minus one modulo 64. A cell that is live next (three neighbours, or two and
    // already live) flips its bit in the copy, so the mask is the filled key XOR that next grid.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            int live = 0;
            for (int dy : {63, 0, 1})
                for (int dx : {63, 0, 1})
                    if (dx != 0 || dy != 0)
                        live += grid[(y + dy) % 64][(x + dx) % 64];
            const bool next = live == 3 || (live == 2 && grid[y][x]);
            const int k = x + 64 * y;
            if (next)
                mask[k / 8] = static_cast<char>(mask[k / 8] ^ (1 << (k % 8)));
        }
    // The seed is the sum of the key's bytes. Each of the 512 mask bytes is then XORed with bits
    // 16 to 23 of the next state of a second linear congruential update, because the cast keeps
    // only those low eight bits.
    std::uint32_t state = 0;
    for (unsigned char c : key)
        state += c;
    for (std::size_t j = 0; j < 512; ++j) {
        state = state * 214013u + 2531011u;
        mask[j] = static_cast<char>(mask[j] ^ ((state >> 16) & 0x7FFF));
    }
    return mask;
}

// Characters outside the alphabet, the padding '=' among them, are dropped before decoding. Each
// group of up to four sextets gives one byte fewer than its count, so a closing group of three
// gives two bytes, and a lone last sextet gives none.
std::string ReferenceBase64Decode(const std::string& text)
{
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string sextets;
    for (char c : text)
        if (alphabet.find(c) != std::string::npos)
            sextets += static_cast<char>(alphabet.find(c));
    std::string bytes;
    for (std::size_t i = 0; i + 1 < sextets.size(); i += 4) {
        const std::size_t n = std::min<std::size_t>(4, sextets.size() - i);
        std::uint32_t group = 0;
        for (std::size_t j = 0; j < 4; ++j)
            group = (group << 6) | (j < n ? static_cast<std::uint32_t>(sextets[i + j]) : 0u);
        for (std::size_t j = 0; j + 1 < n; ++j)
            bytes += static_cast<char>(group >> (16 - 8 * j));
    }
    return bytes;
}

// A folder with two data files and the list of them.
struct ListedFiles {
    TempDir dir;
    std::string list;
    ListedFiles()
    {
        dir.Write("fr.txt", "123456789");
        dir.Write("fr.html", PseudoRandomBytes(25000));
        // fr.txt is listed with the constant its nine bytes must give. fr.html is listed with the
        // value ComputeFileCrc itself returns, so the list passes as written.
        list = dir.Write("VAK.crc", Encode({{"fr.txt", "89A1897F"}, {"fr.html", Crc("fr.html")}}));
    }
    std::string Crc(const std::string& name)
    {
        std::uint32_t crc = 0;
        EXPECT_TRUE(CCrcList().ComputeFileCrc(dir.File(name), 0, crc));
        return FormatHex(crc);
    }
    static std::string Encode(const std::vector<std::pair<std::string, std::string>>& entries)
    {
        return CCrcList::EncodeList(entries);
    }
    // Each check builds a fresh CCrcList, so no state carries over between calls; CheckWith
    // rewrites the list file before checking it.
    bool Check() { return CCrcList().CheckCrcFile(list); }
    bool CheckWith(const std::string& content) { return CCrcList().CheckCrcFile(dir.Write("VAK.crc", content)); }
};

} // namespace

TEST(CCrcList, MatchesTheBitwiseComputationAndTheCheckValue)
{
    CCrcList crc;
    EXPECT_EQ(crc.ComputeCrc("123456789"), 0x89A1897Fu);
    EXPECT_EQ(~crc.ComputeCrc("123456789"), 0x765E7680u) << "CRC-32/CKSUM check value without the length";
    // Empty input leaves the starting register unchanged: 0.
    EXPECT_EQ(crc.ComputeCrc(""), 0u);
    const std::string bytes = PseudoRandomBytes(4096);
    EXPECT_EQ(crc.ComputeCrc(bytes), BitwiseCrc(bytes));
    // Eight bytes at a time, then the rest one by one: every length of the tail.
    for (std::size_t length = 0; length <= 40; ++length)
        EXPECT_EQ(crc.ComputeCrc(bytes.substr(7, length)), BitwiseCrc(bytes.substr(7, length))) << length;
}

TEST(CCrcList, ComputesTheCrcOfAFileFromAnOffset)
{
    TempDir dir;
    CCrcList crc;
    // Starting from 1 shows that the empty file really writes 0 rather than leaving the value as
    // it was.
    std::uint32_t value = 1;
    EXPECT_TRUE(crc.ComputeFileCrc(dir.Write("empty", ""), 0, value));
    EXPECT_EQ(value, 0u);
    EXPECT_EQ(FormatHex(value), "0");

    // Longer than two blocks of 10000 bytes.
    const std::string bytes = PseudoRandomBytes(25001);
    const std::string path = dir.Write("data", bytes);
    EXPECT_TRUE(crc.ComputeFileCrc(path, 0, value));
    EXPECT_EQ(value, BitwiseCrc(bytes));
    // Offset 9999 is not a multiple of the 10000-byte blocks, and an offset equal to the size
    // gives the CRC of nothing, which is 0.
    EXPECT_TRUE(crc.ComputeFileCrc(path, 9999, value));
    EXPECT_EQ(value, BitwiseCrc(bytes.substr(9999)));
    EXPECT_TRUE(crc.ComputeFileCrc(path, bytes.size(), value));
    EXPECT_EQ(value, 0u);

    value = 7;
    // An offset past the end, a missing file and a folder all fail, and a failed call leaves value
    // as it was, here 7.
    EXPECT_FALSE(crc.ComputeFileCrc(path, bytes.size() + 1, value));
    EXPECT_FALSE(crc.ComputeFileCrc(dir.File("absent"), 0, value));
    EXPECT_FALSE(crc.ComputeFileCrc(dir.Path().string(), 0, value));
    EXPECT_EQ(value, 7u);
}

TEST(CCrcList, ListWrittenByEncodeListPasses)
{
    ListedFiles files;
    EXPECT_TRUE(files.Check());
    // An empty list passes, since there is nothing to check.
    EXPECT_TRUE(files.CheckWith(ListedFiles::Encode({})));
    // An odd last piece is ignored.
    EXPECT_TRUE(files.CheckWith(ListedFiles::Encode({{"fr.txt", "89A1897F|odd"}})));
}

TEST(CCrcList, ListIsScrambledWithTheMaskOfTheKey)
{
    std::string text;
    // Sixty entries make the text longer than the 512-byte mask, and the last entry has no
    // trailing '|'.
    for (int i = 0; i < 60; ++i)
        text += "file" + std::to_string(i) + ".txt|" + FormatHex(0x1000u * i) + "|";
    text += "last|0";

    std::vector<std::pair<std::string, std::string>> entries;
    for (int i = 0; i < 60; ++i)
        entries.emplace_back("file" + std::to_string(i) + ".txt", FormatHex(0x1000u * i));
    entries.emplace_back("last", "0");
    const std::string encoded = CCrcList::EncodeList(entries);
    ASSERT_EQ(encoded.compare(0, 4, "XCRC"), 0);
    // The XCRC signature is followed by the base64 of the text XOR the mask, and the mask restarts
    // every 512 bytes.
    std::string decoded = ReferenceBase64Decode(encoded.substr(4));
    ASSERT_EQ(decoded.size(), text.size());
    ASSERT_GT(decoded.size(), 512u); // the mask is used more than once
    const std::string mask = ReferenceMask();
    for (std::size_t i = 0; i < decoded.size(); ++i)
        decoded[i] = static_cast<char>(decoded[i] ^ mask[i % 512]);
    EXPECT_EQ(decoded, text);
}

TEST(CCrcList, SkipsCharactersOutsideTheBase64Alphabet)
{
    ListedFiles files;
    const std::string encoded = ListedFiles::Encode({{"fr.txt", "89A1897F"}});
    std::string noisy = "XCRC \t\r\n";
    for (std::size_t i = 4; i < encoded.size(); ++i)
        noisy += encoded.substr(i, 1) + (i % 3 == 0 ? " \r\n" : i % 5 == 0 ? "\t*" : "");
    EXPECT_TRUE(files.CheckWith(noisy));
}

TEST(CCrcList, FailingLists)
{
    ListedFiles files;
    std::filesystem::create_directory(files.dir.Path() / "help");
    struct Case {
        const char* name;
        std::string content;
    };
    // The CRC text is compared as written, so lowercase hex or a leading zero fails although the
    // number is right. Every entry is checked, not only the first, and the signature must be the
    // uppercase XCRC.
    const Case cases[] = {
        {"lowercase CRC", ListedFiles::Encode({{"fr.txt", "89a1897f"}})},
        {"zero-padded CRC", ListedFiles::Encode({{"fr.txt", "089A1897F"}})},
        {"missing listed file", ListedFiles::Encode({{"fr.txt", "89A1897F"}, {"absent.txt", "0"}})},
        {"a folder listed", ListedFiles::Encode({{"help", "0"}})},
        {"wrong CRC after a good one", ListedFiles::Encode({{"fr.txt", "89A1897F"}, {"fr.html", "0"}})},
        {"no XCRC", ListedFiles::Encode({{"fr.txt", "89A1897F"}}).substr(4)},
        {"lowercase xcrc", "xcrc" + ListedFiles::Encode({{"fr.txt", "89A1897F"}}).substr(4)},
        {"signature alone", "XCRC"},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(files.CheckWith(c.content));
    }
    // A missing list file fails, and so does a folder given as the list.
    EXPECT_FALSE(CCrcList().CheckCrcFile(files.dir.File("absent.crc")));
    EXPECT_FALSE(CCrcList().CheckCrcFile(files.dir.Path().string()));
}

TEST(CCrcList, ModifiedFileFails)
{
    ListedFiles files;
    ASSERT_TRUE(files.Check());
    // One more byte at the end changes the CRC of fr.html, so the unchanged list no longer
    // matches.
    files.dir.Write("fr.html", PseudoRandomBytes(25000) + " ");
    EXPECT_FALSE(files.Check());
}

// The list names files of its own folder, and only regular files are read: a name that
// reaches elsewhere fails even with the right CRC, and a device or a pipe fails at once
// instead of being read for ever.
TEST(CCrcList, NamesOutsideTheFolderOrOfNoRegularFileFail)
{
    ListedFiles files;
    std::filesystem::create_directory(files.dir.Path() / "help");
    files.dir.Write("help/fr.html", "123456789");
    // The pipe and the link to /dev/zero sit in the list's own folder, so they fail because they
    // are not regular files, not because of where they are.
    ASSERT_EQ(mkfifo(files.dir.File("pipe").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", files.dir.File("zero"));
    // outside starts with the temp folder's own name, so ../outside/fr.txt leads back to the real
    // fr.txt, whose CRC is right.
    const std::string outside = files.dir.Path().filename().string() + "/fr.txt";
    struct Case {
        const char* name;
        std::string listed;
    };
    const Case cases[] = {
        {"a file in a subfolder", "help/fr.html"},
        {"a file reached through the parent folder", "../" + outside},
        {"an absolute path", files.dir.File("fr.txt")},
        {"the folder itself", "."},
        {"the parent folder", ".."},
        {"an empty name", ""},
        {"a device outside the folder", "../../../../../../../../dev/zero"},
        {"a link to a device", "zero"},
        {"a pipe", "pipe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each list pairs the good fr.txt with the case's name under the CRC of "123456789", so
        // the failure comes from the name alone.
        EXPECT_FALSE(files.CheckWith(ListedFiles::Encode({{"fr.txt", "89A1897F"}, {c.listed, "89A1897F"}})));
    }
    std::uint32_t crc = 0;
    // ComputeFileCrc on its own also refuses the link to the device and the pipe.
    EXPECT_FALSE(CCrcList().ComputeFileCrc(files.dir.File("zero"), 0, crc));
    EXPECT_FALSE(CCrcList().ComputeFileCrc(files.dir.File("pipe"), 0, crc));
}
