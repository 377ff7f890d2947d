// The options dialog (its lists, the caption preview, OK applying units and language and
// writing the settings, Cancel), the regulation parameters dialog (values, units, defaults
// and sources; OK, a refused value, Defaults, Cancel) and the about dialog (what it names).
#include "fixtures/GuiFixture.h"
#include "pages/CAboutDialog.h"
#include "pages/COptionsDialog.h"
#include "pages/CRegulationDialog.h"
#include "project/CxUnit.h"
#include "project/EditHistory.h"
#include "shell/CNumEdit.h"
#include "shell/CSettingsStore.h"
#include "shell/ProgramVersion.h"
#include "shell/QtText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QSignalSpy>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace {

// Every caption a window shows: its title, labels, group box titles and buttons.
QStringList Captions(const QWidget& window)
{
    // The window title comes first, then each label text, group box title and push button text
    // found among the descendants. Callers only test membership, so order and duplicates do not
    // matter.
    QStringList captions{window.windowTitle()};
    for (const QLabel* label : window.findChildren<QLabel*>())
        captions << label->text();
    for (const QGroupBox* box : window.findChildren<QGroupBox*>())
        captions << box->title();
    for (const QPushButton* button : window.findChildren<QPushButton*>())
        captions << button->text();
    return captions;
}

// Each test gets a new COptionsDialog built on the fixture's context. It opens on the units and
// language current at fixture setup, so tests that change units first build their own dialog.
class OptionsDialogTest : public GuiFixture {
protected:
    OptionsDialogTest() : dialog(std::make_unique<COptionsDialog>(context)) {}

    // Callers use the result without a null check, so each name must match the dialog's object
    // name exactly.
    QComboBox* List(const char* name) const { return dialog->findChild<QComboBox*>(name); }
    void Select(const char* list, const QString& text) const
    {
        // findText gives -1 for text the list lacks, and index -1 leaves the list with nothing
        // selected. The assertion below reports that, but as an ASSERT inside a helper it returns
        // from Select only.
        List(list)->setCurrentIndex(List(list)->findText(text));
        ASSERT_GE(List(list)->currentIndex(), 0) << list << " offers no " << text.toStdString();
    }
    // The first push button whose default flag matches is returned, in findChildren order. true
    // finds OK; false finds the first non-default button, which these tests click as Cancel. With
    // no match it gives nullptr.
    QPushButton* Button(bool isDefault) const
    {
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->isDefault() == isDefault)
                return button;
        return nullptr;
    }
    // A number written under the settings' root key, or nothing.
    std::optional<std::uint32_t> Stored(const std::string& key, const std::string& name) const
    {
        // A separate store loaded from disk sees only what the dialog wrote to the file. The key
        // is the root and the subkey joined by a backslash, e.g. kSettingsRoot then "\\Units".
        CSettingsStore store(FromQt(context.settingsPath));
        store.Load();
        const auto value = store.Get(std::string(kSettingsRoot) + "\\" + key, name);
        // A missing value gives nullopt, so comparing it with 21u fails rather than matching zero.
        return value ? std::optional<std::uint32_t>(value->number) : std::nullopt;
    }

    std::unique_ptr<COptionsDialog> dialog;
};

