// The fabric page driven through its controls: the shear arrangements each section
// offers and the zf and SigmaFu they give, the fabric kept inside the section, the layer
// rows of each shape, the cross-sections, and the lists of the shear group.
#include "fixtures/GuiFixture.h"
#include "engine/DerivedValues.h"
#include "pages/CFabricPage.h"
#include "pages/CPictureView.h"
#include "project/ReinforcementSystem.h"
#include "shell/CNumEdit.h"
#include "shell/QtText.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include <functional>
#include <stdexcept>
#include <vector>

namespace {

QString Text(long key) { return ToQt(GetText(key)); }

// Each test gets a new page on the fixture's context, shown and active before the test body runs,
// so visibility, focus and commit on focus-out behave as on screen.
class FabricPageTest : public GuiFixture {
protected:
    FabricPageTest()
    {
        ShowActive(page);
    }

    template <typename Widget>
    Widget& Child(const QString& name)
    {
        return FindChild<Widget>(page, name);
    }
    // Controls are reached by object-name prefix, e.g. Field("bAfi1") finds "field_bAfi1".
    CNumEdit& Field(const QString& name) { return Child<CNumEdit>("field_" + name); }
    QString LabelText(const QString& name) { return Child<QLabel>(name).text(); }
    QComboBox& List(const QString& name) { return Child<QComboBox>("list_" + name); }
    QString Picture(const QString& name) { return Child<CPictureView>("picture_" + name).Svg(); }
    // isVisibleTo(&page) asks whether the control would show with the page, whatever the page's
    // own state, so hidden rows read false.
    bool Shown(const QString& name) { return Child<QWidget>(name).isVisibleTo(&page); }

    // Focus in, type over the selected value, focus out: the field commits as it does
    // when the user moves on.
    void Type(const QString& field, const QString& text)
    {
        TypeInto(Field(field), text);
    }

    // The texts are collected in list order, so comparisons check order as well as content.
    QStringList Entries(const QString& list)
    {
        QStringList entries;
        const QComboBox& combo = List(list);
        for (int i = 0; i < combo.count(); ++i)
            entries << combo.itemText(i);
        return entries;
    }

    // The arrangement is found by its code in the item data, not by index, because the entries
    // offered vary with the section. A code not offered stops this helper at the assertion, not
    // the whole test.
    void ChooseArrangement(int code)
    {
        QComboBox& list = List("VAKDisposition");
        const int index = list.findData(code);
        ASSERT_GE(index, 0) << "arrangement " << code << " is not offered";
        list.setCurrentIndex(index);
        // Derive then does what the main window does after an edit, so zf, SigmaFu and the picture
        // can be read.
        Derive();
    }

    // What the main window does after every edit: the core derives, the pages show.
    void Derive()
    {
        // The record is derived before the page shows it, so the labels read the new values.
        DeriveValues(project);
        page.ShowDerivedValues();
    }

    // An I section 0.5 m wide with 1.0 m flanges and one ply on each flange layer.
    void MakeISectionWithFlangeLayers()
    {
        project.SectionType = kISection;
        project.nAfs3 = 1;
        project.bAfs3 = 0.2;
        project.nAfi3 = 1;
        project.bAfi3 = 0.2;
        page.OnPageActivated();
    }

