// The determination page: the results shown for each outcome of the service and ultimate
// states, Af_max, the button running the determination of the record, and the results
// blanked whenever they may no longer belong to the inputs.
#include "fixtures/GuiFixture.h"
#include "pages/CDeterminationPage.h"
#include "pages/CFabricPage.h"
#include "pages/CHyperLink.h"
#include "pages/CSectionPage.h"
#include "shell/CNumEdit.h"
#include "shell/QtText.h"

#include <QLabel>
#include <QPushButton>

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// Fetches the language text for a key as a QString, so expectations follow the current language
// rather than fixed strings.
QString Text(long key) { return ToQt(GetText(key)); }

// Message colours by state: green for Passed, red for Failed, grey for NotComputed. ExpectRow
// compares them with the message's WindowText colour.
const QColor kGreen(0, 128, 0);
const QColor kRed(128, 0, 0);
const QColor kGrey(112, 112, 112);
// The four row names build the object names "message_<row>" and "cell_<row>_<column>". Rows
// starting with "els" sit in the service table and the others in the ultimate table.
const QStringList kRows = {"elsDuring", "elsAfter", "eluFundamental", "eluAccidental"};
// A blanked row shows a dash in each of its six cells.
const QStringList kDashes = {"-", "-", "-", "-", "-", "-"};

// What a row shows: its six cells, or a message in place of them, after the symbol and in
// the colour of its state: a failure must never look like a refused input.
struct RowShows {
    // Read only when message is zero; it then holds the expected text of each of the six cells.
    QStringList cells;
    // Zero means the row shows its cells. Any other key means the message link replaces the cells
    // and reads that key's text.
    long message = 0;
    QString symbol;
    QColor colour;
};

// Symbol and colour stay empty because ExpectRow checks them only for message rows.
RowShows Cells(const QStringList& cells) { return {cells, 0, {}, {}}; }
RowShows Passed(long key) { return {{}, key, QStringLiteral("\u2713"), kGreen}; }
RowShows Failed(long key) { return {{}, key, QStringLiteral("\u2717"), kRed}; }
RowShows NotComputed(long key) { return {{}, key, QStringLiteral("\u2014"), kGrey}; }

// Steel at 0.05 m and 0.95 m before strengthening.
CxFlcSolution BeforeFabric()
{
    CxFlcSolution s;
    s.Reset(2);
    s.hComp = 0.25;
    s.Sigbc = 12.5;
    s.zLayer = {0.05, 0.95};
    s.SigLayer = {-200.0, 50.0};
    return s;
}
// There is no fabric, so the first two cells are dashes. hComp shows three decimals and Sigbc two.
// Column 4 is the stress of the top layer (z 0.95, 50.00) and column 5 that of the bottom layer (z
// 0.05, -200.00), as LayerValueAtTop and LayerValueAtBottom are used for those columns later.
const QStringList kBeforeFabricCells = {"-", "-", "0.250", "12.50", "50.00", "-200.00"};

// The fabric first, at the bottom face, below the same steel: the lowest steel is not it.
CxFlcSolution ServiceWithFabric()
{
    CxFlcSolution s;
    s.Reset(3);
    s.hComp = 0.3;
    s.Sigbc = 14.0;
    s.zLayer = {0.0, 0.05, 0.95};
    s.AreaLayer = {0.0005, 0.0015, 0.0003};
    s.SigLayer = {-300.0, -150.0, 40.0};
    return s;
}
// The fabric area 0.0005 m² shows as 5.00 cm² (×1e4), with its stress -300.00. The steel cells
// show 40.00 at the top and -150.00 at the bottom (z 0.05), not the fabric's -300.00 at z 0.
const QStringList kServiceWithFabricCells = {"5.00", "-300.00", "0.300", "14.00", "40.00", "-150.00"};

