// The shear results: the section properties, the acting shear force, the contributions of
// the concrete, the transverse steel and the fabric, and the fabric section per length
// that the shear needs beside the one laid.
#pragma once

#include <QWidget>

#include <array>

class CProjectData;
class Prompts;
class QGroupBox;

class CShearResultsPage : public QWidget {
    Q_OBJECT

public:
    // Fills itself from the shear block of the fundamental ultimate-state record.
    CShearResultsPage(const CProjectData& project, Prompts& prompts, QWidget* parent = nullptr);

private:
    // The group boxes, in the order of their titles' texts on the page.
    enum Group { kProperties, kShearForce, kConcrete, kSteel, kFabric, kGroupCount };

    void CreateGroups();
    void CreateValues();
    void CreateFabricSection(Prompts& prompts);
    void CreateFabricLaid(Prompts& prompts);

    const CProjectData& m_project;
    std::array<QGroupBox*, kGroupCount> m_groups{};
};