    CFabricPage page{context};
};

QStringList Texts(const std::vector<long>& keys)
{
    QStringList texts;
    for (long key : keys)
        texts << Text(key);
    return texts;
}

// The list is rebuilt from shape and height on each activation. A 1.0 m rectangle offers texts 305
// to 308; at 0.15 m it loses 308, and at 0.08 m 307 as well. Entry 305 heads every case.
TEST_F(FabricPageTest, ArrangementsOfferedFollowTheShapeAndHeights)
{
    struct Case {
        const char* name;
        std::int32_t shape;
        double h;
        std::vector<long> texts;
    };
    const Case cases[] = {
        {"rectangle 1.0 m", kRectangle, 1.0, {305, 306, 307, 308}},
        {"rectangle 0.15 m: no room for two anchorages", kRectangle, 0.15, {305, 306, 307}},
        {"rectangle 0.08 m: wrapping only", kRectangle, 0.08, {305, 306}},
        {"T section 1.0 m", kTSection, 1.0, {305, 307, 309, 308}},
        {"T section 0.25 m: web too short for bands", kTSection, 0.25, {305, 309}},
        {"I section 1.0 m", kISection, 1.0, {305, 308, 310}},
        {"I section 0.45 m", kISection, 0.45, {305, 310}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        project.SectionType = c.shape;
        project.h = c.h;
        page.OnPageActivated();
        EXPECT_EQ(Entries("VAKDisposition"), Texts(c.texts));
    }
}

TEST_F(FabricPageTest, ChosenArrangementGivesItsZfSigmaFuAndPicture)
{
    struct Case {
        int code;
        QString zf;
        QString sigmaFu;
        double storedZf;
        QString picture;
    };
    const Case cases[] = {
        {3, "0.600 m", "465.12 MPa", 0.6, ":/shear_t_3.svg"},
        {4, "0.800 m", "840.00 MPa", 0.8, ":/shear_t_4.svg"},
        {2, "0.700 m", "465.12 MPa", 0.7, ":/shear_t_2.svg"},
        {0, "0.000 m", "0.00 MPa", 0.0, ":/shear_none.svg"},
    };
    project.SectionType = kTSection;
    project.h = 1.0;
    project.hs = 0.2;
    page.OnPageActivated();
    // The cases run on one page in this order, so each choice replaces the last. Ending on code 0
    // checks that zf, SigmaFu and the picture all return to none; zf shows three decimals and
    // SigmaFu two.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ChooseArrangement(c.code);
        EXPECT_EQ(project.VAKDisposition, c.code);
        EXPECT_EQ(LabelText("value_zf"), c.zf);
        EXPECT_EQ(LabelText("value_SigmaFu"), c.sigmaFu);
        EXPECT_DOUBLE_EQ(project.zf, c.storedZf);
        EXPECT_EQ(Picture("arrangement"), c.picture);
    }
}

TEST_F(FabricPageTest, ArrangementTheSectionNoLongerOffersShowsAsNone)
{
    page.OnPageActivated();
    // Arrangement 3 gives zf 0.9 on the record as the fixture leaves it.
    ChooseArrangement(3);
    ASSERT_NEAR(project.zf, 0.9, 1e-12);

    // At 0.15 m the section no longer offers arrangement 3. Deriving sets the record to 0 and zf
    // to 0, and the list shows its first entry.
    project.h = 0.15;
    Derive();
    EXPECT_EQ(project.VAKDisposition, 0);
    EXPECT_EQ(List("VAKDisposition").currentIndex(), 0);
    EXPECT_EQ(project.zf, 0.0);
    EXPECT_EQ(LabelText("value_zf"), "0.000 m");
}

// The page shows the derived values; deriving them is the core's.
TEST_F(FabricPageTest, StoredArrangementIsSelectedWhenTheListIsRebuilt)
{
    // zf 0.42 disagrees with the derived value, so showing can be told from deriving. UpdateTexts
    // selects text 307 for code 2 and leaves both values; only Derive puts 0.900 m in the label.
    project.VAKDisposition = 2;
    project.zf = 0.42; // as a file may hold it, before the record is derived
    page.UpdateTexts();
    EXPECT_EQ(List("VAKDisposition").currentText(), Text(307));
    EXPECT_EQ(project.VAKDisposition, 2) << "refilling the list writes nothing";
    EXPECT_EQ(project.zf, 0.42) << "showing derives nothing";
    Derive();
    EXPECT_EQ(LabelText("value_zf"), "0.900 m");
}

TEST_F(FabricPageTest, TypedDimensionsAreKeptInsideTheSection)
{
    struct Case {
        const char* name;
        std::function<void(CProjectData&)> setup;
        QString field;
        QString typed;
        QString shown;
    };
    // With this upper band, bAfs2 0.3 and eAfs2 0.1, a lower band typed at 0.9 is held to 0.600.
    const auto upperBand = [](CProjectData& p) {
        p.nAfs2 = 1;
        p.bAfs2 = 0.3;
        p.eAfs2 = 0.1;
    };
    // Each case starts from a reset record, applies its setup, reactivates the page and types one
    // value. The field keeps it to three decimals: 2.0 on the bottom face becomes 0.500, while 0.3
    // stays 0.300.
    const Case cases[] = {
        {"bottom face wider than the web", [](CProjectData&) {}, "bAfi1", "2.0", "0.500"},
        {"bottom face within the web", [](CProjectData&) {}, "bAfi1", "0.3", "0.300"},
        {"lower band under the upper band", upperBand, "bAfi2", "0.9", "0.600"},
        {"lower band offset under the upper band",
         [&upperBand](CProjectData& p) {
             // The fourth case's lambda captures upperBand by reference; both live in the test
             // body, so it is still there when the case runs.
             upperBand(p);
             p.bAfi2 = 0.2;
         },
         "eAfi2", "0.9", "0.400"},
        {"upper band alone takes at most the full height", [](CProjectData&) {}, "bAfs2", "1.5", "1.000"},
        {"flange overhang of a T section",
         [](CProjectData& p) {
             p.SectionType = kTSection;
             p.bs = 1.0;
         },
         "bAfs3", "1", "0.250"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        project.Reset();
        c.setup(project);
        page.OnPageActivated();
        // The spy is attached after activation, so it counts only what the typing explains.
        QSignalSpy explained(&Field(c.field), &CNumEdit::Explained);
        Type(c.field, c.typed);
        EXPECT_EQ(Field(c.field).text(), c.shown);
        // A value reduced says so, with the room the section leaves, at the field.
        const bool reduced = c.typed.toDouble() > c.shown.toDouble();
        ASSERT_EQ(explained.count(), reduced ? 1 : 0);
        if (reduced) {
            const QString message = explained.front().front().toString();
            // The message opens with the field name and " :" and gives the room as the kept value
            // with " m", e.g. "0.500 m". The bubble label named after the field is then visible.
            EXPECT_TRUE(message.startsWith(c.field + " :")) << message.toStdString();
            EXPECT_TRUE(message.contains(c.shown + " m")) << message.toStdString();
            EXPECT_TRUE(Child<QLabel>("bubble_" + c.field).isVisible());
        }
    }
}

// Showing the page changes no value: a layer the section no longer holds is for the
// plausibility check to mark, as a file or the command line would be refused.
TEST_F(FabricPageTest, ShowingThePageCutsNothing)
{
    // These widths exceed the section and are set before activation; they must come through
    // unchanged.
    project.bAfi1 = 2.0;
    project.nAfs2 = 1;
    project.bAfs2 = 1.5;
    page.OnPageActivated();
    EXPECT_EQ(project.bAfi1, 2.0);
    EXPECT_EQ(project.bAfs2, 1.5);
}

TEST_F(FabricPageTest, DimensionChangeRunsOnlyItsOwnRule)
{
    page.OnPageActivated();
    // Set on the record after activation, so no page rule has seen it. Typing bAfi1 must run only
    // the rule for bAfi1.
    project.bAfs1 = 0.8; // wider than the 0.5 m section, as if set elsewhere
    Type("bAfi1", "0.2");
    EXPECT_DOUBLE_EQ(project.bAfi1, 0.2);
    EXPECT_DOUBLE_EQ(project.bAfs1, 0.8);
}

TEST_F(FabricPageTest, CrossSectionsFollowThePliesAndWidths)
{
    struct Case {
        QString layer;
        QString plies;
        QString width;
        QString section;
    };
    const Case cases[] = {
        {"Afs2", "3", "0.2", "5.16"}, // 3 x 0.43 mm x 0.2 m on both sides: 5.16 cm²
        {"Afi1", "2", "0.5", "4.30"}, // on the face: counted once
    };
    // The cases share one page, so the Afs2 values stay while Afi1 is typed. Plies are typed
    // before the width each time.
    page.OnPageActivated();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer.toStdString());
        Type("n" + c.layer, c.plies);
        Type("b" + c.layer, c.width);
        EXPECT_EQ(LabelText("section_" + c.layer), c.section);
    }
}

