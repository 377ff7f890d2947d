// The strengthening systems: the library's dialog and its file, the kind and the system
// chosen on the calculation page, and a project whose system differs from the library's.
#include "fixtures/GuiFixture.h"
#include "pages/CCalcPage.h"
#include "pages/CSystemsDialog.h"
#include "project/EditHistory.h"
#include "project/ReinforcementSystem.h"
#include "shell/CMainDialog.h"
#include "shell/CNumEdit.h"
#include "shell/LibraryFile.h"
#include "shell/UserLibraryPath.h"
#include "shell/QtText.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

namespace {

QString Text(long key) { return ToQt(GetText(key)); }

std::string FileBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

ReinforcementSystem Laminate(const std::string& name, double modulus)
{
    ReinforcementSystem system = BuiltInSystem();
    system.name = name;
    system.kind = kLaminateStrips;
    system.modulus = modulus;
    system.thickness = 0.0012;
    system.approval = "AT 3/20-1004";
    return system;
}

QStringList Entries(const QComboBox& list)
{
    QStringList entries;
    for (int i = 0; i < list.count(); ++i)
        entries << list.itemText(i);
    return entries;
}

// Takes the first button box found in the dialog and dereferences it unchecked, so the dialog must
// have one.
QDialogButtonBox& Buttons(QWidget& dialog) { return *dialog.findChild<QDialogButtonBox*>(); }

class SystemsTest : public GuiFixture {
protected:
    // The library path as a filesystem path, for existence checks and reads of the file's bytes.
    std::string LibraryPath() const { return ToPath(context.libraryPath); }

    // Runs the dialog that the action opens: steps act on it while it is shown.
    static void WithDialog(const std::function<void(CSystemsDialog&)>& steps, const std::function<void()>& open)
    {
        // Stays false if the queued steps never run while open() is blocked, which happens when
        // open() shows no modal dialog.
        bool ran = false;
        // A zero-delay timer queued before open() fires on the first pass of the event loop, which
        // the modal dialog's own loop starts, so the steps act on the dialog while open() has not
        // yet returned.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<CSystemsDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            ran = true;
            steps(*dialog);
            // If the steps left the dialog open, for instance because OK was refused, rejecting it
            // ends the modal loop so open() returns and the test does not hang.
            if (dialog->isVisible())
                dialog->reject();
        });
        open();
        EXPECT_TRUE(ran);
    }

    // Clicks OK as a user would; whether the dialog accepts is left to its own checks.
    static void Ok(CSystemsDialog& dialog) { Buttons(dialog).button(QDialogButtonBox::Ok)->click(); }
};

TEST_F(SystemsTest, AUserSystemIsWrittenToItsFileAndReadAgainAtTheNextStart)
{
    // Points the library at a file under the fixture's settings folder, so the dialog's save lands
    // there.
    context.libraryPath = QString::fromStdString(settingsFolder.File("data/VAK/systemes.ini"));
    CSystemsDialog dialog(context);
    ShowActive(dialog);
    FindChild<QPushButton>(dialog, "button_add").click();
    QLineEdit& name = FindChild<QLineEdit>(dialog, "text_SystemeNom");
    name.selectAll();
    name.insert(QStringLiteral("Lamelle é 1.2")); // typed: the test keyboard has no é
    QTest::keyClick(&name, Qt::Key_Tab);
    // setCurrentIndex alone does not emit activated, the signal of a user's choice, so it is
    // emitted by hand; index 1 is the laminate kind that the reloaded system is checked for.
    FindChild<QComboBox>(dialog, "list_TypeRenfort").setCurrentIndex(1);
    emit FindChild<QComboBox>(dialog, "list_TypeRenfort").activated(1);
    // Values are typed in the units shown: 1.2 mm is kept as 0.0012 and 12 per mille as 0.012, as
    // the reload below checks.
    TypeInto(FindChild<CNumEdit>(dialog, "field_SystemeEf"), "165000");
    TypeInto(FindChild<CNumEdit>(dialog, "field_SystemeEpaisseur"), "1.2"); // mm
    TypeInto(FindChild<CNumEdit>(dialog, "field_EpsFk"), "12");             // per mille
    Buttons(dialog).button(QDialogButtonBox::Ok)->click();
    // Accepted with no message means OK both kept the system and wrote the file.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(prompts.messages.empty());

    // A second context with another project but the same library path stands for the next start;
    // loading it reads only what the file holds.
    CProjectData otherProject;
    AppContext restarted{otherProject, prompts, {}, {}, {}, {}, {}, context.libraryPath};
    LoadLibrary(restarted, nullptr);
    const ReinforcementSystem* kept = restarted.library.Find("Lamelle \xE9 1.2");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->kind, kLaminateStrips);
    EXPECT_DOUBLE_EQ(kept->modulus, 165000.0);
    EXPECT_DOUBLE_EQ(kept->thickness, 0.0012);
    EXPECT_DOUBLE_EQ(kept->ruptureStrain, 0.012);
    // The whole reloaded system, through its equality, matches the one kept in memory, not just
    // the fields checked above.
    EXPECT_EQ(*kept, *context.library.Find(kept->name));
    EXPECT_TRUE(prompts.messages.empty());
}

