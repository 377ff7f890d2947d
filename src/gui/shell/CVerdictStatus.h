// The verdicts of the project as it stands, shown in the main window's status bar after
// each change: service, fundamental, accidental and shear, each passed, failed or not
// computed (a record the calculation refuses).
#pragma once

#include <QWidget>

#include <array>

class CProjectData;
class QLabel;

class CVerdictStatus : public QWidget {
    Q_OBJECT

public:
    enum class Verdict { Passed, Failed, NotComputed };
    static constexpr std::size_t kChecks = 4;

    explicit CVerdictStatus(QWidget* parent = nullptr);

    // Verifies a copy of the record; the record itself is not touched.
    void ShowVerdictsOf(const CProjectData& project);
    // The labels in the current language.
    void UpdateTexts();
    Verdict VerdictOf(std::size_t check) const { return m_verdicts[check]; }

private:
    std::array<QLabel*, kChecks> m_labels{};
    std::array<Verdict, kChecks> m_verdicts{Verdict::NotComputed, Verdict::NotComputed, Verdict::NotComputed,
                                           Verdict::NotComputed};
};
