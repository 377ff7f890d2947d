// The strain limits of a section model: at each listed level, the strain of an
// admissible plane must lie between a minimum and a maximum.
#pragma once

#include "project/CxLine.h"

#include <vector>

class CStrainLimitList {
public:
    // Slack granted to every limit test.
    static constexpr double kTolerance = 1e-10;
    // A minimum that bounds nothing.
    static constexpr double kNoLowerBound = -1e300;

    void Add(double level, double minStrain, double maxStrain);
    int Count() const { return static_cast<int>(m_levels.size()); }
    double Level(int i) const { return m_levels[static_cast<std::size_t>(i)]; }
    double MinStrain(int i) const { return m_min[static_cast<std::size_t>(i)]; }
    double MaxStrain(int i) const { return m_max[static_cast<std::size_t>(i)]; }

    // Whether the plane's strain at entry i lies within its limits. Inline: every search
    // of a strain plane tests it many thousand times.
    bool Admits(int i, const CxLine& plane) const
    {
        const double strain = plane.Value(Level(i));
        return MinStrain(i) - kTolerance <= strain && strain <= MaxStrain(i) + kTolerance;
    }
    // Whether the plane respects every entry.
    bool IsAdmissible(const CxLine& plane) const;

private:
    std::vector<double> m_levels;
    std::vector<double> m_min;
    std::vector<double> m_max;
};
