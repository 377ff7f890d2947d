// The results of an ultimate-state bending check, with the strain profile of its plane
// beside the list of layers: one class for the fundamental and the accidental
// combinations, each instance reading its own records.
#pragma once

#include "engine/LoadCombinations.h"

#include <QWidget>

class CheckFigures;
class CProjectData;
class CResultsList;
class DialogUnits;
class QLabel;
class QLayout;
struct EluResult;

class CEluResultsPage : public QWidget {
    Q_OBJECT

public:
    // Reads the two records of the combination: the strengthened section's, and the one
    // before strengthening when the project checks that section too.
    CEluResultsPage(const CProjectData& project, Combination combination, QWidget* parent = nullptr);

private:
    void CreateControls(const DialogUnits& units);
    QLayout* CreateValues(const DialogUnits& units);
    void AddColumns();
    bool ShowsInterfaceStress() const;
    void Fill();
    void AddSteelRows(const CheckFigures& figures);
    void AddFabricRows(bool paired);
    void AddFabricRow(const QString& name, double level, double strain, double stress, double interfaceStress);

    const CProjectData& m_project;
    const Combination m_combination;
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
