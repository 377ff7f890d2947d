// The results window after a verification of the reference sections: the values of its
// four pages, the verdict icon and messages, the results list, and the command that saves
// the project with its calculation note.
#include "engine/Verification.h"
#include "fixtures/GuiFixture.h"
#include "fixtures/ReferenceSections.h"
#include "fixtures/TempDir.h"
#include "pages/CHyperLink.h"
#include "project/NumberFormat.h"
#include "project/ReinforcementSystem.h"
#include "results/CResultsDialog.h"
#include "results/CResultsList.h"
#include "results/SaveCommand.h"
#include "base/FileHelpers.h"
#include "shell/QtText.h"

#include <QDir>
#include <QHeaderView>
#include <QClipboard>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <tuple>

namespace {

// The exact colours the tests expect for passing and failing text; ExpectMessage picks the
// expected verdict symbol by comparing with kGreen alone, so any other colour stands for a
// failure.
const QColor kGreen(0, 128, 0);
const QColor kDarkRed(128, 0, 0);
// Used only to turn Beta_u from radians into the degrees the shear page shows with three decimals.
constexpr double kPi = 3.14159265358979323846;

// Tab indices in the order of the results window's tab bar, five in all as the first test checks;
// they also index the array of verdict messages, whose order must match.
enum Tab { kServiceTab, kFundamentalTab, kAccidentalTab, kShearTab, kDiagramTab };

// Expected texts are built from the program's own strings and current units, so they follow
// whatever language and units a test has chosen.
QString Text(long key) { return ToQt(GetText(key)); }
// WithUnit formats in the group's current unit with the unit text appended (third argument true);
// Number gives the figure alone.
QString WithUnit(int group, double value) { return ToQt(GetUnit(group)->Format(value, 0, true)); }
QString Number(int group, double value) { return ToQt(GetUnit(group)->Format(value, 0, false)); }
QString Pair(int group, double now, double before)
{
    return Number(group, now) + " (" + Number(group, before) + ") ";
}
QString PairWithUnit(int group, double now, double before)
{
    return Pair(group, now, before) + ToQt(GetUnit(group)->Text());
}
// A pair whose state before strengthening has no value.
QString NowOnly(int group, double now) { return Number(group, now) + " (-) "; }
// The strengthened value with "(-)" for the bare state, followed by the unit.
QString NowOnlyWithUnit(int group, double now) { return NowOnly(group, now) + ToQt(GetUnit(group)->Text()); }
// A verdict in its state: "Avant renforcement : ..." or "Après renforcement : ...".
QString InState(long stateText, const std::string& message) { return Text(stateText).replace("%s", ToQt(message)); }

// A single-colour 32×32 icon, so that the centre pixel IconColour reads tells which of the two
// verdict icons the window chose.
QIcon SolidIcon(const QColor& colour)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// Each test verifies a copy of a reference section in the fixture's project and builds a fresh
// results window from the context; a test that alters results after Verified builds a new window
// to see them.
class ResultsTest : public GuiFixture {
protected:
    // The passed and failed icons become solid green and red, making the verdict icon's choice
    // checkable by colour.
    ResultsTest()
    {
        context.passedIcon = SolidIcon(Qt::green);
        context.failedIcon = SolidIcon(Qt::red);
    }

    // The edit is applied before Verify, so it changes the inputs the verification works on; an
    // empty function skips it. The window is created last, after the results exist, and replaces
    // any earlier one.
    void Verified(const CProjectData& section, const std::function<void(CProjectData&)>& edit = {})
    {
        project = section;
        if (edit)
            edit(project);
        Verify(project);
        // Replacing the unique_ptr destroys the previous window before the test reads the new one.
        window = std::make_unique<CResultsDialog>(context);
    }

    // Finds a page widget by its object name anywhere below the window.
    QWidget* Page(const char* name) const { return window->findChild<QWidget*>(name); }
    // A missing label records a failure naming it and yields an empty string, so the test carries
    // on to report further differences.
    QString Value(const char* page, const char* name) const
    {
        const auto* label = Page(page)->findChild<QLabel*>(name);
        EXPECT_NE(label, nullptr) << name;
        return label ? label->text() : QString();
    }
    // The results list of that object name on the given page.
    CResultsList* List(const char* page, const char* name) const
    {
        return Page(page)->findChild<CResultsList*>(name);
    }
    // Changes the current index of the first tab bar found, as a click on that tab would.
    void ShowTab(int index) const { window->findChild<QTabBar*>()->setCurrentIndex(index); }
    // The hyperlink label that shows the verdict of the tab currently shown.
    const CHyperLink* Message() const { return window->findChild<CHyperLink*>("verdictMessage"); }
    void ExpectMessage(const std::string& text, const QColor& colour) const { ExpectMessage(ToQt(text), colour); }
    // Checks the verdict text, its colour and bold font together, then the symbol beside it.
    void ExpectMessage(const QString& text, const QColor& colour) const
    {
        EXPECT_EQ(Message()->text(), text);
        EXPECT_EQ(Message()->palette().color(QPalette::WindowText), colour);
        EXPECT_TRUE(Message()->font().bold());
        // A pass and a failure differ by their symbol too, not by colour alone.
        const QLabel* symbol = window->findChild<QLabel*>("verdictSymbol");
        // A check mark for green, a cross for any other colour, drawn in the same colour as the
        // message.
        EXPECT_EQ(symbol->text(), colour == kGreen ? QStringLiteral("\u2713") : QStringLiteral("\u2717"));
        EXPECT_EQ(symbol->palette().color(QPalette::WindowText), colour);
    }
    // Samples the centre pixel of the verdict icon; with no pixmap it returns an invalid colour,
    // which matches neither green nor red.
    QColor IconColour() const
    {
        const QImage image = window->findChild<QLabel*>("verdictIcon")->pixmap().toImage();
        return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
    }