TEST_F(FabricPageTest, LayerRowsFollowTheShape)
{
    struct Case {
        const char* name;
        std::int32_t shape;
        bool upperFlangeRow;
        bool lowerFlangeRow;
        double bAfs3;
        double bAfi3;
        QString picture;
    };
    const Case cases[] = {
        {"I section", kISection, true, true, 0.2, 0.2, ":/fabric_i.svg"},
        {"T section", kTSection, true, false, 0.2, 0.2, ":/fabric_t.svg"},
        {"rectangle", kRectangle, false, false, 0.2, 0.2, ":/fabric_rectangle.svg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeISectionWithFlangeLayers();
        project.SectionType = c.shape;
        page.OnPageActivated();
        for (const char* control : {"label_Afs3", "field_nAfs3", "field_bAfs3"})
            EXPECT_EQ(Shown(control), c.upperFlangeRow) << control;
        for (const char* control : {"label_Afi3", "field_nAfi3", "field_bAfi3"})
            EXPECT_EQ(Shown(control), c.lowerFlangeRow) << control;
        EXPECT_DOUBLE_EQ(project.bAfs3, c.bAfs3);
        EXPECT_DOUBLE_EQ(project.bAfi3, c.bAfi3);
        EXPECT_EQ(LabelText("section_Afs3").isEmpty(), !c.upperFlangeRow);
        EXPECT_EQ(LabelText("section_Afi3").isEmpty(), !c.lowerFlangeRow);
        EXPECT_EQ(Picture("fabric"), c.picture);
    }
}

TEST_F(FabricPageTest, PlyCountsAreWholeAndStopAtFive)
{
    // A count of 6 is refused: the record keeps its 0, the text stays in the field and one beep
    // sounds.
    Type("nAfs1", "6");
    EXPECT_EQ(project.nAfs1, 0);
    EXPECT_EQ(Field("nAfs1").text(), "6") << "kept, selected, for correcting";
    EXPECT_EQ(prompts.beeps, 1);

    Type("nAfs1", "2.9"); // never cut to 2
    EXPECT_EQ(project.nAfs1, 0);
    EXPECT_EQ(Field("nAfs1").text(), "2.9");

    Type("nAfs1", "5"); // over the selected refused text
    EXPECT_EQ(project.nAfs1, 5);
}

TEST_F(FabricPageTest, ShearFabricLaidShowsItsSectionPerLength)
{
    page.OnPageActivated();
    // The label shows text 322 until plies, width and spacing are all given; it changes only once
    // sAft is typed.
    EXPECT_EQ(LabelText("value_AfsfLaid"), Text(322)) << "not given";
    Type("nAft", "2");
    Type("bAft", "0.1");
    EXPECT_EQ(LabelText("value_AfsfLaid"), Text(322)) << "no spacing yet";
    Type("sAft", "0.4");
    EXPECT_EQ(project.nAft, 2);
    EXPECT_DOUBLE_EQ(project.sAft, 0.4);
    // 2 faces x 2 plies x 0.43 mm x 0.1 m every 0.4 m
    EXPECT_EQ(LabelText("value_AfsfLaid"), QString::fromUtf8("4.30 cm²/m"));
}

TEST_F(FabricPageTest, JointListIsDisabledForFissurationTwo)
{
    // The page is reactivated for each value so it reads the record anew. The joint list is
    // enabled for Fissuration 0 and 1 and disabled for 2.
    for (int fissuration : {0, 1, 2}) {
        SCOPED_TRACE(fissuration);
        project.Fissuration = static_cast<std::uint8_t>(fissuration);
        page.OnPageActivated();
        EXPECT_EQ(List("RepriseBeton").isEnabled(), fissuration != 2);
    }
}

TEST_F(FabricPageTest, ListsShowTheRecordAndWriteItOnChoice)
{
    project.RepriseBeton = 1;
    project.SectionPosition = 1;
    // UpdateTexts fills both lists and selects the record's values. Choosing an entry afterwards
    // writes the record at once, with no derive step.
    page.UpdateTexts();
    EXPECT_EQ(Entries("RepriseBeton"), Texts({311, 312, 313}));
    EXPECT_EQ(List("RepriseBeton").currentIndex(), 1);
    EXPECT_EQ(Entries("SectionPosition"), Texts({314, 315}));
    EXPECT_EQ(List("SectionPosition").currentIndex(), 1);

    List("RepriseBeton").setCurrentIndex(2);
    EXPECT_EQ(project.RepriseBeton, 2);
    List("SectionPosition").setCurrentIndex(0);
    EXPECT_EQ(project.SectionPosition, 0);
    // Options OK, New and Open refill the lists: the joint chosen stays.
    page.UpdateTexts();
    EXPECT_EQ(List("RepriseBeton").currentIndex(), 2);
}

TEST_F(FabricPageTest, HeadersCarryTheCurrentUnits)
{
    // With the fixture's units the headers give metres and square centimetres, the header word and
    // its unit on two lines.
    EXPECT_EQ(LabelText("header_plies"), "Nombre\ncouches");
    EXPECT_EQ(LabelText("header_width"), "bf\n(m)");
    EXPECT_EQ(LabelText("header_offset"), "e\n(m)");
    EXPECT_EQ(LabelText("header_section"), QString::fromUtf8("Section\n(cm²)"));

    // Both units are chosen with zero decimals, so bAfi1's 0.25 m shows as 250.
    AppUnits().Choose(kDistanceGroup, 3, 0); // mm
    AppUnits().Choose(kAreaGroup, 13, 0);    // mm²
    project.bAfi1 = 0.25;
    page.UpdateTexts();
    EXPECT_EQ(LabelText("header_width"), "bf\n(mm)");
    EXPECT_EQ(LabelText("header_section"), QString::fromUtf8("Section\n(mm²)"));
    EXPECT_EQ(Field("bAfi1").text(), "250");
}

TEST_F(FabricPageTest, FibreAngleUnitFollowsTheAngleUnit)
{
    struct Case {
        std::uint8_t code;
        QString unit;
    };
    // Each case changes the unit the previous one set: rad, then grad, then deg, each with three
    // decimals.
    const Case cases[] = {{60, "rad"}, {62, "grad"}, {61, "deg"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit.toStdString());
        AppUnits().Choose(kAngleGroup, c.code, 3);
        page.UpdateTexts();
        EXPECT_EQ(LabelText("unit_Alphaf"), c.unit);
    }
}

// The caption and the list of the section position stand side by side in their group.
TEST_F(FabricPageTest, SectionPositionListHasItsCaption)
{
    // For each language the caption is text 316 and shares its parent with the list. After layout
    // it ends left of the list and spans the list's vertical centre.
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        AppLanguages().SetCurrentIndex(language);
        page.UpdateTexts();
        // Layouts are settled first so the geometries hold their laid-out values.
        SettleLayouts();
        const QLabel& caption = Child<QLabel>("label_SectionPosition");
        const QComboBox& list = List("SectionPosition");
        EXPECT_EQ(caption.text(), Text(316));
        EXPECT_EQ(caption.parentWidget(), list.parentWidget());
        EXPECT_TRUE(caption.isVisibleTo(&page));
        EXPECT_LE(caption.geometry().right(), list.geometry().left());
        EXPECT_GE(caption.geometry().bottom(), list.geometry().center().y());
        EXPECT_LE(caption.geometry().top(), list.geometry().center().y());
    }
}

