// The about dialog: the logo, the program icon and version, what the program checks, its
// licence and where its source lives, as far as the program's own files state them.
#pragma once

#include <QDialog>

class DialogUnits;
class QGroupBox;
class QLayout;

class CAboutDialog : public QDialog {
    Q_OBJECT

public:
    explicit CAboutDialog(QWidget* parent = nullptr);

private:
    QWidget* CreateLogo(const DialogUnits& units);
    QGroupBox* CreateProgramDetails(const DialogUnits& units);
    QLayout* CreateIconAndVersion(const DialogUnits& units);
};
