// The shear results: the section properties, the acting shear force, the contributions of
// the concrete, the transverse steel and the fabric, and the fabric section per length
// that the shear needs.
#pragma once

#include <QWidget>

class CProjectData;
class DialogUnits;
class Prompts;

class CShearResultsPage : public QWidget {
    Q_OBJECT

public:
    // Fills itself from the shear block of the fundamental ultimate-state record.
    CShearResultsPage(const CProjectData& project, Prompts& prompts, QWidget* parent = nullptr);

private:
    void CreateGroups(const DialogUnits& units);
    void CreateValues(const DialogUnits& units);
    void CreateFabricSection(const DialogUnits& units, Prompts& prompts);

    const CProjectData& m_project;
};