// Fabric at both faces first, then the steel.
CxFlcSolution UltimateWithFabric()
{
    CxFlcSolution s;
    s.Reset(4);
    s.hComp = 0.1;
    s.Epsbc = 0.0035;
    s.zLayer = {0.0, 1.0, 0.05, 0.95};
    s.AreaLayer = {0.0012, 0.0, 0.0015, 0.0003};
    s.EpsLayer = {-0.008, 0.001, -0.007, 0.002};
    return s;
}
// The fabric area 0.0012 m² shows as 12.00 cm². Its strain -0.008 shows as -8.00 ‰ (×1000), Epsbc
// 0.0035 as 3.50, and the steel strains as 2.00 at the top (z 0.95) and -7.00 at the bottom (z
// 0.05).
const QStringList kUltimateWithFabricCells = {"12.00", "-8.00", "0.100", "3.50", "2.00", "-7.00"};

class DeterminationPageTest : public GuiFixture {
protected:
    DeterminationPageTest()
    {
        page.UpdateTexts(); // as the main window does at start
        ShowActive(page);
        // The solutions are stored once. Each case changes only the statuses, so what a row shows
        // depends on the status alone.
        DeterminationResult& d = project.Determination;
        d.SolDetEls1 = BeforeFabric();
        d.SolDetEls2 = ServiceWithFabric();
        d.SolDetElu = UltimateWithFabric();
        // Both ultimate rows get the same solution, so one expected row serves the fundamental and
        // accidental rows alike.
        d.SolDetEluA = UltimateWithFabric();
    }

    template <typename Widget>
    Widget& Child(const QString& name)
    {
        return FindChild<Widget>(page, name);
    }
    QString LabelText(const QString& name) { return Child<QLabel>(name).text(); }
    CHyperLink& AreaMax() { return Child<CHyperLink>("value_AfMax"); }

    // The same ultimate status goes to the fundamental and accidental results. ShowResults then
    // re-reads both statuses and the stored solutions.
    void ShowStatuses(std::uint8_t service, std::uint8_t ultimate)
    {
        DeterminationResult& d = project.Determination;
        d.StatusDetEls = service;
        d.StatusDetElu = ultimate;
        d.StatusDetEluA = ultimate;
        page.ShowResults();
    }

    void ExpectRow(const QString& row, const RowShows& expected)
    {
        SCOPED_TRACE(row.toStdString());
        const CHyperLink& message = Child<CHyperLink>("message_" + row);
        // isVisibleTo(&page) checks visibility relative to the page, so the result does not depend
        // on the window being on screen.
        EXPECT_EQ(message.isVisibleTo(&page), expected.message != 0);
        for (int i = 0; i < 6; ++i) {
            const QLabel& cell = Child<QLabel>(QStringLiteral("cell_%1_%2").arg(row).arg(i));
            // Each cell is visible exactly when the row has no message, so cells and message never
            // show together.
            EXPECT_EQ(cell.isVisibleTo(&page), expected.message == 0);
            if (expected.message == 0) {
                EXPECT_EQ(cell.text(), expected.cells[i]) << "column " << i;
            }
        }
        if (expected.message != 0) {
            // The text is the symbol, one space, then the keyed text. The message is bold and
            // takes the state's colour, so a refused input, shown grey, cannot be mistaken for a
            // red failure.
            EXPECT_EQ(message.text(), expected.symbol + ' ' + Text(expected.message));
            EXPECT_TRUE(message.font().bold());
            EXPECT_EQ(message.palette().color(QPalette::WindowText), expected.colour);
        }
    }

    // The blanked state: dashes in all four rows, and Af_max reads "-" without bold.
    void ExpectBlank()
    {
        for (const QString& row : kRows)
            ExpectRow(row, Cells(kDashes));
        EXPECT_EQ(AreaMax().text(), "-");
        EXPECT_FALSE(AreaMax().font().bold());
    }

    CDeterminationPage page{context};
};

