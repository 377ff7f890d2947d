// The Eurocode 2 bending resistance of strengthened sections against a model written apart
// from the engine: fibres of the section integrated by the midpoint rule, the power law of
// EN 1992-1-1 (3.17) evaluated as it stands, the steel of 3.2.7 (fig. 3.8) and the fabric
// of CNR-DT 200 R1/2013 (4.1.4) from their formulas, the cracked elastic section at bonding
// found by bisection on the neutral axis, and the failure plane by bisection on the depth
// of the neutral axis under the governing strain limit. The sections are not used elsewhere.
#include "engine/DerivedValues.h"
#include "engine/MomentRange.h"
#include "engine/UltimateCheck.h"
#include "project/CProjectData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

constexpr int kFibres = 20000;
constexpr double kEs = 200000.0;
constexpr double kEf = 105000.0;
constexpr double kPly = 0.00043;

struct Steel {
    double area;
    double level;
};

struct Beam {
    const char* name;
    std::function<double(double)> width; // b(z), z up from the soffit
    double h;
    double fck;
    int steelClass; // 0 A, 1 B, 2 C; -1 the horizontal branch
    std::vector<Steel> steel;
    int plies;      // of the soffit fabric
    double fabricWidth;
    double faceWidth;
    double bondingMoment; // MN·m
    std::function<void(CProjectData&)> geometry;
};

// Table 3.1 and the parabola-rectangle law (3.17, 3.18).
double ConcreteStress(double fck, double strain)
{
    const double fcd = fck / 1.5;
    const double high = std::pow((90.0 - fck) / 100.0, 4.0);
    const double end = fck <= 50.0 ? 0.002 : (2.0 + 0.085 * std::pow(fck - 50.0, 0.53)) / 1000.0;
    const double n = fck <= 50.0 ? 2.0 : 1.4 + 23.4 * high;
    if (strain <= 0.0)
        return 0.0;
    if (strain >= end)
        return fcd;
    return fcd * (1.0 - std::pow(1.0 - strain / end, n));
}

double CrushingStrain(double fck)
{
    return fck <= 50.0 ? 0.0035 : (2.6 + 35.0 * std::pow((90.0 - fck) / 100.0, 4.0)) / 1000.0;
}

struct SteelLaw {
    double fyd;
    double k;
    double euk;
    double limit; // εud, or none on the horizontal branch
};

SteelLaw SteelOf(const Beam& beam)
{
    const double fyd = 500.0 / 1.15;
    const double classes[3][2] = {{1.05, 0.025}, {1.08, 0.05}, {1.15, 0.075}};
    if (beam.steelClass < 0)
        return {fyd, 1.0, 1.0, 1.0};
    const double k = classes[beam.steelClass][0];
    const double euk = classes[beam.steelClass][1];
    return {fyd, k, euk, 0.9 * euk};
}

double SteelStress(const SteelLaw& law, double strain)
{
    const double yieldStrain = law.fyd / kEs;
    const double size = std::abs(strain);
    const double stress = size <= yieldStrain
                              ? kEs * size
                              : law.fyd + (law.k - 1.0) * law.fyd * (size - yieldStrain) / (law.euk - yieldStrain);
    return std::copysign(stress, strain);
}

// εfd = min(ηa εfk / γf, εfdd) with the defaults: ηa 0.95, εfk 10 ‰, γf 1.1, kq 1, γf,d 1.2, FC 1.
double FabricDesignStrain(const Beam& beam)
{
    const double fcm = beam.fck + 8.0;
    const double fctm = beam.fck <= 50.0 ? 0.3 * std::pow(beam.fck, 2.0 / 3.0) : 2.12 * std::log(1.0 + fcm / 10.0);
    const double ratio = std::max(beam.fabricWidth / beam.faceWidth, 0.25);
    const double kb = std::max(1.0, std::sqrt((2.0 - ratio) / (1.0 + ratio)));
    const double tf = beam.plies * kPly * 1000.0;
    const double ffdd = 1.0 / 1.2 * std::sqrt(2.0 * kEf * kb * 0.10 * std::sqrt(fcm * fctm) / tf);
    return std::min(0.95 * 0.01 / 1.1, ffdd / kEf);
}

// Normal force and moment about the soffit of the plane ε(z) = curvature (z − zNeutral).
struct Forces {
    double N = 0.0;
    double M = 0.0;
};

template <typename ConcreteLaw, typename SteelLawOf, typename FabricLaw>
Forces Integrate(const Beam& beam, double curvature, double zNeutral, ConcreteLaw concrete, SteelLawOf steel,
                 FabricLaw fabric)
{
    Forces f;
    const double dz = beam.h / kFibres;
    for (int i = 0; i < kFibres; ++i) {
        const double z = (i + 0.5) * dz;
        const double force = concrete(curvature * (z - zNeutral)) * beam.width(z) * dz;
        f.N += force;
        f.M += force * z;
    }
    for (const Steel& s : beam.steel) {
        const double force = steel(curvature * (s.level - zNeutral)) * s.area;
        f.N += force;
        f.M += force * s.level;
    }
    const double fabricForce = fabric(curvature * (0.0 - zNeutral)) * beam.plies * kPly * beam.fabricWidth;
    f.N += fabricForce;
    return f;
}

double Bisect(double low, double high, const std::function<double(double)>& f)
{
    const double fLow = f(low);
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (low + high);
        if ((f(mid) > 0.0) == (fLow > 0.0))
            low = mid;
        else
            high = mid;
    }
    return 0.5 * (low + high);
}

