// The about dialog: the logo, the maker's name and address, links to the maker's web site
// and support e-mail, the program icon and its version.
#pragma once

#include <QDialog>

struct AppContext;
class DialogUnits;

class CAboutDialog : public QDialog {
    Q_OBJECT

public:
    CAboutDialog(AppContext& context, QWidget* parent = nullptr);

private:
    void CreateLogo(const DialogUnits& units);
    void CreateMakerDetails(const DialogUnits& units, AppContext& context);
    void CreateLink(AppContext& context, const QRect& rect, const QString& text, const QString& target,
                    const QString& name);
    void CreateIconAndVersion(const DialogUnits& units);
};