TEST_F(DeterminationPageTest, ServiceRowsFollowTheServiceStatus)
{
    struct Case {
        std::uint8_t status;
        RowShows during;
        RowShows after;
    };
    // The ultimate status stays kAreaFound, so only the two service rows vary. The unnamed value 9
    // leaves both rows dashed, and kInputRefused marks both rows as not computed.
    const Case cases[] = {
        {kNoFabricNeeded, Cells(kBeforeFabricCells), Passed(383)},
        {kNoSolution, Cells(kBeforeFabricCells), Failed(381)},
        {kAreaFound, Cells(kBeforeFabricCells), Cells(kServiceWithFabricCells)},
        {kPhase1RangeFailed, Failed(363), Failed(381)},
        {kPhase1OutOfRange, Failed(382), Failed(381)},
        {kPhase1NotSolved, Failed(363), Failed(381)},
        {kNoAdmissiblePlane, Cells(kBeforeFabricCells), Failed(385)},
        {kInputRefused, NotComputed(386), NotComputed(386)},
        {9, Cells(kDashes), Cells(kDashes)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.status));
        // Activating the page blanks it, as a later test shows, so each case starts from dashes
        // and cannot inherit the previous case's rows.
        page.OnPageActivated();
        ShowStatuses(c.status, kAreaFound);
        ExpectRow("elsDuring", c.during);
        ExpectRow("elsAfter", c.after);
    }
}

TEST_F(DeterminationPageTest, UltimateRowsFollowTheirStatus)
{
    struct Case {
        std::uint8_t status;
        RowShows row;
    };
    const Case cases[] = {
        {kNoFabricNeeded, Passed(383)},
        {kNoSolution, Failed(381)},
        {kNoAdmissiblePlane, Failed(385)},
        {kInputRefused, NotComputed(386)},
        {kAreaFound, Cells(kUltimateWithFabricCells)},
        {kPhase1OutOfRange, Cells(kDashes)}, // a service status only: nothing shown
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.status));
        page.OnPageActivated();
        ShowStatuses(kAreaFound, c.status);
        ExpectRow("eluFundamental", c.row);
        ExpectRow("eluAccidental", c.row);
    }
}

