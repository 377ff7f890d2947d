// The numeric entry field as a user meets it: wide enough for every value in every unit,
// Enter moving on or pressing the page's button, a refused value explained at the field
// and kept for correcting, bar terms only in steel areas, fields and lists marked with the
// plausibility check's problems, and the wheel kept off controls without the focus.
#include "fixtures/GuiFixture.h"
#include "engine/InputCheck.h"
#include "pages/CCalcPage.h"
#include "pages/CDeterminationPage.h"
#include "pages/CFabricPage.h"
#include "project/InputRanges.h"
#include "project/ProjectFields.h"
#include "shell/CFormulaEvaluator.h"
#include "shell/CNumEdit.h"
#include "shell/InputProblemsMessage.h"
#include "shell/QtText.h"
#include "shell/WheelGuard.h"

#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

// Failures show the texts rather than their bytes.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

QString Text(long key) { return ToQt(GetText(key)); }

constexpr int kMostDecimals = 9; // the options dialog offers 0 to 9

// The codes of a unit group: ten per group, as many as the code table holds.
std::vector<std::uint8_t> UnitCodesOf(int group)
{
    std::vector<std::uint8_t> codes;
    for (int index = 0; index < 10; ++index)
        if (FindUnitCode(static_cast<std::uint8_t>(10 * group + index)))
            codes.push_back(static_cast<std::uint8_t>(10 * group + index));
    return codes;
}

// The widest value a field without a range is given, and its unit group.
struct Unbounded {
    const char* prefix;
    int group;
    double value;
};
const Unbounded kUnboundedFields[] = {
    {"M", kMomentGroup, -1.4}, {"N", kForceGroup, -1.4}, {"V", kForceGroup, -1.4},
    {"zp", kDistanceGroup, -100.0}, {"zAf", kDistanceGroup, -100.0},
};

struct Widest {
    int group; // -1: a plain number
    double value;
};

Widest WidestValueOf(const std::string& name)
{
    if (const RangedField* ranged = FindRangedField(name))
        return {ranged->unitGroup, ranged->range.maximum};
    for (const Unbounded& field : kUnboundedFields)
        if (name.rfind(field.prefix, 0) == 0)
            return {field.group, field.value};
    throw std::runtime_error("no widest value for " + name);
}

void SetRecordField(CProjectData& project, const std::string& name, double value)
{
    const ProjectField* field = FindProjectField(name);
    ASSERT_NE(field, nullptr) << name;
    if (const auto* real = std::get_if<double CProjectData::*>(&field->member))
        project.**real = value;
    else
        project.*std::get<std::uint16_t CProjectData::*>(field->member) = static_cast<std::uint16_t>(value);
}

// True when the field shows its whole text at that width: a text that does not fit scrolls
// with the cursor, so the field looks different with the cursor at its start and its end.
bool ShowsWholeText(CNumEdit& field, int width)
{
    field.resize(width, field.sizeHint().height());
    const auto grabWithCursorAt = [&field](qsizetype position) {
        field.setCursorPosition(static_cast<int>(position));
        return field.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    };
    return grabWithCursorAt(0) == grabWithCursorAt(field.text().size());
}

// A field of a page taken out of the page's layout, with the page's font, so that it can be
// tried at any width (grabbing a widget that is not shown lays out its window first); it
// goes back to the page, out of the layout, afterwards.
class DetachedField {
public:
    explicit DetachedField(CNumEdit& field) : m_field(field), m_page(field.parentWidget())
    {
        const QFont font = field.font();
        field.setParent(nullptr);
        field.setFont(font);
    }
    ~DetachedField() { m_field.setParent(m_page); }
    DetachedField(const DetachedField&) = delete;
    DetachedField& operator=(const DetachedField&) = delete;

private:
    CNumEdit& m_field;
    QWidget* m_page;
};

// The fields keep their unit objects: the units are chosen in place, never rebuilt.
void RestoreDefaultUnits()
{
    for (int group = 0; group < kUnitGroupCount; ++group)
        AppUnits().Choose(group, kDefaultUnitCodes[static_cast<std::size_t>(group)],
                          kDefaultUnitDecimals[static_cast<std::size_t>(group)]);
}

class NumEditTest : public GuiFixture {
protected:
    NumEditTest()
    {
        std::vector<std::string> messages;
        for (long key = 900; key < 900 + CFormulaEvaluator::kMessageCount; ++key)
            messages.push_back(GetText(key));
        SetFormulaMessages(std::move(messages));
        CNumEdit::SetMessageTitle(Text(801));
    }
    ~NumEditTest() override { SetFormulaMessages({}); }

