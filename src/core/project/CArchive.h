// Little-endian binary archive shared by every Serialize and by the project file.
//
// One object either stores (appends to a byte buffer) or loads (reads from one).
// The Exchange calls write the value when storing and read it when loading, so one
// field list drives both directions. A load that runs past the end of the bytes
// marks the archive failed and leaves the target untouched; every later read of a
// failed archive is refused too, so a record read from a cut file keeps the fields
// that were read before the cut and its previous values for the rest.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CArchive {
public:
    // An archive that stores into an initially empty buffer.
    CArchive();
    // An archive that loads from the given bytes.
    explicit CArchive(std::string bytesToLoad);

    bool IsStoring() const { return m_storing; }
    bool IsLoading() const { return !m_storing; }
    // False once a load ran past the end or met a malformed value.
    bool Ok() const { return m_ok; }
    void Fail() { m_ok = false; }

    const std::string& Bytes() const { return m_bytes; }
    std::size_t Position() const { return m_position; }
    std::size_t Remaining() const { return m_bytes.size() - m_position; }

    void Exchange(std::uint8_t& value);
    void Exchange(std::uint16_t& value);
    void Exchange(std::int32_t& value);
    void Exchange(std::uint32_t& value);
    void Exchange(double& value);
    // Text with the length prefix: one byte below 255, else 0xFF and a u16 below
    // 0xFFFE, else 0xFF, 0xFFFF and a u32. Loading also accepts the wide form
    // (0xFF, 0xFFFE, a length prefix, then UTF-16LE characters) and converts it to
    // Windows-1252.
    void Exchange(std::string& value);
    // A double array: element size 8, count and growth step as int32, then the values.
    void Exchange(std::vector<double>& values);
    // Raw bytes of a known length (signatures).
    void ExchangeBytes(std::string& value, std::size_t length);

private:
    bool ReadRaw(void* target, std::size_t length);
    void WriteRaw(const void* source, std::size_t length);
    template <typename T> bool ExchangeInteger(T& value);
    void StoreString(const std::string& value);
    void LoadString(std::string& value);
    bool LoadLength(std::uint32_t& length);

    bool m_storing;
    bool m_ok = true;
    std::string m_bytes;
    std::size_t m_position = 0;
};
