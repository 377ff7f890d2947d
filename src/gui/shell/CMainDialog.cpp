// The main window and its commands.
#include "CMainDialog.h"

#include "AppContext.h"
#include "CHelpWindow.h"
#include "CNumEdit.h"
#include "CStatusLine.h"
#include "CVerdictStatus.h"
#include "Cp1252Input.h"
#include "DialogUnits.h"
#include "InputProblemsMessage.h"
#include "PageRoom.h"
#include "Prompts.h"
#include "QtText.h"
#include "QtTranslation.h"
#include "TabCycling.h"
#include "pages/CAboutDialog.h"
#include "pages/CCalcPage.h"
#include "pages/CDeterminationPage.h"
#include "pages/CFabricPage.h"
#include "pages/COptionsDialog.h"
#include "engine/DerivedValues.h"
#include "project/CProjectData.h"
#include "results/CResultsDialog.h"
#include "results/NoteCommands.h"
#include "results/SaveCommand.h"
#include "shell/CFormulaEvaluator.h"
#include "shell/Languages.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <vector>

namespace {

// The formula evaluator's message codes run from 0 to kMessageCount - 1 and read their texts from
// this language key onward; for example, code 3 takes text 903.
constexpr int kFirstFormulaText = 900;
constexpr int kMessageTime = 8000; // ms a status message stays
// Language key of the status message shown after a note is exported as PDF, filled in with the
// path of the written file.
constexpr long kNoteExported = 436;

// Adds the project file pattern to a dialog filter description: for example, "Projects" becomes
// "Projects (*.vak)".
QString VakFilter(const QString& description) { return description + QStringLiteral(" (*.vak)"); }

} // namespace

CMainDialog::CMainDialog(AppContext& context, QWidget* parent)
    : QMainWindow(parent), m_context(context), m_document(context, this)
{
    setObjectName(QStringLiteral("main_window"));
    setFont(DialogUnits::DialogFont());
    // The order matters: the pages must exist before HookEdits and GuardTabBars search the tabs'
    // children, and the menus and buttons must exist before RefreshAllCaptions sets their texts.
    CreatePages();
    CreateMenus();
    CreateStatusBar();
    HookEdits();
    GuardTabBars();
    AddTabCycling(*this, [this](int step) { ShowNeighbourPage(step); });
    connect(&m_document, &CProjectDocument::StateChanged, this, &CMainDialog::OnDocumentChanged);
    // When the document replaces the record, every caption and field is redone and the record's
    // state is shown again.
    connect(&m_document, &CProjectDocument::RecordReplaced, this, [this] {
        RefreshAllCaptions();
        ShowStateOfRecord();
    });
    connect(&m_document, &CProjectDocument::Message, this,
            [this](const QString& text) { m_status->ShowMessage(text, kMessageTime); });
    // Saves made outside this window reach the document through the context; the destructor clears
    // this callback because it captures this window.
    m_context.projectSaved = [this](const QString& project, const QString& note) {
        m_document.SavedElsewhere(project, note);
    };
    RefreshAllCaptions();
    m_document.AdoptRecordAsShown();
    ShowStateOfRecord();
    // The dialog-unit size of the original window, with the menu and status bars added.
    const DialogUnits units(font());
    resize(units.X(421), units.Y(261) + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
}

CMainDialog::~CMainDialog()
{
    m_context.projectSaved = nullptr;
}

void CMainDialog::CreatePages()
{
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    m_tabs = new QTabWidget(central);
    m_tabs->setObjectName(QStringLiteral("tabs_main"));
    m_calcPage = new CCalcPage(m_context, m_tabs);
    auto* fabricPage = new CFabricPage(m_context, m_tabs);
    connect(fabricPage, &CFabricPage::Verified, this, &CMainDialog::ShowResults);
    // The order here fixes the tab indices (0 calculation, 1 determination, 2 fabric), which
    // ClickPageButton's callers and the tab texts 5 to 7 rely on.
    m_pages = {m_calcPage, new CDeterminationPage(m_context, m_tabs), fabricPage};
    for (CPage* page : m_pages)
        m_tabs->addTab(page, QString());
    layout->addWidget(m_tabs, 1);
    layout->addWidget(CreateButtons());
    setCentralWidget(central);
    // Set by hand because currentChanged is connected only after the tabs are added, so adding the
    // first tab does not call ShowPage.
    m_current = m_pages[0];
    connect(m_tabs, &QTabWidget::currentChanged, this, &CMainDialog::ShowPage);
}

QWidget* CMainDialog::CreateButtons()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // Makes one command button; with autoDefault off, no button becomes the default one by taking
    // the focus.
    const auto button = [&](void (CMainDialog::*command)(), const char* name) {
        auto* b = new QPushButton(row);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, command);
        layout->addWidget(b);
        return b;
    };
    m_buttons.newProject = button(&CMainDialog::CommandNew, "button_new");
    m_buttons.load = button(&CMainDialog::CommandLoad, "button_load");
    m_buttons.save = button(&CMainDialog::CommandSaveAs, "button_save");
    m_buttons.save->hide(); // the menu and the results window save
    layout->addStretch(1);
    m_buttons.options = button(&CMainDialog::CommandOptions, "button_options");
    m_buttons.about = button(&CMainDialog::CommandAbout, "button_about");
    m_buttons.help = button(&CMainDialog::CommandHelp, "button_help");
    layout->addStretch(1);
    // Built by hand because it connects to QWidget::close, which is not a CMainDialog member;
    // closing then goes through closeEvent's checks.
    m_buttons.exit = new QPushButton(row);
    m_buttons.exit->setObjectName(QStringLiteral("button_exit"));
    m_buttons.exit->setAutoDefault(false);
    connect(m_buttons.exit, &QPushButton::clicked, this, &QWidget::close);
    layout->addWidget(m_buttons.exit);
    return row;
}