// The strain at the soffit under the moment at bonding: the cracked elastic section, αe 15.
double BondingStrain(const Beam& beam)
{
    const double ec = kEs / 15.0;
    const auto concrete = [ec](double e) { return e > 0.0 ? ec * e : 0.0; };
    const auto steel = [](double e) { return kEs * e; };
    const auto none = [](double) { return 0.0; };
    const double zNeutral = Bisect(0.0, beam.h, [&](double zn) {
        return Integrate(beam, 1.0, zn, concrete, steel, none).N;
    });
    const Forces unit = Integrate(beam, 1.0, zNeutral, concrete, steel, none);
    // The moment of the unit plane about any level is the same: N is zero.
    const double curvature = beam.bondingMoment / unit.M;
    return curvature * (0.0 - zNeutral);
}

// The largest sagging moment without axial force, kN·m.
double IndependentResistance(const Beam& beam)
{
    const double eps0 = BondingStrain(beam);
    const double efd = FabricDesignStrain(beam);
    const double ecu = CrushingStrain(beam.fck);
    const SteelLaw law = SteelOf(beam);
    const auto concrete = [&](double e) { return ConcreteStress(beam.fck, e); };
    const auto steel = [&](double e) { return SteelStress(law, e); };
    const auto fabric = [&](double e) { return e < eps0 ? kEf * (e - eps0) : 0.0; };
    // Compression on top: ε(z) = κ (z − zn), compression positive above zn.
    const auto failurePlane = [&](double depth) {
        const double zn = beam.h - depth;
        double size = ecu / depth;
        for (const Steel& s : beam.steel)
            if (s.level < zn)
                size = std::min(size, law.limit / (zn - s.level));
        size = std::min(size, (efd - eps0) / zn);
        return size;
    };
    const double depth = Bisect(1e-6, beam.h - 1e-6, [&](double x) {
        return Integrate(beam, failurePlane(x), beam.h - x, concrete, steel, fabric).N;
    });
    const Forces f = Integrate(beam, failurePlane(depth), beam.h - depth, concrete, steel, fabric);
    return f.M * 1000.0;
}

double EngineResistance(const Beam& beam)
{
    CProjectData p;
    p.Reglement = kEurocode2;
    p.ClasseAcier = static_cast<std::uint8_t>(std::max(beam.steelClass, 0));
    p.PalierHorizontal = beam.steelClass < 0;
    p.fc = beam.fck;
    p.fe = 500.0;
    beam.geometry(p);
    p.As1 = beam.steel[0].area;
    p.zAs1 = beam.steel[0].level;
    if (beam.steel.size() > 1) {
        p.As2 = beam.steel[1].area;
        p.zAs2 = beam.steel[1].level;
    }
    p.nAfi1 = static_cast<std::uint16_t>(beam.plies);
    p.bAfi1 = beam.fabricWidth;
    p.MG1 = beam.bondingMoment;
    DeriveValues(p);
    const std::optional<CSectionAnalyzer> model = UltimateModel(p, Combination::Fundamental, true);
    EXPECT_TRUE(model);
    const MomentRangeResult range = MomentRange(*model, p.zG, 0.0, kRangeTolerance);
    EXPECT_EQ(range.status, RangeStatus::Ok);
    return range.Mmax * 1000.0;
}

double Step(double z, double level, double below, double above) { return z < level ? below : above; }

} // namespace

TEST(Eurocode2IndependentModel, StrengthenedResistanceAgrees)
{
    const Beam beams[] = {
        {"T section C35, class B, two plies", [](double z) { return Step(z, 0.75, 0.35, 1.2); }, 0.9, 35.0, 1,
         {{2.5e-3, 0.06}, {4e-4, 0.85}}, 2, 0.3, 0.35, 0.2,
         [](CProjectData& p) { p.SectionType = kTSection; p.b = 0.35; p.h = 0.9; p.bs = 1.2; p.hs = 0.15; }},
        {"I section C60 (n < 2), class C, three plies",
         [](double z) { return z < 0.2 ? 0.6 : Step(z, 0.92, 0.25, 0.8); }, 1.1, 60.0, 2, {{3e-3, 0.07}}, 3, 0.5, 0.6,
         0.35,
         [](CProjectData& p) {
             p.SectionType = kISection; p.b = 0.25; p.h = 1.1; p.bs = 0.8; p.hs = 0.18; p.bi = 0.6; p.hi = 0.2;
         }},
        {"rectangle C80, horizontal branch, one narrow ply", [](double) { return 0.4; }, 0.7, 80.0, -1,
         {{2e-3, 0.05}}, 1, 0.15, 0.4, 0.12,
         [](CProjectData& p) { p.SectionType = kRectangle; p.b = 0.4; p.h = 0.7; }},
        {"rectangle C25, class A, four plies", [](double) { return 0.3; }, 0.55, 25.0, 0, {{1.2e-3, 0.045}}, 4, 0.3,
         0.3, 0.06, [](CProjectData& p) { p.SectionType = kRectangle; p.b = 0.3; p.h = 0.55; }},
    };
    for (const Beam& beam : beams) {
        SCOPED_TRACE(beam.name);
        const double independent = IndependentResistance(beam);
        EXPECT_NEAR(EngineResistance(beam), independent, independent * 0.005);
    }
}