TEST_F(OptionsDialogTest, OpensOnTheCurrentUnitsWithTheirCodes)
{
    struct Case {
        const char* row;
        QString unit;
        QString decimals;
        std::vector<int> codes;
    };
    // Whole vectors are compared below, so order and gaps count: distance offering 0, 2, 3 also
    // proves 1 is not offered.
    const Case cases[] = {
        {"distance", QStringLiteral("m"), QStringLiteral("3"), {0, 2, 3}},
        {"area", QStringLiteral("cm²"), QStringLiteral("2"), {10, 12, 13}},
        {"force", QStringLiteral("MN"), QStringLiteral("3"), {20, 21, 22, 23}},
        {"stress", QStringLiteral("MPa"), QStringLiteral("2"), {40, 41, 42, 43, 44, 45}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // The names are the row plus a suffix, "distance" giving "distanceUnit" and
        // "distanceDecimals". The temporary string lives to the end of the statement, long enough
        // for List to read its c_str.
        const QComboBox* units = List((std::string(c.row) + "Unit").c_str());
        const QComboBox* decimals = List((std::string(c.row) + "Decimals").c_str());
        EXPECT_EQ(units->currentText(), c.unit);
        EXPECT_EQ(decimals->currentText(), c.decimals);
        EXPECT_EQ(decimals->count(), 10);
        std::vector<int> codes;
        for (int i = 0; i < units->count(); ++i) {
            codes.push_back(units->itemData(i).toInt());
            // Each entry carries its unit code as item data, narrowed to the byte FindUnitCode
            // takes. The entry's text must equal the text recorded for that code.
            EXPECT_EQ(units->itemText(i), ToQt(FindUnitCode(static_cast<std::uint8_t>(codes.back()))->text));
        }
        EXPECT_EQ(codes, c.codes);
    }
}

TEST_F(OptionsDialogTest, CaptionsPreviewTheSelectedLanguageAndCancelChangesNothing)
{
    ASSERT_EQ(AppLanguages().Count(), 2);
    EXPECT_EQ(List("language")->itemText(0), QStringLiteral("Français"));
    EXPECT_EQ(List("language")->itemText(1), QStringLiteral("English"));
    // The texts of these keys must appear as whole captions. 36 and 37 are the OK and Cancel
    // captions, as the regulation dialog test reads them.
    const long keys[] = {2, 11, 12, 13, 14, 15, 16, 17, 18, 36, 37};
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        // Changing the list relabels the dialog at once from that language's table, while the
        // program's current language stays 0, as checked after Cancel.
        List("language")->setCurrentIndex(language);
        const QStringList captions = Captions(*dialog);
        for (long key : keys)
            EXPECT_TRUE(captions.contains(ToQt(AppLanguages().Table(language).Text(key)))) << "text " << key;
    }

    // A pending change makes Cancel's effect visible: the force unit must stay at code 22, the MN
    // the dialog opened on.
    Select("forceUnit", QStringLiteral("kN"));
    Button(false)->click();
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(AppLanguages().CurrentIndex(), 0);
    EXPECT_EQ(GetUnit(kForceGroup)->Code(), 22);
    // No settings file exists after Cancel, so Cancel wrote nothing. This rests on the fixture
    // starting without one.
    EXPECT_FALSE(std::filesystem::exists(FromQt(context.settingsPath)));
}

TEST_F(OptionsDialogTest, OkAppliesUnitsAndLanguageAndWritesThem)
{
    Select("forceUnit", QStringLiteral("kN"));
    Select("forceDecimals", QStringLiteral("1"));
    List("language")->setCurrentIndex(1);
    Button(true)->click();

    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // kN is code 21. The moment group follows the force choice, becoming kN.m with the same single
    // decimal and stored as Unit3 31. The untouched distance unit is still written as Unit0 0.
    EXPECT_EQ(GetUnit(kForceGroup)->Code(), 21);
    EXPECT_EQ(GetUnit(kMomentGroup)->Text(), "kN.m");
    EXPECT_EQ(GetUnit(kMomentGroup)->Decimals(), 1);
    EXPECT_EQ(GetUnit(kDistanceGroup)->Code(), 0);
    EXPECT_EQ(AppLanguages().CurrentIndex(), 1);
    EXPECT_EQ(Stored("Units", "Unit2"), 21u);
    EXPECT_EQ(Stored("Units", "Unit3"), 31u);
    EXPECT_EQ(Stored("Units", "Decimals3"), 1u);
    EXPECT_EQ(Stored("Units", "Unit0"), 0u);
    EXPECT_EQ(Stored("Language", "Interface"), 1u);
}