// The application's name places the library where vak-cli reads it.
TEST_F(SystemsTest, TheLibraryFileIsInTheDataFolderNamedVak)
{
    // The application name and XDG_DATA_HOME are process-wide, so both are saved here and restored
    // at the end for the other tests.
    const QString name = QCoreApplication::applicationName();
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    QCoreApplication::setApplicationName(QStringLiteral("VAK"));
    // On Linux, QStandardPaths builds the data location from XDG_DATA_HOME and the application
    // name, giving settingsFolder/VAK/systemes.ini.
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(settingsFolder.Path().string()));
    EXPECT_EQ(ToPath(LibraryFilePath()), settingsFolder.File("VAK/systemes.ini"));
    EXPECT_EQ(ToPath(LibraryFilePath()), UserLibraryPath()) << "the file vak-cli reads";
    QCoreApplication::setApplicationName(name);
    // qgetenv returns a null array when the variable was unset, so it is unset again rather than
    // set to an empty value.
    if (dataHome.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", dataHome);
}

TEST_F(SystemsTest, TheBuiltInSystemIsShownReadOnlyAndCannotBeDeleted)
{
    CSystemsDialog dialog(context);
    ShowActive(dialog);
    const QListWidget& list = FindChild<QListWidget>(dialog, "list_systems");
    // A fresh library holds only the built-in system.
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.item(0)->text(), TextWith(752, {"VAK"}));
    EXPECT_TRUE(FindChild<CNumEdit>(dialog, "field_SystemeEf").isReadOnly());
    EXPECT_TRUE(FindChild<QLineEdit>(dialog, "text_SystemeNom").isReadOnly());
    EXPECT_FALSE(FindChild<QComboBox>(dialog, "list_TypeRenfort").isEnabled());
    EXPECT_FALSE(FindChild<QPushButton>(dialog, "button_delete").isEnabled());
    // The thickness range is shown in millimetres from 0.01 to 10.00.
    EXPECT_EQ(FindChild<QLabel>(dialog, "range_SystemeEpaisseur").text(), TextWith(784, {"0.01 mm", "10.00 mm"}));
}

