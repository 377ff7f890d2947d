// The window of the results of a verification: the service, fundamental, accidental and
// shear pages under tabs, the overall verdict icon, the verdict of the page on show, and
// the command that saves the project with its calculation note.
#pragma once

#include <QDialog>

#include <array>

struct AppContext;
class CHyperLink;
class QLabel;
class QTabBar;

class CResultsDialog : public QDialog {
    Q_OBJECT

public:
    // Fills every page from the project's result records; nothing here changes the project.
    CResultsDialog(AppContext& context, QWidget* parent = nullptr);

private:
    void CreatePages();
    void CreateVerdict();
    int TallestMessage(int width);
    void CreateButtons();
    void ShowPage(int index);
    void UpdateMessage(int page);

    AppContext& m_context;
    QTabBar* m_tabs = nullptr;
    std::array<QWidget*, 4> m_pages{};
    QWidget* m_current = nullptr;
    QLabel* m_icon = nullptr;
    CHyperLink* m_message = nullptr;
};