    // A window of three fields bound to a length, an area and a count, and a button, as on
    // a page.
    struct Form {
        explicit Form(Prompts& prompts) : length(prompts, &window), area(prompts, &window), plies(prompts, &window)
        {
            auto* layout = new QVBoxLayout(&window);
            for (CNumEdit* field : {&length, &area, &plies})
                layout->addWidget(field);
            layout->addWidget(&button);
            length.setObjectName(QStringLiteral("field_h"));
            length.BindValue(&lengthValue, GetUnit(kDistanceGroup));
            length.SetRange(InputRanges::kSectionDimension.minimum, InputRanges::kSectionDimension.maximum, false);
            area.setObjectName(QStringLiteral("field_As1"));
            area.BindValue(&areaValue, GetUnit(kAreaGroup));
            area.SetAcceptsBarTerms(true);
            plies.setObjectName(QStringLiteral("field_nAfs1"));
            plies.BindCount(&pliesValue, "%d");
            plies.SetRange(InputRanges::kPlies.minimum, InputRanges::kPlies.maximum, false);
        }

        double lengthValue = 0.5;
        double areaValue = 0.001;
        std::uint16_t pliesValue = 1;
        QDialog window;
        CNumEdit length;
        CNumEdit area;
        CNumEdit plies;
        QPushButton button{QStringLiteral("Go"), &window};
    };

    std::unique_ptr<Form> ShownForm()
    {
        auto form = std::make_unique<Form>(prompts);
        ShowActive(form->window);
        return form;
    }

    static QLabel* Bubble(const CNumEdit& field)
    {
        return field.window()->findChild<QLabel*>(QStringLiteral("bubble_") + field.objectName().mid(6));
    }
    static bool BubbleShows(const CNumEdit& field, const QString& message)
    {
        const QLabel* bubble = Bubble(field);
        return bubble && bubble->isVisible() && bubble->text().contains(message.toHtmlEscaped());
    }
    static bool Marked(const QWidget& control) { return control.property("inputProblem").toBool(); }
};

} // namespace

TEST_F(NumEditTest, EveryFieldIsWideEnoughForItsWidestValueInEveryUnit)
{
    CCalcPage calc(context);
    CFabricPage fabric(context);
    CDeterminationPage determination(context);
    int checked = 0;
    for (QWidget* page : std::initializer_list<QWidget*>{&calc, &fabric, &determination}) {
        for (CNumEdit* field : page->findChildren<CNumEdit*>()) {
            const std::string name = FromQt(field->objectName().mid(6));
            const Widest widest = WidestValueOf(name);
            const DetachedField detached(*field);
            const std::vector<std::uint8_t> codes =
                widest.group < 0 ? std::vector<std::uint8_t>{0} : UnitCodesOf(widest.group);
            for (std::uint8_t code : codes) {
                if (widest.group >= 0)
                    AppUnits().Choose(widest.group, code, kMostDecimals);
                {
                    // The page's handlers would bring some values back inside the section.
                    const QSignalBlocker blocker(field);
                    SetRecordField(project, name, widest.value);
                    field->Refresh();
                }
                SCOPED_TRACE(name + " in unit " + std::to_string(code) + ": " + FromQt(field->text()));
                EXPECT_TRUE(ShowsWholeText(*field, field->minimumSizeHint().width()));
                EXPECT_TRUE(ShowsWholeText(*field, field->sizeHint().width()));
                ++checked;
            }
            RestoreDefaultUnits();
        }
    }
    EXPECT_GT(checked, 0);
}

// The width follows the unit: a field bound to a range shows its widest bound whatever its
// value, and grows when the unit makes its texts longer.
TEST_F(NumEditTest, WidthFollowsTheUnitAndTheRange)
{
    const auto form = ShownForm();
    form->button.setFocus(); // a focused field shows its cursor
    CNumEdit& length = form->length;
    const int metres = length.sizeHint().width();
    AppUnits().Choose(kDistanceGroup, 3, kMostDecimals); // mm: 100000.000000000
    length.Refresh();
    const int millimetres = length.sizeHint().width();
    EXPECT_GT(millimetres, metres);
    length.SetRange(0.0, 1.0, false); // mm: 1000.000000000
    EXPECT_LT(length.sizeHint().width(), millimetres) << "a narrower range gives a narrower field";
    length.SetRange(0.0, 1e6, false);
    EXPECT_GT(length.sizeHint().width(), millimetres);
    form->lengthValue = 1e6;
    length.Refresh();
    EXPECT_TRUE(ShowsWholeText(length, length.minimumSizeHint().width()));
}

