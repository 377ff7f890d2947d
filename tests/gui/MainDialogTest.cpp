// The main window's commands, seen through its buttons, its menus, its tabs, its title,
// its status bar and the prompts: New, Open, Save, Undo, Options, and closing the window
// with or without changes (Help: HelpWindowTest.cpp).
#include "fixtures/GuiFixture.h"
#include "base/FileHelpers.h"
#include "pages/COptionsDialog.h"
#include "pages/CRegulationDialog.h"
#include "project/EditHistory.h"
#include "results/CResultsDialog.h"
#include "shell/CMainDialog.h"
#include "shell/CNumEdit.h"
#include "shell/CStatusLine.h"
#include "shell/CVerdictStatus.h"
#include "shell/Prompts.h"
#include "shell/QtText.h"
#include "shell/StringHelpers.h"

#include <QAbstractProxyModel>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QMenu>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMenuBar>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include <filesystem>
#include <map>
#include <optional>

namespace {

// An absolute path: a compiler cache may give __FILE__ relative to the build folder.
const std::string kExample = std::string(VAK_EXAMPLES) + "/rectangle.vak";

QString Text(long key) { return ToQt(GetText(key)); }

// The letter that follows the first single "&" of a menu text, as Qt reads it ("&&" is a
// "&" shown); none when there is no such "&".
QChar AccessKey(const QString& text)
{
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            return text[i + 1].toLower();
        ++i;
    }
    return QChar();
}

void ExpectOwnAccessKeys(const QList<QAction*>& entries, const std::string& where)
{
    std::map<QChar, QString> owners;
    for (const QAction* entry : entries) {
        const QChar key = AccessKey(entry->text());
        if (key.isNull())
            continue;
        const auto [owner, added] = owners.emplace(key, entry->text());
        EXPECT_TRUE(added) << where << ": \"" << entry->text().toStdString() << "\" and \""
                           << owner->second.toStdString() << "\" share the key " << QString(key).toStdString();
    }
}

class MainDialogTest : public GuiFixture {
protected:
    MainDialogTest() : folder(QDir::currentPath()), window(WithPasserelle(context)) {}
    // A test that moves the current folder has it put back.
    ~MainDialogTest() override { QDir::setCurrent(folder); }

    // The project the window starts with, as if it had been there at start.
    static AppContext& WithPasserelle(AppContext& context)
    {
        context.project.Projet = "Passerelle";
        context.project.h = 0.77;
        return context;
    }

    QTabWidget& Tabs() { return FindChild<QTabWidget>(window, "tabs_main"); }
    QPushButton* Button(long textKey)
    {
        for (QPushButton* button : window.findChildren<QPushButton*>())
            if (button->text() == Text(textKey))
                return button;
        ADD_FAILURE() << "no button with text " << textKey;
        return nullptr;
    }
    // The menu command of that text.
    QAction* Action(long textKey)
    {
        for (QAction* action : window.menuBar()->findChildren<QAction*>())
            if (action->text() == Text(textKey))
                return action;
        ADD_FAILURE() << "no menu command with text " << textKey;
        return nullptr;
    }
    QString NewQuestion() const { return Text(512) + " | " + Text(511); }
    // Chooses in a list as the user does: the list is activated, and the window hears of it
    // once the page has.
    void Choose(const char* list, int entry)
    {
        auto& choices = FindChild<QComboBox>(window, QStringLiteral("list_") + list);
        choices.setCurrentIndex(entry);
        emit choices.activated(entry);
        QApplication::processEvents();
    }
    void Click(const char* check)
    {
        QTest::mouseClick(&FindChild<QCheckBox>(window, QStringLiteral("check_") + check), Qt::LeftButton);
        QApplication::processEvents();
    }
    QString Caption(const char* label) { return FindChild<QLabel>(window, QStringLiteral("label_") + label).text(); }
    // Types into a field of the page on show and moves on, as the user does.
    void Type(const char* field, const QString& text)
    {
        TypeInto(FindChild<CNumEdit>(window, QStringLiteral("field_") + field), text);
        QApplication::processEvents(); // the window hears of the change once the page has
    }

    QString folder;
    CMainDialog window;
};

TEST_F(MainDialogTest, NewAsksAndResetsOnlyOnYes)
{
    struct Case {
        const char* name;
        bool answer;
        int expectedTab;
    };
    const Case cases[] = {{"No changes nothing", false, 2}, {"Yes resets and shows the first tab", true, 0}};
    CProjectData reset;
    reset.Reset();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tabs().setCurrentIndex(2);
        prompts.questions.clear();
        prompts.answers = {c.answer};
        Button(505)->click();
        EXPECT_EQ(prompts.questions, QStringList{NewQuestion()});
        EXPECT_EQ(Tabs().currentIndex(), c.expectedTab);
        EXPECT_EQ(project.Projet, c.answer ? reset.Projet : "Passerelle");
        EXPECT_EQ(project.h, c.answer ? reset.h : 0.77);
    }
}

