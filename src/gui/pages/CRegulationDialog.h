// The regulation parameters dialog: every number of Eurocode 2 that the engineer may set
// (the modular ratio of the service state, the fabric's rupture and debonding factors)
// with its unit, its default beside it and its source in its tooltip, and the choice of
// also checking the approval's interface stress. The fields edit a copy of the record: OK
// writes them into the record together, Cancel leaves it as it was. Defaults puts back the
// defaults of this dialog's parameters only: the regulation and the steel and exposure
// choices of the materials page stay as chosen there.
#pragma once

#include "project/CProjectData.h"

#include <QDialog>

#include <vector>

struct AppContext;
class CNumEdit;
class QCheckBox;
class QDialogButtonBox;
class QGridLayout;

class CRegulationDialog : public QDialog {
    Q_OBJECT

public:
    CRegulationDialog(AppContext& context, QWidget* parent = nullptr);

    // A refused value keeps the dialog open, with the reason at its field.
    void accept() override;

private:
    // A parameter's field and the value it edits in the copy.
    struct BoundField {
        double CProjectData::*value;
        CNumEdit* field;
    };

    void CreateParameters(QGridLayout* grid);
    QDialogButtonBox* CreateButtons();
    void RestoreDefaults();
    void ShowValues();

    AppContext& m_context;
    CProjectData m_edited;
    std::vector<BoundField> m_fields;
    QCheckBox* m_interface = nullptr;
};
