// A straight line y(x) = a + b x; a strain plane is a CxLine of the level.
#pragma once

#include "project/CxSerializable.h"

class CxLine : public CxSerializable {
public:
    CxLine() = default;
    CxLine(double intercept, double slope) : a(intercept), b(slope) {}

    const char* ClassName() const override { return "CxLine"; }
    // Archive form: the slope, then the intercept.
    void Serialize(CArchive& archive) override;

    // The line through two points; callers never pass x1 == x2. Inline: the pivot planes
    // of every strain-plane search are built with it.
    void ThroughPoints(double x1, double y1, double x2, double y2)
    {
        b = (y2 - y1) / (x2 - x1);
        a = y1 - x1 * b;
    }
    double Value(double x) const { return a + b * x; }

    CxLine operator+(const CxLine& other) const { return {a + other.a, b + other.b}; }
    CxLine operator*(double factor) const { return {a * factor, b * factor}; }

    double a = 0.0; // intercept
    double b = 0.0; // slope
};