    // Owned by the fixture and replaced by each call of Verified.
    std::unique_ptr<CResultsDialog> window;
};

TEST_F(ResultsTest, PassingSectionShowsItsValuesAndGreenVerdicts)
{
    // The reference rectangle passes every check, so all four messages are expected green.
    Verified(Reference::Rectangle());
    ASSERT_EQ(project.bVerifOk, 1);
    EXPECT_EQ(window->windowTitle(), Text(7));
    const QTabBar* tabs = window->findChild<QTabBar*>();
    // Four pages of checks plus the diagram page.
    ASSERT_EQ(tabs->count(), 5);
    // The tab titles come from program strings in the order of the Tab enum; the tab's number
    // indexes the array of keys.
    for (int tab : {kServiceTab, kFundamentalTab, kAccidentalTab, kShearTab, kDiagramTab})
        EXPECT_EQ(tabs->tabText(tab),
                  Text(std::array<long, 5>{224, 225, 226, 241, 590}[static_cast<std::size_t>(tab)]));
    // Every check passes, so the window shows the passed icon.
    EXPECT_EQ(IconColour(), QColor(Qt::green));

    const ElsResult& els = project.Els;
    EXPECT_EQ(Value("servicePage", "N1"), WithUnit(kForceGroup, els.N1Els));
    EXPECT_EQ(Value("servicePage", "M1"), WithUnit(kMomentGroup, els.M1Els));
    EXPECT_EQ(Value("servicePage", "M1min"), WithUnit(kMomentGroup, els.M1minEls));
    EXPECT_EQ(Value("servicePage", "hComp1"), WithUnit(kDistanceGroup, els.Sol1.hComp));
    EXPECT_EQ(Value("servicePage", "M2max"), WithUnit(kMomentGroup, els.M2maxEls));
    EXPECT_EQ(Value("servicePage", "Sigbc2"), WithUnit(kStressGroup, els.Sol2.Sigbc));
    EXPECT_EQ(Value("servicePage", "SigmaAsMin"), WithUnit(kStressGroup, els.SigmaAsMin));
    // Compared with a literal rather than a result field: the page must show exactly this figure
    // with two decimals in MPa.
    EXPECT_EQ(Value("servicePage", "SigmaAfMax"), QStringLiteral("-450.00 MPa"));

    // Phase 1 lists the steel only; phase 2 adds the fabric at its middle.
    const CResultsList* before = List("servicePage", "list1");
    const CResultsList* after = List("servicePage", "list2");
    // Phase 1 holds the two steel layers only; phase 2 adds a third row for the fabric.
    ASSERT_EQ(before->topLevelItemCount(), 2);
    ASSERT_EQ(after->topLevelItemCount(), 3);
    EXPECT_EQ(before->topLevelItem(1)->text(0), "As2");
    // The level is in metres with three decimals in the default units.
    EXPECT_EQ(before->topLevelItem(1)->text(1), "0.750");
    EXPECT_EQ(before->topLevelItem(1)->text(2), Number(kStressGroup, els.Sol1.SigLayer[1]));
    EXPECT_EQ(after->topLevelItem(2)->text(0), "Afi1");
    EXPECT_EQ(after->topLevelItem(2)->text(2), Number(kStressGroup, els.Sol2.SigLayer[2]));
    // List headings carry the current unit in brackets after the quantity.
    EXPECT_EQ(after->headerItem()->text(1), "z (m)");
    EXPECT_EQ(after->headerItem()->text(2), "Sigma (MPa)");

    const EluResult& elu = project.Elu;
    EXPECT_EQ(Value("fundamentalPage", "N"), WithUnit(kForceGroup, elu.NElu));
    EXPECT_EQ(Value("fundamentalPage", "Mmax"), WithUnit(kMomentGroup, elu.MmaxElu));
    EXPECT_EQ(Value("fundamentalPage", "Epsbc"), WithUnit(kStrainGroup, elu.Sol.Epsbc));
    EXPECT_EQ(Value("fundamentalPage", "zAft"), WithUnit(kDistanceGroup, elu.zAftElu));
    EXPECT_EQ(Value("fundamentalPage", "dz"), WithUnit(kDistanceGroup, elu.dzElu));
    // Each combination reads its own record.
    EXPECT_EQ(Value("accidentalPage", "M"), WithUnit(kMomentGroup, project.EluA.MElu));
    // Differing moments prove the accidental page does not reuse the fundamental record.
    EXPECT_NE(Value("accidentalPage", "M"), Value("fundamentalPage", "M"));

    // The area keeps a fixed form of six decimals in square metres; the units test shows it stays
    // so when areas are set to mm².
    EXPECT_EQ(Value("shearPage", "A"), ToQt("0.320000 m\xB2"));
    EXPECT_EQ(Value("shearPage", "k"), ToQt(FormatDouble("%.3lf", elu.k)));
    // Beta_u is held in radians and shown in degrees with three decimals, followed by " deg".
    EXPECT_EQ(Value("shearPage", "Beta_u"), QString::number(elu.Beta_u * 180.0 / kPi, 'f', 3) + " deg");
    EXPECT_EQ(Value("shearPage", "Vb"), WithUnit(kForceGroup, elu.Vb));
    // The two shear stresses are expected to show the same figure for this section.
    EXPECT_EQ(Value("shearPage", "Sigma_m"), Value("shearPage", "Sigma_xu"));

    // Indexed by the Tab values of the four checks: service, fundamental, accidental, shear.
    const std::string* messages[] = {&els.VerifELSMessage, &elu.VerifELUMessage, &project.EluA.VerifELUMessage,
                                     &elu.VerifELUTMessage};
    for (int tab : {kServiceTab, kFundamentalTab, kAccidentalTab, kShearTab}) {
        SCOPED_TRACE(tab);
        ShowTab(tab);
        // Only the page of the shown tab is visible: the service page is hidden for every other
        // tab.
        EXPECT_TRUE(Page("servicePage")->isHidden() == (tab != kServiceTab));
        ExpectMessage(*messages[tab], kGreen);
    }
}

// Ctrl+Tab turns the pages from a results list, which would otherwise keep the keys.
TEST_F(ResultsTest, CtrlTabTurnsThePagesFromAList)
{
    // The T section is used here only for its lists; no verdict matters.
    Verified(Reference::TSection());
    // The window must be shown and active for the list to take the focus and receive the keys.
    ShowActive(*window);
    CResultsList& list = *List("servicePage", "list1");
    list.setFocus();
    // From the service page Ctrl+Tab moves one page forward, to the fundamental page.
    QTest::keyClick(&list, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(window->findChild<QTabBar*>()->currentIndex(), kFundamentalTab);
    // Each step is sent to whatever widget holds the focus after the previous page change.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    // Two steps back from the fundamental page pass the service page and wrap round to the last
    // tab, the diagram.
    EXPECT_EQ(window->findChild<QTabBar*>()->currentIndex(), kDiagramTab) << "round the start";
}

TEST_F(ResultsTest, FailedCheckShowsDarkRedAndEachTabItsOwnVerdict)
{
    // The reference T section fails the service check and passes the fundamental one.
    Verified(Reference::TSection());
    ASSERT_EQ(project.Els.bOk, 0);
    ASSERT_EQ(project.Elu.bOk, 1);
    // One failed check is enough for the window to show the failed icon.
    EXPECT_EQ(IconColour(), QColor(Qt::red));
    ExpectMessage(project.Els.VerifELSMessage, kDarkRed);
    // Going to another tab and back shows that the message follows the current tab rather than the
    // first one shown.
    ShowTab(kFundamentalTab);
    ExpectMessage(project.Elu.VerifELUMessage, kGreen);
    ShowTab(kServiceTab);
    ExpectMessage(project.Els.VerifELSMessage, kDarkRed);

    // Phase 2 got its moment range but no plane: the range, dashes, and an empty list.
    ASSERT_EQ(project.Els.bRange2Done, 1);
    // A valid phase-2 plane is absent although its moment range was computed.
    ASSERT_FALSE(project.Els.Sol2.IsValid());
    EXPECT_EQ(Value("servicePage", "M2min"), WithUnit(kMomentGroup, project.Els.M2minEls));
    EXPECT_EQ(Value("servicePage", "hComp2"), "-");
    EXPECT_EQ(Value("servicePage", "Sigbc2"), "-");
    EXPECT_EQ(List("servicePage", "list2")->topLevelItemCount(), 0);
    // Phase 1 of the T section still lists its four steel layers.
    EXPECT_EQ(List("servicePage", "list1")->topLevelItemCount(), 4);
}

// The margins repeat the page's own figures beside their limit; the row beyond its limit is
// in bold dark red, the others plain.
TEST_F(ResultsTest, MarginsBesideTheValuesTheExceededInDarkRed)
{
    // The T section's phase-2 moment exceeds its maximum, so its service ratio is above one.
    Verified(Reference::TSection());
    ASSERT_GT(project.Els.M2Els, project.Els.M2maxEls) << "its phase-2 moment passes the range";
    // Margin cells are labels named key_column, e.g. "ElsMomentRatio_3": column 1 holds the value,
    // 2 its limit, 3 the ratio.
    const auto cell = [this](const char* page, const char* key, int column) {
        return Page(page)->findChild<QLabel*>(QString::fromLatin1(key) + QStringLiteral("_%1").arg(column));
    };
    const QLabel* moment = cell("servicePage", "ElsMomentRatio", 1);
    ASSERT_NE(moment, nullptr);
    // The value column repeats the page's own label text exactly, unit included.
    EXPECT_EQ(moment->text(), Value("servicePage", "M2"));
    EXPECT_EQ(cell("servicePage", "ElsMomentRatio", 2)->text(), Value("servicePage", "M2max"));
    const QLabel* exceeded = cell("servicePage", "ElsMomentRatio", 3);
    // The ratio column holds a bare number that parses as a double.
    EXPECT_GT(exceeded->text().toDouble(), 1.0);
    EXPECT_TRUE(exceeded->font().bold());
    EXPECT_EQ(exceeded->palette().color(QPalette::WindowText), kDarkRed);

    // The fundamental check passes, so its ratio stays below one and is drawn plain.
    ASSERT_EQ(project.Elu.bOk, 1);
    EXPECT_EQ(cell("fundamentalPage", "EluMomentRatio", 1)->text(), Value("fundamentalPage", "M"));
    const QLabel* within = cell("fundamentalPage", "EluMomentRatio", 3);
    EXPECT_LT(within->text().toDouble(), 1.0);
    EXPECT_FALSE(within->font().bold());
    // The shear margin repeats the shear force shown on the shear page.
    EXPECT_EQ(cell("shearPage", "ShearRatio", 1)->text(), Value("shearPage", "V"));
}

TEST_F(ResultsTest, UnreachedStepsShowDashes)
{
    Verified(Reference::Rectangle());
    // Clearing bRangeDone after the verification and rebuilding the window shows a run that
    // stopped before the moment range.
    project.Elu.bRangeDone = 0;
    window = std::make_unique<CResultsDialog>(context);
    // The force and dz, which come before the range, are still shown as computed.
    EXPECT_EQ(Value("fundamentalPage", "N"), WithUnit(kForceGroup, project.Elu.NElu));
    EXPECT_EQ(Value("fundamentalPage", "dz"), WithUnit(kDistanceGroup, project.Elu.dzElu));
    for (const char* name : {"Mmin", "Mmax", "hComp", "Epsbc", "Sigbc", "zbc", "zAft"})
        EXPECT_EQ(Value("fundamentalPage", name), "-") << name;
    // With no range there is no plane, so the layer list stays empty.
    EXPECT_EQ(List("fundamentalPage", "list")->topLevelItemCount(), 0);
}

TEST_F(ResultsTest, BeforeStrengtheningValuesComeInPairs)
{
    // SectionPosition 1 gives results for the bare section beside the strengthened one, so phase-2
    // values come as pairs.
    Verified(Reference::Rectangle(), [](CProjectData& p) { p.SectionPosition = 1; });
    const ElsResult& now = project.Els;
    const ElsResult& before = project.ElsBefore;
    EXPECT_EQ(Value("servicePage", "hComp2"), PairWithUnit(kDistanceGroup, now.Sol2.hComp, before.Sol2.hComp));
    // The pattern pins the format: three decimals in each figure, single spaces, and the unit
    // after the bracket.
    EXPECT_TRUE(Value("servicePage", "hComp2").contains(QRegularExpression("^\\d+\\.\\d{3} \\(\\d+\\.\\d{3}\\) m$")));
    EXPECT_EQ(Value("servicePage", "M2min"), PairWithUnit(kMomentGroup, now.M2minEls, before.M2minEls));
    // Phase 1 and the forces stay single.
    EXPECT_EQ(Value("servicePage", "hComp1"), WithUnit(kDistanceGroup, now.Sol1.hComp));
    EXPECT_EQ(Value("servicePage", "N2"), WithUnit(kForceGroup, now.N2Els));

    const CResultsList* list = List("servicePage", "list2");
    ASSERT_EQ(list->topLevelItemCount(), 3);
    EXPECT_EQ(list->topLevelItem(0)->text(2), Pair(kStressGroup, now.Sol2.SigLayer[0], before.Sol2.SigLayer[0]));
    // The fabric row, row 2, has a single value: the bare section holds no fabric.
    EXPECT_EQ(list->topLevelItem(2)->text(2), Number(kStressGroup, now.Sol2.SigLayer[2]));

    // The accidental check is solved in both states: pairs in its labels and steel rows.
    const EluResult& accidental = project.EluA;
    const EluResult& accidentalBefore = project.EluABefore;
    EXPECT_EQ(Value("accidentalPage", "dz"), PairWithUnit(kDistanceGroup, accidental.dzElu, accidentalBefore.dzElu));
    EXPECT_EQ(Value("accidentalPage", "zbc"),
              PairWithUnit(kDistanceGroup, accidental.Sol.zbc, accidentalBefore.Sol.zbc));
    const CResultsList* layers = List("accidentalPage", "list");
    ASSERT_EQ(layers->topLevelItemCount(), 3);
    EXPECT_EQ(layers->topLevelItem(1)->text(2),
              Pair(kStrainGroup, accidental.Sol.EpsLayer[1], accidentalBefore.Sol.EpsLayer[1]));
    // Row 2 is the fabric; its stress column is the computed layer stress divided by the built-in
    // system's ultimateFactor.
    EXPECT_EQ(layers->topLevelItem(2)->text(3),
              Number(kStressGroup, accidental.Sol.SigLayer[2] / BuiltInSystem().ultimateFactor))
        << "the fabric's force over its nominal area";

    // The fundamental moment is outside the bare section's range: both ranges, then the
    // strengthened section's state with a dash for the bare one.
    ASSERT_EQ(project.EluBefore.bSolTried, 0);
    const EluResult& fundamental = project.Elu;
    // The range is known for both states, so Mmin is still a pair.
    EXPECT_EQ(Value("fundamentalPage", "Mmin"),
              PairWithUnit(kMomentGroup, fundamental.MminElu, project.EluBefore.MminElu));
    EXPECT_EQ(Value("fundamentalPage", "hComp"), NowOnlyWithUnit(kDistanceGroup, fundamental.Sol.hComp));
    EXPECT_EQ(Value("fundamentalPage", "zAft"), "-") << "not computed at the end of the strengthening, and said";
    // A legend label explains the pair notation on this page.
    EXPECT_NE(Page("fundamentalPage")->findChild<QLabel*>("legend_pairs"), nullptr);
    const CResultsList* rows = List("fundamentalPage", "list");
    ASSERT_EQ(rows->topLevelItemCount(), 3);
    // Steel rows get "(-)" for the bare state, which found no plane.
    EXPECT_EQ(rows->topLevelItem(0)->text(3), NowOnly(kStressGroup, fundamental.Sol.SigLayer[0]));
    // The fabric row belongs to the strengthened section only, so its strain has no bracket at
    // all.
    EXPECT_EQ(rows->topLevelItem(2)->text(2), Number(kStrainGroup, fundamental.Sol.EpsLayer[2]));
}

TEST_F(ResultsTest, VerdictSaysWhichStateFails)
{
    // The rectangle passes the service check in both states; the bare section cannot carry
    // the fundamental moment, and strengthened, both combinations overload the anchorage.
    Verified(Reference::Rectangle(), [](CProjectData& p) { p.SectionPosition = 1; });
    ASSERT_EQ(project.Els.bOk, 1);
    ASSERT_EQ(project.ElsBefore.bOk, 1);
    ExpectMessage(project.Els.VerifELSMessage, kGreen);
    ASSERT_EQ(project.EluBefore.bOk, 0);
    ASSERT_EQ(project.Elu.bOk, 0);
    ShowTab(kFundamentalTab);
    // Both states fail the fundamental check: the bare state's verdict in its state text, a line
    // break, then the strengthened one, all in dark red.
    ExpectMessage(InState(580, project.EluBefore.VerifELUMessage) + "\n" + InState(581, project.Elu.VerifELUMessage),
                  kDarkRed);
    ASSERT_EQ(project.EluABefore.bOk, 1);
    ASSERT_EQ(project.EluA.bOk, 0);
    ShowTab(kAccidentalTab);
    // The bare section passes the accidental check, so only the strengthened state's failure is
    // told.
    ExpectMessage(InState(581, project.EluA.VerifELUMessage), kDarkRed);

    // Heavier added loads: the strengthened section passes the service check, the bare one does not.
    Verified(Reference::Rectangle(), [](CProjectData& p) {
        p.SectionPosition = 1;
        p.MQ2 = 0.2;
    });
    ASSERT_EQ(project.Els.bOk, 1);
    ASSERT_EQ(project.ElsBefore.bOk, 0);
    // Only the failing bare state is told, and in dark red, although the strengthened section
    // passes.
    ExpectMessage(InState(580, project.ElsBefore.VerifELSMessage), kDarkRed);
    // The strengthened section's plane is shown all the same, the bare one's as a dash.
    ASSERT_FALSE(project.ElsBefore.Sol2.IsValid());
    EXPECT_EQ(Value("servicePage", "hComp2"), NowOnlyWithUnit(kDistanceGroup, project.Els.Sol2.hComp));
    const CResultsList* list = List("servicePage", "list2");
    ASSERT_EQ(list->topLevelItemCount(), 3);
    EXPECT_EQ(list->topLevelItem(1)->text(2), NowOnly(kStressGroup, project.Els.Sol2.SigLayer[1]));
}

TEST_F(ResultsTest, SectionFailingInBothStatesShowsWhatEachStateGives)
{
    // The I section: the fundamental moment is beyond the bare section's range; the
    // strengthened section carries it but fails on the anchorage of its fabric.
    Verified(Reference::ISection());
    const EluResult& now = project.Elu;
    const EluResult& before = project.EluBefore;
    ASSERT_EQ(before.bSolTried, 0);
    ASSERT_TRUE(now.Sol.IsValid());
    ASSERT_EQ(now.bOk, 0);
    // The range is known in both states, so Mmax is a pair while the solved figures below are not.
    EXPECT_EQ(Value("fundamentalPage", "Mmax"), PairWithUnit(kMomentGroup, now.MmaxElu, before.MmaxElu));
    for (const auto& [name, group, value] :
         {std::tuple{"hComp", kDistanceGroup, now.Sol.hComp}, std::tuple{"Epsbc", kStrainGroup, now.Sol.Epsbc},
          std::tuple{"Sigbc", kStressGroup, now.Sol.Sigbc}, std::tuple{"zbc", kDistanceGroup, now.Sol.zbc}}) {
        SCOPED_TRACE(name);
        // Each solved figure carries "(-)" for the bare state, which found no plane.
        EXPECT_EQ(Value("fundamentalPage", name), NowOnlyWithUnit(group, value));
    }
    const CResultsList* list = List("fundamentalPage", "list");
    ASSERT_EQ(list->topLevelItemCount(), 2 + 6 + 2); // two steel layers, six fabric layers, two of them bands
    EXPECT_EQ(list->topLevelItem(1)->text(2), NowOnly(kStrainGroup, now.Sol.EpsLayer[1]));
    // Row 2, the first after the two steel layers, is the first fabric layer.
    EXPECT_EQ(list->topLevelItem(2)->text(0), "Afi1");
    ShowTab(kFundamentalTab);
    // Both states fail: the bare one on its range, the strengthened one on anchorage, two lines in
    // dark red.
    ExpectMessage(InState(580, before.VerifELUMessage) + "\n" + InState(581, now.VerifELUMessage), kDarkRed);

    // Neither state finds a service plane for all the loads: their ranges, then dashes.
    ASSERT_FALSE(project.Els.Sol2.IsValid());
    ASSERT_FALSE(project.ElsBefore.Sol2.IsValid());
    // The phase-2 ranges still appear as a pair while the plane values are dashes.
    EXPECT_EQ(Value("servicePage", "M2max"),
              PairWithUnit(kMomentGroup, project.Els.M2maxEls, project.ElsBefore.M2maxEls));
    EXPECT_EQ(Value("servicePage", "hComp2"), "-");
    EXPECT_EQ(List("servicePage", "list2")->topLevelItemCount(), 0);
}

TEST_F(ResultsTest, StateBeforeStrengtheningAloneIsShownWithADashForTheOther)
{
    Verified(Reference::Rectangle(), [](CProjectData& p) { p.SectionPosition = 1; });
    // As if the strengthened section had found no plane where the bare one did.
    project.EluA.bSolTried = 0;
    window = std::make_unique<CResultsDialog>(context);
    const EluResult& before = project.EluABefore;
    EXPECT_EQ(Value("accidentalPage", "hComp"),
              "- (" + Number(kDistanceGroup, before.Sol.hComp) + ") " + ToQt(GetUnit(kDistanceGroup)->Text()));
    const CResultsList* list = List("accidentalPage", "list");
    ASSERT_EQ(list->topLevelItemCount(), 2) << "the fabric rows belong to the strengthened section";
    // The stress column of a steel row takes the same "- (before) " form, with no unit in a list
    // cell.
    EXPECT_EQ(list->topLevelItem(0)->text(3), "- (" + Number(kStressGroup, before.Sol.SigLayer[0]) + ") ");
}

TEST_F(ResultsTest, SideBandsGiveTwoRowsReadOnTheStrainPlane)
{
    // The upper band on the flange's side straddles the neutral axis: its lower edge in
    // tension, its upper edge compressed.
    Verified(Reference::TSection(), [](CProjectData& p) {
        // Moving the upper band and raising the added moment brings the neutral axis inside that
        // band.
        p.eAfs2 = 0.05;
        p.MQ2 = 0.25;
    });
    const EluResult& elu = project.Elu;
    const CResultsList* list = List("fundamentalPage", "list");
    ASSERT_EQ(list->topLevelItemCount(), 9); // 4 steel, 1 face layer, 2 bands
    struct Row {
        int index;
        const char* name;
        double level;
    };
    // Each band yields two rows, at its lower and upper edge levels; the bottom face layer has one
    // row at level 0.
    const Row rows[] = {{4, "Afi1", 0.0}, {5, "Afi2", 0.05}, {6, "Afi2", 0.20}, {7, "Afs2", 0.75}, {8, "Afs2", 0.85}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.index);
        const QTreeWidgetItem* item = list->topLevelItem(row.index);
        EXPECT_EQ(item->text(0), row.name);
        EXPECT_EQ(item->text(1), Number(kDistanceGroup, row.level));
    }
    // Strains are read from the computed strain plane at the band's edge levels; positive is
    // compression and negative tension.
    const double compressed = elu.Sol.StrainPlane.Value(0.85);
    const double tensioned = elu.Sol.StrainPlane.Value(0.75);
    ASSERT_GT(compressed, 0.0);
    ASSERT_LT(tensioned, 0.0);
    EXPECT_EQ(list->topLevelItem(8)->text(2), Number(kStrainGroup, compressed));
    // The compressed edge of a band carries no stress.
    EXPECT_EQ(list->topLevelItem(8)->text(3), "0.00");
    // The fabric's stress is its force over its nominal area.
    EXPECT_EQ(list->topLevelItem(7)->text(3), Number(kStressGroup, tensioned * BuiltInSystem().modulus / BuiltInSystem().ultimateFactor));
    // Both rows of a band carry the band's interface stress; steel rows none.
    EXPECT_EQ(list->topLevelItem(7)->text(4), Number(kStressGroup, elu.Tau_ef[2]));
    EXPECT_EQ(list->topLevelItem(8)->text(4), list->topLevelItem(7)->text(4));
    // Steel rows leave the interface column empty.
    EXPECT_EQ(list->topLevelItem(0)->text(4), "");
}

TEST_F(ResultsTest, InterfaceStressColumnFollowsSectionPosition)
{
    // The member pointer picks which vector of interface stresses the column should show for each
    // section position.
    struct Case {
        std::uint8_t position;
        const char* heading;
        const std::vector<double> EluResult::*values;
    };
    // Position 0 heads the column Tau_ef and shows Tau_ef; position 1 heads it Tau_af and shows
    // Tau_af.
    const Case cases[] = {{0, "Tau_ef (MPa)", &EluResult::Tau_ef}, {1, "Tau_af (MPa)", &EluResult::Tau_af}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        Verified(Reference::Rectangle(), [&](CProjectData& p) { p.SectionPosition = c.position; });
        for (const char* page : {"fundamentalPage", "accidentalPage"})
            EXPECT_EQ(List(page, "list")->headerItem()->text(4), c.heading);
        // The accidental check is solved in both states, so its rows are there either way.
        const CResultsList* list = List("accidentalPage", "list");
        ASSERT_EQ(list->topLevelItemCount(), 3);
        // Row 2 is the accidental page's fabric row; it shows the first entry of the chosen
        // vector.
        EXPECT_EQ(list->topLevelItem(2)->text(4), Number(kStressGroup, (project.EluA.*c.values)[0]));
    }
    // Under Eurocode 2 the interface stress is a check of the approval's only when asked.
    for (std::uint8_t checked : {0, 1}) {
        SCOPED_TRACE(static_cast<int>(checked));
        Verified(Reference::Rectangle(), [&](CProjectData& p) {
            p.Reglement = kEurocode2;
            p.VerifInterface = checked;
        });
        // Without the interface check under Eurocode 2 the list has no interface column: four
        // columns instead of five.
        EXPECT_EQ(List("fundamentalPage", "list")->columnCount(), checked ? 5 : 4);
    }
}

TEST_F(ResultsTest, FabricSectionForShearByNeed)
{
    // The verdict says what the shear needs and what is laid: nothing, the fabric section
    // with the one laid, or an arrangement.
    struct Case {
        const char* name;
        std::uint8_t position;
        std::uint8_t arrangement;
        std::uint16_t pliesLaid;
        QString expected;
        bool highlighted;
        QString laid;
        QString message;
        QColor messageColour;
    };
    // The fabric section the reference rectangle needs for shear, in the default area unit per
    // metre.
    const QString needed = ToQt("0.94 cm\xB2/m");
    const QString laid = ToQt("8.60 cm\xB2/m"); // 1 ply on both faces, strips as wide as their spacing
    const QString notGiven = Text(322);
    // Only the first placeholder is replaced by the needed section, through its index; the second
    // "%s" is then left for the laid text, e.g. "need %s, laid %s" becomes "need 0.94 cm²/m, laid
    // %s" before the laid text goes in.
    const auto requiredAndLaid = [&needed](const QString& laidText) {
        return Text(582).replace(Text(582).indexOf("%s"), 2, needed).replace("%s", laidText);
    };
    const Case cases[] = {
        {"not needed", 0, 1, 0, ToQt("0.00 cm\xB2/m"), false, notGiven, Text(370), kGreen},
        {"needed and laid", 1, 1, 1, needed, true, laid, requiredAndLaid(laid), kGreen},
        {"needed, the fabric laid not given", 1, 1, 0, needed, true, notGiven,
         Text(374) + "\n" + requiredAndLaid(notGiven), kDarkRed},
        {"needed without arrangement", 1, 0, 1, "-", false, laid, Text(372), kDarkRed}};
    // The default label colour, expected whenever the figure is not highlighted.
    const QColor normal = QLabel().palette().color(QPalette::WindowText);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Verified(Reference::Rectangle(), [&](CProjectData& p) {
            p.SectionPosition = c.position;
            p.VAKDisposition = c.arrangement;
            p.nAft = c.pliesLaid;
            // Strips as wide as their spacing, the case the comment on laid describes.
            p.bAft = p.sAft = 0.1;
        });
        const auto* label = Page("shearPage")->findChild<CHyperLink*>("Afsf");
        EXPECT_EQ(label->text(), c.expected);
        EXPECT_EQ(label->font().bold(), c.highlighted);
        // A highlighted figure takes the colour of the verdict; an unhighlighted one keeps the
        // normal colour.
        EXPECT_EQ(label->palette().color(QPalette::WindowText),
                  !c.highlighted ? normal : c.messageColour == kGreen ? kGreen : kDarkRed);
        EXPECT_EQ(Page("shearPage")->findChild<CHyperLink*>("AfsfLaid")->text(), c.laid);
        ShowTab(kShearTab);
        ExpectMessage(c.message, c.messageColour);
    }
}

