// The help window.
#include "CHelpWindow.h"

#include "DialogUnits.h"
#include "Prompts.h"
#include "QtText.h"
#include "shell/Languages.h"

#include <QBoxLayout>
#include <QFileInfo>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>

#include <functional>

namespace {

constexpr long kTitle = 512;
constexpr long kHelpCommand = 544; // the menu command's text is the window's title
constexpr long kHelpNotOpened = 556;
constexpr long kOpenInBrowser = 457;
constexpr long kBack = 458;
constexpr long kForward = 459;
constexpr long kHelpMissing = 460;

// The window at first, in dialog units: a column of text as wide as the help's own.
constexpr int kDefaultWidth = 420;
constexpr int kDefaultHeight = 320;

// Reads the help documents as Windows-1252, like every file of the program, whatever
// their declared charset; links to a web site or a mail address go to the desktop.
class HelpBrowser : public QTextBrowser {
public:
    HelpBrowser(std::function<void(const QUrl&)> openElsewhere, QWidget* parent)
        : QTextBrowser(parent), m_openElsewhere(std::move(openElsewhere))
    {
    }

    QVariant loadResource(int type, const QUrl& name) override
    {
        const QVariant data = QTextBrowser::loadResource(type, name);
        if (type != QTextDocument::HtmlResource || data.typeId() != QMetaType::QByteArray)
            return data;
        return ToQt(data.toByteArray().toStdString());
    }

protected:
    void doSetSource(const QUrl& url, QTextDocument::ResourceType type) override
    {
        if (!url.isRelative() && !url.isLocalFile()) {
            m_openElsewhere(url);
            return;
        }
        QTextBrowser::doSetSource(url, type);
        ForgetClickedLink();
    }

private:
    // The link clicked stays selected as the browser's focus; within one document, Back
    // would file it with the place reached, and Forward would then scroll to the link
    // instead of that place. The selection goes, the view stays.
    void ForgetClickedLink()
    {
        const int left = horizontalScrollBar()->value();
        const int top = verticalScrollBar()->value();
        QTextCursor cursor = textCursor();
        cursor.clearSelection();
        setTextCursor(cursor);
        horizontalScrollBar()->setValue(left);
        verticalScrollBar()->setValue(top);
    }

    std::function<void(const QUrl&)> m_openElsewhere;
};

QString CurrentHelpPath()
{
    const CLanguages& languages = AppLanguages();
    return languages.Count() == 0 ? QString() : FromPath(languages.HelpPath(languages.CurrentIndex()));
}

} // namespace

CHelpWindow::CHelpWindow(Prompts& prompts, QWidget* parent) : QDialog(parent), m_prompts(prompts)
{
    setObjectName(QStringLiteral("help_window"));
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setFont(DialogUnits::DialogFont());
    setSizeGripEnabled(true);
    m_browser = new HelpBrowser([this](const QUrl& url) { OpenWithDesktop(url.toString()); }, this);
    m_browser->setObjectName(QStringLiteral("help_text"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(CreateButtons());
    layout->addWidget(m_browser, 1);
    resize(DialogUnits(font()).Size(kDefaultWidth, kDefaultHeight));
    UpdateCaptions();
    ShowDocument(CurrentHelpPath());
}

QLayout* CHelpWindow::CreateButtons()
{
    const auto arrow = [this](QStyle::StandardPixmap icon, const QKeySequence& shortcut, const char* name) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(name));
        button->setIcon(style()->standardIcon(icon));
        button->setShortcut(shortcut);
        button->setEnabled(false);
        return button;
    };
    m_back = arrow(QStyle::SP_ArrowBack, QKeySequence::Back, "button_back");
    m_forward = arrow(QStyle::SP_ArrowForward, QKeySequence::Forward, "button_forward");
    connect(m_back, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QWidget::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QWidget::setEnabled);
    m_openInBrowser = new QPushButton(this);
    m_openInBrowser->setObjectName(QStringLiteral("button_open_in_browser"));
    m_openInBrowser->setAutoDefault(false);
    connect(m_openInBrowser, &QPushButton::clicked, this, [this] { OpenWithDesktop(m_path); });
    auto* row = new QHBoxLayout;
    row->addWidget(m_back);
    row->addWidget(m_forward);
    row->addStretch(1);
    row->addWidget(m_openInBrowser);
    return row;
}

void CHelpWindow::UpdateCaptions()
{
    setWindowTitle(TitleOfCommand(LanguageText(kHelpCommand)));
    m_back->setToolTip(LanguageText(kBack));
    m_forward->setToolTip(LanguageText(kForward));
    m_openInBrowser->setText(LanguageText(kOpenInBrowser));
}

// A document that could not be read is tried again: it may have been put back since.
void CHelpWindow::UpdateTexts()
{
    UpdateCaptions();
    const QString path = CurrentHelpPath();
    if (path != m_path || !m_readable)
        ShowDocument(path);
}

void CHelpWindow::ShowDocument(const QString& path)
{
    m_path = path;
    const QFileInfo file(path);
    m_readable = file.isFile() && file.isReadable();
    m_browser->setSource(m_readable ? QUrl::fromLocalFile(file.absoluteFilePath()) : QUrl(),
                         QTextDocument::HtmlResource);
    if (!m_readable)
        m_browser->setPlainText(TextWith(kHelpMissing, {path}));
    // Back never leads to the document of another language.
    m_browser->clearHistory();
    m_openInBrowser->setEnabled(m_readable);
}

void CHelpWindow::ShowAndRaise()
{
    show();
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}

void CHelpWindow::OpenWithDesktop(const QString& target)
{
    if (!m_prompts.OpenDocument(target))
        m_prompts.Tell(this, LanguageText(kTitle), TextWith(kHelpNotOpened, {target}), Prompts::Icon::Warning);
}
