// How a verdict looks wherever the program shows one. A failure has a symbol and a colour
// that no other state has, so that "not verified" never reads as "not yet checked".
#pragma once

#include <QColor>
#include <QString>

enum class VerdictState { Passed, Failed, NotComputed };

// Green, red, grey.
QColor VerdictColour(VerdictState state);
// "✓", "✗", "—".
QString VerdictSymbol(VerdictState state);
// The text after its state's symbol: "✗ ELS : non vérifié".
QString WithVerdictSymbol(VerdictState state, const QString& text);
