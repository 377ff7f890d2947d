// The options dialog (its lists, the caption preview, OK applying units and language and
// writing the settings, Cancel) and the about dialog (what it names).
#include "fixtures/GuiFixture.h"
#include "pages/CAboutDialog.h"
#include "pages/COptionsDialog.h"
#include "project/CxUnit.h"
#include "shell/CNumEdit.h"
#include "shell/CSettingsStore.h"
#include "shell/ProgramVersion.h"
#include "shell/QtText.h"

#include <QComboBox>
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
    QStringList captions{window.windowTitle()};
    for (const QLabel* label : window.findChildren<QLabel*>())
        captions << label->text();
    for (const QGroupBox* box : window.findChildren<QGroupBox*>())
        captions << box->title();
    for (const QPushButton* button : window.findChildren<QPushButton*>())
        captions << button->text();
    return captions;
}

class OptionsDialogTest : public GuiFixture {
protected:
    OptionsDialogTest() : dialog(std::make_unique<COptionsDialog>(context)) {}

    QComboBox* List(const char* name) const { return dialog->findChild<QComboBox*>(name); }
    void Select(const char* list, const QString& text) const
    {
        List(list)->setCurrentIndex(List(list)->findText(text));
        ASSERT_GE(List(list)->currentIndex(), 0) << list << " offers no " << text.toStdString();
    }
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
        CSettingsStore store(FromQt(context.settingsPath));
        store.Load();
        const auto value = store.Get(std::string(kSettingsRoot) + "\\" + key, name);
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
    const Case cases[] = {
        {"distance", QStringLiteral("m"), QStringLiteral("3"), {0, 2, 3}},
        {"area", QStringLiteral("cm²"), QStringLiteral("2"), {10, 12, 13}},
        {"force", QStringLiteral("MN"), QStringLiteral("3"), {20, 21, 22, 23}},
        {"stress", QStringLiteral("MPa"), QStringLiteral("2"), {40, 41, 42, 43, 44, 45}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const QComboBox* units = List((std::string(c.row) + "Unit").c_str());
        const QComboBox* decimals = List((std::string(c.row) + "Decimals").c_str());
        EXPECT_EQ(units->currentText(), c.unit);
        EXPECT_EQ(decimals->currentText(), c.decimals);
        EXPECT_EQ(decimals->count(), 10);
        std::vector<int> codes;
        for (int i = 0; i < units->count(); ++i) {
            codes.push_back(units->itemData(i).toInt());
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
    const long keys[] = {2, 11, 12, 13, 14, 15, 16, 17, 18, 36, 37};
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        List("language")->setCurrentIndex(language);
        const QStringList captions = Captions(*dialog);
        for (long key : keys)
            EXPECT_TRUE(captions.contains(ToQt(AppLanguages().Table(language).Text(key)))) << "text " << key;
    }

    Select("forceUnit", QStringLiteral("kN"));
    Button(false)->click();
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(AppLanguages().CurrentIndex(), 0);
    EXPECT_EQ(GetUnit(kForceGroup)->Code(), 22);
    EXPECT_FALSE(std::filesystem::exists(FromQt(context.settingsPath)));
}

TEST_F(OptionsDialogTest, OkAppliesUnitsAndLanguageAndWritesThem)
{
    Select("forceUnit", QStringLiteral("kN"));
    Select("forceDecimals", QStringLiteral("1"));
    List("language")->setCurrentIndex(1);
    Button(true)->click();

    EXPECT_EQ(dialog->result(), QDialog::Accepted);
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
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    Select("forceUnit", QStringLiteral("kN"));
    Button(true)->click();
    EXPECT_EQ(GetUnit(kForceGroup)->Code(), 21);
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
    const Case cases[] = {
        {"stress unit the list does not offer", kStressGroup, 46, 2, "stressUnit"},
        {"decimals beyond the list", kDistanceGroup, 0, 12, "distanceDecimals"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppUnits().Choose(c.group, c.code, c.decimals);
        COptionsDialog options(context);
        EXPECT_EQ(options.findChild<QComboBox*>(c.unselectedList)->currentIndex(), -1);
        options.accept();
        EXPECT_EQ(GetUnit(c.group)->Code(), c.code);
        EXPECT_EQ(GetUnit(c.group)->Decimals(), c.decimals);
    }
}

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

class AboutDialogTest : public GuiFixture {};

// The about box names the program, its version, its licence and where its source lives,
// in each language, and nothing that no file of the program records: no address, site or
// mail of a maker.
TEST_F(AboutDialogTest, NamesTheProgramItsVersionLicenceAndSourceOnly)
{
    for (int language = 0; language < AppLanguages().Count(); ++language) {
        SCOPED_TRACE(language);
        AppLanguages().SetCurrentIndex(language);
        CAboutDialog dialog;
        const QStringList captions = Captions(dialog);
        EXPECT_EQ(dialog.windowTitle(), ToQt(GetText(31)));
        for (long key : {461, 462, 463, 36})
            EXPECT_TRUE(captions.contains(ToQt(GetText(key)))) << key;
        EXPECT_TRUE(captions.contains(QString::fromLatin1(kVersionLabel)));
        for (const QString& caption : captions)
            for (const char* placeholder : {"example", "@", "rue ", "T\xE9l.", "Fax"})
                EXPECT_FALSE(caption.contains(QString::fromLatin1(placeholder), Qt::CaseInsensitive))
                    << caption.toStdString();
    }
}

} // namespace
