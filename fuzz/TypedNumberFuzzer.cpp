// Typed numbers. The first byte chooses the field: its unit group or none, a count or a
// double, bar terms accepted or not, out-of-range values clamped or refused; the rest is
// what is typed. An accepted value is finite and in the field's range, and prints.
#include "FuzzSupport.h"

#include "project/CUnitTable.h"
#include "shell/TypedNumber.h"

#include <cmath>

namespace {

NumberField FieldOf(std::uint8_t choice)
{
    NumberField field;
    const int group = choice % 8;
    field.unit = group < kUnitGroupCount ? GetUnit(group) : nullptr;
    field.displayFormat = "%.3lf";
    field.acceptsBarTerms = (choice & 0x08) != 0;
    field.clamp = (choice & 0x10) != 0;
    if (choice & 0x20) {
        field.minimum = 0.0;
        field.maximum = 10.0;
    }
    field.name = "As1";
    return field;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const NumberField field = FieldOf(data[0]);
    const std::string typed = fuzz::Bytes(data + 1, size - 1);
    const bool count = (data[0] & 0x40) != 0;
    const EntryResult result = count ? ReadCountEntry(typed, field) : ReadDoubleEntry(typed, field);
    if (result.outcome == EntryOutcome::Refused) {
        fuzz::Check(!result.message.empty(), "a refused entry says why");
        return 0;
    }
    fuzz::Check(std::isfinite(result.value), "an accepted value is finite");
    fuzz::Check(field.minimum <= result.value && result.value <= field.maximum, "an accepted value is in range");
    if (count) {
        DisplayCount(static_cast<std::uint16_t>(result.value), field);
    } else {
        DisplayForm(result.value, field);
        EditForm(result.value, field);
    }
    double area = 0.0;
    ReadBarTerms(typed, area);
    double plain = 0.0;
    ReadPlainNumber(typed, plain);
    return 0;
}