TEST_F(DeterminationPageTest, AreaMaxStandsOutWhenFound)
{
    struct Case {
        double area;
        QString text;
        bool found;
    };
    // Areas are in m². 0.0012 m² reads 12.00 cm² (×1e4). A zero area still counts as found. A
    // negative area shows a dash.
    const Case cases[] = {
        {0.0012, QString::fromUtf8("12.00 cm²"), true},
        {0.0, QString::fromUtf8("0.00 cm²"), true},
        {-1.0, "-", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        project.Determination.Af_max = c.area;
        page.ShowResults();
        EXPECT_EQ(AreaMax().text(), c.text);
        EXPECT_EQ(AreaMax().font().bold(), c.found);
        // When nothing is found, the colour is the page's own text colour, not a fixed grey.
        EXPECT_EQ(AreaMax().palette().color(QPalette::WindowText),
                  c.found ? kGreen : page.palette().color(QPalette::WindowText));
    }
}

TEST_F(DeterminationPageTest, ButtonDeterminesTheRecordsFabric)
{
    // 0.5 x 1.0 m rectangle with 15 cm² of steel at the bottom, in bending.
    project.As1 = 0.0015;
    project.zAs1 = 0.05;
    project.MG1 = 0.3;
    project.zp = 0.5;
    project.zAf = 0.0;

    project.NG1 = 1.0; // with this compression the bare section carries everything
    // The click runs the determination on the project and then shows its results.
    QTest::mouseClick(&Child<QPushButton>("button_determination"), Qt::LeftButton);
    const CxFlcSolution& before = project.Determination.SolDetEls1;
    // The expected cells come from the solution the button produced, formatted with the page's
    // decimals, so the test does not depend on the solver's exact numbers. The two fabric columns
    // are dashes.
    ExpectRow("elsDuring", Cells({"-", "-", QString::asprintf("%.3f", before.hComp),
                                  QString::asprintf("%.2f", before.Sigbc),
                                  QString::asprintf("%.2f", before.LayerValueAtTop(LayerQuantity::Stress, 0)),
                                  QString::asprintf("%.2f", before.LayerValueAtBottom(LayerQuantity::Stress, 0))}));
    ExpectRow("elsAfter", Passed(383));
    ExpectRow("eluFundamental", Passed(383));
    EXPECT_EQ(AreaMax().text(), "-");

    project.NG1 = 0.0;
    project.MQ2 = 0.4; // the added moment needs fabric
    QTest::mouseClick(&Child<QPushButton>("button_determination"), Qt::LeftButton);
    // ASSERT stops the test here if no fabric area was found, before its text is compared.
    ASSERT_GT(project.Determination.Af_max, 0.0);
    // The expected text is the area in m² ×1e4 with two decimals, then " cm" and the superscript
    // two (U+00B2).
    EXPECT_EQ(AreaMax().text(), QString::asprintf("%.2f cm", project.Determination.Af_max * 1e4) + QChar(0xB2));
    EXPECT_TRUE(AreaMax().font().bold());
}

TEST_F(DeterminationPageTest, ARefusedLevelDeterminesNothing)
{
    project.As1 = 0.0015;
    project.zAs1 = 0.05;
    project.MG1 = 0.3;
    project.zAf = 0.0;
    // A status value the test sets itself, so any run of the determination shows up as a change of
    // it.
    constexpr std::uint8_t kNotRun = 9;
    project.Determination.StatusDetEls = kNotRun;
    auto& level = Child<CNumEdit>("field_zAf");
    level.setFocus();
    level.selectAll();
    // selectAll lets "2x" replace the whole text. Enter on this refused text stores nothing, runs
    // nothing and keeps the focus in the field. The button click that follows is also ignored
    // while the field holds the refused text.
    QTest::keyClicks(&level, "2x");
    QTest::keyClick(&level, Qt::Key_Return);
    EXPECT_EQ(project.Determination.StatusDetEls, kNotRun) << "Enter on a refused level";
    EXPECT_EQ(project.zAf, 0.0);
    EXPECT_TRUE(level.hasFocus());
    QTest::mouseClick(&Child<QPushButton>("button_determination"), Qt::LeftButton);
    EXPECT_EQ(project.Determination.StatusDetEls, kNotRun) << "the button waits for the level too";

    level.selectAll();
    QTest::keyClicks(&level, "0.1");
    QTest::keyClick(&level, Qt::Key_Return);
    EXPECT_EQ(project.zAf, 0.1);
    // Enter on an accepted value both stores the level and runs the determination.
    EXPECT_NE(project.Determination.StatusDetEls, kNotRun) << "Enter on an accepted level determines";
}

TEST_F(DeterminationPageTest, ResultsAreBlankedWheneverTheyMayBeStale)
{
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"typing a new level",
         [this] {
             CNumEdit& zAf = Child<CNumEdit>("field_zAf");
             zAf.setFocus();
             QTest::keyClicks(&zAf, "0.1");
             // Losing the focus commits the typed value, as the next expectation confirms, and
             // this commit blanks the results.
             zAf.clearFocus();
             EXPECT_DOUBLE_EQ(project.zAf, 0.1);
         }},
        {"showing the page again", [this] { page.OnPageActivated(); }},
        {"refreshing the texts", [this] { page.UpdateTexts(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Results are filled and checked as shown before each change, so the blank state
        // afterwards is due to that change alone.
        project.Determination.Af_max = 0.0012;
        ShowStatuses(kNoFabricNeeded, kAreaFound);
        ASSERT_EQ(AreaMax().text(), QString::fromUtf8("12.00 cm²"));
        c.change();
        ExpectBlank();
    }
}

// Each column of the service table lies over the same column of the ultimate table, and
// is wide enough for its header and values, whatever the units.
TEST_F(DeterminationPageTest, TablesKeepTheirColumnsAlignedInEveryUnit)
{
    struct Case {
        const char* name;
        std::vector<std::array<int, 3>> units; // group, code, decimals
    };
    const Case cases[] = {
        {"default units", {}},
        {"long units", {{kDistanceGroup, 3, 6}, {kAreaGroup, 13, 6}, {kStressGroup, 44, 6}, {kStrainGroup, 52, 6}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [group, code, decimals] : c.units)
            AppUnits().Choose(group, static_cast<std::uint8_t>(code), static_cast<std::uint8_t>(decimals));
        page.UpdateTexts();
        ShowStatuses(kAreaFound, kAreaFound);
        // Layouts are settled before reading any geometry, since widths and positions follow the
        // new texts only after layout.
        SettleLayouts();
        for (int column = 0; column < 6; ++column) {
            SCOPED_TRACE(column);
            const QLabel& service = Child<QLabel>(QStringLiteral("header_els_%1").arg(column));
            const QLabel& ultimate = Child<QLabel>(QStringLiteral("header_elu_%1").arg(column));
            // Positions are mapped into page coordinates, so headers in two separate tables can be
            // compared.
            const QRect serviceColumn(service.mapTo(&page, QPoint(0, 0)), service.size());
            const QRect ultimateColumn(ultimate.mapTo(&page, QPoint(0, 0)), ultimate.size());
            EXPECT_EQ(serviceColumn.left(), ultimateColumn.left());
            EXPECT_EQ(serviceColumn.width(), ultimateColumn.width());
            for (const QString& row : kRows) {
                const QLabel& cell = Child<QLabel>(QStringLiteral("cell_%1_%2").arg(row).arg(column));
                // Service rows are aligned with the service header, and ultimate rows with the
                // ultimate header.
                const QLabel& header = row.startsWith("els") ? service : ultimate;
                EXPECT_EQ(cell.mapTo(&page, QPoint(0, 0)).x(), header.mapTo(&page, QPoint(0, 0)).x());
                // A width at least the size hint means no cell or header text is clipped.
                EXPECT_GE(cell.width(), cell.sizeHint().width())
                    << row.toStdString() << ": " << cell.text().toStdString();
                EXPECT_GE(header.width(), header.sizeHint().width());
            }
        }
    }
}

TEST_F(DeterminationPageTest, CaptionsCarryTheCurrentUnits)
{
    EXPECT_EQ(LabelText("label_zAf"), Text(601));
    // A row's caption is its keyed text followed by " :".
    EXPECT_EQ(LabelText("label_elsDuring"), Text(351) + " :");
    EXPECT_EQ(LabelText("label_eluAccidental"), Text(226) + " :");
    EXPECT_EQ(LabelText("unit_zAf"), "m");
    EXPECT_EQ(LabelText("header_els_0"), QString::fromUtf8("Af\n(cm²)"));
    EXPECT_EQ(LabelText("header_els_1"), "Sigma_f\n(MPa)");
    EXPECT_EQ(LabelText("header_elu_1"), QString::fromUtf8("Epsilon_f\n(‰)"));

    AppUnits().Choose(kDistanceGroup, 2, 1); // cm
    AppUnits().Choose(kStrainGroup, 50, 2); // plain strains: no symbol, no brackets
    // With centimetres and one decimal, 0.25 m shows in the field as 25.0.
    project.zAf = 0.25;
    page.UpdateTexts();
    EXPECT_EQ(LabelText("header_elu_1"), "Epsilon_f");
    EXPECT_EQ(LabelText("unit_zAf"), "cm");
    EXPECT_EQ(LabelText("header_els_2"), "hComp\n(cm)");
    // The hComp header of each table follows the distance unit.
    EXPECT_EQ(LabelText("header_elu_2"), "hComp\n(cm)");
    EXPECT_EQ(Child<CNumEdit>("field_zAf").text(), "25.0");
}

} // namespace

// Destroying a page moves the focus out of the field being edited, whose last refresh then
// changes its text: the page's slots must not run on the page being destroyed (the
// sanitizers report a member call on a destroyed object).
using PageDestructionTest = GuiFixture;

TEST_F(PageDestructionTest, PagesCanBeDestroyedWhileAFieldIsEdited)
{
    struct Case {
        const char* name;
        // Each factory returns its page as a CPage, so the three pages go through the same steps.
        std::function<std::unique_ptr<CPage>(AppContext&)> make;
        const char* field;
    };
    const Case cases[] = {
        {"determination", [](AppContext& c) { return std::make_unique<CDeterminationPage>(c); }, "field_zAf"},
        {"fabric", [](AppContext& c) { return std::make_unique<CFabricPage>(c); }, "field_nAfs1"},
        {"section", [](AppContext& c) { return std::make_unique<CSectionPage>(c); }, "field_b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CPage> page = c.make(context);
        page->UpdateTexts();
        ShowActive(*page);
        CNumEdit& field = FindChild<CNumEdit>(*page, c.field);
        field.setFocus();
        // Typing "2" leaves an edit in progress, with the focus still in the field.
        QTest::keyClicks(&field, QStringLiteral("2"));
        ASSERT_TRUE(field.hasFocus());
        // There is no expectation after this line: the check is that destroying the page with a
        // pending edit raises no sanitizer report or crash.
        page.reset();
    }
}
