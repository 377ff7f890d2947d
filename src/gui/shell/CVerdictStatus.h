// The verdicts of the project as it stands, shown in the main window's status bar after
// each change: service, fundamental, accidental and shear, each passed, failed or not
// computed (a record the calculation refuses), and the largest ratio of a quantity to its
// limit.
#pragma once

#include "VerdictLook.h"

#include <QWidget>

#include <array>
#include <limits>

class CProjectData;
class QLabel;

class CVerdictStatus : public QWidget {
    Q_OBJECT

public:
    using Verdict = VerdictState;
    static constexpr std::size_t kChecks = 4;

    explicit CVerdictStatus(QWidget* parent = nullptr);

    // Verifies a copy of the record; the record itself is not touched.
    void ShowVerdictsOf(const CProjectData& project);
    // The labels in the current language.
    void UpdateTexts();
    Verdict VerdictOf(std::size_t check) const { return m_verdicts[check]; }
    // The largest ratio of a quantity to its limit; not a number when nothing was computed.
    double GoverningRatio() const { return m_governing; }

private:
    void ShowGoverningRatio();

    std::array<QLabel*, kChecks> m_labels{};
    QLabel* m_governingLabel = nullptr;
    double m_governing = std::numeric_limits<double>::quiet_NaN();
    std::array<Verdict, kChecks> m_verdicts{Verdict::NotComputed, Verdict::NotComputed, Verdict::NotComputed,
                                           Verdict::NotComputed};
};
