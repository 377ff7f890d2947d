// Interaction diagram results page.
#include "CDiagramResultsPage.h"

#include "DiagramHover.h"
#include "PictureExport.h"
#include "drawing/ChartTexts.h"
#include "pages/CPictureView.h"
#include "shell/DialogUnits.h"
#include "shell/QtText.h"

#include <QAction>
#include <QBoxLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

constexpr long kCopyText = 584;
constexpr long kSaveText = 585;
constexpr long kHint = 587;

// The two charts, in the order of their choices.
constexpr Combination kCombinations[] = {Combination::Fundamental, Combination::Accidental};
// Index i of kCombinations, kChecks, kCheckTexts, kChoiceNames, m_charts and m_choices all refer
// to the same chart.
constexpr Check kChecks[] = {Check::Fundamental, Check::Accidental};
constexpr long kCheckTexts[] = {ChartText::kFundamental, ChartText::kAccidental};
const char* const kChoiceNames[] = {"choice_fundamental", "choice_accidental"};

// How near the mouse must come to a point to read it, in pixels of the view.
constexpr double kReachPixels = 6.0;
// The default size of the picture in dialog units, in the picture's proportions.
constexpr int kPictureWidth = 280;
constexpr int kPictureHeight = 210;

} // namespace

// Both charts are computed and drawn up front, so switching between them only changes which
// picture the view shows.
CDiagramResultsPage::CDiagramResultsPage(const CProjectData& project, Prompts& prompts, QWidget* parent)
    : QWidget(parent), m_prompts(prompts)
{
    for (std::size_t i = 0; i < m_charts.size(); ++i) {
        Chart& chart = m_charts[i];
        chart.diagram = ComputeInteractionDiagram(project, kCombinations[i]);
        chart.picture = DrawInteractionDiagram(chart.diagram);
        chart.axes = InteractionDiagramAxes(chart.diagram);
    }
    m_view = new CPictureView(this);
    m_view->setObjectName(QStringLiteral("diagram"));
    m_view->SetDefaultSize(DialogUnits(font()).Size(kPictureWidth, kPictureHeight));
    // Mouse tracking delivers move events while no button is held, so points can be read just by
    // hovering.
    m_view->setMouseTracking(true);
    // The page filters the view's events, so eventFilter sees its mouse moves and leave events.
    m_view->installEventFilter(this);
    // The values of a point change under the mouse: they must not resize the window.
    m_point = new QLabel(this);
    m_point->setObjectName(QStringLiteral("pointValues"));
    m_point->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    auto* top = new QHBoxLayout;
    top->addLayout(CreateChoices());
    top->addStretch();
    // CreateCommands adds its actions to m_view, so the view has to be created before this call.
    top->addLayout(CreateCommands());
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_point);
    // CreateChoices has made the radio buttons by now; ShowChart checks the first one and shows
    // its picture and the hint.
    ShowChart(0);
}

QLayout* CDiagramResultsPage::CreateChoices()
{
    auto* choices = new QHBoxLayout;
    for (std::size_t i = 0; i < m_choices.size(); ++i) {
        m_choices[i] = new QRadioButton(LanguageText(kCheckTexts[i]), this);
        m_choices[i]->setObjectName(QString::fromLatin1(kChoiceNames[i]));
        // Checking one button unchecks the other, and both emit toggled; only the button turned on
        // shows its chart.
        connect(m_choices[i], &QRadioButton::toggled, this, [this, i](bool checked) {
            if (checked)
                ShowChart(i);
        });
        choices->addWidget(m_choices[i]);
    }
    return choices;
}

