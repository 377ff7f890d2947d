// The layouts of the pages and dialogs: at their smallest and at a large size, in every
// language and with long units, every control on show keeps its whole size inside its
// window and overlaps no other, the pictures grow with the window, and every drop-down
// list is wide enough for its longest entry.
#include "engine/Verification.h"
#include "fixtures/GuiFixture.h"
#include "fixtures/ReferenceSections.h"
#include "pages/CAboutDialog.h"
#include "pages/CCalcPage.h"
#include "pages/CDeterminationPage.h"
#include "pages/CFabricPage.h"
#include "pages/COptionsDialog.h"
#include "pages/CRegulationDialog.h"
#include "pages/CPictureView.h"
#include "results/CResultsDialog.h"
#include "shell/CNumEdit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

using WindowMaker = std::function<std::unique_ptr<QWidget>(AppContext&)>;
// What a window shows once on screen: the focus that showing gives a field may change it.
using ShownFill = std::function<void(QWidget&, CProjectData&)>;

struct Window {
    const char* name;
    WindowMaker make;
    ShownFill fill = nullptr;
};

// A page as the main window holds it: texts in place, just shown.
template <typename Page>
std::unique_ptr<QWidget> ShownPage(AppContext& context)
{
    auto page = std::make_unique<Page>(context);
    page->UpdateTexts();
    page->OnPageActivated();
    return page;
}

WindowMaker CalcPageOnTab(int tab)
{
    return [tab](AppContext& context) {
        auto page = std::make_unique<CCalcPage>(context);
        FindChild<QTabBar>(*page, QStringLiteral("tabs")).setCurrentIndex(tab);
        return std::unique_ptr<QWidget>(std::move(page));
    };
}

// The calculation page under Eurocode 2, whose controls differ from BAEL's.
WindowMaker EurocodeCalcPageOnTab(int tab)
{
    return [tab](AppContext& context) {
        context.project.Reglement = kEurocode2;
        return CalcPageOnTab(tab)(context);
    };
}

WindowMaker FabricPageOf(std::int32_t shape)
{
    return [shape](AppContext& context) {
        context.project.SectionType = shape;
        return ShownPage<CFabricPage>(context);
    };
}

// Results in both forms: cells in some rows, the longest message in others.
void ShowDeterminationResults(QWidget& window, CProjectData& project)
{
    DeterminationResult& results = project.Determination;
    results.SolDetEls1.Reset(2);
    results.SolDetEls1.hComp = 0.25;
    results.SolDetEls1.Sigbc = 12.5;
    results.StatusDetEls = kNoAdmissiblePlane;
    results.SolDetElu.Reset(4);
    results.SolDetElu.AreaLayer = {0.0012, 0.0, 0.0015, 0.0003};
    results.StatusDetElu = kAreaFound;
    results.StatusDetEluA = kInputRefused;
    results.Af_max = 0.0012;
    static_cast<CDeterminationPage&>(window).ShowResults();
    EXPECT_TRUE(FindChild<QLabel>(window, QStringLiteral("message_elsAfter")).isVisibleTo(&window));
    EXPECT_TRUE(FindChild<QLabel>(window, QStringLiteral("cell_eluFundamental_0")).isVisibleTo(&window));
}

// The dialog's captions in the language chosen in its list, not yet the program's.
void PreviewOtherLanguage(QWidget& window, CProjectData&)
{
    auto& list = FindChild<QComboBox>(window, QStringLiteral("language"));
    list.setCurrentIndex(1 - list.currentIndex());
}

std::unique_ptr<QWidget> AboutDialog(AppContext&)
{
    return std::make_unique<CAboutDialog>();
}

// The results window of a verified reference section, on one of its tabs.
WindowMaker ResultsOnTab(CProjectData (*section)(), int tab)
{
    return [section, tab](AppContext& context) {
        context.project = section();
        Verify(context.project);
        auto window = std::make_unique<CResultsDialog>(context);
        window->findChild<QTabBar*>()->setCurrentIndex(tab);
        return std::unique_ptr<QWidget>(std::move(window));
    };
}