// Under Eurocode 2 the shear page shows the figures of 6.2 with their captions, instead of
// BAEL's τu, k and Vb; the figures of the truss are dashes while the concrete alone
// suffices, and the struts in bold dark red when they crush.
TEST_F(ResultsTest, ShearPageUnderTheEurocode)
{
    struct Case {
        const char* name;
        double VQ2;
        bool truss;
        bool crush;
    };
    // Only VQ2 changes between cases; the other shear loads are zeroed so it alone sets the shear.
    const Case cases[] = {{"the concrete alone", 0.0, false, false},
                          {"the truss with the fabric", 0.35, true, false},
                          {"the struts crush", 1.5, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Verified(Reference::Rectangle(), [&](CProjectData& p) {
            p.Reglement = kEurocode2;
            p.VG1 = p.VQ1 = p.VG2 = 0.0;
            p.VQ2 = c.VQ2;
            p.nAft = 2;
            p.bAft = p.sAft = 0.1;
        });
        const EluResult& r = project.Elu;
        // A positive CotTheta marks a computed truss; the case states whether one is expected.
        ASSERT_EQ(r.CotTheta > 0.0, c.truss);
        // Each row names a value label, the key of its caption and the expected text; truss
        // figures are dashes without a truss, and VfReq also when the struts crush.
        const struct {
            const char* name;
            long caption;
            QString value;
        } rows[] = {
            {"d", 473, WithUnit(kDistanceGroup, r.dShear)},
            {"z", 474, WithUnit(kDistanceGroup, r.zShear)},
            {"RhoL", 475, ToQt(FormatDouble("%.2lf %%", 100.0 * r.RhoL))},
            {"SigmaCp", 476, WithUnit(kStressGroup, r.SigmaCp)},
            {"VRdc", 477, WithUnit(kForceGroup, r.VRdc)},
            {"VRdmax", 478, c.truss ? WithUnit(kForceGroup, r.VRdmax) : "-"},
            {"CotTheta", 479, c.truss ? ToQt(FormatDouble("%.3lf", r.CotTheta)) : "-"},
            {"Theta", 480, c.truss ? ToQt(FormatDouble("%.3lf", r.Beta_u * 180.0 / kPi)) + " deg" : "-"},
            {"Vs", 481, c.truss ? WithUnit(kForceGroup, r.Vs) : "-"},
            {"Sigma_f", 482, WithUnit(kStressGroup, project.SigmaFu)},
            {"VfReq", 483, c.truss && !c.crush ? WithUnit(kForceGroup, r.VfReq) : "-"},
            {"V", 485, WithUnit(kForceGroup, r.VElu)},
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(row.name);
            EXPECT_EQ(Value("shearPage", row.name), row.value);
            // Each figure has a caption label named "caption_" plus the figure's name.
            const auto* caption = Page("shearPage")->findChild<QLabel*>(QStringLiteral("caption_") + row.name);
            ASSERT_NE(caption, nullptr);
            EXPECT_EQ(caption->text(), Text(row.caption));
        }
        // The figures of BAEL's shear check are not created at all under Eurocode 2.
        for (const char* baelOnly : {"Tau_u", "k", "Vb", "S", "I"})
            EXPECT_EQ(Page("shearPage")->findChild<QLabel*>(baelOnly), nullptr) << baelOnly;
        const QLabel* struts = Page("shearPage")->findChild<QLabel*>("VRdmax");
        // The struts' capacity is bold, and below in dark red, only when they crush.
        EXPECT_EQ(struts->font().bold(), c.crush);
        if (c.crush) {
            EXPECT_EQ(struts->palette().color(QPalette::WindowText), kDarkRed);
        }
    }
    // Back under BAEL the Eurocode figures are absent and τu is shown again.
    Verified(Reference::Rectangle());
    EXPECT_EQ(Page("shearPage")->findChild<QLabel*>("VRdc"), nullptr) << "BAEL keeps its own figures";
    EXPECT_EQ(Value("shearPage", "Tau_u"), WithUnit(kStressGroup, project.Elu.Tau_u));
}

TEST_F(ResultsTest, LabelsFollowTheCurrentUnitsExceptTheFixedOnes)
{
    AppUnits().Choose(kForceGroup, 21, 1); // kN, and kN.m along
    AppUnits().Choose(kDistanceGroup, 2, 1); // cm
    AppUnits().Choose(kAreaGroup, 13, 0);   // mm²
    // SectionPosition 1 adds pairs, so unit placement after a bracket can be checked too.
    Verified(Reference::Rectangle(), [](CProjectData& p) { p.SectionPosition = 1; });
    EXPECT_TRUE(Value("servicePage", "N1").endsWith(" kN"));
    EXPECT_TRUE(Value("servicePage", "M2max").endsWith(") kN.m"));
    EXPECT_EQ(List("servicePage", "list1")->headerItem()->text(1), "z (cm)");
    const CResultsList* layers = List("accidentalPage", "list");
    ASSERT_EQ(layers->topLevelItemCount(), 3);
    // The level of 0.75 m shows as 75.0 in centimetres.
    EXPECT_EQ(layers->topLevelItem(1)->text(1), "75.0");
    // The shear area ignores the chosen area unit and keeps its fixed form in m².
    EXPECT_EQ(Value("shearPage", "A"), ToQt("0.320000 m\xB2"));
    // The needed fabric section follows the area unit: 0.94 cm²/m becomes 94 mm²/m.
    EXPECT_EQ(Value("shearPage", "Afsf"), ToQt("94 mm\xB2/m"));
}

TEST_F(ResultsTest, StrainHeadingsShowPerMilleOrNoBrackets)
{
    struct Case {
        const char* name;
        std::uint8_t strainCode;
        QString heading;
        QString valueEnd;
    };
    const Case cases[] = {{"per mille", 52, QString::fromUtf8("Epsilon (\u2030)"), QString::fromUtf8(" \u2030")},
                          {"plain strain: the quantity alone", 50, "Epsilon", "0 "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The last argument sets two decimals in the chosen strain unit before the verification.
        AppUnits().Choose(kStrainGroup, c.strainCode, 2);
        Verified(Reference::Rectangle());
        // Per mille puts its sign in brackets in the heading; plain strain leaves the quantity
        // alone.
        EXPECT_EQ(List("fundamentalPage", "list")->headerItem()->text(2), c.heading);
        const QString strain = Value("fundamentalPage", "Epsbc");
        EXPECT_TRUE(strain.endsWith(c.valueEnd)) << strain.toStdString();
    }
}

// Every heading and every cell of a list is whole in its column, as the style draws it:
// the item's text margins, the header's on both sides; a list narrower than its columns
// scrolls to show them.
void ExpectWholeTexts(const CResultsList& list)
{
    // Cell text is padded on each side by the focus frame margin plus one pixel; headings by the
    // header margin on each side.
    const int cellMargins = 2 * (list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1);
    const int headingMargins = 2 * list.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, list.header());
    const QFontMetrics metrics = list.fontMetrics();
    for (int column = 0; column < list.columnCount(); ++column) {
        const int width = list.columnWidth(column);
        const QString heading = list.headerItem()->text(column);
        // The heading's advance plus its margins must fit within the column width.
        EXPECT_LE(list.header()->fontMetrics().horizontalAdvance(heading) + headingMargins, width)
            << heading.toStdString();
        for (int row = 0; row < list.topLevelItemCount(); ++row) {
            const QString text = list.topLevelItem(row)->text(column);
            EXPECT_LE(metrics.horizontalAdvance(text) + cellMargins, width) << text.toStdString();
            // An elided text identical to the original means the style would not cut it.
            EXPECT_EQ(metrics.elidedText(text, list.textElideMode(), width - cellMargins).toStdString(),
                      text.toStdString());
        }
    }
    // The scroll bar shows exactly when the header is longer than the viewport.
    EXPECT_EQ(list.horizontalScrollBar()->isVisible(), list.header()->length() > list.viewport()->width());
}

// The window as the options leave it: refilled in the units and the language chosen.
TEST_F(ResultsTest, ListsShowEveryValueWholeAtTheSmallestSize)
{
    struct Case {
        const char* name;
        std::uint8_t distanceCode;
        int language;
    };
    // Millimetres with three decimals make the widest levels.
    const Case cases[] = {{"mm, French", 3, 0}, {"mm, English", 3, 1}, {"m, French", 0, 0}, {"m, English", 0, 1}};
    // Position 1 adds the pairs of the bare state, the widest texts the lists hold.
    for (std::uint8_t position : {0, 1}) {
        SCOPED_TRACE(position == 1 ? "pairs before strengthening, the widest values" : "single values");
        Verified(Reference::TSection(), [&](CProjectData& p) { p.SectionPosition = position; });
        window->show();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            AppLanguages().SetCurrentIndex(c.language);
            // Three decimals in the chosen distance unit; millimetres give the widest levels.
            AppUnits().Choose(kDistanceGroup, c.distanceCode, 3);
            // Refill rebuilds the texts in the new language and units before the layout is settled
            // and the window shrunk to its minimum size hint.
            window->Refill();
            SettleLayouts();
            window->resize(window->minimumSizeHint());
            // The three pages that hold layer lists are each shown and settled before their lists
            // are measured.
            for (const auto& [tab, page] : {std::pair{kServiceTab, "servicePage"}, {kFundamentalTab, "fundamentalPage"},
                                            {kAccidentalTab, "accidentalPage"}}) {
                ShowTab(tab);
                SettleLayouts();
                const QList<CResultsList*> lists = Page(page)->findChildren<CResultsList*>();
                ASSERT_FALSE(lists.isEmpty());
                for (const CResultsList* list : lists) {
                    SCOPED_TRACE(list->objectName().toStdString());
                    ExpectWholeTexts(*list);
                }
            }
        }
    }
}

