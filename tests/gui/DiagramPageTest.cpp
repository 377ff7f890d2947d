// The pictures of the results window: the interaction diagram page (the diagram on show and
// its verdict, reading a point under the mouse, copying and saving the picture), the strain
// profile of each result page, and the results list's columns as the window is resized.
#include "drawing/DrawInteractionDiagram.h"
#include "drawing/DrawStrainProfile.h"
#include "drawing/SvgWriter.h"
#include "engine/CheckVerdict.h"
#include "engine/InteractionDiagram.h"
#include "engine/StrainProfile.h"
#include "engine/Verification.h"
#include "fixtures/GuiFixture.h"
#include "fixtures/ReferenceSections.h"
#include "pages/CHyperLink.h"
#include "pages/CPictureView.h"
#include "pages/PicturePainter.h"
#include "results/CDiagramResultsPage.h"
#include "results/CResultsDialog.h"
#include "results/CResultsList.h"
#include "results/DiagramHover.h"
#include "base/FileHelpers.h"
#include "shell/QtText.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Colours of the verdict message: green when the check passes and dark red when it fails.
const QColor kGreen(0, 128, 0);
const QColor kDarkRed(128, 0, 0);
// Index of the diagram tab in the results window's tab bar, used with setCurrentIndex and tabText.
constexpr int kDiagramTab = 4;

QString Text(long key) { return ToQt(GetText(key)); }

// What tells two pictures apart: their size, their number of primitives and their texts.
std::vector<std::string> Signature(const DrawingPicture& picture)
{
    std::vector<std::string> signature{std::to_string(picture.width) + "x" + std::to_string(picture.height),
                                       std::to_string(picture.primitives.size())};
    for (const DrawingPrimitive& primitive : picture.primitives)
        if (const auto* text = std::get_if<DrawingText>(&primitive))
            signature.push_back(text->text);
    return signature;
}

class ResultsPicturesTest : public GuiFixture {
protected:
    // Builds the project from the factory, applies the optional edit, verifies it, then builds a
    // fresh results window. Assigning the new window destroys the previous one, so each case
    // starts with a window made for its own results.
    void Verified(CProjectData (*make)(), const std::function<void(CProjectData&)>& edit = {})
    {
        project = make();
        if (edit)
            edit(project);
        Verify(project);
        window = std::make_unique<CResultsDialog>(context);
    }

    // The window on screen at a size where the picture is large, on the diagram tab.
    void ShowDiagramTab()
    {
        window->resize(1200, 800);
        window->show();
        // Selects the tab on the first QTabBar found in the window. Settling the layouts
        // afterwards gives the view its final size before pixels are mapped.
        window->findChild<QTabBar*>()->setCurrentIndex(kDiagramTab);
        SettleLayouts();
    }

    CDiagramResultsPage& Page() const { return FindChild<CDiagramResultsPage>(*window, "diagramPage"); }
    CPictureView& View() const { return FindChild<CPictureView>(*window, "diagram"); }
    QString PointValues() const { return FindChild<QLabel>(*window, "pointValues").text(); }
    const CHyperLink& Message() const { return FindChild<CHyperLink>(*window, "verdictMessage"); }

    // The pixel of the view where the diagram on show draws the point (N, M).
    QPointF PixelOf(const InteractionDiagram& diagram, double N, double M) const
    {
        const std::optional<DiagramAxes> axes = InteractionDiagramAxes(diagram);
        // EXPECT rather than ASSERT, since gtest's ASSERT macros can only be used in functions
        // returning void.
        EXPECT_TRUE(axes.has_value());
        // Maps the point's picture coordinates into view pixels, using the shown picture and the
        // view's whole rectangle.
        return PictureMapping(Page().ShownPicture(), QRectF(View().rect())).Map(axes->X(N), axes->Y(M));
    }

    void MoveMouse(const QPointF& at) const
    {
        // A mouse move with no button pressed is sent straight to the view, so no real cursor or
        // window focus is needed.
        QMouseEvent move(QEvent::MouseMove, at, View().mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&View(), &move);
    }

    std::unique_ptr<CResultsDialog> window;
};

