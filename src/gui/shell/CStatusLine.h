// The main window's status line: a passing message (a file opened, an entry refused) or,
// the rest of the time, the verdicts. Both share one room of one height, so that the bar
// never moves when a message comes or goes; a message longer than the room is cut in its
// middle, where a path is least telling, and shown whole in its tooltip.
#pragma once

#include <QWidget>

class CVerdictStatus;
class QLabel;
class QStackedLayout;
class QTimer;

class CStatusLine : public QWidget {
    Q_OBJECT

public:
    CStatusLine(CVerdictStatus* verdicts, QWidget* parent = nullptr);

    // Shows the text in place of the verdicts for a while.
    void ShowMessage(const QString& text, int milliseconds);
    void ClearMessage();
    // The message shown, whole; empty while the verdicts show.
    const QString& CurrentMessage() const { return m_text; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FitMessage();

    QStackedLayout* m_layout = nullptr;
    QLabel* m_message = nullptr;
    CVerdictStatus* m_verdicts = nullptr;
    QTimer* m_timer = nullptr;
    QString m_text;
};
