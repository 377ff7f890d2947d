// Little-endian binary archive: see CArchive.h.
#include "CArchive.h"

#include "base/Cp1252.h"

#include <cstring>
#include <limits>
#include <utility>

namespace {

// A first byte of 0xFF is no length itself; it announces a longer prefix.
constexpr std::uint8_t kLongPrefix = 0xFF;
// After 0xFF, a u16 of 0xFFFE marks UTF-16 text and 0xFFFF a u32 length; any smaller u16 is the
// length itself.
constexpr std::uint16_t kWidePrefix = 0xFFFE;
constexpr std::uint16_t kHugePrefix = 0xFFFF;

} // namespace

CArchive::CArchive() : m_storing(true) {}

CArchive::CArchive(std::string bytesToLoad) : m_storing(false), m_bytes(std::move(bytesToLoad)) {}

bool CArchive::ReadRaw(void* target, std::size_t length)
{
    // Once failed, every read is refused, even one that would fit, so the failure persists and the
    // target is left as it was.
    if (!m_ok || Remaining() < length) {
        m_ok = false;
        return false;
    }
    std::memcpy(target, m_bytes.data() + m_position, length);
    m_position += length;
    return true;
}

void CArchive::WriteRaw(const void* source, std::size_t length)
{
    // Writing only appends; the position is used by loading alone.
    m_bytes.append(static_cast<const char*>(source), length);
}

template <typename T> bool CArchive::ExchangeInteger(T& value)
{
    using Bits = std::make_unsigned_t<T>;
    unsigned char bytes[sizeof(T)];
    if (m_storing) {
        // The unsigned type of the same size makes the shifts defined for negative values: int32
        // -1 is written FF FF FF FF.
        auto bits = static_cast<Bits>(value);
        // Least significant byte first: a uint16 0x1234 is written 34 12.
        for (std::size_t i = 0; i < sizeof(T); ++i)
            bytes[i] = static_cast<unsigned char>(bits >> (8 * i));
        WriteRaw(bytes, sizeof(T));
        return true;
    }
    if (!ReadRaw(bytes, sizeof(T)))
        return false;
    Bits bits = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        bits = static_cast<Bits>(bits | static_cast<Bits>(static_cast<Bits>(bytes[i]) << (8 * i)));
    // The value is assigned only after all its bytes were read.
    value = static_cast<T>(bits);
    return true;
}

void CArchive::Exchange(std::uint8_t& value) { ExchangeInteger(value); }
void CArchive::Exchange(std::uint16_t& value) { ExchangeInteger(value); }
void CArchive::Exchange(std::int32_t& value) { ExchangeInteger(value); }
void CArchive::Exchange(std::uint32_t& value) { ExchangeInteger(value); }

void CArchive::Exchange(double& value)
{
    static_assert(std::numeric_limits<double>::is_iec559 && sizeof(double) == 8,
                  "the file formats hold IEEE 754 binary64 values");
    std::uint64_t bits = 0;
    if (m_storing)
        std::memcpy(&bits, &value, sizeof bits);
    // The bits are copied raw, so NaN and signed zero survive; on load the value changes only when
    // all eight bytes were there.
    if (ExchangeInteger(bits) && !m_storing)
        std::memcpy(&value, &bits, sizeof bits);
}

void CArchive::Exchange(std::string& value)
{
    if (m_storing)
        StoreString(value);
    else
        LoadString(value);
}

void CArchive::StoreString(const std::string& value)
{
    const std::size_t length = value.size();
    // Example: 300 bytes are not below 255 but below 0xFFFE, so they take FF, then 2C 01, then the
    // text.
    if (length < kLongPrefix) {
        auto shortLength = static_cast<std::uint8_t>(length);
        Exchange(shortLength);
    } else if (length < kWidePrefix) {
        std::uint8_t marker = kLongPrefix;
        auto mediumLength = static_cast<std::uint16_t>(length);
        Exchange(marker);
        Exchange(mediumLength);
    } else {
        std::uint8_t marker = kLongPrefix;
        std::uint16_t huge = kHugePrefix;
        auto longLength = static_cast<std::uint32_t>(length);
        Exchange(marker);
        Exchange(huge);
        Exchange(longLength);
    }
    // The text follows its prefix as raw bytes, with no terminator.
    WriteRaw(value.data(), length);
}