// Buttons, and the same commands in the picture's context menu; Ctrl+C copies.
QLayout* CDiagramResultsPage::CreateCommands()
{
    m_copy = new QAction(LanguageText(kCopyText), this);
    m_copy->setShortcut(QKeySequence::Copy);
    // Added to the page, the shortcut copies only while the focus is on the page or one of its
    // children.
    m_copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(m_copy, &QAction::triggered, this, &CDiagramResultsPage::CopyPicture);
    m_save = new QAction(LanguageText(kSaveText), this);
    connect(m_save, &QAction::triggered, this, &CDiagramResultsPage::SavePicture);
    addAction(m_copy);
    m_view->addActions({m_copy, m_save});
    // The context menu of the view lists the actions added to it just above.
    m_view->setContextMenuPolicy(Qt::ActionsContextMenu);

    auto* commands = new QHBoxLayout;
    const std::pair<QAction*, const char*> buttons[] = {{m_copy, "copyButton"}, {m_save, "savePictureButton"}};
    for (const auto& [action, name] : buttons) {
        auto* button = new QPushButton(action->text(), this);
        button->setObjectName(QString::fromLatin1(name));
        // Without this, a focused button could become the default one that Enter presses in a
        // dialog.
        button->setAutoDefault(false);
        // Button, context menu and shortcut all trigger the same action, so each command has one
        // handler.
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
        commands->addWidget(button);
    }
    return commands;
}

Check CDiagramResultsPage::ShownCheck() const { return kChecks[m_shown]; }

const DrawingPicture& CDiagramResultsPage::ShownPicture() const { return m_charts[m_shown].picture; }

void CDiagramResultsPage::ShowCheck(Check check)
{
    // A check that is not in kChecks leaves the page as it was.
    for (std::size_t i = 0; i < std::size(kChecks); ++i)
        if (kChecks[i] == check)
            ShowChart(i);
}

void CDiagramResultsPage::ShowChart(std::size_t index)
{
    m_shown = index;
    {
        // The blocker keeps toggled from calling ShowChart again for the button checked here.
        const QSignalBlocker blocker(m_choices[index]);
        m_choices[index]->setChecked(true);
    }
    // The new picture carries no mark; clearing m_marked lets the next Mark draw one, even at the
    // same point.
    m_marked.reset();
    m_view->SetDrawing(m_charts[index].picture);
    m_point->setText(LanguageText(kHint));
    // Emitted on every call, even when the same chart is shown again.
    emit ShownCheckChanged();
}

bool CDiagramResultsPage::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only observed: the base class result is returned, so the view still handles it.
    if (watched == m_view && event->type() == QEvent::MouseMove)
        PointAt(static_cast<QMouseEvent*>(event)->position());
    else if (watched == m_view && event->type() == QEvent::Leave)
        ClearPoint();
    return QWidget::eventFilter(watched, event);
}

// The view's pixels back to the picture's units, where the diagram's axes place its points.
void CDiagramResultsPage::PointAt(const QPointF& viewPoint)
{
    const Chart& chart = m_charts[m_shown];
    const std::optional<QPointF> at = m_view->PicturePoint(viewPoint);
    const double pixelsPerUnit = m_view->PixelsPerUnit();
    std::optional<DiagramHit> hit;
    // A chart without axes, a point that maps to no picture point, or a view without scale reads
    // nothing.
    if (chart.axes && at && pixelsPerUnit > 0.0)
        hit = HitDiagram(chart.diagram, *chart.axes, *at, kReachPixels / pixelsPerUnit);
    if (!hit) {
        ClearPoint();
        return;
    }
    m_point->setText(hit->text);
    Mark(hit->at);
}

void CDiagramResultsPage::ClearPoint()
{
    m_point->setText(LanguageText(kHint));
    Mark(std::nullopt);
}

void CDiagramResultsPage::Mark(const std::optional<QPointF>& at)
{
    // The view is redrawn only when the mark moves, not on every mouse move over the same point.
    if (at == m_marked)
        return;
    m_marked = at;
    const DrawingPicture& picture = m_charts[m_shown].picture;
    // The mark goes onto a copy; the chart's picture stays unmarked, so copy and save never
    // include it.
    m_view->SetDrawing(at ? MarkedPicture(picture, *at) : picture);
}

void CDiagramResultsPage::CopyPicture()
{
    QGuiApplication::clipboard()->setMimeData(PictureMimeData(ShownPicture()));
}

// The picture's title names the file: "Interaction diagram - Fundamental ULS".
void CDiagramResultsPage::SavePicture()
{
    // The file name is made of the language's title text and the shown check's text.
    const QString name = LanguageText(ChartText::kInteractionDiagram) + QStringLiteral(" - ") + LanguageText(kCheckTexts[m_shown]);
    SavePictureAs(m_prompts, this, ShownPicture(), name);
}
