// The look of verdicts.
#include "VerdictLook.h"

namespace {

const QColor kPassedColour(0, 128, 0);
const QColor kFailedColour(128, 0, 0);
const QColor kNotComputedColour(112, 112, 112);

} // namespace

QColor VerdictColour(VerdictState state)
{
    // NotComputed falls to the grey after the switch, which also answers any value outside the
    // three, so every state gets a colour.
    switch (state) {
    case VerdictState::Passed: return kPassedColour;
    case VerdictState::Failed: return kFailedColour;
    case VerdictState::NotComputed: break;
    }
    return kNotComputedColour;
}

QString VerdictSymbol(VerdictState state)
{
    switch (state) {
    case VerdictState::Passed: return QStringLiteral("\u2713");
    case VerdictState::Failed: return QStringLiteral("\u2717");
    case VerdictState::NotComputed: break;
    }
    return QStringLiteral("\u2014");
}

QString WithVerdictSymbol(VerdictState state, const QString& text)
{
    // One space between symbol and text: Failed with "ELS" gives "✗ ELS".
    return VerdictSymbol(state) + QLatin1Char(' ') + text;
}
