// Strain limits of a section model.
#include "CStrainLimitList.h"

#include "project/CxLine.h"

// Appends one entry to each of the three parallel vectors together, so index i refers to the same
// entry in all of them.
void CStrainLimitList::Add(double level, double minStrain, double maxStrain)
{
    m_levels.push_back(level);
    m_min.push_back(minStrain);
    m_max.push_back(maxStrain);
}

// Stops at the first entry the plane violates; an empty list admits every plane.
bool CStrainLimitList::IsAdmissible(const CxLine& plane) const
{
    for (int i = 0; i < Count(); ++i)
        if (!Admits(i, plane))
            return false;
    return true;
}