QAction* CMainDialog::AddAction(QMenu* menu, const QKeySequence& shortcut, void (CMainDialog::*command)())
{
    // Every action starts without text; RefreshAllCaptions sets it from the language texts.
    QAction* action = menu->addAction(QString());
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, command);
    return action;
}

void CMainDialog::CreateMenus()
{
    m_menus.file = menuBar()->addMenu(QString());
    m_actions.newProject = AddAction(m_menus.file, QKeySequence::New, &CMainDialog::CommandNew);
    m_actions.open = AddAction(m_menus.file, QKeySequence::Open, &CMainDialog::CommandLoad);
    m_menus.recent = m_menus.file->addMenu(QString());
    m_actions.save = AddAction(m_menus.file, QKeySequence::Save, &CMainDialog::CommandSave);
    m_actions.saveAs = AddAction(m_menus.file, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &CMainDialog::CommandSaveAs);
    m_actions.saveNote = AddAction(m_menus.file, QKeySequence(), &CMainDialog::CommandSaveNote);
    m_actions.previewNote = AddAction(m_menus.file, QKeySequence(), &CMainDialog::CommandPreviewNote);
    m_actions.exportNotePdf = AddAction(m_menus.file, QKeySequence(), &CMainDialog::CommandExportNotePdf);
    m_actions.printNote = AddAction(m_menus.file, QKeySequence::Print, &CMainDialog::CommandPrintNote);
    m_menus.file->addSeparator();
    m_actions.quit = m_menus.file->addAction(QString(), this, &QWidget::close);
    m_actions.quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    m_menus.edit = menuBar()->addMenu(QString());
    // A refused field text cancels undo and redo, so the typed text stays and the record is left
    // untouched.
    m_actions.undo = m_menus.edit->addAction(QString(), this, [this] {
        if (CommitPendingEdit())
            m_document.Undo();
    });
    m_actions.undo->setShortcut(QKeySequence::Undo);
    m_actions.redo = m_menus.edit->addAction(QString(), this, [this] {
        if (CommitPendingEdit())
            m_document.Redo();
    });
    // Both redo keys are listed; CNumEdit lets Ctrl+Y and Redo through to the window only while
    // the field shows its stored text.
    m_actions.redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});

    m_menus.calculation = menuBar()->addMenu(QString());
    // The verify action is also added to the results window, so its F5 shortcut works there.
    m_actions.verify = AddAction(m_menus.calculation, QKeySequence(Qt::Key_F5), &CMainDialog::CommandVerify);
    m_actions.determine = AddAction(m_menus.calculation, QKeySequence(Qt::Key_F6), &CMainDialog::CommandDetermine);
    m_menus.calculation->addSeparator();
    m_actions.regulationParameters =
        AddAction(m_menus.calculation, QKeySequence(), &CMainDialog::CommandRegulationParameters);
    m_actions.systems = AddAction(m_menus.calculation, QKeySequence(), &CMainDialog::CommandSystems);
    m_menus.options = menuBar()->addMenu(QString());
    m_actions.options = AddAction(m_menus.options, QKeySequence(), &CMainDialog::CommandOptions);
    m_menus.help = menuBar()->addMenu(QString());
    m_actions.help = AddAction(m_menus.help, QKeySequence::HelpContents, &CMainDialog::CommandHelp);
    m_actions.about = AddAction(m_menus.help, QKeySequence(), &CMainDialog::CommandAbout);
}