TEST_F(ResultsPicturesTest, DiagramTabShowsTheChosenCheckWithItsVerdict)
{
    struct Case {
        const char* name;
        CProjectData (*make)();
        std::size_t curves;
    };
    const Case cases[] = {{"rectangle, strengthened section only", &Reference::Rectangle, 1},
                          {"I section, both states", &Reference::ISection, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Verified(c.make);
        EXPECT_EQ(window->findChild<QTabBar*>()->tabText(kDiagramTab), Text(590));
        ShowDiagramTab();
        const struct {
            Check check;
            Combination combination;
            const char* choice;
        } shown[] = {{Check::Accidental, Combination::Accidental, "choice_accidental"},
                     {Check::Fundamental, Combination::Fundamental, "choice_fundamental"}};
        for (const auto& s : shown) {
            SCOPED_TRACE(s.choice);
            // Clicking the choice changes the shown check. The diagram is then recomputed apart
            // from the page and compared by signature.
            FindChild<QRadioButton>(*window, s.choice).click();
            EXPECT_EQ(Page().ShownCheck(), s.check);
            const InteractionDiagram diagram = ComputeInteractionDiagram(project, s.combination);
            EXPECT_EQ(diagram.curves.size(), c.curves);
            EXPECT_EQ(Signature(View().Drawing()), Signature(DrawInteractionDiagram(diagram)));
            // The verdict line follows the diagram on show.
            EXPECT_EQ(Message().text(), ToQt(VerdictOfCheck(project, s.check)));
            EXPECT_EQ(Message().palette().color(QPalette::WindowText),
                      CheckPassed(project, s.check) ? kGreen : kDarkRed);
            // Until the mouse reads a point, the values label shows the keyed text 587.
            EXPECT_EQ(PointValues(), Text(587));
        }
        // Back on another tab, the verdict is that tab's own.
        window->findChild<QTabBar*>()->setCurrentIndex(2);
        // Tab 2 shows the accidental verdict whatever check the diagram tab shows.
        EXPECT_EQ(Message().text(), ToQt(VerdictOfCheck(project, Check::Accidental)));
    }
}

TEST_F(ResultsPicturesTest, MouseReadsTheNearestPointWithinAFewPixels)
{
    Verified(&Reference::ISection);
    ShowDiagramTab();
    const InteractionDiagram diagram = ComputeInteractionDiagram(project, Combination::Fundamental);
    ASSERT_EQ(diagram.curves.size(), 2u);
    // curves[1] is the curve before strengthening. The point a third of the way along it stands
    // clear of the curve's ends.
    const InteractionCurve& before = diagram.curves[1];
    const DiagramPoint& point = before.points[before.points.size() / 3];
    const QPointF onPoint = PixelOf(diagram, point.N, point.M);
    const QPointF onLoad = PixelOf(diagram, diagram.load.N, diagram.load.M);
    // The primitive count of the shown picture, with no hover ring added.
    const std::size_t primitives = Page().ShownPicture().primitives.size();
    struct Case {
        const char* name;
        QPointF at;
        QString values;
        bool marked;
    };
    const Case cases[] = {
        {"on a point of the curve before strengthening", onPoint, DiagramPointText(before, point), true},
        {"four pixels off it", onPoint + QPointF(3, -2.5), DiagramPointText(before, point), true},
        {"on the load", onLoad, LoadPointText(diagram.load), true},
        {"in a corner of the view, far from every point", QPointF(2, 2), Text(587), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MoveMouse(c.at);
        EXPECT_EQ(PointValues(), c.values);
        // Hovering adds exactly one primitive, the ring, to what the view draws, while the page's
        // picture keeps its own count.
        EXPECT_EQ(View().Drawing().primitives.size(), primitives + (c.marked ? 1 : 0)) << "the ring over the point";
        EXPECT_EQ(Page().ShownPicture().primitives.size(), primitives) << "the picture itself is kept";
    }
    MoveMouse(onPoint);
    // A Leave event clears both the read values and the ring.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&View(), &leave);
    EXPECT_EQ(PointValues(), Text(587));
    EXPECT_EQ(View().Drawing().primitives.size(), primitives);
}

// Where drawings meet, the one drawn on top is read: the load over the curves, the curve
// after strengthening over the one before it; nothing beyond reach.
TEST_F(ResultsPicturesTest, WhereDrawingsMeetTheOneOnTopIsRead)
{
    // Both curves share the same two points, and the load is placed exactly on underLoad.
    DiagramPoint shared;
    shared.N = 1.0;
    shared.M = 0.5;
    DiagramPoint underLoad;
    underLoad.N = 3.0;
    underLoad.M = -0.5;
    InteractionDiagram diagram;
    diagram.curves = {InteractionCurve{true, true, {shared, underLoad}},
                      InteractionCurve{false, true, {shared, underLoad}}};
    diagram.load = {3.0, -0.5, true};
    const DiagramAxes axes = InteractionDiagramAxes(diagram).value();
    const QPointF onShared(axes.X(shared.N), axes.Y(shared.M));
    // Reach is ten pixels. The offset (6, 7.9) lies √98.41 ≈ 9.92 pixels away and hits, while (6,
    // 8.1) lies √101.61 ≈ 10.08 pixels away and misses.
    constexpr double kReach = 10.0;
    struct Case {
        const char* name;
        QPointF at;
        std::optional<QString> text;
    };
    const Case cases[] = {
        {"both curves", onShared, DiagramPointText(diagram.curves[0], shared)},
        {"the load on both curves", QPointF(axes.X(3.0), axes.Y(-0.5)), LoadPointText(diagram.load)},
        {"just within reach", onShared + QPointF(6.0, 7.9), DiagramPointText(diagram.curves[0], shared)},
        {"just beyond reach", onShared + QPointF(6.0, 8.1), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<DiagramHit> hit = HitDiagram(diagram, axes, c.at, kReach);
        ASSERT_EQ(hit.has_value(), c.text.has_value());
        if (hit) {
            EXPECT_EQ(hit->text, *c.text);
        }
    }
    // The same axes are reused with an empty diagram, so only the lack of drawings decides the
    // result.
    EXPECT_FALSE(HitDiagram(InteractionDiagram(), axes, onShared, kReach)) << "a refused record has nothing to read";
}

TEST_F(ResultsPicturesTest, PictureViewMapsItsPixelsBackToThePicture)
{
    CPictureView view;
    DrawingPicture picture;
    picture.width = 1200;
    picture.height = 900;
    view.SetDrawing(picture);
    // Twice as wide as the picture's proportions: half a pixel per unit, centred across.
    view.resize(1000, 450);
    // With a 1200 × 900 picture in a 1000 × 450 view, the scale is min(1000/1200, 450/900) = 0.5.
    // The drawing then spans 600 pixels starting at x = (1000 - 600) / 2 = 200.
    EXPECT_DOUBLE_EQ(view.PixelsPerUnit(), 0.5);
    struct Case {
        QPointF pixel;
        std::optional<QPointF> expected;
    };
    // The y axis is flipped: pixel (200, 450) is the picture's origin and (800, 0) its far corner.
    // Pixel x = 100 lies left of the drawing, so it maps to nothing.
    const Case cases[] = {{{200, 450}, QPointF(0, 0)},   {{800, 0}, QPointF(1200, 900)},
                          {{500, 225}, QPointF(600, 450)}, {{100, 225}, std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pixel.x());
        const std::optional<QPointF> at = view.PicturePoint(c.pixel);
        ASSERT_EQ(at.has_value(), c.expected.has_value());
        if (at) {
            EXPECT_NEAR(at->x(), c.expected->x(), 1e-9);
            EXPECT_NEAR(at->y(), c.expected->y(), 1e-9);
        }
    }
    // A view with no drawing maps no pixel.
    EXPECT_FALSE(CPictureView().PicturePoint({1, 1}).has_value()) << "no drawing";
}

TEST_F(ResultsPicturesTest, PointTextsInTheCurrentLanguageAndUnits)
{
    InteractionCurve curve;
    curve.strengthened = false;
    DiagramPoint point;
    point.N = 1.5;
    point.M = -0.25;
    // The pivot strain -0.010 reads -10.00 ‰ (×1000), at z = 0.050 m.
    point.pivot = {0.05, -0.010, true};
    LoadPoint load{0.068, 0.378, true};
    struct Case {
        int language;
        QString point;
        QString load;
    };
    const Case cases[] = {
        {0, QString::fromUtf8("Avant renforcement : N = 1.500 MN ; M = -0.250 MN.m ; pivot : déformation -10.00 ‰ à "
                              "z = 0.050 m"),
         QStringLiteral("Charge : N = 0.068 MN ; M = 0.378 MN.m")},
        {1, QString::fromUtf8("Before strengthening: N = 1.500 MN, M = -0.250 MN.m; pivot: strain -10.00 ‰ at "
                              "z = 0.050 m"),
         QStringLiteral("Load: N = 0.068 MN, M = 0.378 MN.m")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        AppLanguages().SetCurrentIndex(c.language);
        EXPECT_EQ(DiagramPointText(curve, point), c.point);
        EXPECT_EQ(LoadPointText(load), c.load);
    }
    AppUnits().Choose(kForceGroup, 21, 1); // kN, and kN.m with it
    AppLanguages().SetCurrentIndex(1);
    // 0.068 MN reads 68.0 kN and 0.378 MN.m reads 378.0 kN.m, with the one decimal chosen.
    EXPECT_EQ(LoadPointText(load), QStringLiteral("Load: N = 68.0 kN, M = 378.0 kN.m"));
}

TEST_F(ResultsPicturesTest, CopyPutsTheImageAndTheSvgOnTheClipboard)
{
    Verified(&Reference::Rectangle);
    ShowDiagramTab();
    FindChild<QRadioButton>(*window, "choice_accidental").click();
    // Clearing the clipboard first ensures the data read back comes from this click.
    QApplication::clipboard()->clear();
    FindChild<QPushButton>(*window, "copyButton").click();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    const DrawingPicture& picture = Page().ShownPicture();
    // The SVG flavour holds exactly the bytes PictureToSvg writes for the shown picture.
    EXPECT_EQ(data->data("image/svg+xml").toStdString(), PictureToSvg(picture));
    const QImage image = qvariant_cast<QImage>(data->imageData());
    EXPECT_EQ(image.size(), QSize(picture.width, picture.height)) << "a pixel per 0.1 mm";
    // A white top-left pixel shows the image has a white background rather than a transparent one.
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(FindChild<QPushButton>(*window, "copyButton").text(), Text(584));
    // The picture's context menu holds the same commands.
    const QList<QAction*> actions = View().actions();
    // Exactly two actions, copy then save, reached through the view's context menu because of
    // ActionsContextMenu.
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions[0]->text(), Text(584));
    EXPECT_EQ(actions[1]->text(), Text(585));
    EXPECT_EQ(View().contextMenuPolicy(), Qt::ActionsContextMenu);
}

TEST_F(ResultsPicturesTest, SavedPictureIsSvgOrPngByItsName)
{
    Verified(&Reference::Rectangle);
    ShowDiagramTab();
    const std::string svg = PictureToSvg(Page().ShownPicture());
    TempDir folder;
    struct Case {
        const char* name;
        const char* file;
        const char* existing; // the file's bytes before; none when null
        bool replace;
        bool written;
        bool png;
    };
    const Case cases[] = {
        {"svg", "diagram.svg", nullptr, false, true, false},
        {"png in capitals", "diagram.PNG", nullptr, false, true, true},
        {"an existing file kept on No", "kept.svg", "old", false, false, false},
        {"an existing file replaced on Yes", "replaced.png", "old", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.File(c.file);
        if (c.existing)
            folder.Write(c.file, c.existing);
        // The prompts stand in for the dialogs: the file dialog returns the queued path, and the
        // question returns replace.
        prompts.files = {QString::fromStdString(path)};
        prompts.answers = {c.replace};
        prompts.questions.clear();
        prompts.proposedNames.clear();
        FindChild<QPushButton>(*window, "savePictureButton").click();
        // The offered name is two keyed texts joined by " - " with ".svg", whatever format the
        // user then picks.
        EXPECT_EQ(prompts.proposedNames, QStringList{Text(590) + " - " + Text(225) + ".svg"});
        // A question is asked only when the file already exists.
        EXPECT_EQ(prompts.questions.size(), c.existing ? 1 : 0);
        std::string bytes;
        ASSERT_TRUE(ReadWholeFile(path, bytes));
        if (!c.written) {
            EXPECT_EQ(bytes, c.existing);
            continue;
        }
        if (!c.png) {
            EXPECT_EQ(bytes, svg);
            continue;
        }
        QImage image;
        ASSERT_TRUE(image.loadFromData(QByteArray::fromStdString(bytes), "PNG"));
        // The PNG has the picture's 1200 × 900 size, one pixel per picture unit.
        EXPECT_EQ(image.size(), QSize(1200, 900));
        EXPECT_EQ(image.dotsPerMeterX(), 10000) << "254 dots per inch: 0.1 mm a pixel";
    }
    // No case, including a kept file, shows a message box.
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(ResultsPicturesTest, PictureThatCannotBeWrittenIsTold)
{
    Verified(&Reference::Rectangle);
    TempDir folder;
    // The folder "absent" does not exist, so the write fails.
    prompts.files = {QString::fromStdString(folder.File("absent/diagram.svg"))};
    FindChild<QPushButton>(*window, "savePictureButton").click();
    ASSERT_EQ(prompts.messages.size(), 1u);
    // The message is keyed text 471 filled with the path and Text(450), shown with a Stop icon.
    EXPECT_EQ(prompts.messages[0].text, TextWith(471, {QString::fromStdString(folder.File("absent/diagram.svg")), Text(450)}));
    EXPECT_EQ(prompts.messages[0].icon, Prompts::Icon::Stop);
    // A cancelled dialog writes and tells nothing.
    prompts.messages.clear();
    FindChild<QPushButton>(*window, "savePictureButton").click();
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(ResultsPicturesTest, ResultPagesShowTheStrainProfileOfTheirPlane)
{
    struct Case {
        const char* name;
        CProjectData (*make)();
        std::uint8_t position;
        const char* page;
        const char* picture;
        // Gives the expected profile, or none when the result has no plane to draw. The view is
        // then shown exactly when a profile exists.
        std::function<std::optional<StrainProfile>(const CProjectData&)> profile;
    };
    const auto fundamental = [](const CProjectData& p) { return UltimateProfile(p, Combination::Fundamental, true); };
    const auto accidental = [](const CProjectData& p) { return UltimateProfile(p, Combination::Accidental, true); };
    const auto service = [](const CProjectData& p) { return ServiceProfile(p, 2, true); };
    const Case cases[] = {
        {"rectangle, fundamental", &Reference::Rectangle, 0, "fundamentalPage", "profile", fundamental},
        {"rectangle, accidental", &Reference::Rectangle, 0, "accidentalPage", "profile", accidental},
        {"rectangle, service", &Reference::Rectangle, 0, "servicePage", "profile2", service},
        {"rectangle before and after, fundamental", &Reference::Rectangle, 1, "fundamentalPage", "profile",
         fundamental},
        {"I section, fundamental", &Reference::ISection, 1, "fundamentalPage", "profile", fundamental},
        {"T section, service without a plane for all the loads", &Reference::TSection, 0, "servicePage", "profile2",
         service},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SectionPosition 1 gives paired pages, which carry a state label under the picture;
        // position 0 has none.
        Verified(c.make, [&](CProjectData& p) { p.SectionPosition = c.position; });
        window->show();
        QWidget& page = FindChild<QWidget>(*window, c.page);
        const auto& view = FindChild<CPictureView>(page, c.picture);
        const std::optional<StrainProfile> profile = c.profile(project);
        EXPECT_EQ(view.isVisibleTo(&page), profile.has_value());
        if (profile) {
            // The drawn profile is compared by signature with one drawn directly from the expected
            // profile.
            EXPECT_EQ(Signature(view.Drawing()), Signature(DrawStrainProfile(*profile)));
        }
        // Paired pages say which state the picture shows.
        const auto* state = page.findChild<QLabel*>(QString::fromLatin1(c.picture) + "_state");
        EXPECT_EQ(state != nullptr, c.position == 1);
        if (state) {
            EXPECT_EQ(state->text(), Text(591));
            EXPECT_EQ(state->isVisibleTo(&page), profile.has_value());
        }
    }
    // The T section has no service plane for all the loads; the I section has one after
    // strengthening in the fundamental combination: both kinds of case were met.
    Verified(&Reference::TSection);
    EXPECT_FALSE(ServiceProfile(project, 2, true).has_value());
    Verified(&Reference::ISection);
    EXPECT_TRUE(UltimateProfile(project, Combination::Fundamental, true).has_value());
}

TEST_F(ResultsPicturesTest, ResultsWindowResizesAndItsPicturesGrow)
{
    Verified(&Reference::Rectangle);
    window->show();
    SettleLayouts();
    // A minimum width below the first width shows the window can be made narrower.
    EXPECT_LT(window->minimumSize().width(), window->width()) << "the window can shrink";
    // The picture of each tab, shown, at the window's first size and at a larger one.
    const std::pair<int, const char*> pictures[] = {{0, "profile2"}, {1, "profile"}, {kDiagramTab, "diagram"}};
    // Each tab is selected and laid out before its view is measured, since a view on a hidden tab
    // is not sized. The area is width × height in pixels.
    const auto areaOnTab = [&](int tab, const char* name) {
        window->findChild<QTabBar*>()->setCurrentIndex(tab);
        SettleLayouts();
        const QWidget& view = FindChild<CPictureView>(*window->findChild<QTabWidget*>()->currentWidget(), name);
        EXPECT_TRUE(view.isVisible()) << name;
        return view.width() * view.height();
    };
    std::vector<int> before;
    for (const auto& [tab, name] : pictures)
        before.push_back(areaOnTab(tab, name));
    // Each side grows by half, so a width of 800 becomes 1200.
    window->resize(window->size() * 3 / 2);
    SettleLayouts();
    for (std::size_t i = 0; i < std::size(pictures); ++i) {
        SCOPED_TRACE(pictures[i].second);
        EXPECT_GT(areaOnTab(pictures[i].first, pictures[i].second), before[i]);
    }
}

TEST_F(ResultsPicturesTest, ResultsListColumnsFollowTheListsWidth)
{
    CResultsList list;
    list.resize(300, 200);
    list.AddColumn(0, "Lit", 25, Qt::AlignLeft);
    list.AddColumn(1, "Sigma (MPa)", 75, Qt::AlignRight);
    list.show();
    for (int width : {400, 522, 250}) {
        SCOPED_TRACE(width);
        list.resize(width, 200);
        const int client = list.contentsRect().width();
        // Each column gets its percentage of the width inside the frame (contentsRect), truncated
        // by integer division. A client width of 400 gives columns of 100 and 300.
        EXPECT_EQ(list.columnWidth(0), client * 25 / 100);
        EXPECT_EQ(list.columnWidth(1), client * 75 / 100);
    }
    // Wide enough by default for each heading in its share.
    EXPECT_GE(list.sizeHint().width() * 75 / 100, list.fontMetrics().horizontalAdvance("Sigma (MPa)"));
}

} // namespace

namespace {

// The verdict line is as tall as the tallest verdict of the window: switching tabs neither
// cuts a verdict nor moves the pages, at the first size or a narrow one.
TEST_F(ResultsPicturesTest, VerdictLineKeepsItsHeightAcrossTabs)
{
    Verified(&Reference::ISection);
    window->show();
    // Checked at the first width and at the narrowest the window asks for, where verdicts wrap
    // onto more lines.
    for (int width : {window->width(), window->minimumSizeHint().width()}) {
        SCOPED_TRACE(width);
        window->resize(width, window->height());
        SettleLayouts();
        const CHyperLink& message = Message();
        const int height = message.height();
        // The tab widget's geometry is taken before switching, so any move of the pages caused by
        // a change of verdict shows.
        const QRect pages = window->findChild<QTabWidget*>()->geometry();
        for (int tab = 0; tab <= kDiagramTab; ++tab) {
            SCOPED_TRACE(tab);
            window->findChild<QTabBar*>()->setCurrentIndex(tab);
            SettleLayouts();
            EXPECT_EQ(message.height(), height);
            // The line is at least as tall as its text needs at its width, so no verdict is cut.
            EXPECT_GE(message.height(), message.heightForWidth(message.width()));
            EXPECT_EQ(window->findChild<QTabWidget*>()->geometry(), pages);
        }
    }
}

} // namespace
