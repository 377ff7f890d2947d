// The program's main window: three pages under tabs (calculation, determination, fabric)
// and the commands New, Load, Options, About and Help. It runs as a modal dialog; Escape
// does not close it, Exit and the close box end the program without any question.
#pragma once

#include <QDialog>

#include <array>

struct AppContext;
class CCalcPage;
class CPage;
class QPushButton;
class QTabBar;

class CMainDialog : public QDialog {
    Q_OBJECT

public:
    explicit CMainDialog(AppContext& context, QWidget* parent = nullptr);

    // Every caption in the current language and every field redisplayed.
    void RefreshAllCaptions();
    void ShowPage(int index);
    int CurrentPage() const;
    CPage* Page(int index) const { return m_pages[static_cast<std::size_t>(index)]; }

    void CommandNew();
    void CommandLoad();
    void CommandSave();
    void CommandOptions();
    void CommandAbout();
    void CommandHelp();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void CreateControls();
    void ShowFirstPages();
    QString Text(long key) const;

    AppContext& m_context;
    QTabBar* m_tabs = nullptr;
    CCalcPage* m_calcPage = nullptr;
    std::array<CPage*, 3> m_pages{};
    CPage* m_current = nullptr;
    QPushButton* m_new = nullptr;
    QPushButton* m_load = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_options = nullptr;
    QPushButton* m_about = nullptr;
    QPushButton* m_help = nullptr;
    QPushButton* m_exit = nullptr;
};