// A settings file that cannot be written is named with the system's reason; the choices
// still apply to this run.
TEST_F(OptionsDialogTest, SettingsThatCannotBeWrittenAreToldWithTheReason)
{
    const std::string path = FromQt(context.settingsPath);
    { std::ofstream(path) << "[Software]\n"; }
    // Only the owner's read permission is left, so the dialog's attempt to write the file fails.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    Select("forceUnit", QStringLiteral("kN"));
    Button(true)->click();
    EXPECT_EQ(GetUnit(kForceGroup)->Code(), 21);
    // Exactly one message is expected: text 559 filled with the settings path and text 446, under
    // the Stop icon.
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text.toStdString(),
              TextWith(559, {context.settingsPath, LanguageText(446)}).toStdString());
    EXPECT_EQ(prompts.messages[0].icon, Prompts::Icon::Stop);
}

TEST_F(OptionsDialogTest, RowWithoutBothSelectionsKeepsItsUnit)
{
    struct Case {
        const char* name;
        int group;
        std::uint8_t code;
        std::uint8_t decimals;
        const char* unselectedList;
    };
    // Stress offers codes 40 to 45, so 46 selects nothing; decimals 12 lies past the ten entries.
    // Either way accepting must keep the group's code and decimals.
    const Case cases[] = {
        {"stress unit the list does not offer", kStressGroup, 46, 2, "stressUnit"},
        {"decimals beyond the list", kDistanceGroup, 0, 12, "distanceDecimals"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The choice is made before this dialog is built, since the fixture's dialog already read
        // the units. The first case's stress choice stays in force during the second.
        AppUnits().Choose(c.group, c.code, c.decimals);
        COptionsDialog options(context);
        EXPECT_EQ(options.findChild<QComboBox*>(c.unselectedList)->currentIndex(), -1);
        options.accept();
        EXPECT_EQ(GetUnit(c.group)->Code(), c.code);
        EXPECT_EQ(GetUnit(c.group)->Decimals(), c.decimals);
    }
}

// 1.0 m in centimetres is 100, and one decimal makes "100.0". The field is bound after OK, so it
// takes the new distance unit.
TEST_F(OptionsDialogTest, CentimetresWithOneDecimalShowOneMetreAs100)
{
    Select("distanceUnit", QStringLiteral("cm"));
    Select("distanceDecimals", QStringLiteral("1"));
    Button(true)->click();

    project.h = 1.0;
    CNumEdit field(prompts);
    field.BindValue(&project.h, GetUnit(kDistanceGroup));
    EXPECT_EQ(field.text(), QStringLiteral("100.0"));
}

class RegulationDialogTest : public GuiFixture {
protected:
    RegulationDialogTest()
    {
        // Called on the class itself, before any dialog or field of the test exists.
        CNumEdit::SetMessageTitle(ToQt(GetText(801)));
        project.Reglement = kEurocode2;
    }

    static CNumEdit& Field(CRegulationDialog& dialog, const char* name)
    {
        return FindChild<CNumEdit>(dialog, QStringLiteral("field_") + name);
    }
    // Labels are found as prefix plus parameter name, e.g. "unit_" and "EpsFk" giving
    // "unit_EpsFk".
    static QString Shown(CRegulationDialog& dialog, const char* prefix, const char* name)
    {
        return FindChild<QLabel>(dialog, QString::fromLatin1(prefix) + name).text();
    }
};

// Each parameter with the record's value, its unit (strains in the strain unit, per mille
// by default), its default from CProjectData::ResetDesignCode beside it and a source.
TEST_F(RegulationDialogTest, ShowsEachParameterWithItsUnitDefaultAndSource)
{
    // These values differ from the defaults so the value and default columns can be told apart.
    // Strains held as fractions show per mille: 0.0155 as 15.50, 0.004 as 4.00.
    project.AlphaE = 10.0;
    project.EpsFk = 0.0155;
    project.EpsFdd = 0.004;
    struct Case {
        const char* name;
        QString value, unit, byDefault;
    };
    const QString perMille = QStringLiteral("\u2030");
    const Case cases[] = {{"AlphaE", "10.00", "", "15.00"},   {"EpsFk", "15.50", perMille, "10.00"},
                          {"GammaF", "1.10", "", "1.10"},     {"EtaA", "0.95", "", "0.95"},
                          {"GammaFd", "1.20", "", "1.20"},    {"Kq", "1.00", "", "1.00"},
                          {"FC", "1.00", "", "1.00"},         {"EpsFdd", "4.00", perMille, "0.00"}};
    CRegulationDialog dialog(context);
    // The title is text 701 with its ampersands removed and its last three characters cut.
    EXPECT_EQ(dialog.windowTitle(), ToQt(GetText(701)).remove('&').chopped(3));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Field(dialog, c.name).text(), c.value);
        EXPECT_EQ(Shown(dialog, "unit_", c.name), c.unit);
        // The default label is text 724 filled with the default, e.g. 15.00 for AlphaE against the
        // 10.00 it holds.
        EXPECT_EQ(Shown(dialog, "default_", c.name), TextWith(724, {c.byDefault}));
        EXPECT_FALSE(Field(dialog, c.name).toolTip().isEmpty());
    }
    EXPECT_EQ(Shown(dialog, "note_", "EpsFdd"), ToQt(GetText(722)));
    EXPECT_FALSE(FindChild<QCheckBox>(dialog, "check_VerifInterface").isChecked());
    const auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Ok)->text(), ToQt(GetText(36)));
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), ToQt(GetText(37)));
    EXPECT_EQ(buttons->button(QDialogButtonBox::RestoreDefaults)->text(), ToQt(GetText(702)));
}