// Each value shows in its unit and range; a value outside it is refused at its field.
TEST_F(SystemsTest, ValuesShowInTheirUnitsAndRefuseWhatIsOutOfRange)
{
    CSystemsDialog dialog(context);
    ShowActive(dialog);
    // Duplicating the built-in system gives an editable copy, so the fields below accept typing;
    // it adds the second list entry counted at the end.
    FindChild<QPushButton>(dialog, "button_duplicate").click();
    struct Case {
        const char* field;
        QString unit;
        QString shown;
        QString outOfRange;
    };
    // Each shown value is the built-in system's value as formatted, and each refused value lies
    // just outside its range, e.g. 11 mm against the 10.00 mm thickness limit.
    const Case cases[] = {
        {"SystemeEf", "MPa", "105000", "500"},        {"SystemeEpaisseur", "mm", "0.43", "11"},
        {"EpsFk", QString(QChar(0x2030)), "10.0", "0"}, {"SystemeCoefAf", "", "1.25", "0.5"},
        {"SystemeSigmaElsMax", "MPa", "450", "6000"},  {"SystemeTauMax", "MPa", "2.00", "30"},
        {"SystemeAncrage", "m", "0.100", "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        CNumEdit& field = FindChild<CNumEdit>(dialog, QStringLiteral("field_") + c.field);
        EXPECT_EQ(field.text(), c.shown);
        EXPECT_EQ(FindChild<QLabel>(dialog, QStringLiteral("unit_") + c.field).text(), QString(c.unit));
        field.setFocus();
        // Selecting all first makes the typed text replace the shown value instead of being
        // appended to it.
        field.selectAll();
        QTest::keyClicks(&field, c.outOfRange);
        EXPECT_FALSE(field.Commit());
        // Refresh runs after the refused commit, so the next case starts without this field's
        // refused text.
        field.Refresh();
    }
    // Edits live in the dialog only; the library still has just the built-in system until OK.
    EXPECT_EQ(context.library.Systems().size(), 1u) << "nothing is kept before OK";
    EXPECT_EQ(dialog.findChild<QListWidget*>()->count(), 2);
}

// A name another system has stays in its field, said; OK keeps the dialog open and writes
// nothing until the name is free.
TEST_F(SystemsTest, ANameTakenIsRefusedAtItsFieldAndOkWaits)
{
    CSystemsDialog dialog(context);
    ShowActive(dialog);
    FindChild<QPushButton>(dialog, "button_add").click();
    QLineEdit& name = FindChild<QLineEdit>(dialog, "text_SystemeNom");
    name.selectAll();
    // "VAK" is the name of the built-in system, so this name is taken.
    QTest::keyClicks(&name, QStringLiteral("VAK"));
    QTest::keyClick(&name, Qt::Key_Return);
    EXPECT_EQ(name.toolTip(), Text(787));
    EXPECT_TRUE(FindChild<QLabel>(dialog, "bubble_refusal").isVisible());
    // OK is refused while the name is taken: the dialog stays and no library file is created.
    Buttons(dialog).button(QDialogButtonBox::Ok)->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(std::filesystem::exists(LibraryPath()));
    name.selectAll();
    // A free name clears the refusal, and the same OK now accepts and keeps the system.
    QTest::keyClicks(&name, QStringLiteral("Tissu verre"));
    Buttons(dialog).button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_NE(context.library.Find("Tissu verre"), nullptr);
}

// Closing the window with a name being typed ends its editing as the fields go.
TEST_F(SystemsTest, ClosingWhileANameIsTypedTouchesNothingGone)
{
    // Held by unique_ptr so the dialog can be destroyed in the middle of an edit, with focus still
    // in the name field.
    auto dialog = std::make_unique<CSystemsDialog>(context);
    ShowActive(*dialog);
    FindChild<QPushButton>(*dialog, "button_add").click();
    QLineEdit& name = FindChild<QLineEdit>(*dialog, "text_SystemeNom");
    name.setFocus();
    QTest::keyClicks(&name, "x");
    // Destroying the widgets ends the name's editing; the library must not gain the half-typed
    // system.
    dialog.reset();
    EXPECT_EQ(context.library.Systems().size(), 1u);
}

TEST_F(SystemsTest, CancelKeepsTheLibraryAndItsFile)
{
    ASSERT_TRUE(context.library.Add(Laminate("Lamelle", 165000.0)));
    // The file then holds the built-in system and "Lamelle"; its exact bytes are kept for the
    // comparison after Cancel.
    ASSERT_TRUE(context.library.Save(LibraryPath()));
    const std::string before = FileBytes(LibraryPath());
    CSystemsDialog dialog(context);
    ShowActive(dialog);
    // Row 0 is the built-in system, so row 1 is "Lamelle".
    dialog.findChild<QListWidget*>()->setCurrentRow(1);
    FindChild<QPushButton>(dialog, "button_delete").click();
    EXPECT_EQ(dialog.findChild<QListWidget*>()->count(), 1);
    Buttons(dialog).button(QDialogButtonBox::Cancel)->click();
    EXPECT_NE(context.library.Find("Lamelle"), nullptr);
    EXPECT_EQ(FileBytes(LibraryPath()), before);
}

// A file that cannot be used is said at start and never written over.
TEST_F(SystemsTest, AnUnusableLibraryFileIsSaidAndNeverWrittenOver)
{
    // "beaucoup" is not a number, so the file cannot be read as a library.
    const std::string bad = "[Lamelle]\r\nEf=beaucoup\r\n";
    settingsFolder.Write("systemes.ini", bad);
    LoadLibrary(context, nullptr);
    // One message at load, naming the file's path so the user can find it.
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].text.contains(QString::fromStdString(LibraryPath())));
    CSystemsDialog dialog(context);
    ShowActive(dialog);
    FindChild<QPushButton>(dialog, "button_add").click();
    // Saving would overwrite the unusable file, so OK is refused with a second message and the
    // file keeps its bytes.
    Buttons(dialog).button(QDialogButtonBox::Ok)->click();
    EXPECT_TRUE(dialog.isVisible()) << "the dialog stays, with what was typed";
    EXPECT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(FileBytes(LibraryPath()), bad);
    // Only the built-in system is kept; nothing from the unusable file is loaded.
    EXPECT_EQ(context.library.Systems().size(), 1u);
}