TEST_F(NumEditTest, EnterCommitsAndMovesToTheNextField)
{
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Case cases[] = {
        {"Return", Qt::Key_Return, Qt::NoModifier},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto form = ShownForm();
        form->button.setDefault(true);
        QSignalSpy clicked(&form->button, &QPushButton::clicked);
        QSignalSpy committed(&form->length, &CNumEdit::Committed);
        form->length.setFocus();
        QTest::keyClicks(&form->length, QStringLiteral("0.7"));
        QTest::keyClick(&form->length, c.key, c.modifiers);
        EXPECT_DOUBLE_EQ(form->lengthValue, 0.7);
        EXPECT_EQ(committed.count(), 1);
        EXPECT_TRUE(form->area.hasFocus()) << "the next field, as with Tab";
        EXPECT_EQ(form->length.text(), "0.700");
        EXPECT_EQ(clicked.count(), 0) << "Enter in a field is no press of the default button";
    }
}

TEST_F(NumEditTest, EnterPressesTheFieldsButtonOnceTheValueIsStored)
{
    const auto form = ShownForm();
    form->length.SetEnterButton(&form->button);
    double valueWhenClicked = 0.0;
    QObject::connect(&form->button, &QPushButton::clicked, [&] { valueWhenClicked = form->lengthValue; });
    QSignalSpy clicked(&form->button, &QPushButton::clicked);

    form->length.setFocus();
    QTest::keyClicks(&form->length, QStringLiteral("abc"));
    QTest::keyClick(&form->length, Qt::Key_Return);
    EXPECT_EQ(clicked.count(), 0) << "a refused value stops there";
    EXPECT_TRUE(form->length.hasFocus());

    QTest::keyClicks(&form->length, QStringLiteral("0.8"));
    QTest::keyClick(&form->length, Qt::Key_Return);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_DOUBLE_EQ(valueWhenClicked, 0.8);
}

// Whichever way the focus would leave, a refused value keeps the field, selected, with the
// reason next to it and on the status bar's signal; the record keeps its value; Escape
// brings the stored value back.
TEST_F(NumEditTest, RefusedValueExplainsItselfAndKeepsTheField)
{
    enum class Leave { Tab, Enter, Click };
    const QString lengthRange = TextWith(388, {"h", "0.001 m", "100.000 m"});
    // What each field accepts, with its value as the example.
    const QString lengthForms = TextWith(451, {"h", "0.500 m", "2*0.25"});
    const QString areaForms = TextWith(452, {"As1", QStringLiteral("10.00 cm\u00B2"), "2*5"});
    struct Case {
        const char* name;
        CNumEdit Form::*field;
        const char* typed;
        QString message;
        Leave leave;
    };
    const Case cases[] = {
        {"below the range", &Form::length, "0", lengthRange, Leave::Tab},
        {"above the range", &Form::length, "150", lengthRange, Leave::Click},
        {"unreadable", &Form::length, "2+", Text(903) + " " + lengthForms, Leave::Enter},
        {"a length with its unit", &Form::length, "45cm", Text(910) + " " + lengthForms, Leave::Tab},
        {"bar terms in a length", &Form::length, "4HA25", Text(803) + " " + lengthForms, Leave::Tab},
        {"a comma in a formula", &Form::length, "0,5*2", TextWith(453, {"0.5*2"}), Leave::Tab},
        {"too many plies", &Form::plies, "6", TextWith(388, {"nAfs1", "0", "5"}), Leave::Click},
        {"plies not whole", &Form::plies, "1,5", TextWith(407, {"nAfs1"}), Leave::Tab},
        {"a formula error", &Form::area, "1/0", Text(905) + " " + areaForms, Leave::Tab},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto form = ShownForm();
        const double lengthBefore = form->lengthValue;
        const double areaBefore = form->areaValue;
        const std::uint16_t pliesBefore = form->pliesValue;
        CNumEdit* field = &((*form).*c.field);
        form->button.setFocus();
        const QString stored = field->text();
        QSignalSpy refused(field, &CNumEdit::Refused);
        field->setFocus();
        QTest::keyClicks(field, QString::fromLatin1(c.typed));
        switch (c.leave) {
        case Leave::Tab: QTest::keyClick(field, Qt::Key_Tab); break;
        case Leave::Enter: QTest::keyClick(field, Qt::Key_Return); break;
        case Leave::Click: form->button.setFocus(Qt::MouseFocusReason); break;
        }

        ASSERT_EQ(refused.count(), 1);
        EXPECT_EQ(refused.at(0).at(0).toString(), c.message);
        EXPECT_TRUE(field->hasFocus());
        EXPECT_EQ(field->text(), c.typed);
        EXPECT_EQ(field->selectedText(), c.typed);
        EXPECT_TRUE(BubbleShows(*field, c.message));
        EXPECT_TRUE(Marked(*field));
        EXPECT_EQ(field->toolTip(), c.message);
        EXPECT_EQ(form->lengthValue, lengthBefore);
        EXPECT_EQ(form->areaValue, areaBefore);
        EXPECT_EQ(form->pliesValue, pliesBefore);
        EXPECT_TRUE(prompts.messages.empty()) << "no message box";

        QTest::keyClick(field, Qt::Key_Escape);
        EXPECT_FALSE(BubbleShows(*field, c.message));
        EXPECT_FALSE(Marked(*field));
        form->button.setFocus(Qt::MouseFocusReason);
        EXPECT_TRUE(form->button.hasFocus()) << "the stored value back, the field lets go";
        EXPECT_EQ(field->text(), stored);
        EXPECT_EQ(refused.count(), 1);
    }
}