TEST_F(MainDialogTest, LoadReadsTheProjectNamesItInTheTitleAndShowsTheFirstTab)
{
    CProjectData expected;
    ASSERT_TRUE(expected.Load(kExample));
    Tabs().setCurrentIndex(2);
    prompts.files = {QString::fromStdString(kExample)};
    Button(507)->click();
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(project.Projet, expected.Projet);
    EXPECT_EQ(project.h, expected.h);
    EXPECT_EQ(Tabs().currentIndex(), 0);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("rectangle.vak[*] - VAK"));
    EXPECT_FALSE(window.isWindowModified());
}

TEST_F(MainDialogTest, LoadOpensAnImplausibleFileAndListsItsProblems)
{
    CProjectData inProgress;
    inProgress.SectionType = kTSection;
    inProgress.hs = 1.5; // thicker than the 1 m section
    inProgress.zAs1 = -0.5;
    inProgress.As1 = 0.001;
    const std::string path = settingsFolder.File("in-progress.vak");
    ASSERT_TRUE(inProgress.Save(path));
    prompts.files = {QString::fromStdString(path)};
    Button(507)->click();
    EXPECT_EQ(project.hs, 1.5) << "the file opens as it is";
    ASSERT_EQ(prompts.messages.size(), 1u);
    const ScriptedPrompts::Message& message = prompts.messages[0];
    EXPECT_EQ(message.icon, Prompts::Icon::Warning);
    EXPECT_TRUE(message.text.startsWith(Text(399)));
    EXPECT_TRUE(message.text.contains(QStringLiteral("hs")));
    EXPECT_TRUE(message.text.contains(QStringLiteral("zAs1")));
}

TEST_F(MainDialogTest, CancelledLoadChangesNothing)
{
    Tabs().setCurrentIndex(1);
    Button(507)->click();
    EXPECT_EQ(project.Projet, "Passerelle");
    EXPECT_EQ(Tabs().currentIndex(), 1);
    EXPECT_TRUE(prompts.questions.empty());
}

// A file that cannot be opened is named with its cause; nothing is asked and nothing
// changes: the project, its title and the page shown stay as they were.
TEST_F(MainDialogTest, FailedOpenNamesTheFileAndItsCauseAndChangesNothing)
{
    std::string example;
    ASSERT_TRUE(ReadWholeFile(kExample, example));
    std::string newer = example;
    newer[4] = 7;
    struct Case {
        const char* name;
        std::optional<std::string> bytes;
        QString cause;
        std::uintmax_t size = 0; // the file made that large, sparse
    };
    const std::uintmax_t twoGigabytes = std::uintmax_t{2} << 30;
    const Case cases[] = {
        {"not a project", std::string("not a project"), Text(468)},
        {"a newer version", newer, Text(469).replace(Text(469).indexOf("%s"), 2, "7").replace("%s", "6")},
        {"cut short", example.substr(0, example.size() / 2), Text(470)},
        {"not found", std::nullopt, Text(450)},
        {"2 GB, not a project", std::string("PK\x03\x04"), Text(468), twoGigabytes},
        {"2 GB after a project's header", example,
         TextWith(610, {QStringLiteral("2147483648"), QString::number(kMaxProjectFileBytes)}), twoGigabytes},
    };
    Tabs().setCurrentIndex(2);
    const QString title = window.windowTitle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = c.bytes ? settingsFolder.Write("poutre.vak", *c.bytes) : settingsFolder.File("absent.vak");
        if (c.size > 0)
            std::filesystem::resize_file(path, c.size);
        prompts.messages.clear();
        prompts.files = {QString::fromStdString(path)};
        QElapsedTimer opening;
        opening.start();
        Button(507)->click();
        EXPECT_LT(opening.elapsed(), 500) << "refused at once, the file unread";
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_EQ(prompts.messages[0].title, Text(512));
        EXPECT_EQ(prompts.messages[0].text, TextWith(467, {QString::fromStdString(path), c.cause}));
        EXPECT_EQ(prompts.messages[0].icon, Prompts::Icon::Stop);
        EXPECT_TRUE(prompts.questions.empty());
        EXPECT_EQ(project.Projet, "Passerelle");
        EXPECT_EQ(window.windowTitle(), title);
        EXPECT_EQ(Tabs().currentIndex(), 2);
    }
}

TEST_F(MainDialogTest, SavesAndOpensAgainUnderAnAccentedFolderAndName)
{
    const QString folderPath = QString::fromStdString(settingsFolder.File("")) + QString::fromUtf8("\xC3\x89tudes");
    ASSERT_TRUE(QDir().mkpath(folderPath));
    const QString chosen = folderPath + QString::fromUtf8("/trav\xC3\xA9" "e.vak");
    prompts.files = {chosen};
    window.CommandSave();
    ASSERT_TRUE(prompts.messages.empty()) << prompts.messages.front().text.toStdString();
    EXPECT_TRUE(QFileInfo::exists(chosen)) << "the name the file dialogs list";
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("trav\xC3\xA9" "e.vak[*] - VAK"));

    project.Projet = "Autre";
    project.h = 2.0;
    prompts.files = {chosen};
    prompts.saveChoices = {Prompts::SaveChoice::Discard};
    window.CommandLoad();
    EXPECT_EQ(project.Projet, "Passerelle");
    EXPECT_EQ(project.h, 0.77);
    EXPECT_TRUE(prompts.messages.empty());
}