// Reads a length prefix in one of the three narrow forms; a wide marker is refused here.
bool CArchive::LoadLength(std::uint32_t& length)
{
    std::uint8_t shortLength = 0;
    Exchange(shortLength);
    if (!m_ok)
        return false;
    if (shortLength < kLongPrefix) {
        length = shortLength;
        return true;
    }
    std::uint16_t mediumLength = 0;
    Exchange(mediumLength);
    // A 0xFFFE returns false with m_ok still true, which tells LoadString it met the wide marker
    // rather than a cut file.
    if (!m_ok || mediumLength == kWidePrefix)
        return false;
    if (mediumLength < kHugePrefix) {
        length = mediumLength;
        return true;
    }
    // After 0xFFFF, the 32-bit length follows.
    Exchange(length);
    return m_ok;
}

void CArchive::LoadString(std::string& value)
{
    // Kept so the wide case can find where its three marker bytes end.
    const std::size_t start = m_position;
    std::uint32_t length = 0;
    bool wide = false;
    if (!LoadLength(length)) {
        if (!m_ok)
            return;
        // The 0xFF 0xFFFE marker announces UTF-16 characters and a second prefix, which
        // cannot be a wide marker again.
        m_position = start + 3;
        wide = true;
        // A second wide marker, or a cut, fails the archive.
        if (!LoadLength(length)) {
            m_ok = false;
            return;
        }
    }
    // Each UTF-16 unit takes two bytes: a length of 5 means 10 bytes.
    const std::size_t byteCount = wide ? 2 * static_cast<std::size_t>(length) : length;
    // Checked before copying, so a cut text fails and leaves value as it was.
    if (Remaining() < byteCount) {
        m_ok = false;
        return;
    }
    std::string raw = m_bytes.substr(m_position, byteCount);
    m_position += byteCount;
    value = wide ? Utf16LeToCp1252(raw) : std::move(raw);
}

void CArchive::Exchange(std::vector<double>& values)
{
    // When storing, these write element size 8, the count and a zero growth step; when loading,
    // the file's values overwrite them.
    std::int32_t elementSize = 8;
    std::int32_t count = static_cast<std::int32_t>(values.size());
    std::int32_t growBy = 0;
    Exchange(elementSize);
    Exchange(count);
    Exchange(growBy);
    if (m_storing) {
        for (double& v : values)
            Exchange(v);
        return;
    }
    if (!m_ok)
        return;
    // The count is checked against the bytes left before anything is allocated: a count of 1000
    // needs 8000 remaining, and dividing Remaining() by 8 avoids multiplying the count.
    if (elementSize != 8 || count < 0 || Remaining() / 8 < static_cast<std::size_t>(count)) {
        m_ok = false;
        return;
    }
    // Filled in a separate vector and moved in at the end.
    std::vector<double> loaded(static_cast<std::size_t>(count));
    for (double& v : loaded)
        Exchange(v);
    values = std::move(loaded);
}

void CArchive::ExchangeBytes(std::string& value, std::size_t length)
{
    if (m_storing) {
        // A padded or cut copy, so the record keeps its own value: "AB" with length 4 writes A, B,
        // 0, 0.
        std::string fixed = value;
        fixed.resize(length, '\0');
        WriteRaw(fixed.data(), length);
        return;
    }
    std::string raw(length, '\0');
    // The target changes only when all length bytes were read.
    if (ReadRaw(raw.data(), length))
        value = std::move(raw);
}