void CMainDialog::CreateStatusBar()
{
    m_verdicts = new CVerdictStatus;
    m_status = new CStatusLine(m_verdicts, this);
    m_status->setObjectName(QStringLiteral("statusLine"));
    statusBar()->addWidget(m_status, 1);
}

// Every control that writes the record tells the window, once its page has reacted
// (queued): the window then keeps an undo step, updates the title and the verdicts.
void CMainDialog::HookEdits()
{
    const auto edited = [this] { OnEdited(); };
    // findChildren covers nested widgets, but only controls that exist now are hooked; controls
    // created later send no edits.
    for (CNumEdit* field : m_tabs->findChildren<CNumEdit*>()) {
        connect(field, &CNumEdit::Committed, this, edited, Qt::QueuedConnection);
        const auto tell = [this](const QString& message) { m_status->ShowMessage(message, kMessageTime); };
        // Refusals and explanations shown in a field's bubble are repeated in the status line.
        for (auto said : {&CNumEdit::Refused, &CNumEdit::Explained})
            connect(field, said, this, tell);
    }
    for (QComboBox* list : m_tabs->findChildren<QComboBox*>())
        connect(list, &QComboBox::activated, this, edited, Qt::QueuedConnection);
    for (QCheckBox* check : m_tabs->findChildren<QCheckBox*>())
        connect(check, &QCheckBox::clicked, this, edited, Qt::QueuedConnection);
    for (QLineEdit* text : m_tabs->findChildren<QLineEdit*>()) {
        // CNumEdit is itself a QLineEdit and was hooked above; without this check, it would report
        // every edit twice.
        if (qobject_cast<CNumEdit*>(text))
            continue;
        connect(text, &QLineEdit::editingFinished, this, edited, Qt::QueuedConnection);
        connect(text, &QLineEdit::inputRejected, this,
                [this, text] { m_status->ShowMessage(InputRejectedMessage(text), kMessageTime); });
    }
    // The verification stores the joint choice of its page.
    for (QPushButton* button : m_tabs->findChildren<QPushButton*>())
        connect(button, &QPushButton::clicked, this, edited, Qt::QueuedConnection);
}

// A page is never switched underneath a field whose value is refused.
void CMainDialog::GuardTabBars()
{
    // The search also finds the calculation page's inner tab bar, so every tab switch is guarded.
    for (QTabBar* bar : m_tabs->findChildren<QTabBar*>())
        bar->installEventFilter(this);
}

bool CMainDialog::eventFilter(QObject* watched, QEvent* event)
{
    // A mouse press, a key or the wheel on a tab bar can change the tab; returning true swallows
    // the event when the focused field refuses its text, so the tab stays.
    const bool switching = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress
                           || event->type() == QEvent::Wheel;
    if (switching && qobject_cast<QTabBar*>(watched) && !CommitPendingEdit())
        return true;
    return QMainWindow::eventFilter(watched, event);
}

bool CMainDialog::CommitPendingEdit()
{
    // True when the focus is not in a numeric field, or when that field's text commits.
    return CNumEdit::CommitFocused(this);
}