// Save As writes the project alone, and its dialog's title says so: the title that promises
// the note too belongs to the results window's Save.
TEST_F(MainDialogTest, SaveAsTitleNamesWhatItWrites)
{
    const QString chosen = QString::fromStdString(settingsFolder.File("poutre.vak"));
    prompts.files = {chosen};
    Action(535)->trigger();
    EXPECT_EQ(prompts.saveTitles, QStringList{Text(456)});
    EXPECT_NE(Text(456), Text(516));
    EXPECT_TRUE(QFileInfo::exists(chosen));
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(settingsFolder.File("poutre.rtf"))));
}

// A read-only project is not replaced, and the message says what the system answered, in
// the program's language.
TEST_F(MainDialogTest, ASaveThatFailsSaysWhy)
{
    const std::string path = settingsFolder.File("lecture-seule.vak");
    ASSERT_TRUE(CProjectData().Save(path));
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    prompts.files = {QString::fromStdString(path)};
    prompts.answers = {true}; // replace it
    window.CommandSave();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, TextWith(471, {QString::fromStdString(path), Text(446)}));
    EXPECT_EQ(Text(446), QStringLiteral("Permission refus\u00E9e"));
    EXPECT_EQ(prompts.messages[0].icon, Prompts::Icon::Stop);
}

TEST(PathsTest, PathsKeepEveryCharacterBothWays)
{
    // UTF-8 names on this file system; Windows-1252 would name another file.
    const QString path = QString::fromUtf8("/donn\xC3\xA9" "es/\xC3\x89tudes/trav\xC3\xA9" "e \xCE\xB1.vak");
    EXPECT_EQ(ToPath(path), "/donn\xC3\xA9" "es/\xC3\x89tudes/trav\xC3\xA9" "e \xCE\xB1.vak");
    EXPECT_EQ(FromPath(ToPath(path)), path);
}