const Window kWindows[] = {
    {"calculation page, project tab", CalcPageOnTab(0)},
    {"calculation page, section tab", CalcPageOnTab(1)},
    {"calculation page, materials tab", CalcPageOnTab(2)},
    {"calculation page, materials tab, Eurocode 2", EurocodeCalcPageOnTab(2)},
    {"determination page", ShownPage<CDeterminationPage>, ShowDeterminationResults},
    {"fabric page, rectangle", FabricPageOf(kRectangle)},
    {"fabric page, T section", FabricPageOf(kTSection)},
    {"fabric page, I section", FabricPageOf(kISection)},
    {"options dialog", [](AppContext& context) { return std::make_unique<COptionsDialog>(context); }},
    {"options dialog previewing the other language",
     [](AppContext& context) { return std::make_unique<COptionsDialog>(context); }, PreviewOtherLanguage},
    {"about dialog", AboutDialog},
    {"regulation parameters dialog", [](AppContext& context) { return std::make_unique<CRegulationDialog>(context); }},
    {"results window, rectangle, service tab", ResultsOnTab(&Reference::Rectangle, 0)},
    {"results window, I section, service tab", ResultsOnTab(&Reference::ISection, 0)},
    {"results window, I section, fundamental tab", ResultsOnTab(&Reference::ISection, 1)},
    {"results window, I section, accidental tab", ResultsOnTab(&Reference::ISection, 2)},
    {"results window, I section, shear tab", ResultsOnTab(&Reference::ISection, 3)},
    {"results window, I section, diagram tab", ResultsOnTab(&Reference::ISection, 4)},
};

// Units with the longest texts, and many decimals for the longest values.
struct UnitChoice {
    int group;
    std::uint8_t code;
    std::uint8_t decimals;
};
struct UnitSet {
    const char* name;
    std::vector<UnitChoice> choices;
};
const UnitSet kUnitSets[] = {
    {"default units", {}},
    {"long units",
     {{kDistanceGroup, 3, 6}, {kAreaGroup, 13, 6}, {kForceGroup, 23, 6}, {kStressGroup, 45, 6}, {kAngleGroup, 62, 6}}},
};

// What a user reads or works, as opposed to the frames and boxes that hold it.
bool IsControl(const QWidget* widget)
{
    return qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget)
           || qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget)
           || qobject_cast<const QTabBar*>(widget) || qobject_cast<const CPictureView*>(widget);
}

std::vector<QWidget*> ControlsOnShow(QWidget& window)
{
    std::vector<QWidget*> controls;
    for (QWidget* child : window.findChildren<QWidget*>())
        if (IsControl(child) && child->isVisibleTo(&window))
            controls.push_back(child);
    return controls;
}

QRect RectIn(const QWidget* control, const QWidget* ancestor)
{
    return QRect(control->mapTo(ancestor, QPoint(0, 0)), control->size());
}

QString NameOf(const QWidget* control)
{
    const auto* label = qobject_cast<const QLabel*>(control);
    const QString text = label ? label->text() : QString();
    return QString::fromLatin1(control->metaObject()->className()) + " '" + control->objectName() + "' " + text;
}

// A control shows all of itself: it lies inside every widget that holds it, and it has at
// least the size its contents need (a numeric field the whole of its size hint).
void ExpectWholeAndInside(const QWidget* control, const QWidget& window)
{
    for (const QWidget* holder = control->parentWidget(); holder; holder = holder->parentWidget()) {
        EXPECT_TRUE(holder->rect().contains(RectIn(control, holder)))
            << NameOf(control).toStdString() << " leaves " << NameOf(holder).toStdString();
        if (holder == &window)
            break;
    }
    QSize needed = control->minimumSizeHint();
    if (qobject_cast<const CNumEdit*>(control))
        needed = control->sizeHint();
    if (control->hasHeightForWidth())
        needed.setHeight(control->heightForWidth(control->width()));
    EXPECT_GE(control->width(), needed.width()) << NameOf(control).toStdString();
    EXPECT_GE(control->height(), needed.height()) << NameOf(control).toStdString();
}

void ExpectNoOverlap(const std::vector<QWidget*>& controls, const QWidget& window)
{
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            if (controls[i]->isAncestorOf(controls[j]) || controls[j]->isAncestorOf(controls[i]))
                continue;
            EXPECT_FALSE(RectIn(controls[i], &window).intersects(RectIn(controls[j], &window)))
                << NameOf(controls[i]).toStdString() << " overlaps " << NameOf(controls[j]).toStdString();
        }
}

void ResizeAndSettle(QWidget& window, const QSize& size)
{
    window.resize(size);
    SettleLayouts();
}

// The width of the part of a list that shows the chosen entry.
int EntryWidth(const QComboBox& list)
{
    QStyleOptionComboBox option;
    option.initFrom(&list);
    option.editable = list.isEditable();
    option.frame = list.hasFrame();
    return list.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &list).width();
}

