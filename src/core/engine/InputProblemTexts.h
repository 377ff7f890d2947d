// Numbers of the language texts of the plausibility check.
#pragma once

namespace InputProblemText {

constexpr long kCalculationRefused = 386; // the verdict of every check of a refused record
constexpr long kNotFinite = 387;
constexpr long kOutOfRange = 388;         // "%s" field, then the two bounds
constexpr long kNotPositive = 389;
constexpr long kFlangeTooThick = 390;
constexpr long kFlangesTooThick = 391;
constexpr long kFlangeNarrowerThanWeb = 392;
constexpr long kSteelOutside = 393;
constexpr long kFabricOutside = 394;     // "%s" field, then the most it may take
constexpr long kFabricLevelOutside = 395;
constexpr long kNetWidthTooLarge = 396;
constexpr long kChoiceOutOfList = 397;
constexpr long kArrangementReset = 398;   // an arrangement the section does not offer became "none"
constexpr long kProblemsOnLoad = 399;     // heads the list shown when a file is opened
constexpr long kStripWiderThanSpacing = 406;
constexpr long kConcreteOutsideEurocode = 454; // fck outside C12 .. C90
constexpr long kLinksOutsideEurocode = 464;    // links inclined below 45° or beyond 90°
constexpr long kLaminateSideBand = 486;        // "%s": a laminate on a side band
constexpr long kLaminateWrapped = 487;         // a shear arrangement a laminate cannot make

} // namespace InputProblemText