class CalcSystemsTest : public SystemsTest {
protected:
    // Members are built before the constructor body runs, so page already exists when it is shown.
    CalcSystemsTest() { ShowActive(page); }

    QComboBox& List(const char* name) { return FindChild<QComboBox>(page, QStringLiteral("list_") + name); }
    // Chooses in a list as the user does.
    void Choose(const char* list, int entry)
    {
        List(list).setCurrentIndex(entry);
        emit List(list).activated(entry);
    }

    CCalcPage page{context};
};

TEST_F(CalcSystemsTest, TheKindListOffersFabricAndLaminates)
{
    // The kind list holds the fabric entry, shown under the built-in name, and the laminate entry;
    // the system list holds only the built-in system.
    EXPECT_EQ(Entries(List("strengthening")), (QStringList{"VAK", Text(735)}));
    EXPECT_EQ(Entries(List("system")), QStringList{"VAK"});
    EXPECT_EQ(FindChild<QPushButton>(page, "button_systems").text(), Text(737));
}

// Without a laminate in the library the kind stays, and the offer to make one is made.
TEST_F(CalcSystemsTest, AKindWithoutSystemStaysAsItWasAfterTheOffer)
{
    // The snapshot shows that the refused switch leaves the project unchanged.
    const std::string before = TakeSnapshot(project);
    Choose("strengthening", kLaminateStrips);
    // No answer is queued, so the offer to create a laminate is declined.
    ASSERT_EQ(prompts.questions.size(), 1);
    // The fake prompts record a question as its title and text joined by " | ".
    EXPECT_EQ(prompts.questions[0], Text(512) + " | " + TextWith(740, {"VAK"}));
    EXPECT_EQ(TakeSnapshot(project), before);
    // The kind list falls back to fabric, since no laminate could be applied.
    EXPECT_EQ(List("strengthening").currentIndex(), kFabricPlies);
}

