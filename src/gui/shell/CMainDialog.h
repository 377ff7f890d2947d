// The program's main window: the three pages under tabs (calculation, determination,
// fabric) with the command buttons below them, a menu bar with the file, edit,
// calculation, options and help commands and their shortcuts, and a status bar with the
// verdicts of the project as it stands. The title names the project's file and shows
// whether it has changes; nothing that is not saved is thrown away without a question.
#pragma once

#include "CProjectDocument.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>

struct AppContext;
class CCalcPage;
class CHelpWindow;
class CPage;
class CResultsDialog;
class CStatusLine;
class CVerdictStatus;
class QAction;
class QMenu;
class QPushButton;
class QTabWidget;

class CMainDialog : public QMainWindow {
    Q_OBJECT

public:
    explicit CMainDialog(AppContext& context, QWidget* parent = nullptr);
    ~CMainDialog() override;

    // Every caption in the current language and every field redisplayed.
    void RefreshAllCaptions();
    void ShowPage(int index);
    int CurrentPage() const;
    CPage* Page(int index) const { return m_pages[static_cast<std::size_t>(index)]; }
    CProjectDocument& Document() { return m_document; }

    // Opens a project named on the command line; false when it could not be read.
    bool OpenFile(const QString& path);

    void CommandNew();
    void CommandLoad();
    void CommandSave();
    void CommandSaveAs();
    void CommandSaveNote();
    void CommandPreviewNote();
    void CommandExportNotePdf();
    void CommandPrintNote();
    void CommandOptions();
    void CommandAbout();
    void CommandHelp();
    void CommandVerify();
    void CommandDetermine();
    void CommandRegulationParameters();
    void CommandSystems();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreatePages();
    QWidget* CreateButtons();
    void CreateMenus();
    QAction* AddAction(QMenu* menu, const QKeySequence& shortcut, void (CMainDialog::*command)());
    void CreateStatusBar();
    void HookEdits();
    void GuardTabBars();
    void OnEdited();
    void ShowStateOfRecord();
    void ShowNeighbourPage(int step);
    void OnDocumentChanged();
    void RebuildRecentMenu();
    void ShowFirstPages();
    bool CommitPendingEdit();
    void RunNoteCommand(const std::function<void(const QString& projectPath)>& command);
    void ClickPageButton(int page, const char* name);
    void ShowResults();

    AppContext& m_context;
    CProjectDocument m_document;
    QTabWidget* m_tabs = nullptr;
    CCalcPage* m_calcPage = nullptr;
    std::array<CPage*, 3> m_pages{};
    CPage* m_current = nullptr;
    CVerdictStatus* m_verdicts = nullptr;
    CStatusLine* m_status = nullptr;
    QPointer<CResultsDialog> m_results; // made by the first verification, kept open after
    CHelpWindow* m_help = nullptr; // made at the first call for help, then kept

    struct Buttons {
        QPushButton* newProject = nullptr;
        QPushButton* load = nullptr;
        QPushButton* save = nullptr;
        QPushButton* options = nullptr;
        QPushButton* about = nullptr;
        QPushButton* help = nullptr;
        QPushButton* exit = nullptr;
    } m_buttons;

    struct Menus {
        QMenu* file = nullptr;
        QMenu* recent = nullptr;
        QMenu* edit = nullptr;
        QMenu* calculation = nullptr;
        QMenu* options = nullptr;
        QMenu* help = nullptr;
    } m_menus;

    struct Actions {
        QAction* newProject = nullptr;
        QAction* open = nullptr;
        QAction* save = nullptr;
        QAction* saveAs = nullptr;
        QAction* saveNote = nullptr;
        QAction* previewNote = nullptr;
        QAction* exportNotePdf = nullptr;
        QAction* printNote = nullptr;
        QAction* quit = nullptr;
        QAction* undo = nullptr;
        QAction* redo = nullptr;
        QAction* verify = nullptr;
        QAction* determine = nullptr;
        QAction* regulationParameters = nullptr;
        QAction* systems = nullptr;
        QAction* options = nullptr;
        QAction* help = nullptr;
        QAction* about = nullptr;
    } m_actions;
};