// The core derives the values that follow from the inputs; the pages show them.
void CMainDialog::OnEdited()
{
    for (const InputProblem& change : DeriveValues(m_context.project))
        m_status->ShowMessage(ToQt(DescribeInputProblem(change)), kMessageTime);
    // Every page redisplays its derived values, not only the one on show.
    for (CPage* page : m_pages)
        page->ShowDerivedValues();
    // The state is redrawn only when NoteEdits returns true.
    if (m_document.NoteEdits())
        ShowStateOfRecord();
}

void CMainDialog::ShowStateOfRecord()
{
    // Only Eurocode 2 has parameters of its own, as the calculation page's button says.
    m_actions.regulationParameters->setEnabled(m_context.project.Reglement == kEurocode2);
    m_verdicts->ShowVerdictsOf(m_context.project);
    // Input problems are marked across all pages at once, whichever page is shown.
    MarkInputProblems(m_tabs, FindInputProblems(m_context.project, CheckUse::Everything));
    if (m_results)
        m_results->FollowInputs();
    // Done last, after the marks, because a mark can change a field's width.
    ReserveRoomForEveryPage(*m_tabs);
}

void CMainDialog::OnDocumentChanged()
{
    // Qt replaces "[*]" with its modified mark only while setWindowModified is true: for example,
    // "Beam[*] - VAK" shows as "Beam* - VAK".
    setWindowTitle(m_document.DisplayName() + QStringLiteral("[*] - VAK"));
    setWindowModified(m_document.IsModified());
    m_actions.undo->setEnabled(m_document.CanUndo());
    m_actions.redo->setEnabled(m_document.CanRedo());
    RebuildRecentMenu();
}

void CMainDialog::RebuildRecentMenu()
{
    // The menu is rebuilt from scratch at each document change, so it always lists the document's
    // current recent files.
    m_menus.recent->clear();
    for (const std::string& file : m_document.RecentFiles()) {
        const QString path = FromPath(file);
        // A "&" in a path is shown, never taken as the entry's access key.
        m_menus.recent->addAction(QString(path).replace('&', QStringLiteral("&&")), this, [this, path] {
            // The pending field and any unsaved project are both dealt with before another file
            // replaces them.
            if (CommitPendingEdit() && m_document.MaySetAside())
                OpenFile(path);
        });
    }
    m_menus.recent->setEnabled(!m_document.RecentFiles().empty());
}

void CMainDialog::RefreshAllCaptions()
{
    // Qt's own texts follow the language first; the texts below come from the program's keys.
    FollowCurrentLanguageInQt();
    for (int i = 0; i < 3; ++i)
        m_tabs->setTabText(i, LanguageText(5 + i));
    m_buttons.options->setText(LanguageText(501));
    m_buttons.help->setText(LanguageText(502));
    m_buttons.about->setText(LanguageText(503));
    m_buttons.exit->setText(LanguageText(504));
    m_buttons.newProject->setText(LanguageText(505));
    m_buttons.save->setText(LanguageText(506));
    m_buttons.load->setText(LanguageText(507));
    const std::pair<QMenu*, long> menus[] = {{m_menus.file, 530}, {m_menus.recent, 533}, {m_menus.edit, 546},
                                             {m_menus.calculation, 538}, {m_menus.options, 541}, {m_menus.help, 543}};
    for (const auto& [menu, key] : menus)
        menu->setTitle(LanguageText(key));
    const std::pair<QAction*, long> actions[] = {
        {m_actions.newProject, 531}, {m_actions.open, 532}, {m_actions.save, 534}, {m_actions.saveAs, 535},
        {m_actions.saveNote, 536}, {m_actions.previewNote, 431}, {m_actions.exportNotePdf, 432},
        {m_actions.printNote, 433}, {m_actions.quit, 537}, {m_actions.undo, 547}, {m_actions.redo, 548},
        {m_actions.verify, 539}, {m_actions.determine, 540}, {m_actions.regulationParameters, 701},
        {m_actions.systems, 738},
        {m_actions.options, 542}, {m_actions.help, 544}, {m_actions.about, 545}};
    for (const auto& [action, key] : actions)
        action->setText(LanguageText(key));
    for (CPage* page : m_pages)
        page->UpdateTexts();
    std::vector<std::string> messages;
    // The messages are collected in code order, so a code's position in the vector is the code
    // itself.
    for (int code = 0; code < CFormulaEvaluator::kMessageCount; ++code)
        messages.push_back(GetText(kFirstFormulaText + code));
    SetFormulaMessages(std::move(messages));
    // This title is shown in bold above each refusal in a field's bubble.
    CNumEdit::SetMessageTitle(LanguageText(801));
    m_verdicts->UpdateTexts();
    // The help window exists only after the first call for help.
    if (m_help)
        m_help->UpdateTexts();
    ReserveRoomForEveryPage(*m_tabs);
    // Called directly, so the title, the undo and redo states and the recent menu are redone with
    // the new texts.
    OnDocumentChanged();
}