// Yes opens the library with a new system of the kind; OK takes it into the project.
TEST_F(CalcSystemsTest, TheSystemMadeOnTheOfferIsTaken)
{
    // Yes to the offer opens the systems dialog modally from inside Choose, which is why the steps
    // run through WithDialog.
    prompts.answers = {true};
    WithDialog(
        [this](CSystemsDialog& dialog) {
            EXPECT_EQ(FindChild<QComboBox>(dialog, "list_TypeRenfort").currentIndex(), kLaminateStrips);
            // The dialog is not yet the active window: the field is committed as Enter would.
            CNumEdit& thickness = FindChild<CNumEdit>(dialog, "field_SystemeEpaisseur");
            thickness.selectAll();
            QTest::keyClicks(&thickness, "1.4");
            EXPECT_TRUE(thickness.Commit());
            Ok(dialog);
        },
        [this] { Choose("strengthening", kLaminateStrips); });
    EXPECT_EQ(project.TypeRenfort, kLaminateStrips);
    EXPECT_EQ(project.SystemeNom, FromQt(Text(785)));
    // 1.4 mm typed in the dialog reaches the project as 0.0014.
    EXPECT_DOUBLE_EQ(project.SystemeEpaisseur, 0.0014);
    EXPECT_EQ(List("strengthening").currentIndex(), kLaminateStrips);
    EXPECT_EQ(Entries(List("system")), QStringList{Text(785)});
}

TEST_F(CalcSystemsTest, ChoosingAKindOrASystemAppliesItsValues)
{
    ASSERT_TRUE(context.library.Add(Laminate("Lamelle A", 165000.0)));
    ASSERT_TRUE(context.library.Add(Laminate("Lamelle B", 210000.0)));
    // The library changed behind the page's back, so its lists are rebuilt before choosing.
    page.UpdateTexts();
    Choose("strengthening", kLaminateStrips);
    // Switching the kind applies the first laminate in the library's order.
    EXPECT_EQ(SystemOf(project), Laminate("Lamelle A", 165000.0));
    EXPECT_EQ(Entries(List("system")), (QStringList{"Lamelle A", "Lamelle B"}));
    Choose("system", 1);
    EXPECT_EQ(SystemOf(project), Laminate("Lamelle B", 210000.0));
    Choose("strengthening", kFabricPlies);
    // Going back to fabric applies the built-in system's values, and no question is asked because
    // a laminate existed.
    EXPECT_EQ(SystemOf(project), BuiltInSystem());
    EXPECT_TRUE(prompts.questions.isEmpty());
}

// A wrap cannot take laminates: the switch says so, and the project keeps the arrangement
// for the engineer to replace.
TEST_F(CalcSystemsTest, ASwitchToLaminatesSaysTheWrapItCannotTake)
{
    ASSERT_TRUE(context.library.Add(Laminate("Lamelle A", 165000.0)));
    struct Case {
        std::uint8_t arrangement;
        std::size_t messages;
    };
    // Arrangement 1 is refused with one message; arrangements 3 and 0 switch silently. In every
    // case the arrangement itself is left for the engineer to change.
    for (const Case& c : {Case{1, 1u}, Case{3, 0u}, Case{0, 0u}}) {
        SCOPED_TRACE(c.arrangement);
        // Resetting to fabric before each case makes the switch to laminates a real change.
        ApplySystem(project, BuiltInSystem());
        project.VAKDisposition = c.arrangement;
        prompts.messages.clear();
        page.UpdateTexts();
        Choose("strengthening", kLaminateStrips);
        EXPECT_EQ(project.VAKDisposition, c.arrangement);
        ASSERT_EQ(prompts.messages.size(), c.messages);
        if (c.messages) {
            // The message names the arrangement through its text, key 305 plus the arrangement,
            // e.g. 306 for arrangement 1.
            EXPECT_TRUE(prompts.messages[0].text.contains(Text(305 + c.arrangement)));
        }
    }
}

// The project's own values, when no system of the library holds them, are shown under its
// name, never replaced by a library's.
TEST_F(CalcSystemsTest, TheProjectsOwnValuesHeadTheListUnderItsName)
{
    // The project's system is absent from the library, so its values can only come from the
    // project itself.
    ApplySystem(project, Laminate("Lamelle du chantier", 170000.0));
    ASSERT_TRUE(context.library.Add(Laminate("Lamelle A", 165000.0)));
    page.UpdateTexts();
    EXPECT_EQ(List("strengthening").currentIndex(), kLaminateStrips);
    EXPECT_EQ(Entries(List("system")), (QStringList{TextWith(739, {"Lamelle du chantier"}), "Lamelle A"}));
    EXPECT_EQ(List("system").currentIndex(), 0);
    Choose("system", 0);
    // Choosing the head entry keeps the project's modulus, 170000, not the library laminate's
    // 165000.
    EXPECT_DOUBLE_EQ(project.SystemeEf, 170000.0);
}

