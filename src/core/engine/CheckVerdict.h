// The verdict of one check as the results window and the calculation note word it: the
// record's own message, which state fails when the section is checked before
// strengthening too, and what the shear needs.
#pragma once

#include <string>

class CProjectData;

enum class Check { Service, Fundamental, Accidental, Shear };

// The verdict text (Windows-1252) of a check after a verification run.
// - Service, fundamental, accidental: the strengthened record's message. With
//   SectionPosition 1, a failure says its state: "Before strengthening: <message of the
//   record before strengthening>", "After strengthening: <message of the strengthened
//   record>", or both, on two lines separated by '\n', before first.
// - Shear: "no fabric needed" when the concrete and the steel carry the force; the fabric
//   section per length that the shear requires and the one laid (current area unit, then
//   "/m"; "not given") when the arrangement can supply it, or the need beside the
//   arrangement's maximum when it passes it, after the record's failure message on a
//   line of its own when the check fails; the record's failure message otherwise.
std::string VerdictOfCheck(const CProjectData& project, Check check);

// Whether the check passed: with SectionPosition 1, in both states.
bool CheckPassed(const CProjectData& project, Check check);
