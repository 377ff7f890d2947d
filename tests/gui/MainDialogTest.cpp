// The main window's commands, seen through its buttons, its tab bar and the prompts:
// New, Load, Help, Options, and the keys and buttons that close it or not.
#include "fixtures/GuiFixture.h"
#include "pages/COptionsDialog.h"
#include "shell/CMainDialog.h"
#include "shell/QtText.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>

#include <filesystem>

namespace {

const std::string kExample =
    (std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "examples" / "rectangle.vak").string();

QString Text(long key) { return ToQt(GetText(key)); }

class MainDialogTest : public GuiFixture {
protected:
    MainDialogTest() : folder(QDir::currentPath()), window(context)
    {
        project.Projet = "Passerelle";
        project.h = 0.77;
    }
    // Loading moves the current folder to the project's.
    ~MainDialogTest() override { QDir::setCurrent(folder); }

    QTabBar* Tabs() { return window.findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly); }
    QPushButton* Button(long textKey)
    {
        for (QPushButton* button : window.findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly))
            if (button->text() == Text(textKey))
                return button;
        ADD_FAILURE() << "no button with text " << textKey;
        return nullptr;
    }
    QString NewQuestion() const { return Text(512) + " | " + Text(511); }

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
        Tabs()->setCurrentIndex(2);
        prompts.questions.clear();
        prompts.answers = {c.answer};
        Button(505)->click();
        EXPECT_EQ(prompts.questions, QStringList{NewQuestion()});
        EXPECT_EQ(Tabs()->currentIndex(), c.expectedTab);
        EXPECT_EQ(project.Projet, c.answer ? reset.Projet : "Passerelle");
        EXPECT_EQ(project.h, c.answer ? reset.h : 0.77);
    }
}

TEST_F(MainDialogTest, LoadReadsTheProjectAndShowsTheFirstTab)
{
    CProjectData expected;
    ASSERT_TRUE(expected.Load(kExample));
    Tabs()->setCurrentIndex(2);
    prompts.files = {QString::fromStdString(kExample)};
    Button(507)->click();
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(project.Projet, expected.Projet);
    EXPECT_EQ(project.h, expected.h);
    EXPECT_EQ(project.SectionType, expected.SectionType);
    EXPECT_EQ(Tabs()->currentIndex(), 0);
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
    Tabs()->setCurrentIndex(1);
    Button(507)->click();
    EXPECT_EQ(project.Projet, "Passerelle");
    EXPECT_EQ(Tabs()->currentIndex(), 1);
    EXPECT_TRUE(prompts.questions.empty());
}

TEST_F(MainDialogTest, FailedLoadReportsThenAsksTheNewQuestion)
{
    prompts.files = {QString::fromStdString(settingsFolder.Write("broken.vak", "not a project"))};
    Tabs()->setCurrentIndex(2);
    Button(507)->click();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].title, Text(512));
    EXPECT_EQ(prompts.messages[0].text, Text(515));
    EXPECT_EQ(prompts.messages[0].icon, Prompts::Icon::Stop);
    EXPECT_EQ(prompts.questions, QStringList{NewQuestion()});
    EXPECT_EQ(project.Projet, "Passerelle"); // No was answered
    EXPECT_EQ(Tabs()->currentIndex(), 0);
}

TEST_F(MainDialogTest, EscapeLeavesTheWindowOpenAndExitClosesIt)
{
    window.show();
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
    Button(504)->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

TEST_F(MainDialogTest, HelpOpensTheCurrentLanguagesDocument)
{
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        AppLanguages().SetCurrentIndex(language);
        prompts.opened.clear();
        window.CommandHelp();
        EXPECT_EQ(prompts.opened, QStringList{ToQt(AppLanguages().HelpPath(language))});
    }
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
            EXPECT_EQ(Tabs()->tabText(tab), ToQt(AppLanguages().Table(c.expectedLanguage).Text(5 + tab)));
    }
}

} // namespace

TEST_F(MainDialogTest, NewKeepsTheEngineerAndShowsIt)
{
    project.Ingenieur = "J. Dupont";
    project.As1 = 0.001;
    prompts.answers = {true};
    Button(505)->click();
    EXPECT_EQ(project.Ingenieur, "J. Dupont");
    EXPECT_EQ(project.As1, 0.001);
    EXPECT_EQ(FindChild<QLineEdit>(window, "text_Ingenieur").text(), "J. Dupont");
    EXPECT_EQ(FindChild<QLineEdit>(window, "text_Projet").text(), "");
}
