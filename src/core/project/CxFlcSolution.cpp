// Solved strain plane record.
#include "CxFlcSolution.h"

#include "project/CArchive.h"

#include <algorithm>
#include <functional>

void CxFlcSolution::Reset(int layerCount)
{
    // With no layer, the arrays and every other field keep their previous values; only the flag
    // changes.
    if (layerCount <= 0) {
        bInvalid = 1;
        return;
    }
    *this = CxFlcSolution();
    const auto n = static_cast<std::size_t>(layerCount);
    zLayer.assign(n, 0.0);
    AreaLayer.assign(n, 0.0);
    EpsLayer.assign(n, 0.0);
    SigLayer.assign(n, 0.0);
    // The default object assigned above cleared every scalar and the plane and set bInvalid to 1.
    // Only here is the record marked valid.
    bInvalid = 0;
}

template <typename Better>
double CxFlcSolution::LayerValueWhere(LayerQuantity quantity, int first, Better better) const
{
    const std::vector<double>& values = quantity == LayerQuantity::Strain ? EpsLayer : SigLayer;
    // Only indices present in both the chosen array and zLayer are scanned, so arrays of different
    // sizes are never read past their end.
    const std::size_t count = std::min(values.size(), zLayer.size());
    if (first < 0 || static_cast<std::size_t>(first) >= count)
        return 0.0;
    std::size_t chosen = static_cast<std::size_t>(first);
    // The comparison is strict, so the earlier layer keeps its place on equal levels. For example,
    // zLayer {0.1, 0.5, 0.5} with first 0 and std::greater picks index 1.
    for (std::size_t i = chosen + 1; i < count; ++i)
        if (better(zLayer[i], zLayer[chosen]))
            chosen = i;
    return values[chosen];
}

double CxFlcSolution::LayerValueAtTop(LayerQuantity quantity, int first) const
{
    return LayerValueWhere(quantity, first, std::greater<double>());
}

double CxFlcSolution::LayerValueAtBottom(LayerQuantity quantity, int first) const
{
    return LayerValueWhere(quantity, first, std::less<double>());
}

void CxFlcSolution::Serialize(CArchive& archive)
{
    // The order of these lists fixes the archive layout. Reordering or inserting a field changes
    // how existing archives are read.
    for (double* value : {&Fbc, &zbc, &Epsbc, &Sigbc, &zNeutral, &zThreshold,
                          &Objective, &N, &M, &hComp,
                          &EpsBottom, &SigBottom, &EpsTop, &SigTop, &EpsMin, &SigTensMin})
        archive.Exchange(*value);
    for (std::vector<double>* values : {&zLayer, &AreaLayer, &EpsLayer, &SigLayer})
        archive.Exchange(*values);
    StrainPlane.Serialize(archive);
}
