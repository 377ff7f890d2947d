// Reading, checking and showing the values typed in numeric fields: plain numbers, steel
// bar terms such as "2D16+3HA20" (an area in m² whatever the field's unit) and formulas,
// converted to internal units with the field's unit. The widget only shows the results.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

class CxUnit;

// What a field accepts and how it shows its value.
struct NumberField {
    const CxUnit* unit = nullptr;     // none: the value is shown and typed as it is stored
    std::string displayFormat;        // printf format without the focus ("%.3lf", "%d")
    double minimum = std::numeric_limits<double>::lowest();
    double maximum = std::numeric_limits<double>::max();
    bool clamp = false;               // out of range: replaced by the nearer bound, else refused
};

enum class EntryOutcome {
    Accepted,       // value holds what to store
    Clamped,        // value holds the nearer bound; the widget beeps
    Refused,        // unreadable or out of range; the widget beeps and shows the old value
};

struct EntryResult {
    EntryOutcome outcome = EntryOutcome::Refused;
    double value = 0.0;
    // The formula error to show in a message box before refusing; empty when none.
    std::string message;
};

// A double field: number, bar terms or formula; a text over 254 characters is refused.
EntryResult ReadDoubleEntry(const std::string& text, const NumberField& field);
// A 16-bit count field: number or formula, truncated towards zero, 0 to 65535.
EntryResult ReadCountEntry(const std::string& text, const NumberField& field);

// The area of bar terms in m², or false when a term is not "nDd", "nHAd", "nDXd", "Dd",
// "HAd" or "DXd" (n bars of diameter d mm).
bool ReadBarTerms(const std::string& text, double& area);
// A whole decimal number (blanks before it allowed, a point as separator whatever the
// locale); an empty text reads as 0.
bool ReadPlainNumber(const std::string& text, double& value);

// The text shown without the focus, and the text offered for editing ("%.8lg", "%d").
std::string DisplayForm(double value, const NumberField& field);
std::string EditForm(double value, const NumberField& field);
std::string DisplayCount(std::uint16_t count, const NumberField& field);
std::string EditCount(std::uint16_t count);