TEST_F(MainDialogTest, ClosingWithChangesAsksSaveDiscardOrCancel)
{
    struct Case {
        const char* name;
        Prompts::SaveChoice choice;
        const char* width;
        bool closes;
        bool saved;
    };
    const Case cases[] = {
        {"Cancel keeps the window and the project", Prompts::SaveChoice::Cancel, "0.41", false, false},
        {"Discard closes without saving", Prompts::SaveChoice::Discard, "0.42", true, false},
        {"Save writes, then closes", Prompts::SaveChoice::Save, "0.43", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CMainDialog fresh(context);
        ShowActive(fresh);
        const std::string path = settingsFolder.File(std::string("closing-") + c.width + ".vak");
        FindChild<QTabBar>(fresh, "tabs").setCurrentIndex(1);
        TypeInto(FindChild<CNumEdit>(fresh, "field_b"), c.width);
        QApplication::processEvents();
        ASSERT_TRUE(fresh.isWindowModified());
        prompts.questions.clear();
        prompts.saveChoices = {c.choice};
        prompts.files = {QString::fromStdString(path)};
        fresh.close();
        EXPECT_EQ(prompts.questions.size(), 1u);
        EXPECT_EQ(fresh.isVisible(), !c.closes);
        EXPECT_EQ(project.b, std::stod(c.width)) << "the project is not touched";
        EXPECT_EQ(QFileInfo::exists(QString::fromStdString(path)), c.saved);
    }
}

TEST_F(MainDialogTest, ClosingWithoutChangesAsksNothing)
{
    ShowActive(window);
    Button(504)->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(prompts.questions.empty());
}

TEST_F(MainDialogTest, UndoAndRedoOfAField)
{
    ShowActive(window);
    FindChild<QTabWidget>(window, "tabs_main").setCurrentIndex(0);
    FindChild<QTabBar>(window, "tabs").setCurrentIndex(1);
    Type("b", "0.45");
    Type("b", "0.55");
    EXPECT_TRUE(window.isWindowModified());
    Action(547)->trigger();
    EXPECT_EQ(project.b, 0.45);
    EXPECT_EQ(FindChild<CNumEdit>(window, "field_b").text(), QStringLiteral("0.450"));
    Action(547)->trigger();
    EXPECT_EQ(project.b, 0.5);
    EXPECT_FALSE(window.isWindowModified()) << "back to the state the window started with";
    EXPECT_FALSE(Action(547)->isEnabled());
    Action(548)->trigger();
    Action(548)->trigger();
    EXPECT_EQ(project.b, 0.55);
    EXPECT_FALSE(Action(548)->isEnabled());

    // The keys reach the window from a field that holds no typing of its own.
    CNumEdit& height = FindChild<CNumEdit>(window, "field_h");
    height.setFocus();
    QTest::keyClick(&height, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(project.b, 0.45);
    QTest::keyClick(&height, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(project.b, 0.55);
}

// `vak examples/rectangle.vak` from the repository: the path is relative to the folder the
// program was started in, although opening moves the current folder to the project's.
TEST_F(MainDialogTest, ARelativePathOpensTheFileOfTheStartingFolder)
{
    const QString started = QDir::currentPath();
    const std::filesystem::path example(kExample);
    QDir::setCurrent(QString::fromStdString(example.parent_path().parent_path().string()));
    const QString relative = QStringLiteral("examples/") + QString::fromStdString(example.filename().string());
    const bool opened = window.OpenFile(relative);
    const QString folderAfter = QDir::currentPath();
    QDir::setCurrent(started);
    ASSERT_TRUE(opened);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("rectangle.vak[*] - VAK"));
    EXPECT_EQ(folderAfter, QString::fromStdString(example.parent_path().parent_path().string()))
        << "the process's folder never moves";
    EXPECT_EQ(prompts.LastFolder(), QString::fromStdString(example.parent_path().string()))
        << "the next file dialog opens in the project's folder";
    EXPECT_EQ(project.SectionType, kRectangle);
}

// The results stay open beside the inputs, say when an edit has left them behind, and
// show the next verification in the same window, on the same page.
TEST_F(MainDialogTest, ResultsStayBesideTheInputsAndSayWhenOutOfDate)
{
    ShowActive(window);
    ASSERT_TRUE(window.OpenFile(QString::fromStdString(kExample)));
    Action(539)->trigger();
    QApplication::processEvents();
    auto* results = window.findChild<CResultsDialog*>();
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(results->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the inputs stay in reach";
    auto& banner = FindChild<QLabel>(*results, "outOfDateBanner");
    auto& save = FindChild<QPushButton>(*results, "saveButton");
    EXPECT_FALSE(banner.isVisibleTo(results));
    EXPECT_TRUE(save.isEnabled());
    auto& moment = FindChild<QLabel>(*results, "M2");
    const QString verifiedMoment = moment.text();
    results->findChild<QTabBar*>()->setCurrentIndex(3);

    QApplication::setActiveWindow(&window); // back to the inputs, as a click there does
    Tabs().setCurrentIndex(0);
    FindChild<QTabBar>(window, "tabs").setCurrentIndex(2);
    FindChild<CNumEdit>(window, "field_MQ2").selectAll();
    Type("MQ2", "0.3");
    EXPECT_TRUE(banner.isVisibleTo(results));
    EXPECT_EQ(banner.text(), LanguageText(466));
    EXPECT_FALSE(save.isEnabled()) << "no note of inputs the figures are not of";
    EXPECT_EQ(FindChild<QLabel>(*results, "M2").text(), verifiedMoment) << "the figures of the verification";

    Action(539)->trigger();
    QApplication::processEvents();
    EXPECT_EQ(window.findChild<CResultsDialog*>(), results) << "the same window";
    EXPECT_FALSE(banner.isVisibleTo(results));
    EXPECT_TRUE(save.isEnabled());
    EXPECT_NE(FindChild<QLabel>(*results, "M2").text(), verifiedMoment);
    EXPECT_EQ(results->findChild<QTabBar*>()->currentIndex(), 3) << "on the page it showed";
}

TEST_F(MainDialogTest, StatusBarShowsTheVerdictsOfEachChange)
{
    ShowActive(window);
    ASSERT_TRUE(window.OpenFile(QString::fromStdString(kExample)));
    CVerdictStatus* verdicts = window.findChild<CVerdictStatus*>();
    ASSERT_NE(verdicts, nullptr);
    // A message ("Ouvert : " and the whole path) takes the whole bar while it is shown.
    CStatusLine& line = FindChild<CStatusLine>(window, "statusLine");
    EXPECT_FALSE(line.CurrentMessage().isEmpty());
    EXPECT_FALSE(verdicts->isVisible());
    line.ClearMessage();
    EXPECT_TRUE(verdicts->isVisible());
    // Each state has a symbol and a colour of its own: a failure never reads as "not yet checked".
    const QLabel& service = FindChild<QLabel>(*verdicts, "verdict_0");
    const auto expectLook = [&service](const QString& symbol, const QColor& colour) {
        EXPECT_TRUE(service.text().startsWith(symbol + ' ')) << service.text().toStdString();
        EXPECT_EQ(service.palette().color(QPalette::WindowText), colour);
    };
    for (std::size_t check = 0; check < CVerdictStatus::kChecks; ++check)
        EXPECT_EQ(verdicts->VerdictOf(check), CVerdictStatus::Verdict::Passed) << check;
    expectLook(QStringLiteral("\u2713"), QColor(0, 128, 0));
    FindChild<QTabBar>(window, "tabs").setCurrentIndex(2);
    Type("MG1", "5");
    EXPECT_EQ(verdicts->VerdictOf(0), CVerdictStatus::Verdict::Failed);
    EXPECT_EQ(verdicts->VerdictOf(1), CVerdictStatus::Verdict::Failed);
    expectLook(QStringLiteral("\u2717"), QColor(128, 0, 0));
    const CProjectData before = project;
    Type("fc", "0"); // stored, but the calculation refuses it
    EXPECT_EQ(verdicts->VerdictOf(0), CVerdictStatus::Verdict::NotComputed);
    expectLook(QStringLiteral("\u2014"), QColor(112, 112, 112));
    EXPECT_EQ(before.MG1, project.MG1) << "the status bar verifies a copy";
}

// A long path is cut in its middle, its name and extension kept, and shown whole in the
// tooltip; the bar keeps its height whether a message or the verdicts show.
TEST_F(MainDialogTest, StatusMessagesKeepTheirEndAndTheBarItsHeight)
{
    ShowActive(window);
    window.resize(window.minimumSizeHint());
    QApplication::processEvents();
    CStatusLine& line = FindChild<CStatusLine>(window, "statusLine");
    const QLabel& shown = FindChild<QLabel>(window, "statusMessage");
    const int verdictsHeight = window.statusBar()->height();
    const QString path = "/home/ing\u00E9nieur/" + QString("dossier/").repeated(40) + "rectangle.vak";
    const QString message = TextWith(558, {path});
    line.ShowMessage(message, 60000);
    QApplication::processEvents();
    EXPECT_EQ(line.CurrentMessage(), message);
    EXPECT_TRUE(shown.text().endsWith("rectangle.vak")) << shown.text().toStdString();
    EXPECT_TRUE(shown.text().contains(QChar(0x2026))) << "cut in its middle";
    EXPECT_LE(shown.fontMetrics().horizontalAdvance(shown.text()), line.width());
    EXPECT_EQ(shown.toolTip(), message);
    EXPECT_EQ(window.statusBar()->height(), verdictsHeight);
    EXPECT_LE(window.width(), window.minimumSizeHint().width()) << "a message never widens the window";
    line.ShowMessage("Ouvert : court.vak", 60000);
    EXPECT_EQ(shown.text(), "Ouvert : court.vak");
    EXPECT_TRUE(shown.toolTip().isEmpty());
}

// Every page of both levels of tabs, in both languages and with distances in m and mm,
// at the default size and maximised: a tab switch never changes the window's size.
TEST_F(MainDialogTest, TabSwitchesNeverResizeTheWindow)
{
    ASSERT_TRUE(window.OpenFile(QString::fromStdString(kExample)));
    QTabWidget* inner = FindChild<QWidget>(window, "page_calc").findChild<QTabWidget*>();
    ASSERT_NE(inner, nullptr);
    for (const bool maximised : {false, true}) {
        for (const int language : {0, 1}) {
            for (const std::uint8_t distance : {std::uint8_t{0}, std::uint8_t{3}}) {
                SCOPED_TRACE(testing::Message() << (maximised ? "maximised" : "default size") << ", language "
                                                << language << ", distance unit " << int(distance));
                AppLanguages().SetCurrentIndex(language);
                AppUnits().Choose(kDistanceGroup, distance, 3);
                window.RefreshAllCaptions();
                maximised ? window.showMaximized() : window.showNormal();
                // A change of size climbs one level of widgets per pass of the event loop.
                for (int pass = 0; pass < 8; ++pass)
                    QApplication::processEvents();
                const QSize size = window.size();
                for (int page = 0; page < Tabs().count(); ++page) {
                    Tabs().setCurrentIndex(page);
                    QApplication::processEvents();
                    EXPECT_EQ(window.size(), size) << "main tab " << page;
                }
                Tabs().setCurrentIndex(0);
                for (int page = 0; page < inner->count(); ++page) {
                    inner->setCurrentIndex(page);
                    QApplication::processEvents();
                    EXPECT_EQ(window.size(), size) << "calculation tab " << page;
                }
            }
        }
    }
}

// Ctrl+Tab walks every page, the calculation page's own tabs included, from a field, a
// list or a button outside the tabs; Ctrl+Shift+Tab walks back, round the ends. The field
// being typed is committed on the way.
TEST_F(MainDialogTest, CtrlTabWalksThePagesWhereverTheFocusIs)
{
    ShowActive(window);
    QTabWidget& sub = *FindChild<QWidget>(window, "page_calc").findChild<QTabWidget*>();
    const auto at = [&] { return std::make_pair(Tabs().currentIndex(), sub.currentIndex()); };
    const auto press = [](QWidget& target, bool back) {
        back ? QTest::keyClick(&target, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier)
             : QTest::keyClick(&target, Qt::Key_Tab, Qt::ControlModifier);
    };
    sub.setCurrentIndex(1);
    CNumEdit& height = FindChild<CNumEdit>(window, "field_h");
    height.setFocus();
    height.selectAll();
    QTest::keyClicks(&height, "0.9");
    press(height, false);
    EXPECT_EQ(at(), std::make_pair(0, 2)) << "from a field";
    EXPECT_EQ(project.h, 0.9) << "the typed value is kept";
    QComboBox& list = *FindChild<QWidget>(window, "page_calc").findChild<QComboBox*>();
    list.setFocus();
    press(list, false);
    EXPECT_EQ(at().first, 1) << "from a list, on to the next page";
    press(*Button(505), false);
    EXPECT_EQ(at().first, 2) << "from a button outside the tabs";
    press(*Button(505), false);
    EXPECT_EQ(at(), std::make_pair(0, 0)) << "round the end";
    press(*Button(505), true);
    EXPECT_EQ(at().first, 2) << "and back";
}

// The program derives after each edit; the pages show. An arrangement the section no
// longer offers is reset, and the status bar says so.
TEST_F(MainDialogTest, DerivedValuesFollowEachEdit)
{
    ShowActive(window);
    ASSERT_TRUE(window.OpenFile(QString::fromStdString(kExample))); // 0.40 x 0.80 m, wrapped
    FindChild<QTabBar>(window, "tabs").setCurrentIndex(1);
    Type("b", "0.3");
    EXPECT_EQ(project.bn, 0.3);
    EXPECT_EQ(FindChild<CNumEdit>(window, "field_bn").text(), "0.300");
    Type("h", "1.2");
    EXPECT_DOUBLE_EQ(project.zp, 0.6);
    EXPECT_DOUBLE_EQ(project.zf, 0.9 * 1.2);
    project.VAKDisposition = 3; // side bands, which need two anchorage lengths of height
    Type("h", "0.15");
    EXPECT_EQ(project.VAKDisposition, 0);
    EXPECT_EQ(FindChild<CStatusLine>(window, "statusLine").CurrentMessage(),
              ToQt(FillPlaceholders(GetText(398), {"VAKDisposition"})));
    Tabs().setCurrentIndex(2);
    EXPECT_EQ(FindChild<QComboBox>(window, "list_VAKDisposition").currentIndex(), 0);
    EXPECT_EQ(FindChild<QLabel>(window, "value_zf").text(), "0.000 m");
}

// Each choice of the regulation is an edit of its own: undone one by one, back to the file's
// state, with the status bar's verdicts worked out under the regulation chosen.
TEST_F(MainDialogTest, RegulationChoicesAreUndoneOneByOneAndTheVerdictsFollow)
{
    ShowActive(window);
    ASSERT_TRUE(window.OpenFile(QString::fromStdString(kExample)));
    const std::string opened = TakeSnapshot(project);
    const CVerdictStatus& verdicts = *window.findChild<CVerdictStatus*>();
    const double baelRatio = verdicts.GoverningRatio();
    QAction* parameters = Action(701);
    EXPECT_FALSE(parameters->isEnabled());
    FindChild<QTabBar>(window, "tabs").setCurrentIndex(2);
    Choose("regulation", kEurocode2);
    EXPECT_TRUE(window.isWindowModified());
    EXPECT_TRUE(parameters->isEnabled());
    CVerdictStatus eurocode;
    eurocode.ShowVerdictsOf(project);
    EXPECT_EQ(verdicts.GoverningRatio(), eurocode.GoverningRatio());
    EXPECT_NE(verdicts.GoverningRatio(), baelRatio) << "the Eurocode's limits differ from BAEL's";
    Choose("ClasseAcier", 2);
    Choose("PalierHorizontal", 1);
    Click("K1Applique");
    const std::string chosen = TakeSnapshot(project);

    Action(547)->trigger();
    EXPECT_EQ(project.K1Applique, 1);
    EXPECT_TRUE(FindChild<QCheckBox>(window, "check_K1Applique").isChecked());
    Action(547)->trigger();
    EXPECT_EQ(FindChild<QComboBox>(window, "list_PalierHorizontal").currentIndex(), 0);
    Action(547)->trigger();
    EXPECT_EQ(FindChild<QComboBox>(window, "list_ClasseAcier").currentIndex(), 1);
    Action(547)->trigger();
    EXPECT_EQ(TakeSnapshot(project), opened);
    EXPECT_EQ(Caption("fc"), "fc :");
    EXPECT_FALSE(parameters->isEnabled());
    EXPECT_FALSE(window.isWindowModified());
    EXPECT_EQ(verdicts.GoverningRatio(), baelRatio);
    for (int step = 0; step < 4; ++step)
        Action(548)->trigger();
    EXPECT_EQ(TakeSnapshot(project), chosen);
    EXPECT_EQ(Caption("fc"), "fck :");
}

// OK of the parameters dialog, opened from the menu, is one undo step however many values
// it changed.
TEST_F(MainDialogTest, TheRegulationParametersAreOneUndoStep)
{
    ShowActive(window);
    Choose("regulation", kEurocode2);
    const CProjectData before = project;
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<CRegulationDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // Typed over the value and entered: the keys go to the field whatever has the focus.
        for (const auto& [name, typed] : {std::pair{"field_AlphaE", "12"}, std::pair{"field_Kq", "1.25"}}) {
            CNumEdit& field = FindChild<CNumEdit>(*dialog, QString::fromLatin1(name));
            field.selectAll();
            QTest::keyClicks(&field, QString::fromLatin1(typed));
            QTest::keyClick(&field, Qt::Key_Return);
        }
        dialog->accept();
    });
    Action(701)->trigger();
    QApplication::processEvents();
    EXPECT_EQ(project.AlphaE, 12.0);
    EXPECT_EQ(project.Kq, 1.25);
    Action(547)->trigger();
    EXPECT_EQ(project.AlphaE, before.AlphaE);
    EXPECT_EQ(project.Kq, before.Kq);
    EXPECT_EQ(project.Reglement, kEurocode2) << "the choice of the regulation was the step before";
}

// A project saved under the Eurocode opens with its regulation, captions and choices; New
// goes back to BAEL.
TEST_F(MainDialogTest, AnEurocodeProjectOpensWithItsChoices)
{
    CProjectData saved;
    saved.Reglement = kEurocode2;
    saved.ClasseAcier = 0;
    saved.PalierHorizontal = 1;
    saved.K1Applique = 0;
    const std::string path = settingsFolder.File("eurocode.vak");
    ASSERT_TRUE(saved.Save(path));
    ASSERT_TRUE(window.OpenFile(QString::fromStdString(path)));
    EXPECT_EQ(FindChild<QComboBox>(window, "list_regulation").currentIndex(), kEurocode2);
    EXPECT_EQ(Caption("fc"), "fck :");
    EXPECT_EQ(Caption("fe"), "fyk :");
    EXPECT_EQ(FindChild<QComboBox>(window, "list_ClasseAcier").currentIndex(), 0);
    EXPECT_EQ(FindChild<QComboBox>(window, "list_PalierHorizontal").currentIndex(), 1);
    EXPECT_FALSE(FindChild<QCheckBox>(window, "check_K1Applique").isChecked());
    EXPECT_TRUE(FindChild<QPushButton>(window, "button_regulationParameters").isEnabled());
    EXPECT_TRUE(Action(701)->isEnabled());
    prompts.answers = {true};
    Button(505)->click();
    EXPECT_EQ(FindChild<QComboBox>(window, "list_regulation").currentIndex(), kBael99);
    EXPECT_EQ(Caption("fc"), "fc :");
    EXPECT_FALSE(Action(701)->isEnabled());
}

TEST_F(MainDialogTest, MenusCarryTheCommandsWithTheirShortcuts)
{
    const std::pair<long, QKeySequence> commands[] = {
        {531, QKeySequence::New}, {532, QKeySequence::Open}, {534, QKeySequence::Save},
        {535, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}, {537, QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {539, QKeySequence(Qt::Key_F5)}, {544, QKeySequence::HelpContents}, {547, QKeySequence::Undo},
        {548, QKeySequence(Qt::CTRL | Qt::Key_Y)}};
    for (const auto& [key, shortcut] : commands) {
        SCOPED_TRACE(key);
        QAction* action = Action(key);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->shortcut(), shortcut);
    }
}

// Alt and a letter reach one command only: in each menu, and in the menu bar, no two
// entries share an access key, in any language; a path in the recent list has none.
TEST_F(MainDialogTest, EveryMenuHasItsOwnAccessKeysInEveryLanguage)
{
    const QString recent = QStringLiteral("/projets/R&D/n&otes.vak");
    window.Document().SetRecentFiles({ToPath(recent)});
    std::vector<QMenu*> menus;
    for (QAction* entry : window.menuBar()->actions())
        menus.push_back(entry->menu());
    for (int language = 0; language < AppLanguages().Count(); ++language) {
        AppLanguages().SetCurrentIndex(language);
        window.RefreshAllCaptions();
        ExpectOwnAccessKeys(window.menuBar()->actions(), "menu bar, language " + std::to_string(language));
        for (QMenu* menu : menus) {
            ASSERT_NE(menu, nullptr);
            ExpectOwnAccessKeys(menu->actions(), menu->title().toStdString());
            for (QMenu* submenu : menu->findChildren<QMenu*>())
                ExpectOwnAccessKeys(submenu->actions(), submenu->title().toStdString());
        }
    }
    QMenu& recentMenu = *window.menuBar()->actions().first()->menu()->findChild<QMenu*>();
    ASSERT_EQ(recentMenu.actions().size(), 1);
    EXPECT_EQ(AccessKey(recentMenu.actions().first()->text()), QChar());
    EXPECT_EQ(recentMenu.actions().first()->text().replace(QStringLiteral("&&"), QStringLiteral("&")), recent);
}

// The options dialog runs modally: it is answered from the event loop it starts.
TEST_F(MainDialogTest, OptionsRefreshesTheCaptionsOnlyOnOk)
{
    struct Case {
        const char* name;
        bool accept;
        int expectedLanguage;
    };
    const Case cases[] = {{"Cancel", false, 0}, {"OK", true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTimer::singleShot(0, [&c] {
            auto* options = qobject_cast<COptionsDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(options, nullptr);
            options->findChild<QComboBox*>("language")->setCurrentIndex(1);
            c.accept ? options->accept() : options->reject();
        });
        Button(501)->click();
        EXPECT_EQ(AppLanguages().CurrentIndex(), c.expectedLanguage);
        for (int tab = 0; tab < 3; ++tab)
            EXPECT_EQ(Tabs().tabText(tab), ToQt(AppLanguages().Table(c.expectedLanguage).Text(5 + tab)));
        EXPECT_EQ(window.menuBar()->actions().first()->text(),
                  ToQt(AppLanguages().Table(c.expectedLanguage).Text(530)));
    }
}

// What the file dialog shows of itself and of a folder holding a folder and a 3-byte
// project, whose bytes name no known type.
struct FileDialogWords {
    QString cancel;
    QString folderType;
    QString fileType;
    QString fileSize;
};

// The words of a file dialog as it shows them, once it has read the folder.
FileDialogWords ShownWords(QFileDialog& dialog, const QString& folder)
{
    auto* files = dialog.findChild<QFileSystemModel*>();
    const auto cell = [&](const char* name, int column) {
        const QModelIndex file = files->index(folder + "/" + name);
        const QModelIndex source = file.sibling(file.row(), column);
        return (dialog.proxyModel() ? dialog.proxyModel()->mapFromSource(source) : source).data().toString();
    };
    // The folder is read in the background.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !cell("sub", 2).isEmpty() && !cell("poutre.vak", 1).isEmpty(); }));
    return {dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->text(), cell("sub", 2),
            cell("poutre.vak", 2), cell("poutre.vak", 1)};
}

// The words of the program's open dialog on that folder, read while it is shown.
FileDialogWords OpenDialogWords(QWidget& parent, const QString& folder)
{
    FileDialogWords words;
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QFileDialog*>(modal))
            words = ShownWords(*dialog, folder);
        else
            ADD_FAILURE() << "no file dialog on show";
        if (modal)
            modal->close();
    });
    DesktopPrompts().OpenFileName(&parent, QStringLiteral("VAK"), QStringLiteral("VAK (*.vak)"));
    return words;
}

} // namespace

