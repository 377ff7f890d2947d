// The help window: the help document of the program's language shown by the program
// itself, with its links, anchors and pictures, back and forward, and a button that opens
// the same document in the desktop's browser. It is not modal, so the engineer reads it
// beside the pages; the main window keeps one and raises it again.
#pragma once

#include <QDialog>

class Prompts;
class QPushButton;
class QTextBrowser;
class QToolButton;

class CHelpWindow : public QDialog {
    Q_OBJECT

public:
    explicit CHelpWindow(Prompts& prompts, QWidget* parent = nullptr);

    // Captions in the current language, and that language's help document unless it is
    // already on show: the reader keeps their place when the language did not change.
    void UpdateTexts();
    // Shows a help document from its top, or says in words that it cannot be read.
    void ShowDocument(const QString& path);
    // Shows the window above the others, where the reader left it.
    void ShowAndRaise();
    const QString& DocumentPath() const { return m_path; }

private:
    QLayout* CreateButtons();
    void UpdateCaptions();
    void OpenWithDesktop(const QString& target);

    Prompts& m_prompts;
    QString m_path;
    bool m_readable = false;
    QTextBrowser* m_browser = nullptr;
    QToolButton* m_back = nullptr;
    QToolButton* m_forward = nullptr;
    QPushButton* m_openInBrowser = nullptr;
};
