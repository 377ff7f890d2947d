// Text inserted into an RTF document.
#include "RtfText.h"

std::string RtfEscaped(const std::string& cp1252)
{
    static const char kHex[] = "0123456789abcdef";
    std::string escaped;
    for (char c : cp1252) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\' || c == '{' || c == '}')
            escaped += {'\\', c};
        else if (c == '\n')
            escaped += "\\line ";
        else if (byte > 127)
            escaped += {'\\', '\'', kHex[byte >> 4], kHex[byte & 0x0F]};
        else
            escaped += c;
    }
    return escaped;
}
