// The status line of the main window.
#include "CStatusLine.h"

#include "CVerdictStatus.h"

#include <QLabel>
#include <QStackedLayout>
#include <QTimer>

CStatusLine::CStatusLine(CVerdictStatus* verdicts, QWidget* parent)
    : QWidget(parent), m_layout(new QStackedLayout(this)), m_message(new QLabel(this)), m_verdicts(verdicts),
      m_timer(new QTimer(this))
{
    m_message->setObjectName(QStringLiteral("statusMessage"));
    m_message->setTextFormat(Qt::PlainText);
    // The message never asks for more room than the bar has: it is cut to fit instead.
    m_message->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addWidget(m_verdicts);
    m_layout->addWidget(m_message);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &CStatusLine::ClearMessage);
}

void CStatusLine::ShowMessage(const QString& text, int milliseconds)
{
    // One line: a message of several lines would grow the bar.
    m_text = text.simplified();
    FitMessage();
    m_layout->setCurrentWidget(m_message);
    m_timer->start(milliseconds);
}

void CStatusLine::ClearMessage()
{
    m_timer->stop();
    m_text.clear();
    m_message->clear();
    m_message->setToolTip(QString());
    m_layout->setCurrentWidget(m_verdicts);
}

void CStatusLine::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FitMessage();
}

// Measured on the line itself: the label, while hidden, has not been laid out yet.
void CStatusLine::FitMessage()
{
    const QString shown = m_message->fontMetrics().elidedText(m_text, Qt::ElideMiddle, contentsRect().width());
    m_message->setText(shown);
    m_message->setToolTip(shown == m_text ? QString() : m_text);
}
