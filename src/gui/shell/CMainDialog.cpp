// The main window and its commands.
#include "CMainDialog.h"

#include "AppContext.h"
#include "CNumEdit.h"
#include "DialogUnits.h"
#include "InputProblemsMessage.h"
#include "Prompts.h"
#include "QtText.h"
#include "pages/CAboutDialog.h"
#include "pages/CCalcPage.h"
#include "pages/CDeterminationPage.h"
#include "pages/CFabricPage.h"
#include "pages/COptionsDialog.h"
#include "project/CProjectData.h"
#include "results/SaveCommand.h"
#include "shell/FileHelpers.h"
#include "shell/CFormulaEvaluator.h"
#include "shell/Languages.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabBar>

namespace {

constexpr int kFirstFormulaText = 900;

QString VakFilter(const QString& description) { return description + QStringLiteral(" (*.vak)"); }

} // namespace

CMainDialog::CMainDialog(AppContext& context, QWidget* parent) : QDialog(parent), m_context(context)
{
    setWindowTitle(QStringLiteral("VAK"));
    setFont(DialogUnits::DialogFont());
    CreateControls();
    RefreshAllCaptions();
}

QString CMainDialog::Text(long key) const { return ToQt(GetText(key)); }

void CMainDialog::CreateControls()
{
    const DialogUnits units(font());
    setFixedSize(units.X(421), units.Y(261));
    m_tabs = new QTabBar(this);
    m_tabs->setGeometry(units.ToPixels(2, 1, 417, 14));
    const QRect frame = units.ToPixels(5, 17, 413, 221);
    m_calcPage = new CCalcPage(m_context, this);
    m_pages = {m_calcPage, new CDeterminationPage(m_context, this), new CFabricPage(m_context, this)};
    for (CPage* page : m_pages) {
        page->setGeometry(frame);
        page->hide();
        m_tabs->addTab(QString());
    }
    connect(m_tabs, &QTabBar::currentChanged, this, &CMainDialog::ShowPage);

    const auto button = [&](int x, void (CMainDialog::*command)(), const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(units.ToPixels(x, 243, 50, 14));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, command);
        return b;
    };
    m_new = button(4, &CMainDialog::CommandNew, "button_new");
    m_load = button(58, &CMainDialog::CommandLoad, "button_load");
    m_save = button(112, &CMainDialog::CommandSave, "button_save");
    m_save->hide();
    m_options = button(162, &CMainDialog::CommandOptions, "button_options");
    m_about = button(216, &CMainDialog::CommandAbout, "button_about");
    m_help = button(270, &CMainDialog::CommandHelp, "button_help");
    m_exit = new QPushButton(this);
    m_exit->setObjectName(QStringLiteral("button_exit"));
    m_exit->setGeometry(units.ToPixels(365, 243, 50, 14));
    connect(m_exit, &QPushButton::clicked, this, &QDialog::accept);
    ShowPage(0);
}

void CMainDialog::RefreshAllCaptions()
{
    for (int i = 0; i < 3; ++i)
        m_tabs->setTabText(i, Text(5 + i));
    m_options->setText(Text(501));
    m_help->setText(Text(502));
    m_about->setText(Text(503));
    m_exit->setText(Text(504));
    m_new->setText(Text(505));
    m_save->setText(Text(506));
    m_load->setText(Text(507));
    for (CPage* page : m_pages)
        page->UpdateTexts();
    std::vector<std::string> messages;
    for (int code = 0; code < CFormulaEvaluator::kMessageCount; ++code)
        messages.push_back(GetText(kFirstFormulaText + code));
    SetFormulaMessages(std::move(messages));
    CNumEdit::SetMessageTitle(Text(801));
}

void CMainDialog::ShowPage(int index)
{
    if (index < 0 || index >= static_cast<int>(m_pages.size()))
        return;
    if (m_tabs->currentIndex() != index) {
        m_tabs->setCurrentIndex(index); // comes back here through currentChanged
        return;
    }
    if (m_current)
        m_current->hide();
    m_current = m_pages[static_cast<std::size_t>(index)];
    m_current->show();
    m_current->OnPageActivated();
}

int CMainDialog::CurrentPage() const { return m_tabs->currentIndex(); }

void CMainDialog::ShowFirstPages()
{
    ShowPage(0);
    m_calcPage->ShowFirstTab();
    RefreshAllCaptions();
}

void CMainDialog::CommandNew()
{
    if (!m_context.prompts.AskYesNo(this, Text(512), Text(511)))
        return;
    m_context.project.Reset();
    ShowFirstPages();
}

void CMainDialog::CommandLoad()
{
    const auto path = m_context.prompts.OpenFileName(this, Text(514), VakFilter(Text(513)));
    if (!path)
        return;
    // The next file dialog, and the next run, start in the folder chosen here.
    QDir::setCurrent(QFileInfo(*path).absolutePath());
    const bool loaded = m_context.project.Load(FromQt(QDir::toNativeSeparators(*path)));
    if (!loaded) {
        m_context.prompts.Tell(this, Text(512), Text(515), Prompts::Icon::Stop);
        CommandNew();
    }
    ShowFirstPages();
    // A file may hold work in progress: it opens, and what cannot be calculated is said.
    if (loaded)
        TellInputProblems(m_context, this, CheckUse::Everything);
}

// Kept for the hidden button: saving is done from the results window, with the note.
void CMainDialog::CommandSave()
{
    const auto chosen = m_context.prompts.SaveFileName(this, Text(516), VakFilter(Text(513)), QStringLiteral("vak"));
    if (!chosen)
        return;
    QDir::setCurrent(QFileInfo(*chosen).absolutePath());
    const std::string path = SavePathsFor(*chosen).project;
    if (FileExists(path)
        && !m_context.prompts.AskYesNo(this, Text(512), Text(517).replace(QStringLiteral("%s"), ToQt(path))))
        return;
    if (!m_context.project.Save(path))
        m_context.prompts.Tell(this, Text(512), Text(518), Prompts::Icon::Stop);
}

void CMainDialog::CommandOptions()
{
    COptionsDialog options(m_context, this);
    if (options.exec() != QDialog::Accepted)
        return;
    RefreshAllCaptions();
    if (m_current)
        m_current->update();
}

void CMainDialog::CommandAbout()
{
    CAboutDialog about(m_context, this);
    about.exec();
}

void CMainDialog::CommandHelp()
{
    const CLanguages& languages = AppLanguages();
    if (languages.Count() > 0)
        m_context.prompts.OpenDocument(ToQt(languages.HelpPath(languages.CurrentIndex())));
}

void CMainDialog::keyPressEvent(QKeyEvent* event)
{
    // Escape must not close the program's only window.
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CMainDialog::reject() {}

void CMainDialog::closeEvent(QCloseEvent* event)
{
    event->accept();
    done(0);
}
