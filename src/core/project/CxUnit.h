// A display unit: turns an internal value (m, m², MN, MN.m, MPa, strain, rad) into text
// in the unit's symbol and decimals. Texts are Windows-1252 ("²" is the byte 0xB2).
#pragma once

#include "CxSerializable.h"

#include <cstdint>
#include <string>

// One row of the unit code table: code = 10 x quantity family + index in the family.
struct UnitCodeInfo {
    std::uint8_t code;
    const char* text;
    double factor; // internal units per displayed unit
};

// The row of a code, or nullptr when the code is not in the table.
const UnitCodeInfo* FindUnitCode(std::uint8_t code);

class CxUnit : public CxSerializable {
public:
    const char* ClassName() const override { return "CxUnit"; }
    // Archive form: code, decimals, width (one byte each), text, format, factor.
    void Serialize(CArchive& archive) override;

    // Stores the three numbers, takes text and factor from the code table (empty text
    // and factor 1 for a code outside it) and rebuilds the printf format.
    void Set(std::uint8_t code, std::uint8_t width, std::uint8_t decimals);
    // value / factor printed with the stored format (or with the given width and the
    // unit's decimals), followed by a blank and the unit text when withUnit is set.
    std::string Format(double value, std::uint8_t width = 0, bool withUnit = false) const;

    std::uint8_t Code() const { return m_code; }
    std::uint8_t Decimals() const { return m_decimals; }
    std::uint8_t Width() const { return m_width; }
    const std::string& Text() const { return m_text; }
    const std::string& PrintfFormat() const { return m_format; }
    double Factor() const { return m_factor; }

private:
    std::uint8_t m_code = 0;
    std::uint8_t m_decimals = 0;
    std::uint8_t m_width = 0;
    std::string m_text;
    std::string m_format;
    double m_factor = 1.0;
};
