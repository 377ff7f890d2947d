// The report variables of the summary of the checks that opens the note: for each check,
// its governing quantity, value, limit and ratio, and the largest ratio of all.
#pragma once

class CProjectData;
class CTemplateProcessor;

// For each check X of ELS, ELU, ELUA and ELUT: "MarginNameX", "MarginValueX",
// "MarginLimitX", "MarginRatioX" (a dash for a check that reached none) and
// "bMarginOkX" ("1", or "0" when beyond its limit); then "GoverningRatio".
void AddMarginVariables(const CProjectData& verified, CTemplateProcessor& table);