// The record changes on OK only, every change at once.
TEST_F(RegulationDialogTest, OkAppliesEveryChangeAndCancelNone)
{
    // Cancel runs first, then OK, each on a new dialog with its own snapshot. Since Cancel must
    // leave the record untouched, the OK pass starts from the same state.
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        const std::string before = TakeSnapshot(project);
        CRegulationDialog dialog(context);
        ShowActive(dialog);
        TypeInto(Field(dialog, "GammaF"), "1.25");
        TypeInto(Field(dialog, "EpsFdd"), "6"); // per mille
        QTest::mouseClick(&FindChild<QCheckBox>(dialog, "check_VerifInterface"), Qt::LeftButton);
        // TypeInto commits each field as a user moving on would, yet the record must not change
        // until the dialog is accepted.
        EXPECT_EQ(TakeSnapshot(project), before) << "nothing reaches the record before OK";
        ok ? dialog.accept() : dialog.reject();
        if (!ok) {
            EXPECT_EQ(TakeSnapshot(project), before);
            continue;
        }
        EXPECT_EQ(project.GammaF, 1.25);
        // 6 per mille becomes 0.006, which need not come out exact in binary, hence the double
        // comparison. 1.25 is compared exactly.
        EXPECT_DOUBLE_EQ(project.EpsFdd, 0.006);
        EXPECT_EQ(project.VerifInterface, 1);
    }
}