void ExpectListsShowTheirEntries(const QWidget& window)
{
    for (const QComboBox* list : window.findChildren<QComboBox*>()) {
        if (!list->isVisibleTo(&window))
            continue; // on a tab not shown: not laid out
        ASSERT_GT(list->count(), 0) << list->objectName().toStdString();
        for (int entry = 0; entry < list->count(); ++entry)
            EXPECT_GE(EntryWidth(*list), list->fontMetrics().horizontalAdvance(list->itemText(entry)))
                << list->objectName().toStdString() << ": " << list->itemText(entry).toStdString();
    }
}

class PageLayoutTest : public GuiFixture {
protected:
    std::unique_ptr<QWidget> Make(const Window& window)
    {
        project.Reset();
        auto made = window.make(context);
        made->show();
        SettleLayouts();
        if (window.fill)
            window.fill(*made, project);
        SettleLayouts();
        return made;
    }
};

TEST_F(PageLayoutTest, ControlsStayWholeAndApartAtTheSmallestAndALargeSize)
{
    for (const UnitSet& units : kUnitSets)
        for (int language : {0, 1})
            for (const Window& window : kWindows) {
                SCOPED_TRACE(std::string(window.name) + ", " + units.name + ", language " + std::to_string(language));
                AppLanguages().SetCurrentIndex(language);
                for (const UnitChoice& choice : units.choices)
                    AppUnits().Choose(choice.group, choice.code, choice.decimals);
                std::unique_ptr<QWidget> shown = Make(window);
                std::map<const QWidget*, QSize> smallest;
                for (const QSize& size : {shown->minimumSizeHint(), shown->sizeHint() * 2}) {
                    SCOPED_TRACE(size == shown->minimumSizeHint() ? "smallest" : "large");
                    ResizeAndSettle(*shown, size);
                    const std::vector<QWidget*> controls = ControlsOnShow(*shown);
                    ASSERT_FALSE(controls.empty());
                    for (const QWidget* control : controls)
                        ExpectWholeAndInside(control, *shown);
                    ExpectNoOverlap(controls, *shown);
                    for (const CPictureView* picture : shown->findChildren<CPictureView*>()) {
                        if (!picture->isVisibleTo(shown.get()) || picture->minimumSize() == picture->maximumSize())
                            continue; // icons keep their size
                        if (smallest.count(picture) == 0)
                            smallest[picture] = picture->size();
                        else
                            EXPECT_GT(picture->width() * picture->height(),
                                      smallest[picture].width() * smallest[picture].height())
                                << NameOf(picture).toStdString() << " does not grow";
                    }
                }
                // The fields hold the units of the table: they go before it is rebuilt.
                shown.reset();
                AppUnits().Rebuild(kDefaultUnitCodes, kDefaultUnitDecimals);
            }
}

TEST_F(PageLayoutTest, EveryListShowsItsLongestEntryInEveryLanguage)
{
    for (int language : {0, 1})
        for (const Window& window : kWindows) {
            SCOPED_TRACE(std::string(window.name) + ", language " + std::to_string(language));
            AppLanguages().SetCurrentIndex(language);
            const std::unique_ptr<QWidget> shown = Make(window);
            ResizeAndSettle(*shown, QSize(1, 1));
            ExpectListsShowTheirEntries(*shown);
        }
}

// The platform's own group box everywhere: no window dresses its boxes its own way.
TEST_F(PageLayoutTest, GroupBoxesKeepThePlatformLook)
{
    for (const Window& window : kWindows) {
        SCOPED_TRACE(window.name);
        const std::unique_ptr<QWidget> shown = Make(window);
        EXPECT_TRUE(shown->styleSheet().isEmpty());
        for (const QWidget* child : shown->findChildren<QWidget*>())
            EXPECT_TRUE(child->styleSheet().isEmpty()) << NameOf(child).toStdString();
    }
}

// The lists follow a change of language on a page that stays open, as after the options.
TEST_F(PageLayoutTest, ListsWidenWithTheTextsOfANewLanguage)
{
    CFabricPage page(context);
    ShowActive(page);
    page.OnPageActivated();
    AppLanguages().SetCurrentIndex(1);
    page.UpdateTexts();
    ResizeAndSettle(page, QSize(1, 1));
    ExpectListsShowTheirEntries(page);
}

} // namespace