TEST_F(ResultsTest, SaveButtonSavesTheProjectAndItsNote)
{
    Verified(Reference::Rectangle());
    const QString startFolder = QDir::currentPath();
    TempDir temp;
    // The file dialog is answered with a mixed-case name; the command writes lower-cased names.
    prompts.files = {QString::fromStdString(temp.File("Poutre.vak"))};
    auto* save = window->findChild<QPushButton*>("saveButton");
    EXPECT_EQ(save->text(), Text(506));
    save->click();
    // The current folder is restored before the checks, whatever the command did with it.
    QDir::setCurrent(startFolder);
    EXPECT_TRUE(FileExists(temp.File("poutre.vak")));
    EXPECT_TRUE(FileExists(temp.File("poutre.rtf")));
}

TEST_F(ResultsTest, ResultsListColumnsAndCells)
{
    CResultsList list;
    list.resize(400, 200);
    // The client width is measured once, then the list is resized so its client area is exactly
    // 322 pixels wide.
    const int clientWidth = list.contentsRect().width();
    list.resize(list.width() + 322 - clientWidth, 200);
    // The third argument is a percentage of the client width: 25% of 322 is 80.5 and 33% is
    // 106.26, giving the widths of 80 and 106 below.
    list.AddColumn(0, "Lit", 25, Qt::AlignLeft);
    list.AddColumn(1, "Sigma (MPa)", 33, Qt::AlignRight);
    list.show();
    // Checked once shown, when the list has laid out its client area.
    ASSERT_EQ(list.viewport()->width(), 322);
    EXPECT_EQ(list.columnWidth(0), 80);
    EXPECT_EQ(list.columnWidth(1), 106);

    CxUnit megapascals;
    // A unit with two decimals, so 12.345 shows as 12.35.
    megapascals.Set(40, 0, 2);
    for (const char* name : {"As1", "As2", "Afi1"})
        list.SetCell(list.AppendRow(name), 1, 12.345, megapascals);
    ASSERT_EQ(list.topLevelItemCount(), 3);
    EXPECT_EQ(list.topLevelItem(2)->text(0), "Afi1");
    EXPECT_EQ(list.topLevelItem(2)->text(1), "12.35");
    EXPECT_EQ(list.topLevelItem(2)->textAlignment(1) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    // The text overload sets a cell as given, here a pair with its trailing space.
    list.SetCell(0, 1, QStringLiteral("-152.30 (-148.10) "));
    EXPECT_EQ(list.topLevelItem(0)->text(1), "-152.30 (-148.10) ");

    // Ctrl+C copies the whole table, headings included, for a spreadsheet.
    list.setCurrentItem(list.topLevelItem(1));
    QApplication::clipboard()->clear();
    QTest::keyClick(&list, Qt::Key_C, Qt::ControlModifier);
    // Tab-separated cells, one line per row ending with a newline, headings first; the pair keeps
    // its trailing space.
    EXPECT_EQ(QApplication::clipboard()->text(),
              "Lit\tSigma (MPa)\nAs1\t-152.30 (-148.10) \nAs2\t12.35\nAfi1\t12.35\n");
}

// A column too narrow for its cell takes what it needs from the others' shares: the list
// keeps its width and does not scroll while the room holds everything.
TEST_F(ResultsTest, ResultsListWidensAColumnFromTheOthersShares)
{
    CResultsList list;
    list.resize(400, 200);
    // Two columns at half the width each, before any cell is filled.
    list.AddColumn(0, "Lit", 50, Qt::AlignLeft);
    list.AddColumn(1, "z (mm)", 50, Qt::AlignRight);
    list.show();
    // The total room the two columns share; it must stay the same after widening.
    const int room = list.columnWidth(0) + list.columnWidth(1);
    const QString wide = QStringLiteral("-152.30 (-148.10) -152.30 (-148.10)");
    list.SetCell(list.AppendRow("As1"), 1, wide);
    SettleLayouts();
    const int margins = 2 * (list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1);
    // The wide text needs more than one column's half share, so widening is required.
    ASSERT_GT(list.fontMetrics().horizontalAdvance(wide) + margins, room / 2);
    EXPECT_GE(list.columnWidth(1), list.fontMetrics().horizontalAdvance(wide) + margins);
    // The widened column takes its extra room from the other, keeping the total.
    EXPECT_EQ(list.columnWidth(0) + list.columnWidth(1), room);
    EXPECT_FALSE(list.horizontalScrollBar()->isVisible());
}

TEST(SavePathsTest, ExtensionReplacedAndFileNameLowered)
{
    struct Case {
        QString chosen;
        QString project;
        QString note;
    };
    // Only the last extension is replaced, by .vak and .rtf; a name with none gets them added;
    // dots in folder names are kept; only the file name is lowered, non-ASCII letters included.
    const Case cases[] = {
        {"/data/Dossier/Poutre.VAK", "/data/Dossier/poutre.vak", "/data/Dossier/poutre.rtf"},
        {"/data/Beam.txt", "/data/beam.vak", "/data/beam.rtf"},
        {"/data/Old.Folder/Beam", "/data/Old.Folder/beam.vak", "/data/Old.Folder/beam.rtf"},
        {"/data/My.Beam.txt", "/data/my.beam.vak", "/data/my.beam.rtf"},
        {QString::fromUtf8("/data/\xC3\x89TUDE.Vak"), QString::fromUtf8("/data/\xC3\xA9tude.vak"),
         QString::fromUtf8("/data/\xC3\xA9tude.rtf")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
        const SavePaths paths = SavePathsFor(c.chosen);
        EXPECT_EQ(paths.project, ToPath(c.project)) << "the file system's own encoding";
        EXPECT_EQ(paths.note, ToPath(c.note));
    }
}

// A cause shown as a paragraph of its own: a sentence.
QString Sentence(QString text)
{
    text[0] = text[0].toUpper();
    return text + QLatin1Char('.');
}

class SaveCommandTest : public GuiFixture {
protected:
    // Each test saves into a fresh "Dossier" folder inside its own temporary folder, from a
    // verified rectangle whose project name can be looked for in both files.
    SaveCommandTest() : startFolder(QDir::currentPath()), folder(temp.Path() / "Dossier")
    {
        std::filesystem::create_directory(folder);
        project = Reference::Rectangle();
        project.Projet = "Passerelle des Arts";
        Verify(project);
    }
    // The process's current folder is restored whatever a test did to it.
    ~SaveCommandTest() override { QDir::setCurrent(startFolder); }

    std::string File(const char* name) const { return (folder / name).string(); }
    std::string Read(const char* name) const
    {
        std::string bytes;
        ReadWholeFile(File(name), bytes);
        return bytes;
    }
    // Save answers the file dialog with the given name and runs the command with a fixed date
    // text.
    void Save(const char* chosenName)
    {
        prompts.files = {QString::fromStdString(File(chosenName))};
        SaveProjectAndNote(context, nullptr, QStringLiteral("05/03/2024 14:07"));
    }
    // A language like the first one whose note template is the given file.
    void UseTemplate(const std::string& path)
    {
        CLanguages& languages = AppLanguages();
        languages.Append(languages.Table(0), "Test", path, std::string());
        languages.SetCurrentIndex(languages.Count() - 1);
    }

    QString startFolder;
    TempDir temp;
    std::filesystem::path folder;
};

TEST_F(SaveCommandTest, WritesBothFilesLowerCasedInTheChosenFolder)
{
    // An RTF program is available and the only answer, Yes, accepts the offer to open the note.
    prompts.canOpenRtf = true;
    prompts.answers = {true};
    Save("Poutre.VAK");
    EXPECT_TRUE(prompts.messages.empty());
    CProjectData loaded;
    ASSERT_TRUE(loaded.Load(File("poutre.vak")));
    EXPECT_EQ(loaded.Projet, "Passerelle des Arts");
    // The note holds the project's name, proof it was filled from the project.
    EXPECT_NE(Read("poutre.rtf").find("Passerelle des Arts"), std::string::npos);
    // Only the lowered name is written, never the name as chosen.
    EXPECT_FALSE(std::filesystem::exists(File("Poutre.VAK")));
    // The only question is the offer to open the note; Yes opens it.
    EXPECT_EQ(prompts.questions, QStringList{Text(512) + " | " + Text(520)});
    EXPECT_EQ(prompts.opened, QStringList{QString::fromStdString(File("poutre.rtf"))});
    EXPECT_EQ(QDir::current(), QDir(startFolder)) << "the process's folder never moves";
    EXPECT_EQ(QDir(prompts.LastFolder()), QDir(QString::fromStdString(folder.string())))
        << "the next file dialog opens where the project was saved";
}

TEST_F(SaveCommandTest, CancelledDialogWritesNothing)
{
    // No file is queued for the dialog, so it behaves as cancelled.
    SaveProjectAndNote(context, nullptr, QStringLiteral("05/03/2024 14:07"));
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    EXPECT_TRUE(prompts.questions.isEmpty());
}

TEST_F(SaveCommandTest, ExistingFilesAreReplacedOnlyWhenAllowed)
{
    struct Case {
        const char* name;
        bool projectExists;
        bool noteExists;
        bool answer;
        QString question;
        bool projectWritten;
        bool noteWritten;
    };
    const QString project = QString::fromStdString(File("poutre.vak"));
    const QString note = QString::fromStdString(File("poutre.rtf"));
    // The question for both files puts the project path in the first placeholder through its index
    // and the note path in the second.
    const QString both = Text(519).replace(Text(519).indexOf("%s"), 2, project).replace("%s", note);
    const QString onlyProject = Text(517).replace("%s", project);
    const QString onlyNote = Text(517).replace("%s", note);
    const Case cases[] = {
        {"both, No", true, true, false, both, false, false},
        {"both, Yes", true, true, true, both, true, true},
        {"project, No", true, false, false, onlyProject, false, false},
        {"project, Yes", true, false, true, onlyProject, true, true},
        {"note, No keeps the note only", false, true, false, onlyNote, true, false},
        {"note, Yes", false, true, true, onlyNote, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh folder holding only the files it asks for.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directory(folder);
        if (c.projectExists)
            temp.Write("Dossier/poutre.vak", "old project");
        if (c.noteExists)
            temp.Write("Dossier/poutre.rtf", "old note");
        prompts.questions.clear();
        prompts.answers = {c.answer};
        // When the note is written the offer to open it follows, a second question.
        prompts.canOpenRtf = true; // a question would follow a written note
        Save("Poutre.vak");
        ASSERT_FALSE(prompts.questions.isEmpty());
        EXPECT_EQ(prompts.questions.first(), Text(512) + " | " + c.question);
        // Two questions only when the note is written: the replacement and the offer to open.
        EXPECT_EQ(prompts.questions.size(), c.noteWritten ? 2 : 1);
        // A file counts as written when it holds something other than its old content and is not
        // empty.
        EXPECT_EQ(Read("poutre.vak") != "old project" && !Read("poutre.vak").empty(), c.projectWritten);
        EXPECT_EQ(Read("poutre.rtf") != "old note" && !Read("poutre.rtf").empty(), c.noteWritten);
        EXPECT_TRUE(prompts.messages.empty());
    }
}

TEST_F(SaveCommandTest, NoOfferToOpenWithoutARtfProgram)
{
    prompts.canOpenRtf = false;
    // A name without an extension still gives poutre.rtf beside the project.
    Save("poutre");
    EXPECT_TRUE(FileExists(File("poutre.rtf")));
    EXPECT_TRUE(prompts.questions.isEmpty());
    // Without an RTF program there is no question and nothing opened.
    EXPECT_TRUE(prompts.opened.isEmpty());
}

TEST_F(SaveCommandTest, NoteFailuresAreToldAndTheProjectIsStillSaved)
{
    // A macro of 91 characters, an equals sign and 90 X's, which the note reports as an error.
    const std::string longMacro = "=" + std::string(90, 'X');
    struct Case {
        const char* name;
        std::string templatePath;
        QString message;
    };
    const std::string missing = temp.File("missing.rtf");
    // The template's only content sits in a condition on SectionType that the rectangle does not
    // meet, so the note comes out empty.
    const std::string empty = temp.Write("empty.rtf", "@IF SectionType=9@{\\rtf1 never}@END@\r\n");
    // Each message starts with the same text and a blank line, then its cause: a sentence for a
    // missing template or an empty note, "Erreur :" and the macro for the long one.
    const Case cases[] = {
        {"missing template", missing, Text(521) + "\n\n" + Sentence(TextWith(611, {QString::fromStdString(missing), Text(450)}))},
        {"over-long macro", temp.Write("long.rtf", "{\\rtf1 @" + longMacro + "@}"),
         Text(521) + "\n\nErreur :\n" + ToQt(longMacro)},
        {"empty note", empty, Text(521) + "\n\n" + Sentence(TextWith(612, {QString::fromStdString(empty)}))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseTemplate(c.templatePath);
        prompts.messages.clear();
        prompts.canOpenRtf = true;
        Save("poutre.vak");
        EXPECT_TRUE(FileExists(File("poutre.vak")));
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_EQ(prompts.messages[0].text, c.message);
        // Failures of the note use the stop icon.
        EXPECT_EQ(prompts.messages[0].icon, Prompts::Icon::Stop);
        EXPECT_TRUE(prompts.opened.isEmpty());
        EXPECT_FALSE(FileExists(File("poutre.rtf"))) << "no note, not even an empty one";
        // Both files are removed so the next case starts without them.
        std::filesystem::remove(File("poutre.vak"));
        std::filesystem::remove(File("poutre.rtf"));
    }
}

// A note alone from a template that produces nothing: said, and the note of that name
// that was there stays as it was; nothing is offered to open.
TEST_F(SaveCommandTest, AnEmptyNoteIsToldAndTheOldNoteKept)
{
    const std::string empty = temp.Write("empty.rtf", "@IF SectionType=9@{\\rtf1 never}@END@");
    UseTemplate(empty);
    temp.Write("Dossier/poutre.rtf", "old note");
    // The note is saved on its own under the name of a note that already exists.
    prompts.files = {QString::fromStdString(File("poutre.rtf"))};
    prompts.answers = {true}; // replace it
    prompts.canOpenRtf = true;
    // SaveNoteOnly reports false when no note was written.
    EXPECT_FALSE(SaveNoteOnly(context, nullptr, QStringLiteral("05/03/2024 14:07"), QString()));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, Text(521) + "\n\n" + Sentence(TextWith(612, {QString::fromStdString(empty)})));
    EXPECT_EQ(prompts.messages[0].icon, Prompts::Icon::Stop);
    // The old note keeps its content although its replacement was accepted.
    EXPECT_EQ(Read("poutre.rtf"), "old note");
    EXPECT_TRUE(prompts.opened.isEmpty());
    EXPECT_EQ(prompts.questions.size(), 1) << "the replacement only, no offer to open";
}

TEST_F(SaveCommandTest, ProjectFailureIsToldAndTheCommandGoesOn)
{
    // A path inside a folder that does not exist, so writing the project fails.
    prompts.files = {QString::fromStdString((folder / "absent" / "poutre.vak").string())};
    SaveProjectAndNote(context, nullptr, QStringLiteral("05/03/2024 14:07"));
    // Two messages: the project's failure, then the note's, as the command still tries the note.
    ASSERT_EQ(prompts.messages.size(), 2u);
    // Each message says what the system answered, in the program's language.
    EXPECT_EQ(prompts.messages[0].text, TextWith(471, {QString::fromStdString((folder / "absent" / "poutre.vak").string()), Text(450)}));
    EXPECT_EQ(prompts.messages[0].icon, Prompts::Icon::Stop);
    // The note's message gives the system's text after the common opening and a blank line.
    EXPECT_EQ(prompts.messages[1].text, Text(521) + QStringLiteral("\n\n") + Text(450));
}

} // namespace
