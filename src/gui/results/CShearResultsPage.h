// The shear results: the section properties, the acting shear force, the contributions of
// the concrete, the transverse steel and the fabric, and the fabric section per length
// that the shear needs beside the one laid. Under Eurocode 2 the figures of 6.2: d, z, ρl,
// σcp, VRd,c, the struts' VRd,max at θ, VRd,s and the fabric's share.
#pragma once

#include <QWidget>

#include <array>

class CProjectData;
class Prompts;
class QGroupBox;
class QLabel;
class QString;

class CShearResultsPage : public QWidget {
    Q_OBJECT

public:
    // Fills itself from the shear block of the fundamental ultimate-state record.
    CShearResultsPage(const CProjectData& project, Prompts& prompts, QWidget* parent = nullptr);

private:
    // The group boxes, in the order of their titles' texts on the page.
    enum Group { kProperties, kShearForce, kConcrete, kSteel, kFabric, kGroupCount };

    // A caption and its value in a group box; a null text leaves the dash.
    struct ValueRow;

    void CreateGroups();
    void CreateValues();
    void CreateEurocodeValues();
    QString FabricShare() const;
    void AddRow(const ValueRow& row, QLabel* value = nullptr);
    void CreateFabricSection(Prompts& prompts);
    void CreateFabricLaid(Prompts& prompts);
    int FabricRow() const;

    const CProjectData& m_project;
    std::array<QGroupBox*, kGroupCount> m_groups{};
};
