// The service-state results: phase 1 (loads before strengthening) on the left, phase 2
// (all loads on the strengthened section) on the right, the stress limits below.
#pragma once

#include <QWidget>

class CProjectData;
class CResultsList;
class DialogUnits;
class Prompts;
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

    Side CreateSide(const DialogUnits& units, Prompts& prompts, int x, int phase, long headerText);
    void CreateLimits(const DialogUnits& units);
    void FillSide(const Side& side, const Phase& now, const Phase& before, bool paired,
                  bool withFabric);
    void AddColumns(CResultsList& list) const;

    const CProjectData& m_project;
};
