// Straight lines: see CxLine.h.
#include "CxLine.h"

#include "project/CArchive.h"

void CxLine::Serialize(CArchive& archive)
{
    double slope = b;
    double intercept = a;
    archive.Exchange(slope);
    archive.Exchange(intercept);
    // A cut archive leaves the line as it was rather than half loaded.
    if (archive.IsLoading() && archive.Ok()) {
        a = intercept;
        b = slope;
    }
}