// Headers, fields and cross-sections of a column share its left edge and width.
TEST_F(FabricPageTest, LayerTableColumnsLineUp)
{
    struct Case {
        const char* header;
        QStringList controls;
    };
    const Case cases[] = {
        {"header_plies", {"field_nAfs1", "field_nAfs3", "field_nAfi1"}},
        {"header_width", {"field_bAfs1", "field_bAfi3", "field_bAfi2"}},
        {"header_offset", {"field_eAfs2", "field_eAfi2"}},
        {"header_section", {"section_Afs1", "section_Afs2", "section_Afi1"}},
    };
    MakeISectionWithFlangeLayers();
    AppUnits().Choose(kAreaGroup, 13, 6); // mm² with six decimals: wide cross-sections
    page.UpdateTexts();
    SettleLayouts();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        const QRect header = Child<QWidget>(c.header).geometry();
        for (const QString& name : c.controls) {
            const QWidget& control = Child<QWidget>(name);
            // Each control shares its header's left edge and width. A label must also be at least
            // as wide as its size hint, so its text is not cut.
            EXPECT_EQ(control.geometry().left(), header.left()) << name.toStdString();
            EXPECT_EQ(control.width(), header.width()) << name.toStdString();
            if (const auto* label = qobject_cast<const QLabel*>(&control)) {
                EXPECT_GE(label->width(), label->sizeHint().width()) << name.toStdString();
            }
        }
    }
}

