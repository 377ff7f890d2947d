// Numbers of the language texts of the charts of the results.
#pragma once

namespace ChartText {

constexpr long kInteractionDiagram = 590;
constexpr long kAfterStrengthening = 591;
constexpr long kBeforeStrengthening = 592;
constexpr long kStrainProfile = 593;
constexpr long kStrains = 594;
constexpr long kConcreteStresses = 595;
constexpr long kLayerForces = 596;
constexpr long kNeutralAxis = 597;
constexpr long kStrainLimits = 598;

// Texts of other parts of the program that the charts use too.
constexpr long kFundamental = 225;     // the fundamental combination
constexpr long kAccidental = 226;      // the accidental combination
constexpr long kPassed = 551;
constexpr long kFailed = 552;
constexpr long kNamedValue = 559;      // "%s: %s"

} // namespace ChartText
