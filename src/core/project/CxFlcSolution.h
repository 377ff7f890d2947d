// A solved strain plane of one check: the concrete resultant, the strain and stress of
// every layer, the forces it carries and the fibre values shown to the user.
//
// Sign conventions of the whole engine: compression is positive for strains, stresses
// and normal forces; levels z are measured upward from the bottom fibre (z = 0); a
// positive moment compresses the top fibre; moments are taken about the level zp.
// The strain plane is strain(z) = a + slope z.
#pragma once

#include "CxLine.h"

#include <vector>

enum class LayerQuantity { Strain, Stress };

class CxFlcSolution : public CxSerializable {
public:
    const char* ClassName() const override { return "CxFlcSolution"; }
    // Archive form: Fbc .. zThreshold, Objective, N, M, hComp, the fibre values, the four
    // layer arrays, then the plane (slope, intercept). bInvalid is not stored.
    void Serialize(CArchive& archive) override;

    // Sizes the layer arrays to layerCount, zeroes every value and marks the solution
    // valid; with no layer it only marks the solution invalid.
    void Reset(int layerCount);

    // Among the layers from index first on, the value of the highest (or lowest) one;
    // the first wins on equal levels; 0 when first is past the last layer.
    double LayerValueAtTop(LayerQuantity quantity, int first) const;
    double LayerValueAtBottom(LayerQuantity quantity, int first) const;

    bool IsValid() const { return bInvalid == 0; }

    double Fbc = 0.0;         // resultant of the compressed concrete (MN)
    double zbc = 0.0;         // level of that resultant
    double Epsbc = 0.0;       // strain of the most compressed fibre (0 when negative)
    double Sigbc = 0.0;       // concrete stress there
    double zNeutral = 0.0;    // level of zero strain
    double zThreshold = 0.0;  // level where the strain equals the concrete threshold (0)
    std::vector<double> zLayer;
    std::vector<double> AreaLayer; // effective areas (the fabric areas found by a determination)
    std::vector<double> EpsLayer;
    std::vector<double> SigLayer;
    double Objective = 0.0;   // best objective of a fabric search; 1e300 when none
    double N = 0.0;           // normal force carried by the plane
    double M = 0.0;           // moment about zp carried by the plane
    CxLine StrainPlane;
    double EpsBottom = 0.0;
    double EpsTop = 0.0;
    double SigBottom = 0.0;   // concrete stresses at the fibres (0 below the threshold)
    double SigTop = 0.0;
    double SigTensMin = 0.0;  // concrete law at EpsMin when it is negative
    double EpsMin = 0.0;
    double hComp = 0.0;       // height of the compressed zone
    int bInvalid = 1;         // 1 while the record holds no valid solution

private:
    template <typename Better> double LayerValueWhere(LayerQuantity quantity, int first, Better better) const;
};