void CMainDialog::ShowPage(int index)
{
    // Out-of-range indices are ignored, such as the -1 that QTabWidget sends when it has no
    // current tab.
    if (index < 0 || index >= static_cast<int>(m_pages.size()))
        return;
    if (m_tabs->currentIndex() != index) {
        m_tabs->setCurrentIndex(index); // comes back here through currentChanged
        return;
    }
    m_current = m_pages[static_cast<std::size_t>(index)];
    // Reached once per switch: the branch above returns and comes back here through
    // currentChanged.
    m_current->OnPageActivated();
}

// Ctrl+Tab walks every page in the order of the tabs, the calculation page's own tabs
// included; the field being typed is committed first, as by a click on a tab.
void CMainDialog::ShowNeighbourPage(int step)
{
    if (!CommitPendingEdit())
        return;
    QTabWidget& subPages = m_calcPage->SubPages();
    // One stop per tab, except that the calculation page adds one stop per inner tab; the sub
    // index is -1 for every other page. For example, with three inner tabs the stops are (0,0),
    // (0,1), (0,2), (1,-1), (2,-1), and step +1 from (0,2) lands on (1,-1).
    std::vector<std::pair<int, int>> stops;
    for (int page = 0; page < m_tabs->count(); ++page) {
        if (m_tabs->widget(page) != m_calcPage) {
            stops.emplace_back(page, -1);
            continue;
        }
        for (int sub = 0; sub < subPages.count(); ++sub)
            stops.emplace_back(page, sub);
    }
    const bool onCalcPage = m_tabs->currentWidget() == m_calcPage;
    const auto current = std::find(stops.begin(), stops.end(),
                                   std::make_pair(m_tabs->currentIndex(), onCalcPage ? subPages.currentIndex() : -1));
    const int index = NeighbourIndex(static_cast<int>(current - stops.begin()), step, static_cast<int>(stops.size()));
    const auto [page, sub] = stops[static_cast<std::size_t>(index)];
    // The inner tab is chosen before ShowPage, so the page is activated already showing it.
    if (sub >= 0)
        subPages.setCurrentIndex(sub);
    ShowPage(page);
}

int CMainDialog::CurrentPage() const { return m_tabs->currentIndex(); }

void CMainDialog::ShowFirstPages()
{
    // After a new or opened project, both the outer and the inner tabs return to their first page.
    ShowPage(0);
    m_calcPage->ShowFirstTab();
}

void CMainDialog::CommandNew()
{
    if (!CommitPendingEdit())
        return;
    // A project with changes is asked about once; one without is asked as ever.
    m_document.NoteEdits();
    const bool modified = m_document.IsModified();
    if (!m_document.MaySetAside() || !m_document.New(!modified))
        return;
    ShowFirstPages();
}

bool CMainDialog::OpenFile(const QString& path)
{
    const bool opened = m_document.Open(path);
    // The pages go back to the first one only when the file was read.
    if (opened)
        ShowFirstPages();
    return opened;
}

void CMainDialog::CommandLoad()
{
    if (!CommitPendingEdit() || !m_document.MaySetAside())
        return;
    const auto path = m_context.prompts.OpenFileName(this, LanguageText(514), VakFilter(LanguageText(513)));
    // An empty result, as when the dialog is cancelled, leaves the project as it is.
    if (path)
        OpenFile(*path);
}

