// The N-M interaction diagrams of the two ultimate checks, one on show at a time: the
// boundaries before and after strengthening and the load, read point by point under the
// mouse, and the picture copied or saved as it is shown.
#pragma once

#include "drawing/DrawInteractionDiagram.h"
#include "engine/CheckVerdict.h"
#include "engine/InteractionDiagram.h"

#include <QPointF>
#include <QWidget>

#include <array>
#include <optional>

class CPictureView;
class CProjectData;
class Prompts;
class QAction;
class QLabel;
class QRadioButton;

class CDiagramResultsPage : public QWidget {
    Q_OBJECT

public:
    // Computes both diagrams from the project's verified record.
    CDiagramResultsPage(const CProjectData& project, Prompts& prompts, QWidget* parent = nullptr);

    // The check whose diagram is on show: fundamental or accidental.
    Check ShownCheck() const;
    // The picture on show, without the mark of the point under the mouse.
    const DrawingPicture& ShownPicture() const;

    void ShowCheck(Check check);
    // Reads the diagram at a point of the picture view, as the mouse does.
    void PointAt(const QPointF& viewPoint);

signals:
    void ShownCheckChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Chart {
        InteractionDiagram diagram;
        DrawingPicture picture;
        std::optional<DiagramAxes> axes;
    };

    QLayout* CreateChoices();
    QLayout* CreateCommands();
    void ShowChart(std::size_t index);
    void Mark(const std::optional<QPointF>& at);
    void ClearPoint();
    void CopyPicture();
    void SavePicture();

    Prompts& m_prompts;
    std::array<Chart, 2> m_charts;
    std::size_t m_shown = 0;
    std::optional<QPointF> m_marked; // the point marked on the picture on show
    std::array<QRadioButton*, 2> m_choices{};
    CPictureView* m_view = nullptr;
    QLabel* m_point = nullptr;
    QAction* m_copy = nullptr;
    QAction* m_save = nullptr;
};
