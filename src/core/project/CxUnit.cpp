// Display units and the unit code table.
#include "CxUnit.h"

#include "CArchive.h"
#include "NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// One tonne-force is taken as 10 kN.
constexpr double kTonne = 10 * 0.001;
constexpr double kPi = 3.14159265358979323846;

// FindUnitCode searches this table linearly and returns the first match, so each code must appear
// once. A factor is the number of internal units in one displayed unit: cm² is 0.0001 m², so
// 0.0005 m² displays as 5.
constexpr UnitCodeInfo kUnitCodes[] = {
    {0, "m", 1}, {1, "dm", 0.1}, {2, "cm", 0.01}, {3, "mm", 0.001},
    {10, "m\xB2", 1}, {11, "dm\xB2", 0.01}, {12, "cm\xB2", 0.0001}, {13, "mm\xB2", 0.000001},
    {20, "t", kTonne}, {21, "kN", 0.001}, {22, "MN", 1}, {23, "daN", 0.00001},
    {30, "t.m", kTonne}, {31, "kN.m", 0.001}, {32, "MN.m", 1}, {33, "daN.m", 0.00001},
    {40, "MPa", 1}, {41, "t/m\xB2", kTonne}, {42, "kN/m\xB2", 0.001}, {43, "MN/m\xB2", 1},
    {44, "daN/m\xB2", 0.00001}, {45, "daN/mm\xB2", 10},
    // Per mille is the byte 0x89 ("‰"), on screen and in the note alike.
    {50, "", 1}, {51, "/100", 0.01}, {52, "\x89", 0.001},
    {60, "rad", 1}, {61, "deg", kPi / 180}, {62, "grad", kPi / 200},
    {70, "m3", 1}, {71, "dm3", 0.001}, {72, "cm3", 0.000001}, {73, "mm3", 1e-9},
    {80, "m4", 1}, {81, "dm4", 0.0001}, {82, "cm4", 1e-8}, {83, "mm4", 1e-12},
    {90, "t/m", kTonne}, {91, "kN/m", 0.001}, {92, "MN/m", 1}, {93, "daN/m", 0.00001},
    {100, "t/m3", kTonne}, {101, "kN/m3", 0.001}, {102, "MN/m3", 1}, {103, "daN/m3", 0.00001},
    {110, "tm/rad", kTonne}, {111, "kN.m/Rad", 0.001}, {112, "MN.m/Rad", 1}, {113, "daN.m/Rad", 0.00001},
    {120, "\xB0" "C", 1},
    {130, "m/s\xB2", 1},
};

// With width 8 and 3 decimals this gives "%8.3lf". A width of 0 omits the field width and gives
// "%.3lf".
std::string FixedFormat(int width, int decimals)
{
    if (width != 0)
        return "%" + std::to_string(width) + "." + std::to_string(decimals) + "lf";
    return "%." + std::to_string(decimals) + "lf";
}

} // namespace

const UnitCodeInfo* FindUnitCode(std::uint8_t code)
{
    auto row = std::find_if(std::begin(kUnitCodes), std::end(kUnitCodes),
                            [code](const UnitCodeInfo& info) { return info.code == code; });
    // The returned pointer points into the static table, so it stays valid for the life of the
    // program.
    return row == std::end(kUnitCodes) ? nullptr : row;
}

void CxUnit::Set(std::uint8_t code, std::uint8_t width, std::uint8_t decimals)
{
    m_code = code;
    m_width = width;
    m_decimals = decimals;
    const UnitCodeInfo* info = FindUnitCode(code);
    // An unknown code does not fail: it gets no symbol and factor 1, so values print in internal
    // units.
    m_text = info ? info->text : "";
    m_factor = info ? info->factor : 1.0;
    m_format = FixedFormat(width, decimals);
}

std::string CxUnit::Format(double value, std::uint8_t width, bool withUnit) const
{
    // Dividing by the factor converts to the displayed unit: 0.02 MN shown in kN (factor 0.001)
    // prints as 20. A NaN or infinite quotient prints as a dash.
    const double displayed = value / m_factor;
    if (!std::isfinite(displayed))
        return "-"; // a value never computed, or read from a damaged file
    // A nonzero width builds a one-off format with the unit's stored decimals and leaves m_format
    // unchanged.
    std::string text = width == 0 ? FormatDouble(m_format, displayed)
                                   : FormatDouble(FixedFormat(width, m_decimals), displayed);
    if (withUnit)
        text += " " + m_text;
    return text;
}

void CxUnit::Serialize(CArchive& archive)
{
    // Decimals come before width here, unlike in Set. On loading, the text, format and factor are
    // read as stored, not rebuilt from the code.
    archive.Exchange(m_code);
    archive.Exchange(m_decimals);
    archive.Exchange(m_width);
    archive.Exchange(m_text);
    archive.Exchange(m_format);
    archive.Exchange(m_factor);
}
