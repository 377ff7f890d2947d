// The verdicts in the status bar.
#include "CVerdictStatus.h"

#include "QtText.h"
#include "engine/CheckMargins.h"
#include "engine/CheckVerdict.h"
#include "engine/InputCheck.h"
#include "engine/Verification.h"
#include "project/CProjectData.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

// Service, fundamental, accidental, shear.
constexpr std::array<long, CVerdictStatus::kChecks> kCheckNames{224, 225, 226, 241};
constexpr long kPassedText = 551;
constexpr long kFailedText = 552;
constexpr long kNotComputedText = 553;
constexpr long kNameAndVerdict = 559;
constexpr long kGoverningRatioText = 411; // "Largest ratio: %s"

using Verdict = CVerdictStatus::Verdict;

// The checks of the four labels, in order.
constexpr std::array<Check, CVerdictStatus::kChecks> kChecksShown{Check::Service, Check::Fundamental,
                                                                 Check::Accidental, Check::Shear};

// Each of the four shown checks becomes Passed or Failed from CheckPassed on the verified record;
// NotComputed never comes from here, only from ShowVerdictsOf when the input check refuses the
// record.
std::array<Verdict, CVerdictStatus::kChecks> Verdicts(const CProjectData& p)
{
    std::array<Verdict, CVerdictStatus::kChecks> verdicts{};
    for (std::size_t i = 0; i < kChecksShown.size(); ++i)
        verdicts[i] = CheckPassed(p, kChecksShown[i]) ? Verdict::Passed : Verdict::Failed;
    return verdicts;
}

long TextOf(Verdict verdict)
{
    // NotComputed leaves the switch and gets the not-computed text, as would any value the cases
    // do not name.
    switch (verdict) {
    case Verdict::Passed: return kPassedText;
    case Verdict::Failed: return kFailedText;
    case Verdict::NotComputed: break;
    }
    return kNotComputedText;
}

} // namespace

CVerdictStatus::CVerdictStatus(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The labels are made in the order of kChecksShown, so label i, named verdict_i, always shows
    // check i.
    for (std::size_t i = 0; i < kChecks; ++i) {
        m_labels[i] = new QLabel(this);
        m_labels[i]->setObjectName(QStringLiteral("verdict_%1").arg(i));
        layout->addWidget(m_labels[i]);
    }
    m_governingLabel = new QLabel(this);
    m_governingLabel->setObjectName(QStringLiteral("verdict_ratio"));
    layout->addWidget(m_governingLabel);
    // Until ShowVerdictsOf first runs, the members' initial values make all four labels show not
    // computed and the ratio show NaN.
    UpdateTexts();
}

void CVerdictStatus::ShowVerdictsOf(const CProjectData& project)
{
    // The checks run on a copy so the pages' record stays as it was; a copy with input problems is
    // not verified at all: every verdict becomes NotComputed and the ratio NaN.
    CProjectData copy = project;
    if (FindInputProblems(copy, CheckUse::Verification).empty()) {
        Verify(copy);
        m_verdicts = Verdicts(copy);
        m_governing = ComputeCheckMargins(copy).Governing();
    } else {
        m_verdicts.fill(Verdict::NotComputed);
        m_governing = std::numeric_limits<double>::quiet_NaN();
    }
    UpdateTexts();
}

void CVerdictStatus::UpdateTexts()
{
    for (std::size_t i = 0; i < kChecks; ++i) {
        const Verdict verdict = m_verdicts[i];
        // The text is the check's name and its verdict joined by text 559, with the verdict's
        // symbol added; the colour follows the same verdict.
        m_labels[i]->setText(WithVerdictSymbol(
            verdict, TextWith(kNameAndVerdict, {LanguageText(kCheckNames[i]), LanguageText(TextOf(verdict))})));
        // Changing the label's own palette and setting it back keeps its other colours and changes
        // only the text colour.
        QPalette palette = m_labels[i]->palette();
        palette.setColor(QPalette::WindowText, VerdictColour(verdict));
        m_labels[i]->setPalette(palette);
    }
    ShowGoverningRatio();
}

// Beyond 1 a quantity passes its limit: the colour of a failure; within, of a pass; not
// computed, a dash in grey.
void CVerdictStatus::ShowGoverningRatio()
{
    // A NaN is unequal to itself, so this is false exactly when no ratio was computed.
    const bool computed = m_governing == m_governing;
    m_governingLabel->setText(TextWith(kGoverningRatioText, {ToQt(FormatRatio(m_governing))}));
    QPalette palette = m_governingLabel->palette();
    // A ratio of exactly 1.0 still counts as passed; 1.05 is failed; NaN is not computed.
    palette.setColor(QPalette::WindowText, VerdictColour(!computed           ? Verdict::NotComputed
                                                         : m_governing > 1.0 ? Verdict::Failed
                                                                             : Verdict::Passed));
    m_governingLabel->setPalette(palette);
}