// Qt's own words in its dialogs follow the program's language, not the system's locale
// (the tests run under the C one): from the start, and after the language changes in Options.
TEST_F(MainDialogTest, QtDialogsSpeakTheProgramsLanguage)
{
    TempDir files;
    files.Write("poutre.vak", std::string("\0\1\2", 3));
    std::filesystem::create_directory(files.Path() / "sub");
    QDir::setCurrent(QString::fromStdString(files.Path().string()));
    struct Case {
        int language;
        FileDialogWords words;
    };
    const Case cases[] = {
        {0, {"Annuler", "Dossier", "inconnu", "3 octets"}},
        {1, {"Cancel", "Folder", "unknown", "3 bytes"}},
        {0, {"Annuler", "Dossier", "inconnu", "3 octets"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        if (AppLanguages().CurrentIndex() != c.language) {
            QTimer::singleShot(0, [&c] {
                auto* options = qobject_cast<COptionsDialog*>(QApplication::activeModalWidget());
                ASSERT_NE(options, nullptr);
                options->findChild<QComboBox*>("language")->setCurrentIndex(c.language);
                options->accept();
            });
            Button(501)->click();
        }
        const FileDialogWords words = OpenDialogWords(window, QDir::currentPath());
        EXPECT_EQ(words.cancel.toStdString(), c.words.cancel.toStdString());
        EXPECT_EQ(words.folderType.toStdString(), c.words.folderType.toStdString());
        EXPECT_EQ(words.fileType.toStdString(), c.words.fileType.toStdString());
        EXPECT_EQ(words.fileSize.toStdString(), c.words.fileSize.toStdString());
    }
}

TEST_F(MainDialogTest, NewKeepsTheEngineerAndShowsIt)
{
    project.Ingenieur = "J. Dupont";
    project.As1 = 0.001;
    window.Document().NoteEdits();
    prompts.saveChoices = {Prompts::SaveChoice::Discard};
    Button(505)->click();
    EXPECT_EQ(project.Ingenieur, "J. Dupont");
    EXPECT_EQ(project.As1, 0.001);
    EXPECT_EQ(FindChild<QLineEdit>(window, "text_Ingenieur").text(), "J. Dupont");
    EXPECT_EQ(FindChild<QLineEdit>(window, "text_Projet").text(), "");
}

TEST_F(MainDialogTest, AProjectNamedAtStartOpens)
{
    EXPECT_TRUE(window.OpenFile(QString::fromStdString(kExample)));
    EXPECT_EQ(window.Document().FilePath(), QDir::toNativeSeparators(QString::fromStdString(kExample)));
    EXPECT_EQ(window.Document().RecentFiles().front(), ToPath(QString::fromStdString(kExample)));
}