// What a French engineer types: a decimal comma in a plain number, blanks inside bar terms.
TEST_F(NumEditTest, DecimalCommaAndSpacedBarTermsAreAccepted)
{
    struct Case {
        const char* typed;
        CNumEdit Form::*field;
        const char* shown;
    };
    const Case cases[] = {
        {"1,5", &Form::length, "1.500"},
        {"3 HA 20", &Form::area, "9.42"},
        {"2 d16 + 3 ha 20", &Form::area, "13.45"},
        {"2,0", &Form::plies, "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const auto form = ShownForm();
        CNumEdit& field = (*form).*c.field;
        QSignalSpy refused(&field, &CNumEdit::Refused);
        TypeInto(field, QString::fromLatin1(c.typed));
        EXPECT_EQ(refused.count(), 0);
        EXPECT_EQ(field.text(), c.shown);
    }
    const auto form = ShownForm();
    TypeInto(form->length, QStringLiteral("1,5"));
    EXPECT_EQ(form->lengthValue, 1.5);
}

// A field that cannot keep the focus (disabled by its page) drops the refused text.
TEST_F(NumEditTest, RefusedTextGoesWhenTheFieldIsDisabled)
{
    const auto form = ShownForm();
    form->length.setFocus();
    QTest::keyClicks(&form->length, QStringLiteral("0"));
    QTest::keyClick(&form->length, Qt::Key_Tab);
    ASSERT_TRUE(form->length.hasFocus());
    form->length.setEnabled(false);
    EXPECT_FALSE(form->length.hasFocus());
    EXPECT_EQ(form->length.text(), "0.500");
    EXPECT_EQ(form->lengthValue, 0.5);
    EXPECT_FALSE(Marked(form->length));
    EXPECT_FALSE(Bubble(form->length)->isVisible());
}

TEST_F(NumEditTest, CommitFocusedSaysWhetherThePageMaySwitch)
{
    const auto form = ShownForm();
    EXPECT_TRUE(CNumEdit::CommitFocused(&form->window)) << "nothing focused";

    form->length.setFocus();
    QTest::keyClicks(&form->length, QStringLiteral("0.9"));
    EXPECT_TRUE(CNumEdit::CommitFocused(&form->window));
    EXPECT_DOUBLE_EQ(form->lengthValue, 0.9);

    QSignalSpy refused(&form->length, &CNumEdit::Refused);
    QTest::keyClicks(&form->length, QStringLiteral("-1"));
    EXPECT_FALSE(CNumEdit::CommitFocused(&form->window));
    EXPECT_DOUBLE_EQ(form->lengthValue, 0.9);
    EXPECT_TRUE(form->length.hasFocus());
    EXPECT_EQ(refused.count(), 1);
    EXPECT_TRUE(BubbleShows(form->length, TextWith(388, {"h", "0.001 m", "100.000 m"})));
}

// Tabbing through a field stores nothing: the edit form's eight digits would round a value.
TEST_F(NumEditTest, FieldLeftAsShownKeepsTheStoredValue)
{
    const auto form = ShownForm();
    form->button.setFocus();
    form->lengthValue = 0.123456789012;
    form->length.Refresh();
    QSignalSpy committed(&form->length, &CNumEdit::Committed);
    form->length.setFocus();
    EXPECT_EQ(form->length.text(), "0.12345679");
    form->area.setFocus();
    EXPECT_EQ(form->lengthValue, 0.123456789012);
    EXPECT_EQ(committed.count(), 0);
    EXPECT_EQ(form->length.text(), "0.123");
}

TEST_F(NumEditTest, BarTermsOnlyInTheSteelAreaFields)
{
    CCalcPage page(context);
    ShowActive(page);
    struct Case {
        const char* field;
        bool accepted;
    };
    const Case cases[] = {
        {"As1", true}, {"As4", true}, {"zAs1", false}, {"AtSt", false}, {"b", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        auto& field = FindChild<CNumEdit>(page, QStringLiteral("field_") + c.field);
        QSignalSpy refused(&field, &CNumEdit::Refused);
        field.setFocus();
        QTest::keyClicks(&field, QStringLiteral("4HA25"));
        QTest::keyClick(&field, Qt::Key_Tab);
        if (c.accepted) {
            EXPECT_EQ(refused.count(), 0);
            EXPECT_FALSE(field.hasFocus());
            EXPECT_EQ(field.text(), "19.63"); // 4 x 25² x pi / 4 mm² in cm²
        } else {
            ASSERT_EQ(refused.count(), 1);
            EXPECT_TRUE(refused.at(0).at(0).toString().startsWith(Text(803) + " ")) << refused.at(0).at(0).toString().toStdString();
            QTest::keyClick(&field, Qt::Key_Escape);
        }
    }
}

TEST_F(NumEditTest, InputProblemsMarkTheirFieldsAndListsUntilMended)
{
    CCalcPage page(context);
    page.UpdateTexts();
    project.h = 0.0;        // out of range
    project.Fissuration = 7; // no such choice
    std::vector<InputProblem> problems = FindInputProblems(project, CheckUse::Everything);
    MarkInputProblems(&page, problems);

    auto& h = FindChild<CNumEdit>(page, QStringLiteral("field_h"));
    auto& b = FindChild<CNumEdit>(page, QStringLiteral("field_b"));
    auto& cracking = FindChild<QComboBox>(page, QStringLiteral("list_Fissuration"));
    auto& shape = FindChild<QComboBox>(page, QStringLiteral("list_SectionType"));
    const auto messageOf = [&](const std::string& field) {
        for (const InputProblem& problem : problems)
            if (problem.field == field)
                return ToQt(DescribeInputProblem(problem));
        return QString();
    };
    ASSERT_FALSE(messageOf("h").isEmpty());
    EXPECT_TRUE(Marked(h));
    EXPECT_EQ(h.toolTip(), messageOf("h"));
    EXPECT_TRUE(Marked(cracking));
    EXPECT_EQ(cracking.toolTip(), messageOf("Fissuration"));
    EXPECT_FALSE(Marked(b));
    EXPECT_TRUE(b.toolTip().isEmpty());
    EXPECT_FALSE(Marked(shape));

    page.UpdateTexts();
    EXPECT_TRUE(Marked(h)) << "the mark survives a refresh";
    EXPECT_EQ(h.toolTip(), messageOf("h"));

    project.h = 1.0;
    project.Fissuration = 0;
    problems = FindInputProblems(project, CheckUse::Everything);
    MarkInputProblems(&page, problems);
    EXPECT_FALSE(Marked(h));
    EXPECT_TRUE(h.toolTip().isEmpty());
    EXPECT_FALSE(Marked(cracking));
}

// A wheel over a list or a number without the focus changes nothing and goes on to what
// holds it; with the focus, the control takes it.
TEST_F(NumEditTest, WheelChangesOnlyTheFocusedControl)
{
    WheelGuard guard;
    qApp->installEventFilter(&guard);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* list = new QComboBox(&window);
    list->addItems({"rectangle", "T", "I"});
    auto* spin = new QSpinBox(&window);
    auto* other = new QPushButton(QStringLiteral("other"), &window);
    for (QWidget* control : std::initializer_list<QWidget*>{list, spin, other})
        layout->addWidget(control);
    ShowActive(window);

    const auto wheel = [](QWidget* control) {
        const QPointF centre = QRectF(control->rect()).center();
        QWheelEvent event(centre, control->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(control, &event);
        return event.isAccepted();
    };
    struct Case {
        const char* name;
        bool focused;
    };
    for (const Case& c : {Case{"without the focus", false}, Case{"with the focus", true}}) {
        SCOPED_TRACE(c.name);
        list->setCurrentIndex(0);
        spin->setValue(3);
        (c.focused ? static_cast<QWidget*>(list) : other)->setFocus();
        EXPECT_EQ(wheel(list), c.focused) << "unfocused: passed on to the page";
        EXPECT_EQ(list->currentIndex(), c.focused ? 1 : 0);
        (c.focused ? static_cast<QWidget*>(spin) : other)->setFocus();
        EXPECT_EQ(wheel(spin), c.focused);
        EXPECT_EQ(spin->value(), c.focused ? 2 : 3);
    }
    qApp->removeEventFilter(&guard);
}
