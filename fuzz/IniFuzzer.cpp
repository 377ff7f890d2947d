// The INI reader, text and binary. The first byte chooses the form: the rest is the file
// itself, or the body of a binary file under a header with the right checksum, so that the
// body's decoding is reached. What was read, encoded in the binary form, reads back the same.
#include "FuzzSupport.h"

#include "shell/CIniReader.h"

#include <cstdio>

namespace {

// The header of the binary form: "BINI", four zero bytes, the body's checksum as "%08X"
// (each byte rotated right by its index modulo 8, summed).
std::string BinaryFile(const std::string& body)
{
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < body.size(); ++i) {
        const unsigned byte = static_cast<unsigned char>(body[i]);
        const unsigned shift = i % 8;
        sum += ((byte << (8 - shift)) + (byte >> shift)) & 0xFFu;
    }
    char checksum[9];
    std::snprintf(checksum, sizeof checksum, "%08X", static_cast<unsigned>(sum));
    return std::string("BINI") + std::string(4, '\0') + checksum + body;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string rest = fuzz::Bytes(data + 1, size - 1);
    CIniReader reader;
    if (!reader.Open(fuzz::WriteScratch("VAK.ini", (data[0] & 1) ? BinaryFile(rest) : rest)))
        return 0;
    std::string value;
    if (reader.FindSection("Keys"))
        reader.ReadString("Language1", value);
    CIniReader encoded;
    const std::string binary = CIniReader::EncodeBinary(reader.Sections(), reader.GlobalKeys());
    fuzz::Check(encoded.Open(fuzz::WriteScratch("encoded.ini", binary)), "the binary form opens");
    fuzz::Check(encoded.Sections() == reader.Sections() && encoded.GlobalKeys() == reader.GlobalKeys(),
                "the binary form reads back the same sections and keys");
    return 0;
}
