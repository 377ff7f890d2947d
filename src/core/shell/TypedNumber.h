// Reading, checking and showing the values typed in numeric fields: plain numbers (a
// decimal comma reads as the point), steel bar terms such as "2D16+3HA20" or "3 HA 20"
// (an area in m² whatever the field's unit, in steel area fields only) and formulas,
// converted to internal units with the field's unit. Every refusal says why and what the
// field accepts, in the current language; the widget only shows the results.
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
    bool acceptsBarTerms = false;     // steel areas only: elsewhere "4HA25" is refused, saying so
    std::string name;                 // the record field, naming the field in messages ("As1")
    double current = 0.0;             // the value the field holds: the example its refusals give
};

enum class EntryOutcome {
    Accepted,       // value holds what to store
    Clamped,        // value holds the nearer bound
    Refused,        // unreadable, not finite, bar terms out of place or out of range
};

struct EntryResult {
    EntryOutcome outcome = EntryOutcome::Refused;
    double value = 0.0;
    // Why the entry was refused: the formula error or text 803 for bar terms out of place,
    // followed by what the field accepts with examples in its unit (texts 451, 452, 407);
    // text 453 for a decimal comma in a formula; text 388 with the field's name and its
    // range in the field's unit. Empty otherwise.
    std::string message;
};

// Text 388 for the field: its name and its range, each bound in the field's unit with as
// many decimals as it takes for the bound shown to be accepted when typed.
std::string OutOfRangeMessage(const NumberField& field);

// A double field: number, bar terms (where accepted) or formula; a text over 254 characters
// is refused. In a plain number, a comma that is the only separator reads as the point
// whatever the language ("1,5" is 1.5); a formula keeps the point.
EntryResult ReadDoubleEntry(const std::string& text, const NumberField& field);
// A 16-bit count field: a whole number or a formula giving one, 0 to 65535; never bar terms.
EntryResult ReadCountEntry(const std::string& text, const NumberField& field);

// The area of bar terms in m², or false when a term is not "nDd", "nHAd", "nDXd", "Dd",
// "HAd" or "DXd" (n bars of diameter d mm, blanks allowed between the parts) and nothing
// else.
bool ReadBarTerms(const std::string& text, double& area);
// A whole decimal number (blanks before it allowed, a point as separator whatever the
// locale); an empty text reads as 0.
bool ReadPlainNumber(const std::string& text, double& value);

// The text shown without the focus, and the text offered for editing ("%.8lg", "%d").
std::string DisplayForm(double value, const NumberField& field);
std::string EditForm(double value, const NumberField& field);
std::string DisplayCount(std::uint16_t count, const NumberField& field);
std::string EditCount(std::uint16_t count);
