// Reader of INI files in text or binary ("BINI") form: see CIniReader.h.
//
// Binary form: "BINI", four zero bytes, the body checksum as 8 hexadecimal digits, then the
// body. Body byte i is stored as ~b ^ (i mod M) (M = kBinaryIniModulus); the checksum is the
// 32-bit sum of every stored byte rotated right by (i mod 8) within 8 bits. The restored
// body is a CArchive of: u32 section count, then per section its name and its key map;
// then the global key map. A key map is a u32 count, then per entry the key and the value
// (archive strings).
#include "CIniReader.h"

#include "BuildSettings.h"
#include "base/FileHelpers.h"
#include "project/CArchive.h"

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

namespace {

constexpr char kBinarySignature[] = "BINI";
constexpr std::size_t kSignatureLength = 4;
constexpr std::size_t kChecksumOffset = 8;
constexpr std::size_t kChecksumDigits = 8;
constexpr std::size_t kHeaderLength = kChecksumOffset + kChecksumDigits;

static_assert(kBinaryIniModulus > 0, "VAK_BINI_MODULUS must be positive");

// The single-byte lower-casing of Windows-1252: ASCII letters, À..Þ except ×, and Š Œ Ž Ÿ.
char LowerCp1252(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7))
        return static_cast<char>(byte + 0x20);
    if (byte == 0x8A || byte == 0x8C || byte == 0x8E)
        return static_cast<char>(byte + 0x10);
    if (byte == 0x9F)
        return static_cast<char>(0xFF);
    return c;
}

std::string Lower(std::string text)
{
    for (char& c : text)
        c = LowerCp1252(c);
    return text;
}

// A folder "opens" as a stream on some systems but cannot be read as a file.
bool ReadFileBytes(const std::string& path, std::string& bytes)
{
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        return false;
    return ReadWholeFile(path, bytes);
}

std::uint32_t BodyChecksum(const std::string& stored)
{
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        const unsigned b = static_cast<unsigned char>(stored[i]);
        const unsigned shift = i % 8;
        sum += ((b << (8 - shift)) + (b >> shift)) & 0xFFu;
    }
    return sum;
}

// Storing and restoring are the same operation: ~b ^ (i mod M), low 8 bits.
std::string ScrambleBody(std::string body)
{
    for (std::size_t i = 0; i < body.size(); ++i) {
        const unsigned b = static_cast<unsigned char>(body[i]);
        body[i] = static_cast<char>((~b ^ (i % kBinaryIniModulus)) & 0xFFu);
    }
    return body;
}

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The 8 characters must all be hexadecimal digits (no blank, sign or "0x").
bool ParseChecksum(const std::string& digits, std::uint32_t& value)
{
    std::uint32_t parsed = 0;
    for (char c : digits) {
        const int digit = HexDigitValue(c);
        if (digit < 0)
            return false;
        parsed = (parsed << 4) | static_cast<std::uint32_t>(digit);
    }
    value = parsed;
    return true;
}

void StoreKeyMap(CArchive& archive, const CIniReader::KeyMap& keys)
{
    auto count = static_cast<std::uint32_t>(keys.size());
    archive.Exchange(count);
    for (const auto& entry : keys) {
        std::string key = entry.first;
        std::string value = entry.second;
        archive.Exchange(key);
        archive.Exchange(value);
    }
}

// Names are lower-cased on loading too, so that a file written from mixed-case maps
// is still searched case-insensitively.
bool LoadKeyMap(CArchive& archive, CIniReader::KeyMap& keys)
{
    std::uint32_t count = 0;
    archive.Exchange(count);
    for (std::uint32_t n = 0; n < count && archive.Ok(); ++n) {
        std::string key;
        std::string value;
        archive.Exchange(key);
        archive.Exchange(value);
        if (archive.Ok())
            keys[Lower(key)] = std::move(value);
    }
    return archive.Ok();
}

} // namespace

void CIniReader::Clear()
{
    m_sections.clear();
    m_globals.clear();
    m_current = &m_globals;
}

