// The calculation page and its project, section and materials-and-loads tabs, driven
// through their controls as a user would: typing, clicking, choosing in the lists.
#include "fixtures/GuiFixture.h"
#include "drawing/DrawSection.h"
#include "drawing/SvgWriter.h"
#include "engine/DerivedValues.h"
#include "engine/DesignCode.h"
#include "pages/CCalcPage.h"
#include "pages/CPictureView.h"
#include "project/EditHistory.h"
#include "shell/CFormulaEvaluator.h"
#include "shell/CNumEdit.h"
#include "shell/Cp1252Input.h"
#include "shell/QtText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>

#include <cmath>
#include <stdexcept>
#include <string>

namespace {

// Alphas is typed in degrees and stored in radians, so an entry of 180 is expected to store this
// value.
constexpr double kPi = 3.141592653589793;

// Looks up a text in the current language and converts it for comparison with Qt captions.
QString Text(long key) { return ToQt(GetText(key)); }

// The values match the tab bar indices, so they go straight to setCurrentIndex.
enum Tab { kProjectTab = 0, kSectionTab = 1, kMaterialsTab = 2 };

// Each test starts with the page shown over the fixture's project record; the helpers drive a
// control, then derive as the main window would.
class CalcPagesTest : public GuiFixture {
protected:
    // Sets what the main window sets before any page shows: the formula messages from keys 900 to
    // 919 and the entry-error title, which is static and shared by every numeric field; then shows
    // the page as the active window.
    CalcPagesTest()
    {
        // The formula messages and the title of entry errors, as the main window sets them.
        std::vector<std::string> messages;
        for (long key = 900; key < 920; ++key)
            messages.push_back(GetText(key));
        SetFormulaMessages(std::move(messages));
        CNumEdit::SetMessageTitle(Text(801));
        ShowActive(page);
    }

    // Finds a child of the page by object name; the helpers below add the prefix each kind of
    // control uses, such as "field_" for numeric entries and "list_" for combo boxes.
    template <typename Widget>
    Widget& Child(const QString& name)
    {
        return FindChild<Widget>(page, name);
    }
    CNumEdit& Field(const QString& name) { return Child<CNumEdit>("field_" + name); }
    QLabel& Label(const QString& name) { return Child<QLabel>(name); }
    QComboBox& List(const QString& name) { return Child<QComboBox>("list_" + name); }
    QCheckBox& Check(const QString& name) { return Child<QCheckBox>("check_" + name); }
    QTabBar& Tabs() { return Child<QTabBar>("tabs"); }
    QWidget& SubPage(const QString& name) { return Child<QWidget>("page_" + name); }
    // Shown on its page, whether or not the page's tab is selected.
    static bool Shown(const QWidget& control) { return !control.isHidden(); }

    // Focus in, type over the selected value, focus out: the field commits as it does
    // when the user moves on.
    void Type(const QString& field, const QString& text, Tab tab)
    {
        // Selects the tab first so that the field sits on the visible sub-page and can take focus.
        Tabs().setCurrentIndex(tab);
        TypeInto(Field(field), text);
        // Derives after each entry as the main window does, so derived values are on screen before
        // the test checks them.
        Derive();
    }
    void Click(const QString& check)
    {
        // A real mouse click, so the check box's own toggle handling writes the record.
        QTest::mouseClick(&Check(check), Qt::LeftButton);
        Derive();
    }
    // What the main window does after every edit: the core derives, the pages show.
    void Derive()
    {
        DeriveValues(project);
        page.ShowDerivedValues();
    }
    // Renders the section view's current drawing to SVG text so it can be compared with a drawing
    // made directly from the record.
    std::string SectionDrawing() { return PictureToSvg(Child<CPictureView>("picture_section").Drawing()); }