// Each refusal names the field and its range (InputRanges.h) in the field's unit; OK then
// keeps the dialog open and the record as it was.
TEST_F(RegulationDialogTest, AValueOutOfItsRangeIsRefusedAtItsField)
{
    struct Case {
        const char* name;
        const char* typed;
        QStringList bounds;
    };
    // EpsFk's bounds carry the per mille sign and two decimals because they are shown in the
    // strain unit. The other parameters show bare numbers.
    const Case cases[] = {{"AlphaE", "60", {"1", "50"}},
                          {"EpsFk", "0.5", {"1.00 \u2030", "50.00 \u2030"}},
                          {"EtaA", "1.05", {"0.5", "1"}},
                          {"Kq", "1.3", {"1", "1.25"}},
                          {"GammaFd", "0.9", {"1", "3"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = TakeSnapshot(project);
        CRegulationDialog dialog(context);
        ShowActive(dialog);
        CNumEdit& field = Field(dialog, c.name);
        QSignalSpy refused(&field, &CNumEdit::Refused);
        field.setFocus();
        // No focus-out follows the typing, so the value meets its range only when accept runs.
        // accept must refuse it exactly once, leaving the dialog open and its result Rejected.
        QTest::keyClicks(&field, QString::fromLatin1(c.typed));
        dialog.accept();
        ASSERT_EQ(refused.count(), 1);
        EXPECT_EQ(refused.at(0).at(0).toString().toStdString(),
                  TextWith(388, QStringList{c.name} + c.bounds).toStdString());
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_EQ(field.text(), QString::fromLatin1(c.typed)) << "kept for correcting";
        EXPECT_EQ(TakeSnapshot(project), before);
    }
}

// Defaults puts back this dialog's values; the regulation and the steel and exposure
// choices of the materials page stay as they were chosen there.
TEST_F(RegulationDialogTest, DefaultsPutBackTheParametersOfTheDialogOnly)
{
    // Each parameter moves off its default by adding 0.001 and scaling, so even a zero default
    // changes: EpsFdd at 0.0 becomes 1.02 × 0.001 = 0.00102.
    for (double CProjectData::*value : {&CProjectData::AlphaE, &CProjectData::EpsFk, &CProjectData::GammaF,
                                        &CProjectData::EtaA, &CProjectData::GammaFd, &CProjectData::Kq,
                                        &CProjectData::FC, &CProjectData::EpsFdd})
        project.*value = 1.02 * (project.*value + 0.001);
    // VerifInterface is this dialog's and must be cleared by Defaults. ClasseAcier,
    // PalierHorizontal and K1Applique are set as the materials page would set them and must
    // survive.
    project.VerifInterface = 1;
    project.ClasseAcier = 2;
    project.PalierHorizontal = 1;
    project.K1Applique = 0;
    // A freshly built record with only the regulation and materials choices copied in. Comparing
    // whole snapshots checks that Defaults then OK leaves nothing else differing.
    CProjectData expected;
    expected.Reglement = kEurocode2;
    expected.ClasseAcier = 2;
    expected.PalierHorizontal = 1;
    expected.K1Applique = 0;
    CRegulationDialog dialog(context);
    ShowActive(dialog);
    // Before OK the dialog already shows the defaults: AlphaE back at 15.00 and the box cleared.
    QTest::mouseClick(&FindChild<QPushButton>(dialog, "button_defaults"), Qt::LeftButton);
    EXPECT_EQ(Field(dialog, "AlphaE").text(), "15.00");
    EXPECT_FALSE(FindChild<QCheckBox>(dialog, "check_VerifInterface").isChecked());
    dialog.accept();
    EXPECT_EQ(TakeSnapshot(project), TakeSnapshot(expected));
}

class AboutDialogTest : public GuiFixture {};

// The about box names the program, its version, its licence and where its source lives,
// in each language, and nothing that no file of the program records: no address, site or
// mail of a maker.
TEST_F(AboutDialogTest, NamesTheProgramItsVersionLicenceAndSourceOnly)
{
    // Each language is made current and a new dialog is built in it; the last language stays
    // current afterwards.
    for (int language = 0; language < AppLanguages().Count(); ++language) {
        SCOPED_TRACE(language);
        AppLanguages().SetCurrentIndex(language);
        CAboutDialog dialog;
        const QStringList captions = Captions(dialog);
        EXPECT_EQ(dialog.windowTitle(), ToQt(GetText(31)));
        // Keys 461 to 463 and 36, the OK caption, must each appear as a whole caption.
        for (long key : {461, 462, 463, 36})
            EXPECT_TRUE(captions.contains(ToQt(GetText(key)))) << key;
        EXPECT_TRUE(captions.contains(QString::fromLatin1(kVersionLabel)));
        // Every caption is searched case-insensitively for each fragment. fromLatin1 reads the
        // escaped byte in one fragment as a single Latin-1 character.
        for (const QString& caption : captions)
            for (const char* placeholder : {"example", "@", "rue ", "T\xE9l.", "Fax"})
                EXPECT_FALSE(caption.contains(QString::fromLatin1(placeholder), Qt::CaseInsensitive))
                    << caption.toStdString();
    }
}

} // namespace
