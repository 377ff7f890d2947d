// The service-state results: phase 1 (loads before strengthening) on the left, phase 2
// (all loads on the strengthened section) on the right, the stress limits below, and the
// strain profile of phase 2 beside them.
#pragma once

#include <QWidget>

class CProjectData;
class CResultsList;
class DialogUnits;
class Prompts;
class QGridLayout;
class QLabel;

class CElsResultsPage : public QWidget {
    Q_OBJECT

public:
    // Fills itself from the project's service-state records.
    CElsResultsPage(const CProjectData& project, Prompts& prompts, QWidget* parent = nullptr);

    // One phase of the service check, read through the same fields for both phases.
    struct Phase;

private:
    // The controls of one phase.
    struct Side {
        QLabel* N;
        QLabel* M;
        QLabel* Mmin;
        QLabel* Mmax;
        QLabel* hComp;
        QLabel* Sigbc;
        CResultsList* list;
    };

    Side CreateSide(QGridLayout* grid, int column, Prompts& prompts, int phase, long headerText);
    QWidget* CreateLimits(const DialogUnits& units);
    void FillSide(const Side& side, const Phase& now, const Phase& before, bool paired,
                  bool withFabric);
    void AddColumns(CResultsList& list) const;

    const CProjectData& m_project;
};
