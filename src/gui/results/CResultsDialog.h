// The window of the results of a verification: the service, fundamental, accidental,
// shear and interaction diagram pages under tabs, the overall verdict icon, the verdict of
// the page on show, and the command that saves the project with its calculation note.
// A window of its own beside the inputs: it shows the verification it was given, says
// when the inputs have changed since, and shows the next one in place.
#pragma once

#include "engine/CheckVerdict.h"
#include "project/CProjectData.h"

#include <QDialog>

#include <array>

struct AppContext;
class CDiagramResultsPage;
class CHyperLink;
class QLabel;
class QLayout;
class QPushButton;
class QTabWidget;

class CResultsDialog : public QDialog {
    Q_OBJECT

public:
    // Fills every page from a copy of the project as it stands, result records included;
    // nothing here changes the project.
    CResultsDialog(AppContext& context, QWidget* parent = nullptr);

    // The project's latest verification, on the page on show.
    void ShowLatestVerification();
    // The same figures again, in the current language and units.
    void Refill();
    // Whether the project's inputs are still those verified; when not, a banner says so
    // and the project cannot be saved with a note from here.
    void FollowInputs();
    bool ShowsCurrentInputs() const { return m_current; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* CreatePages();
    QLabel* CreateBanner();
    QLayout* CreateVerdict();
    QLayout* CreateButtons();
    void UpdateTexts();
    void ShowVerdictIcon();
    int TallestMessage(int width) const;
    Check CheckOnShow() const;
    void UpdateMessage();

    AppContext& m_context;
    CProjectData m_verified; // what the pages show
    bool m_current = true;
    QLabel* m_banner = nullptr;
    QTabWidget* m_tabs = nullptr;
    CDiagramResultsPage* m_diagrams = nullptr;
    QLabel* m_icon = nullptr;
    QLabel* m_symbol = nullptr;
    CHyperLink* m_message = nullptr;
    QPushButton* m_save = nullptr;
};
