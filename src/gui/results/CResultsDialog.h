// The window of the results of a verification: the service, fundamental, accidental,
// shear and interaction diagram pages under tabs, the overall verdict icon, the verdict of
// the page on show, and the command that saves the project with its calculation note.
#pragma once

#include "engine/CheckVerdict.h"

#include <QDialog>

#include <array>

struct AppContext;
class CDiagramResultsPage;
class CHyperLink;
class QLabel;
class QLayout;
class QTabWidget;

class CResultsDialog : public QDialog {
    Q_OBJECT

public:
    // Fills every page from the project's result records; nothing here changes the project.
    CResultsDialog(AppContext& context, QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* CreatePages();
    QLayout* CreateVerdict();
    QLayout* CreateButtons();
    int TallestMessage(int width) const;
    Check CheckOnShow() const;
    void UpdateMessage();

    AppContext& m_context;
    QTabWidget* m_tabs = nullptr;
    CDiagramResultsPage* m_diagrams = nullptr;
    QLabel* m_icon = nullptr;
    CHyperLink* m_message = nullptr;
};
