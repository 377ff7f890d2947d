// The about dialog: the logo, the maker's name and address, links to the maker's web site
// and support e-mail, the program icon and its version.
#pragma once

#include <QDialog>

struct AppContext;
class DialogUnits;
class QGroupBox;
class QLayout;

class CAboutDialog : public QDialog {
    Q_OBJECT

public:
    CAboutDialog(AppContext& context, QWidget* parent = nullptr);

private:
    QWidget* CreateLogo(const DialogUnits& units);
    QGroupBox* CreateMakerDetails(const DialogUnits& units, AppContext& context);
    QWidget* CreateLink(AppContext& context, const QString& text, const QString& target, const QString& name);
    QLayout* CreateIconAndVersion(const DialogUnits& units);
};
