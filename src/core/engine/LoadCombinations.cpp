// Combined actions of the checks.
#include "LoadCombinations.h"

#include "project/CProjectData.h"

// Phase 2 adds phase 1 to the factored second loads, so N2 and M2 are totals. For example, gG1 =
// gQ1 = 1, NG1 2, NQ1 1, NG2 3, NQ2 0 give N1 3 and N2 6.
ServiceLoads CombineService(const CProjectData& p)
{
    ServiceLoads loads;
    loads.N1 = p.gG1 * p.NG1 + p.gQ1 * p.NQ1;
    loads.M1 = p.gG1 * p.MG1 + p.gQ1 * p.MQ1;
    loads.N2 = p.gG1 * p.NG2 + p.gQ1 * p.NQ2 + loads.N1;
    loads.M2 = p.gG1 * p.MG2 + p.gQ1 * p.MQ2 + loads.M1;
    return loads;
}

// The fundamental combination takes gG2 and gQ2, the accidental one gG3 and gQ3; each factor
// multiplies the sum of both phases.
UltimateLoads CombineUltimate(const CProjectData& p, Combination combination)
{
    const bool fundamental = combination == Combination::Fundamental;
    const double gG = fundamental ? p.gG2 : p.gG3;
    const double gQ = fundamental ? p.gQ2 : p.gQ3;
    return {(p.NQ1 + p.NQ2) * gQ + (p.NG1 + p.NG2) * gG,
            (p.MQ1 + p.MQ2) * gQ + (p.MG1 + p.MG2) * gG,
            (p.VQ1 + p.VQ2) * gQ + (p.VG1 + p.VG2) * gG};
}
