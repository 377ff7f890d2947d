// The results of an ultimate-state bending check: one class for the fundamental and the
// accidental combinations, each instance reading its own records.
#pragma once

#include <QWidget>

class CheckFigures;
class CProjectData;
class CResultsList;
class DialogUnits;
class QLabel;
struct EluResult;

class CEluResultsPage : public QWidget {
    Q_OBJECT

public:
    // strengthened and before are the two records of one combination; before is read only
    // when the project checks the section before strengthening too.
    CEluResultsPage(const CProjectData& project, const EluResult& strengthened, const EluResult& before,
                    QWidget* parent = nullptr);

private:
    void CreateControls(const DialogUnits& units);
    void AddColumns();
    void Fill();
    void AddSteelRows(const CheckFigures& figures);
    void AddFabricRows(bool paired);
    void AddFabricRow(const QString& name, double level, double strain, double stress, double interfaceStress);

    const CProjectData& m_project;
    const EluResult& m_now;
    const EluResult& m_before;
    QLabel* m_N = nullptr;
    QLabel* m_M = nullptr;
    QLabel* m_Mmin = nullptr;
    QLabel* m_Mmax = nullptr;
    QLabel* m_dz = nullptr;
    QLabel* m_hComp = nullptr;
    QLabel* m_Epsbc = nullptr;
    QLabel* m_Sigbc = nullptr;
    QLabel* m_zbc = nullptr;
    QLabel* m_zAft = nullptr;
    CResultsList* m_list = nullptr;
};