TEST_F(FabricPageTest, VerificationStoresTheJointChecksAndTellsTheWindow)
{
    page.OnPageActivated();
    List("RepriseBeton").setCurrentIndex(2);
    // ftj is zeroed so a value afterwards shows the checks ran, e.g. with fc 25, 0.6 + 0.06 × 25 =
    // 2.1. Verified must fire exactly once per click, and the chosen joint stays 2.
    project.ftj = 0.0;
    int verified = 0;
    QObject::connect(&page, &CFabricPage::Verified, [&] { ++verified; });
    QTest::mouseClick(&Child<QPushButton>("button_verification"), Qt::LeftButton);
    EXPECT_EQ(verified, 1);
    EXPECT_EQ(project.RepriseBeton, 2);
    EXPECT_DOUBLE_EQ(project.ftj, 0.6 + 0.06 * project.fc) << "the checks ran";
}

} // namespace

namespace {

// A laminate system of 1.2 mm strips, as the calculation page applies it.
void LayLaminates(CProjectData& project)
{
    // The built-in system is the starting point: renamed, turned into laminate strips 0.0012 m
    // thick and written into the record by ApplySystem. Callers derive afterwards so the page
    // follows.
    ReinforcementSystem laminate = BuiltInSystem();
    laminate.name = "Lamelle 1.2";
    laminate.kind = kLaminateStrips;
    laminate.thickness = 0.0012;
    ApplySystem(project, laminate);
}

} // namespace