class MainWindowSystemsTest : public SystemsTest {
protected:
    QAction* Action(long textKey)
    {
        // Actions are matched by their displayed text in the current language; when none matches,
        // the test fails and callers get nullptr.
        for (QAction* action : window.menuBar()->findChildren<QAction*>())
            if (action->text() == Text(textKey))
                return action;
        ADD_FAILURE() << "no menu command with text " << textKey;
        return nullptr;
    }
    std::string SavedProject(const ReinforcementSystem& system)
    {
        CProjectData saved;
        ApplySystem(saved, system);
        // Each call writes the same file, so every case overwrites the project the previous case
        // opened.
        const std::string path = settingsFolder.File("chantier.vak");
        EXPECT_TRUE(saved.Save(path));
        return path;
    }

    CMainDialog window{context};
};

// The project's values are kept; a system of the library with other values is said.
TEST_F(MainWindowSystemsTest, OpeningSaysWhenTheLibrarysSystemDiffers)
{
    struct Case {
        const char* name;
        double libraryModulus; // 0: the library lacks the system
        bool said;
    };
    const Case cases[] = {{"same values", 165000.0, false}, {"other values", 160000.0, true}, {"unknown", 0.0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh library for each case, holding the laminate only when the case gives a modulus.
        context.library = ReinforcementLibrary();
        if (c.libraryModulus > 0.0) {
            ASSERT_TRUE(context.library.Add(Laminate("Lamelle A", c.libraryModulus)));
        }
        prompts.messages.clear();
        ASSERT_TRUE(window.OpenFile(QString::fromStdString(SavedProject(Laminate("Lamelle A", 165000.0)))));
        // The opened project keeps its own modulus, even when the library's system has 160000.
        EXPECT_DOUBLE_EQ(project.SystemeEf, 165000.0);
        const bool said = std::any_of(prompts.messages.begin(), prompts.messages.end(), [](const auto& m) {
            return m.text == TextWith(741, {"Lamelle A"});
        });
        EXPECT_EQ(said, c.said);
        // The plain library name is shown only when the values match; otherwise, including the
        // unknown case, the project's own entry is shown.
        const bool sameValues = c.libraryModulus == 165000.0;
        EXPECT_EQ(FindChild<QComboBox>(window, "list_system").currentText(),
                  sameValues ? QStringLiteral("Lamelle A") : TextWith(739, {"Lamelle A"}));
    }
}

// A system chosen is one undo step, with the modified mark; the menu opens the library.
TEST_F(MainWindowSystemsTest, AChosenSystemIsOneUndoStep)
{
    ASSERT_TRUE(context.library.Add(Laminate("Lamelle A", 165000.0)));
    ShowActive(window);
    // Refreshes the window so its lists include the laminate added after it was built.
    window.RefreshAllCaptions();
    const std::string before = TakeSnapshot(project);
    auto& kinds = FindChild<QComboBox>(window, "list_strengthening");
    kinds.setCurrentIndex(kLaminateStrips);
    emit kinds.activated(kLaminateStrips);
    // Lets any reaction queued by the choice run before the project and the modified mark are
    // checked.
    QApplication::processEvents();
    EXPECT_EQ(project.SystemeNom, "Lamelle A");
    EXPECT_TRUE(window.isWindowModified());
    // A single undo restores the snapshot taken before the choice, so name and values were applied
    // as one step.
    Action(547)->trigger();
    EXPECT_EQ(TakeSnapshot(project), before);
    EXPECT_EQ(kinds.currentIndex(), kFabricPlies);
    // The menu opens the dialog listing the built-in system and "Lamelle A".
    WithDialog([](CSystemsDialog& dialog) { EXPECT_EQ(dialog.findChild<QListWidget*>()->count(), 2); },
               [this] { Action(738)->trigger(); });
}

} // namespace
