// The picture of the interaction diagram of one ultimate check, for the results window,
// the calculation note and vak-cli diagram.
#pragma once

#include "DrawingPicture.h"

#include <optional>

struct InteractionDiagram;

// A new picture of 1200 x 900 logical units (120 x 90 mm): the title with the check's
// name; N along the horizontal axis (compression positive to the right) and M about zp
// along the vertical one, each with round ticks, their values and the current unit; the
// boundary after strengthening (solid) and, when the record checks both states, before
// strengthening (dashed, grey); the load of the combination as a disc, green when the check
// passed and dark red when it failed; a legend under the chart. A diagram without curves
// (a record the calculation refuses) shows its title and the refusal.
DrawingPicture DrawInteractionDiagram(const InteractionDiagram& diagram);

// Where the chart of a diagram's picture lies, in the picture's logical units (y up): the
// frame of the plot, and the straight maps that place N along x and M along y.
struct DiagramAxes {
    double frameLeft = 0.0;
    double frameBottom = 0.0;
    double frameRight = 0.0;
    double frameTop = 0.0;
    double xPerN = 1.0; // x = xAtZeroN + N * xPerN
    double xAtZeroN = 0.0;
    double yPerM = 1.0; // y = yAtZeroM + M * yPerM
    double yAtZeroM = 0.0;

    double X(double N) const { return xAtZeroN + N * xPerN; }
    double Y(double M) const { return yAtZeroM + M * yPerM; }
    double N(double x) const { return (x - xAtZeroN) / xPerN; }
    double M(double y) const { return (y - yAtZeroM) / yPerM; }
};

// The axes DrawInteractionDiagram draws the diagram on; none for a diagram without curves,
// whose picture has no chart.
std::optional<DiagramAxes> InteractionDiagramAxes(const InteractionDiagram& diagram);