TEST_F(FabricPageTest, LaminatesAreCountedInStripsOfOneWidth)
{
    page.OnPageActivated();
    // The fabric header is kept to check that the laminate header differs and that it comes back.
    const QString fabricCount = LabelText("header_plies");
    LayLaminates(project);
    Derive();
    // Text 742 holds a literal backslash-n, replaced here by a line break to match the header.
    EXPECT_EQ(LabelText("header_plies"), Text(742).replace("\\n", "\n"));
    EXPECT_NE(LabelText("header_plies"), fabricCount);
    EXPECT_TRUE(LabelText("header_width").startsWith(Text(743)));
    EXPECT_EQ(Child<QGroupBox>("group_layers").title(), Text(744));
    EXPECT_EQ(Child<QGroupBox>("group_shear_laid").title(), Text(791));
    Type("nAfi1", "3");
    Type("bAfi1", "0.1");
    EXPECT_EQ(LabelText("section_Afi1"), "3.60"); // 3 strips x 1.2 mm x 0.1 m: 3.60 cm²

    // Back on the built-in system, the header and shear group title return. The same three counts
    // on bAfi1 0.1 m are now taken at 0.43 mm a ply.
    ApplySystem(project, BuiltInSystem());
    Derive();
    EXPECT_EQ(LabelText("header_plies"), fabricCount);
    EXPECT_EQ(Child<QGroupBox>("group_shear_laid").title(), Text(317));
    EXPECT_EQ(LabelText("section_Afi1"), "1.29"); // 3 plies x 0.43 mm x 0.1 m: 1.29 cm²
}