    // Built after the fixture's context and project exist, since base members are constructed
    // first; the constructor body then shows it.
    CCalcPage page{context};
};

// The three choices on one line, in order, above the tabs, which head the sub-pages.
TEST_F(CalcPagesTest, ChoiceListsStandOnOneLineAboveTheTabs)
{
    // Layouts are settled first so that the geometry reflects the final placement rather than the
    // initial sizes.
    SettleLayouts();
    const QStringList line = {"label_SectionType", "list_SectionType", "label_strengthening",
                              "list_strengthening", "label_regulation", "list_regulation"};
    const QRect first = Child<QWidget>(line[0]).geometry();
    int right = -1;
    for (const QString& name : line) {
        SCOPED_TRACE(name.toStdString());
        const QRect control = Child<QWidget>(name).geometry();
        // Each control starts right of the previous one's right edge, so the six stand left to
        // right without overlap.
        EXPECT_GT(control.left(), right);
        // Each control spans the vertical centre of the first label, which puts all six on one
        // line.
        EXPECT_TRUE(control.contains(QPoint(control.center().x(), first.center().y())));
        right = control.right();
    }
    // The tab bar's position is mapped into page coordinates, as is the project sub-page's below,
    // so both compare against the same origin.
    const QRect tabs(Tabs().mapTo(&page, QPoint(0, 0)), Tabs().size());
    const QWidget& project = SubPage("project");
    EXPECT_GT(tabs.top(), first.bottom());
    EXPECT_GE(project.mapTo(&page, QPoint(0, 0)).y(), tabs.bottom());
}

TEST_F(CalcPagesTest, ShowFirstTabShowsTheProjectPageWhateverTabWasSelected)
{
    // The project tab itself comes last, so calling it while already on the first tab is covered
    // too.
    for (Tab before : {kMaterialsTab, kSectionTab, kProjectTab}) {
        SCOPED_TRACE(before);
        Tabs().setCurrentIndex(before);
        page.ShowFirstTab();
        EXPECT_EQ(Tabs().currentIndex(), kProjectTab);
        // isVisible rather than Shown, because only the selected tab's sub-page is visible on
        // screen.
        EXPECT_TRUE(SubPage("project").isVisible());
        EXPECT_FALSE(SubPage("section").isVisible());
        EXPECT_FALSE(SubPage("materials").isVisible());
    }
}

TEST_F(CalcPagesTest, CaptionsFollowTheLanguage)
{
    struct Case {
        const char* name;
        int language;
        QString tab0, sectionLabel, firstShape;
    };
    const Case cases[] = {{"English", 1, "Project", "Section:", "Rectangular"},
                          {"French", 0, "Projet", "Section :", "Rectangulaire"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppLanguages().SetCurrentIndex(c.language);
        page.UpdateTexts();
        EXPECT_EQ(Tabs().tabText(0), c.tab0);
        EXPECT_EQ(Label("label_SectionType").text(), c.sectionLabel);
        EXPECT_EQ(List("SectionType").itemText(0), c.firstShape);
        // These two captions are compared with the language table rather than with literals, so
        // they follow whichever language is current.
        EXPECT_EQ(Label("label_Projet").text(), Text(20));
        EXPECT_EQ(Check("LargeurNette").text(), Text(104));
    }
    // After both passes the strengthening and regulation lists still show these names.
    EXPECT_EQ(List("strengthening").currentText(), "VAK");
    EXPECT_EQ(List("regulation").currentText(), "AT & BAEL (99)");
}

TEST_F(CalcPagesTest, ChoosingAShapeShowsItsFlangeFieldsPictureAndDrawing)
{
    struct Case {
        const char* name;
        int shape;
        bool upperFlange, lowerFlange;
        QString picture;
    };
    const Case cases[] = {{"T", kTSection, true, false, ":/shape_t.svg"},
                          {"I", kISection, true, true, ":/shape_i.svg"},
                          {"rectangle", kRectangle, false, false, ":/shape_rectangle.svg"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        List("SectionType").setCurrentIndex(c.shape);
        EXPECT_EQ(project.SectionType, c.shape);
        // The upper flange's label and unit follow its field.
        for (const char* name : {"bs", "hs"}) {
            EXPECT_EQ(Shown(Field(name)), c.upperFlange) << name;
            EXPECT_EQ(Shown(Label(QStringLiteral("label_") + name)), c.upperFlange) << name;
            EXPECT_EQ(Shown(Label(QStringLiteral("unit_") + name)), c.upperFlange) << name;
        }
        for (const char* name : {"bi", "hi"})
            EXPECT_EQ(Shown(Field(name)), c.lowerFlange) << name;
        EXPECT_EQ(Child<CPictureView>("picture_shape").Svg(), c.picture);
        // The drawing must match one made from the record after the change, so the view redraws on
        // each shape choice.
        EXPECT_EQ(SectionDrawing(), PictureToSvg(DrawSection(project, DrawMode::Section)));
    }
}

TEST_F(CalcPagesTest, HiddenFlangesKeepTheirValues)
{
    List("SectionType").setCurrentIndex(kISection);
    Type("bi", "0.8", kSectionTab);
    List("SectionType").setCurrentIndex(kRectangle);
    EXPECT_FALSE(Shown(Field("bi")));
    // Hiding a field leaves its record value alone.
    EXPECT_DOUBLE_EQ(project.bi, 0.8);
    List("SectionType").setCurrentIndex(kISection);
    EXPECT_TRUE(Shown(Field("bi")));
    // The shown-again field displays the kept value with three decimals.
    EXPECT_EQ(Field("bi").text(), "0.800");
}

// What New and Load do: the record changes under the pages, then every page redisplays.
TEST_F(CalcPagesTest, RefreshShowsAChangedRecordWithoutWritingIntoIt)
{
    project.SectionType = kISection;
    project.LargeurNette = true;
    project.bn = 0.25;
    project.EffortsAuCDG = false;
    project.zp = 0.3;
    project.Fissuration = 2;
    project.DureeChargement = 7; // from a damaged file: shown as no choice, kept
    // UpdateTexts is the refresh after the record changed: it fills every control from the record,
    // and the controls' change handling must not write back into it.
    page.UpdateTexts();
    EXPECT_EQ(project.SectionType, kISection);
    EXPECT_EQ(List("SectionType").currentIndex(), kISection);
    EXPECT_TRUE(Shown(Field("hi")));
    EXPECT_TRUE(Check("LargeurNette").isChecked());
    // The net-width field is free because LargeurNette is on, and zp because forces at the
    // centroid are off.
    EXPECT_TRUE(Field("bn").isEnabled());
    EXPECT_EQ(Field("bn").text(), "0.250");
    EXPECT_FALSE(Check("EffortsAuCDG").isChecked());
    EXPECT_TRUE(Field("zp").isEnabled());
    EXPECT_EQ(Field("zp").text(), "0.300");
    EXPECT_EQ(project.Fissuration, 2);
    EXPECT_EQ(List("Fissuration").currentIndex(), 2);
    EXPECT_EQ(project.DureeChargement, 7);
    // A value beyond the list's three entries shows no selection, and the record keeps 7 rather
    // than taking -1 or 0.
    EXPECT_EQ(List("DureeChargement").currentIndex(), -1);
    EXPECT_EQ(SectionDrawing(), PictureToSvg(DrawSection(project, DrawMode::Section)));
}

TEST_F(CalcPagesTest, ProjectTextsAreCopiedAsTypedAndStopAtTheirLimitsSayingSo)
{
    struct Case {
        const char* field;
        std::string CProjectData::*text;
        int limit;
    };
    const Case cases[] = {{"Projet", &CProjectData::Projet, 45},   {"NomSection", &CProjectData::NomSection, 45},
                          {"Affaire", &CProjectData::Affaire, 15}, {"Note", &CProjectData::Note, 15},
                          {"Ingenieur", &CProjectData::Ingenieur, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        auto& edit = Child<QLineEdit>(QStringLiteral("text_") + c.field);
        edit.clear();
        // Types five characters past the limit, so the last five are refused one by one.
        QTest::keyClicks(&edit, QString(c.limit + 5, QChar('x')));
        // The record receives exactly the limit, for example 45 characters for Projet and 15 for
        // Affaire.
        EXPECT_EQ(project.*c.text, std::string(static_cast<std::size_t>(c.limit), 'x'));
        const auto* bubble = page.findChild<QLabel*>(QStringLiteral("bubble_text_") + c.field);
        ASSERT_NE(bubble, nullptr);
        EXPECT_TRUE(bubble->isVisible());
        // The message opens with the field name and its limit, such as "Projet : 45".
        EXPECT_TRUE(bubble->text().startsWith(QString::fromLatin1(c.field) + " : " + QString::number(c.limit)))
            << bubble->text().toStdString();
    }
    // A pasted text that goes beyond is cut, and said.
    auto& code = Child<QLineEdit>("text_Affaire");
    code.clear();
    // A single insert of 20 characters, as a paste makes.
    code.insert(QStringLiteral("0123456789ABCDEFGHIJ"));
    // Cut to the first 15 characters in both the record and the field.
    EXPECT_EQ(project.Affaire, "0123456789ABCDE");
    EXPECT_EQ(code.text(), QStringLiteral("0123456789ABCDE"));
    EXPECT_EQ(page.findChild<QLabel*>("bubble_text_Affaire")->text(), InputRejectedMessage(&code).toHtmlEscaped());
    auto& name = Child<QLineEdit>("text_Projet");
    name.clear();
    // Key by key, with accents that QTest::keyClicks cannot send.
    for (QChar typed : QStringLiteral("Pont \u00e9tag\u00e9"))
        QTest::sendKeyEvent(QTest::Click, &name, Qt::Key_unknown, QString(typed), Qt::NoModifier);
    // Each accented letter is stored as a single byte in the record.
    EXPECT_EQ(project.Projet, "Pont \xE9tag\xE9");
}

TEST_F(CalcPagesTest, ProjectTextsRefuseWhatTheFilesCannotHoldAndSayWhy)
{
    auto& name = Child<QLineEdit>("text_Projet");
    name.clear();
    // The Greek letters cannot be held in the single-byte text the files use.
    for (QChar typed : QStringLiteral("Pont αβ é"))
        QTest::sendKeyEvent(QTest::Click, &name, Qt::Key_unknown, QString(typed), Qt::NoModifier);
    // Each refused letter is dropped, not replaced, so the two spaces around them end up side by
    // side.
    EXPECT_EQ(project.Projet, "Pont  \xE9") << "no '?' in the file for a Greek letter";
    EXPECT_EQ(name.text(), QStringLiteral("Pont  é"));
    auto* bubble = name.window()->findChild<QLabel*>("bubble_text_Projet");
    ASSERT_NE(bubble, nullptr);
    // A refused character inserted at once also shows the bubble, with the refusal text.
    name.insert(QStringLiteral("≤"));
    EXPECT_TRUE(bubble->isVisible());
    EXPECT_EQ(bubble->text(), Text(kCharacterRefusedText).toHtmlEscaped());
}

TEST_F(CalcPagesTest, ProjectTextsShowTheRecordWithoutCuttingIt)
{
    // Longer than the 45-character typing limit.
    project.Projet = std::string(60, 'p');
    project.Ingenieur = "Ing\xE9nieur";
    page.UpdateTexts();
    EXPECT_EQ(Child<QLineEdit>("text_Ingenieur").text(), QStringLiteral("Ing\u00e9nieur"));
    // The limit applies only to typing: the refresh shows the whole record text and leaves its
    // length at 60.
    EXPECT_EQ(Child<QLineEdit>("text_Projet").text(), QString(60, QChar('p'))) << "shown whole";
    EXPECT_EQ(project.Projet.size(), 60u);
    EXPECT_EQ(Label("label_version").text(), "VAK Version 1.00");
}

TEST_F(CalcPagesTest, WidthIsCopiedIntoNetWidthWhileNetWidthIsOff)
{
    // Net width starts off, so its field starts disabled.
    ASSERT_FALSE(project.LargeurNette);
    EXPECT_FALSE(Field("bn").isEnabled());
    Type("b", "0.4", kSectionTab);
    EXPECT_DOUBLE_EQ(project.b, 0.4);
    // While net width is off, bn takes the width just typed: 0.4 gives 0.4, and the field shows
    // 0.400.
    EXPECT_DOUBLE_EQ(project.bn, 0.4);
    EXPECT_EQ(Field("bn").text(), "0.400");
    EXPECT_FALSE(Field("bn").isEnabled());
    EXPECT_EQ(SectionDrawing(), PictureToSvg(DrawSection(project, DrawMode::Section)));
}

TEST_F(CalcPagesTest, NetWidthIsFreeWhileCheckedAndResetToWidthWhenUnchecked)
{
    Tabs().setCurrentIndex(kSectionTab);
    Click("LargeurNette");
    EXPECT_TRUE(project.LargeurNette);
    EXPECT_TRUE(Field("bn").isEnabled());
    // With net width on, bn keeps 0.3 when b then changes to 0.6.
    Type("bn", "0.3", kSectionTab);
    Type("b", "0.6", kSectionTab);
    EXPECT_DOUBLE_EQ(project.bn, 0.3);
    Click("LargeurNette");
    EXPECT_FALSE(project.LargeurNette);
    // Unchecking resets bn to the current width, 0.6, and locks the field again.
    EXPECT_DOUBLE_EQ(project.bn, 0.6);
    EXPECT_EQ(Field("bn").text(), "0.600");
    EXPECT_FALSE(Field("bn").isEnabled());
}

TEST_F(CalcPagesTest, FieldsAcceptOnlyTheirRange)
{
    struct Case {
        const char* field;
        Tab tab;
        const char* typed;
        double CProjectData::*value;
        bool accepted;
        double expected; // internal units, when accepted
    };
    // 180 degrees is the highest angle accepted, stored as pi radians; b must be above 0 while As1
    // may be 0; loads such as MG1 may be negative.
    const Case cases[] = {
        {"Alphas", kSectionTab, "180", &CProjectData::Alphas, true, kPi},
        {"Alphas", kSectionTab, "181", &CProjectData::Alphas, false, 0},
        {"b", kSectionTab, "0", &CProjectData::b, false, 0},
        {"zAs1", kSectionTab, "-0.01", &CProjectData::zAs1, false, 0},
        {"As1", kSectionTab, "0", &CProjectData::As1, true, 0},
        {"fc", kMaterialsTab, "1001", &CProjectData::fc, false, 0},
        {"fc", kMaterialsTab, "-1", &CProjectData::fc, false, 0},
        {"gG1", kMaterialsTab, "101", &CProjectData::gG1, false, 0},
        {"MG1", kMaterialsTab, "-5", &CProjectData::MG1, true, -5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        const double before = project.*c.value;
        Tabs().setCurrentIndex(c.tab);
        // The displayed text before typing, which Escape must bring back.
        const QString shown = Field(c.field).text();
        // A refused entry beeps once; an accepted one does not beep.
        const int beeps = prompts.beeps;
        Type(c.field, c.typed, c.tab);
        if (c.accepted) {
            EXPECT_NEAR(project.*c.value, c.expected, 1e-12);
            EXPECT_EQ(prompts.beeps, beeps);
        } else {
            EXPECT_EQ(project.*c.value, before);
            // A refused entry leaves the typed text in the field and the record unchanged.
            EXPECT_EQ(Field(c.field).text(), c.typed) << "kept for correcting";
            EXPECT_EQ(prompts.beeps, beeps + 1);
            // Escape and then focus-out discard the typed text and show the earlier value again.
            QTest::keyClick(&Field(c.field), Qt::Key_Escape);
            Field(c.field).clearFocus();
            EXPECT_EQ(Field(c.field).text(), shown);
        }
    }
    // Range refusals beep and never open a message box.
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(CalcPagesTest, SteelAreaTakesBarTerms)
{
    // The count and diameter of the bars: three 20 mm bars give 3 × π × 0.010² = 9.42477796e-4 m².
    Type("As1", "3HA20", kSectionTab);
    EXPECT_NEAR(project.As1, 9.42477796076938e-4, 1e-18);
    // Shown in cm², the unit of As1, with two decimals: 9.42.
    EXPECT_EQ(Field("As1").text(), "9.42");
    EXPECT_EQ(SectionDrawing(), PictureToSvg(DrawSection(project, DrawMode::Section)));
}

TEST_F(CalcPagesTest, UnreadableEntryIsReportedAndRefused)
{
    // Spies on the Refused signal, which carries the message shown at the field.
    QSignalSpy refused(&Field("h"), &CNumEdit::Refused);
    // "2+" ends in an operator and cannot be evaluated.
    Type("h", "2+", kSectionTab);
    ASSERT_EQ(refused.count(), 1);
    // Why, then what the field accepts, with its value in its unit as the example.
    EXPECT_EQ(refused.at(0).at(0).toString().toStdString(),
              (Text(903) + " " + TextWith(451, {"h", "1.000 m", "2*0.5"})).toStdString());
    EXPECT_TRUE(prompts.messages.empty()) << "said at the field, not in a message box";
    // The record keeps its earlier height of 1 m.
    EXPECT_DOUBLE_EQ(project.h, 1.0);
    QTest::keyClick(&Field("h"), Qt::Key_Escape);
    Field("h").clearFocus();
    // Escape and focus-out bring back the earlier value with three decimals.
    EXPECT_EQ(Field("h").text(), "1.000");
}

TEST_F(CalcPagesTest, ForcesAtCentroidPlaceZpAndLockIt)
{
    Tabs().setCurrentIndex(kMaterialsTab);
    Click("EffortsAuCDG"); // on by default: now off, zp free
    EXPECT_FALSE(project.EffortsAuCDG);
    EXPECT_TRUE(Field("zp").isEnabled());
    Type("zp", "0.2", kMaterialsTab);
    // Turning it back on puts zp at the centroid, half the 1 m height, so 0.5, whatever was typed
    // before.
    Click("EffortsAuCDG");
    EXPECT_TRUE(project.EffortsAuCDG);
    EXPECT_DOUBLE_EQ(project.zp, 0.5);
    EXPECT_EQ(Field("zp").text(), "0.500");
    EXPECT_FALSE(Field("zp").isEnabled());
    // Freeing zp again keeps the centroid value rather than the earlier 0.2.
    Click("EffortsAuCDG");
    EXPECT_EQ(Field("zp").text(), "0.500");
    EXPECT_TRUE(Field("zp").isEnabled());
}

TEST_F(CalcPagesTest, MaterialsPageShowsTheCentroidOfTheChangedSection)
{
    // For the rectangle, a height of 0.8 puts the centroid at 0.4, which the materials tab shows
    // locked while forces stay at the centroid.
    Type("h", "0.8", kSectionTab);
    Tabs().setCurrentIndex(kMaterialsTab);
    EXPECT_DOUBLE_EQ(project.zp, 0.4);
    EXPECT_EQ(Field("zp").text(), "0.400");
    EXPECT_FALSE(Field("zp").isEnabled());
}

TEST_F(CalcPagesTest, LoadHeadersAndValuesFollowTheUnits)
{
    project.MG1 = 0.012;
    page.UpdateTexts();
    // With the default units, moments read MN.m and forces MN.
    EXPECT_EQ(Label("header_M1").text(), "M (MN.m)");
    EXPECT_EQ(Label("header_N2").text(), "N (MN)");
    EXPECT_EQ(Label("header_V1").text(), "V (MN)");
    EXPECT_EQ(Field("MG1").text(), "0.012");
    // Switches the force group; the same stored MG1 of 0.012 MN.m then shows as 12.0 kN.m.
    AppUnits().Choose(kForceGroup, 21, 1);
    page.UpdateTexts();
    for (const char* block : {"1", "2"}) {
        SCOPED_TRACE(block);
        EXPECT_EQ(Label(QStringLiteral("header_M") + block).text(), "M (kN.m)");
        EXPECT_EQ(Label(QStringLiteral("header_N") + block).text(), "N (kN)");
        EXPECT_EQ(Label(QStringLiteral("header_V") + block).text(), "V (kN)");
    }
    EXPECT_EQ(Field("MG1").text(), "12.0");
    // Factors such as gG2 and gQ3 have no unit, so their display does not change.
    EXPECT_EQ(Field("gG2").text(), "1.35");
    EXPECT_EQ(Field("gQ3").text(), "1.00");
}

TEST_F(CalcPagesTest, UnitLabelsFollowTheUnits)
{
    EXPECT_EQ(Label("unit_b").text(), "m");
    EXPECT_EQ(Label("unit_As1").text(), QStringLiteral("cm\u00b2"));
    EXPECT_EQ(Label("unit_AtSt").text(), QStringLiteral("cm\u00b2/m"));
    EXPECT_EQ(Label("unit_fc").text(), "MPa");
    // With distances in centimetres, the default height of 1 m shows as 100.0.
    AppUnits().Choose(kDistanceGroup, 2, 1); // cm
    page.UpdateTexts();
    EXPECT_EQ(Label("unit_hs").text(), "cm");
    EXPECT_EQ(Label("unit_zp").text(), "cm");
    EXPECT_EQ(Field("h").text(), "100.0");
    // The angle's unit is a language text, not a unit symbol.
    EXPECT_EQ(Label("unit_Alphas").text(), Text(106));
}

TEST_F(CalcPagesTest, ListsWriteTheirChoiceAndRefillingKeepsIt)
{
    struct Case {
        const char* list;
        std::uint8_t CProjectData::*choice;
        int entries;
    };
    const Case cases[] = {{"Fissuration", &CProjectData::Fissuration, 3},
                          {"TypeArmatures", &CProjectData::TypeArmatures, 3},
                          {"DureeChargement", &CProjectData::DureeChargement, 3},
                          {"ClasseAcier", &CProjectData::ClasseAcier, 3},
                          {"PalierHorizontal", &CProjectData::PalierHorizontal, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        ASSERT_EQ(List(c.list).count(), c.entries);
        // Sets the last entry, then 0, then 1, checking after each that the record holds that
        // index.
        for (int entry : {c.entries - 1, 0, 1}) {
            List(c.list).setCurrentIndex(entry);
            EXPECT_EQ(project.*c.choice, entry);
        }
        // The refill keeps the last choice, 1, in both the record and the list.
        page.UpdateTexts();
        EXPECT_EQ(project.*c.choice, 1);
        EXPECT_EQ(List(c.list).currentIndex(), 1);
    }
}

// The list names both codes; under Eurocode 2 the strengths read fck and fyk and the
// steel class, steel diagram and exposure take the place of BAEL's lists.
TEST_F(CalcPagesTest, TheRegulationSetsTheCaptionsAndControlsOfItsCode)
{
    ASSERT_EQ(List("regulation").count(), 2);
    // The list is indexed by the regulation values, so each entry carries the name of its own
    // code.
    EXPECT_EQ(List("regulation").itemText(kBael99), ToQt(DesignCodeFor(kBael99).Name()));
    EXPECT_EQ(List("regulation").itemText(kEurocode2), ToQt(DesignCodeFor(kEurocode2).Name()));
    EXPECT_EQ(List("ClasseAcier").itemText(2), "C");
    EXPECT_EQ(List("PalierHorizontal").itemText(1), Text(707));
    struct Case {
        const char* name;
        DesignCodeChoice regulation;
        QString fc, fe;
    };
    const Case cases[] = {{"Eurocode 2", kEurocode2, "fck :", "fyk :"}, {"BAEL", kBael99, "fc :", "fe :"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool eurocode = c.regulation == kEurocode2;
        // Choosing an entry writes the regulation into the record and swaps the strength captions.
        List("regulation").setCurrentIndex(c.regulation);
        EXPECT_EQ(project.Reglement, c.regulation);
        EXPECT_EQ(Label("label_fc").text(), c.fc);
        EXPECT_EQ(Label("label_fe").text(), c.fe);
        // BAEL's three lists show only under BAEL, and their labels with them.
        for (const char* list : {"Fissuration", "TypeArmatures", "DureeChargement"}) {
            EXPECT_EQ(Shown(List(list)), !eurocode) << list;
            EXPECT_EQ(Shown(Label(QStringLiteral("label_") + list)), !eurocode) << list;
        }
        for (const char* list : {"ClasseAcier", "PalierHorizontal"}) {
            EXPECT_EQ(Shown(List(list)), eurocode) << list;
            EXPECT_EQ(Shown(Label(QStringLiteral("label_") + list)), eurocode) << list;
        }
        // The exposure check and the regulation parameters button belong to Eurocode 2 only.
        EXPECT_EQ(Shown(Check("K1Applique")), eurocode);
        EXPECT_EQ(Child<QPushButton>("button_regulationParameters").isEnabled(), eurocode);
    }
}

TEST_F(CalcPagesTest, ExposureCheckWritesTheRecord)
{
    List("regulation").setCurrentIndex(kEurocode2);
    Tabs().setCurrentIndex(kMaterialsTab);
    // Under Eurocode 2 the exposure check starts checked.
    ASSERT_TRUE(Check("K1Applique").isChecked());
    Click("K1Applique");
    // Each click writes 0 or 1 into the record.
    EXPECT_EQ(project.K1Applique, 0);
    Click("K1Applique");
    EXPECT_EQ(project.K1Applique, 1);
}

// EN 1992-1-1 table 3.1: C12 to C90. BAEL takes any strength in the common range.
TEST_F(CalcPagesTest, UnderEurocode2FcAcceptsTheStrengthClassesOnly)
{
    struct Case {
        DesignCodeChoice regulation;
        const char* typed;
        bool accepted;
    };
    // Under Eurocode 2 the bounds 12 and 90 are included and anything beyond them is refused;
    // under BAEL 95 and 11 are both accepted.
    const Case cases[] = {{kEurocode2, "11.9", false}, {kEurocode2, "12", true}, {kEurocode2, "90", true},
                          {kEurocode2, "90.1", false}, {kBael99, "95", true}, {kBael99, "11", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.regulation) + " " + c.typed);
        List("regulation").setCurrentIndex(c.regulation);
        const double before = project.fc;
        QSignalSpy refused(&Field("fc"), &CNumEdit::Refused);
        Type("fc", c.typed, kMaterialsTab);
        if (c.accepted) {
            // An accepted entry is stored as typed, in MPa.
            EXPECT_DOUBLE_EQ(project.fc, std::stod(c.typed));
            continue;
        }
        EXPECT_EQ(project.fc, before);
        ASSERT_EQ(refused.count(), 1);
        // The refusal names the field and both bounds, in the field's unit.
        EXPECT_EQ(refused.at(0).at(0).toString(), TextWith(388, {"fc", "12.00 MPa", "90.00 MPa"}));
        // Escape and focus-out clear the refused text before the next case.
        QTest::keyClick(&Field("fc"), Qt::Key_Escape);
        Field("fc").clearFocus();
    }
}

// Every field of the record stays as it was, hidden or not, and each list shows its value again.
TEST_F(CalcPagesTest, SwitchingTheRegulationBackAndForthKeepsEveryInput)
{
    project.Fissuration = 2;
    project.TypeArmatures = 0;
    project.DureeChargement = 0;
    project.ClasseAcier = 2;
    project.PalierHorizontal = 1;
    project.K1Applique = 0;
    project.fc = 95.0; // beyond C90: kept under the Eurocode, for the plausibility check to mark
    page.UpdateTexts();
    // A snapshot of the whole record, compared after the round trip.
    const std::string before = TakeSnapshot(project);
    List("regulation").setCurrentIndex(kEurocode2);
    page.UpdateTexts(); // a change of language or units while the Eurocode shows
    EXPECT_EQ(List("ClasseAcier").currentIndex(), 2);
    EXPECT_EQ(List("PalierHorizontal").currentIndex(), 1);
    EXPECT_FALSE(Check("K1Applique").isChecked());
    // The refresh shows 95 as it is, though it lies above the range accepted by typing.
    EXPECT_EQ(Field("fc").text(), "95.00");
    List("regulation").setCurrentIndex(kBael99);
    // Switching back to BAEL leaves the record as it was, including the fields the Eurocode hid.
    EXPECT_EQ(TakeSnapshot(project), before);
    EXPECT_EQ(List("Fissuration").currentIndex(), 2);
    EXPECT_EQ(List("TypeArmatures").currentIndex(), 0);
    EXPECT_EQ(List("DureeChargement").currentIndex(), 0);
}

} // namespace