void CMainDialog::CommandSave()
{
    if (CommitPendingEdit())
        m_document.Save();
}

void CMainDialog::CommandSaveAs()
{
    if (CommitPendingEdit())
        m_document.SaveAs();
}

void CMainDialog::CommandSaveNote()
{
    if (!CommitPendingEdit())
        return;
    // Pending changes are noted first, so the note reflects the record as it stands.
    m_document.NoteEdits();
    if (SaveNoteOnly(m_context, this, NoteDateText(), m_document.FilePath()))
        ShowStateOfRecord();
}

void CMainDialog::CommandPreviewNote()
{
    RunNoteCommand([this](const QString& projectPath) { PreviewNote(m_context, this, projectPath); });
}

void CMainDialog::CommandExportNotePdf()
{
    RunNoteCommand([this](const QString& projectPath) {
        if (const std::optional<QString> written = ExportNotePdf(m_context, this, projectPath))
            m_status->ShowMessage(TextWith(kNoteExported, {*written}), kMessageTime);
    });
}

void CMainDialog::CommandPrintNote()
{
    RunNoteCommand([this](const QString& projectPath) { PrintNote(m_context, this, projectPath); });
}

// The note commands verify the project as it stands: what a field holds is committed first.
void CMainDialog::RunNoteCommand(const std::function<void(const QString& projectPath)>& command)
{
    if (!CommitPendingEdit())
        return;
    m_document.NoteEdits();
    command(m_document.FilePath());
    // Runs after every note command, whatever the command did, since a note command verifies the
    // project.
    ShowStateOfRecord();
}

void CMainDialog::CommandOptions()
{
    if (!CommitPendingEdit())
        return;
    COptionsDialog options(m_context, this);
    // Only an accepted dialog redoes the captions, the shown page and the results window.
    if (options.exec() != QDialog::Accepted)
        return;
    RefreshAllCaptions();
    if (m_current)
        m_current->update();
    if (m_results)
        m_results->Refill();
}

void CMainDialog::CommandAbout()
{
    CAboutDialog about(this);
    about.exec();
}

void CMainDialog::CommandHelp()
{
    if (m_help)
        m_help->UpdateTexts();
    else
        m_help = new CHelpWindow(m_context.prompts, this);
    m_help->ShowAndRaise();
}

void CMainDialog::ClickPageButton(int page, const char* name)
{
    if (!CommitPendingEdit())
        return;
    ShowPage(page);
    // The page is shown before its button is clicked; a button missing under that name makes the
    // command do nothing.
    if (auto* button = Page(page)->findChild<QPushButton*>(QString::fromLatin1(name)))
        button->click();
}

// One results window beside the inputs, kept after OK; each verification shows in it, and
// F5 there verifies again.
void CMainDialog::ShowResults()
{
    // m_results is a QPointer, so a results window that has been destroyed reads as null and a new
    // one is made.
    if (m_results) {
        m_results->ShowLatestVerification();
    } else {
        m_results = new CResultsDialog(m_context, this);
        m_results->addAction(m_actions.verify);
    }
    m_results->show();
    m_results->raise();
    m_results->activateWindow();
}

void CMainDialog::CommandVerify()
{
    // Page 2 is the fabric page and page 1 the determination page, matching the order of m_pages.
    ClickPageButton(2, "button_verification");
}

void CMainDialog::CommandDetermine()
{
    ClickPageButton(1, "button_determination");
}

// The page's button opens the dialog; its OK becomes one undo step like any page edit.
void CMainDialog::CommandRegulationParameters()
{
    ClickPageButton(0, "button_regulationParameters");
}

// The page's button opens the library; a system chosen through it is one undo step.
void CMainDialog::CommandSystems()
{
    ClickPageButton(0, "button_systems");
}

void CMainDialog::closeEvent(QCloseEvent* event)
{
    // Closing is refused while a field holds a refused text or the unsaved project may not be set
    // aside; ignoring the event keeps the window open.
    if (CommitPendingEdit() && m_document.MaySetAside())
        event->accept();
    else
        event->ignore();
}