// A side band takes no laminate: its row says why, and a count left from fabric can still
// be cleared.
TEST_F(FabricPageTest, SideBandRowsRefuseLaminatesSayingWhy)
{
    struct Case {
        const char* name;
        std::uint16_t upperStrips;
        bool countOpen;
    };
    // A band with no count has its count field disabled; one left at 2 from fabric stays enabled
    // so it can be cleared. The lower band always starts at 0.
    const Case cases[] = {{"empty band", 0, false}, {"band left from fabric", 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        project.nAfs2 = c.upperStrips;
        project.nAfi2 = 0;
        LayLaminates(project);
        Derive();
        EXPECT_EQ(Field("nAfs2").isEnabled(), c.countOpen);
        EXPECT_FALSE(Field("nAfi2").isEnabled());
        // Widths and offsets of both side bands are closed under laminates whatever the count,
        // while bAfs1 stays open.
        for (const char* field : {"bAfs2", "eAfs2", "bAfi2", "eAfi2"})
            EXPECT_FALSE(Field(field).isEnabled()) << field;
        EXPECT_TRUE(Field("bAfs1").isEnabled());
        EXPECT_TRUE(Field("bAfs2").toolTip().contains("Afs2"));
        // The count's tooltip is text 486 with its %s replaced by the layer name.
        EXPECT_EQ(Field("nAfi2").toolTip(), Text(486).replace("%s", "Afi2"));
        ApplySystem(project, BuiltInSystem());
        Derive();
        // Once the built-in system returns, every side-band field is enabled again and carries no
        // tooltip.
        for (const char* field : {"nAfs2", "bAfs2", "eAfs2", "nAfi2", "bAfi2", "eAfi2"}) {
            EXPECT_TRUE(Field(field).isEnabled()) << field;
            EXPECT_TRUE(Field(field).toolTip().isEmpty()) << field;
        }
    }
}

// Laminates are offered no wrap; a wrap the project holds stays shown and in the record,
// until the engineer chooses another.
TEST_F(FabricPageTest, LaminatesAreOfferedNoWrappingArrangement)
{
    project.SectionType = kISection;
    page.OnPageActivated();
    ChooseArrangement(5);
    LayLaminates(project);
    Derive();
    EXPECT_EQ(Entries("VAKDisposition"), Texts({746, 308, 310}));
    EXPECT_EQ(List("VAKDisposition").currentData().toInt(), 5);
    EXPECT_EQ(project.VAKDisposition, 5);
    // Once 3 is chosen, the entry kept for 5 leaves the list. Restoring the fabric brings back 305
    // and the third entry.
    ChooseArrangement(3);
    EXPECT_EQ(Entries("VAKDisposition"), Texts({746, 308}));
    ApplySystem(project, BuiltInSystem());
    Derive();
    EXPECT_EQ(Entries("VAKDisposition"), Texts({305, 308, 310}));
}