void CIniReader::SetError(int error) { m_error = error; }

bool CIniReader::Open(const std::string& path, std::uint8_t mode)
{
    Clear();
    m_path = path;
    m_mode = mode;
    std::string bytes;
    if (!ReadFileBytes(path, bytes)) {
        SetError(kCannotRead);
        return false;
    }
    if (!ReadBinary(bytes))
        ReadText(bytes);
    return true;
}

void CIniReader::OpenBytes(const std::string& path, const std::string& bytes)
{
    Clear();
    m_path = path;
    m_mode = 0;
    if (!ReadBinary(bytes))
        ReadText(bytes);
}

bool CIniReader::ReadBinary(const std::string& bytes)
{
    if (bytes.size() < kHeaderLength || bytes.compare(0, kSignatureLength, kBinarySignature) != 0)
        return false;
    std::uint32_t expected = 0;
    if (!ParseChecksum(bytes.substr(kChecksumOffset, kChecksumDigits), expected))
        return false;
    const std::string stored = bytes.substr(kHeaderLength);
    if (BodyChecksum(stored) != expected)
        return false;

    CArchive archive(ScrambleBody(stored));
    std::map<std::string, KeyMap> sections;
    KeyMap globals;
    std::uint32_t sectionCount = 0;
    archive.Exchange(sectionCount);
    for (std::uint32_t n = 0; n < sectionCount && archive.Ok(); ++n) {
        std::string name;
        archive.Exchange(name);
        KeyMap keys;
        if (LoadKeyMap(archive, keys))
            sections[Lower(name)] = std::move(keys);
    }
    // A body that does not decode exactly (cut, or with bytes left over) is not ours.
    if (!LoadKeyMap(archive, globals) || archive.Remaining() != 0)
        return false;
    m_sections = std::move(sections);
    m_globals = std::move(globals);
    m_current = &m_globals;
    return true;
}

// Lines end at "\n"; the "\r" of a "\r\n" pair is dropped, as the text mode of the original
// platform did. A last line without "\n" is lost.
void CIniReader::ReadText(const std::string& bytes)
{
    Clear();
    KeyMap* receiving = &m_globals;
    std::size_t start = 0;
    for (std::size_t end = bytes.find('\n'); end != std::string::npos; end = bytes.find('\n', start)) {
        std::string line = bytes.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        const std::size_t close = line[0] == '[' ? line.find(']', 1) : std::string::npos;
        if (close != std::string::npos) {
            KeyMap& section = m_sections[Lower(line.substr(1, close - 1))];
            section.clear();
            receiving = &section;
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        (*receiving)[Lower(line.substr(0, equals))] = line.substr(equals + 1);
    }
}

bool CIniReader::FindSection(const std::string& name)
{
    const auto found = m_sections.find(Lower(name));
    if (found == m_sections.end()) {
        SetError(kNoSection);
        return false;
    }
    m_current = &found->second;
    return true;
}

bool CIniReader::ReadString(const std::string& key, std::string& value, const std::string& fallback)
{
    const auto found = m_current->find(Lower(key));
    if (found == m_current->end()) {
        SetError(kNoKey);
        value = fallback;
        return false;
    }
    value = found->second;
    return true;
}

std::string CIniReader::EncodeBinary(const std::map<std::string, KeyMap>& sections, const KeyMap& globals)
{
    CArchive archive;
    auto sectionCount = static_cast<std::uint32_t>(sections.size());
    archive.Exchange(sectionCount);
    for (const auto& section : sections) {
        std::string name = section.first;
        archive.Exchange(name);
        StoreKeyMap(archive, section.second);
    }
    StoreKeyMap(archive, globals);

    const std::string stored = ScrambleBody(archive.Bytes());
    char checksum[kChecksumDigits + 1];
    std::snprintf(checksum, sizeof checksum, "%08X", static_cast<unsigned>(BodyChecksum(stored)));
    std::string file(kBinarySignature, kSignatureLength);
    file.append(kChecksumOffset - kSignatureLength, '\0');
    return file + checksum + stored;
}
