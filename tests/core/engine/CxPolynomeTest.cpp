// Tests of CxPolynome: construction, exact value, product, composition, integral and archive.
#include "engine/CxPolynome.h"

#include "project/CxLine.h"
#include "engine/CxMatrix.h"
#include "project/CArchive.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Absolute tolerance for values of about unit size; the sloped product at 171 widens it a
// hundredfold because its values reach about 145.
constexpr double kTolerance = 1e-12;

// Pads the coefficients, lowest power first, with zeros to the seven arguments of SetCoefficients,
// so {1, 2, 3} builds 1 + 2x + 3x^2. Entries past the seventh would be dropped by resize.
CxPolynome Make(std::vector<double> c)
{
    c.resize(7, 0.0);
    CxPolynome p;
    p.SetCoefficients(c[0], c[1], c[2], c[3], c[4], c[5], c[6]);
    return p;
}

// Computes p'(x) as the sum of i c_i x^(i-1) using only Degree and Coefficient, so slope
// conditions are checked without any derivative from the class under test. power holds x^(i-1): it
// is 1 for i = 1 and is multiplied by x after each term. For 1 + 2x + 3x^2 at x = 2: 1·2·1 + 2·3·2
// = 14.
double Derivative(const CxPolynome& p, double x)
{
    double slope = 0.0;
    double power = 1.0;
    for (int i = 1; i <= p.Degree(); ++i) {
        slope += i * p.Coefficient(i) * power;
        power *= x;
    }
    return slope;
}

// Writes the polynomial into a fresh archive and returns the raw bytes, which the corrupt-archive
// cases then cut or patch.
std::string Stored(CxPolynome p)
{
    CArchive store;
    p.Serialize(store);
    return store.Bytes();
}

} // namespace

TEST(CxPolynomeTest, NewPolynomialHasDegreeZeroAndZeroCoefficients)
{
    // Capacity 4 is reported while the degree stays 0, and index 4 itself must be readable and
    // zero.
    const CxPolynome p(4);
    EXPECT_EQ(p.Degree(), 0);
    EXPECT_EQ(p.Capacity(), 4);
    for (int i = 0; i <= 4; ++i)
        EXPECT_EQ(p.Coefficient(i), 0.0);
}

TEST(CxPolynomeTest, SetCoefficientsTakesTheHighestNonZeroDegree)
{
    struct Case {
        const char* name;
        std::vector<double> coefficients;
        int degree;
    };
    // The all-zero case must give degree 0, and trailing zeros above a nonzero term must not count
    // toward the degree.
    const Case cases[] = {
        {"quadratic with zero lower terms", {0, 0, 5}, 2},
        {"all zero", {0}, 0},
        {"constant", {3}, 0},
        {"zeros above a line", {1, 2, 0, 0}, 1},
        {"sixth degree", {0, 0, 0, 0, 0, 0, 7}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CxPolynome p = Make(c.coefficients);
        EXPECT_EQ(p.Degree(), c.degree);
        // Make always fills seven slots, so only a lower bound on the capacity is required.
        EXPECT_GE(p.Capacity(), c.degree);
        for (int i = 0; i < static_cast<int>(c.coefficients.size()); ++i)
            EXPECT_EQ(p.Coefficient(i), c.coefficients[i]);
    }
}

TEST(CxPolynomeTest, LoweringTheDegreeForgetsTheHigherCoefficients)
{
    CxPolynome p = Make({1, 2, 3, 4});
    // Dropping to a constant must clear the coefficient at index 3, not merely lower the degree.
    p.SetCoefficients(5);
    EXPECT_EQ(p.Degree(), 0);
    EXPECT_EQ(p.Coefficient(3), 0.0);
    EXPECT_EQ(p.Value(2.0), 5.0);
    // Raising it again must not bring back the old terms.
    p = p * CxLine(0.0, 1.0);
    EXPECT_EQ(p.Value(2.0), 10.0);
}

TEST(CxPolynomeTest, FromPointsAndFromLine)
{
    // The line through (1, 2) and (3, 8) has slope 3 and degree 1. With equal ordinates the slope
    // is 0, so the degree must fall to 0 rather than keep a zero leading term.
    const CxPolynome rising = CxPolynome::FromPoints(1.0, 2.0, 3.0, 8.0);
    EXPECT_EQ(rising.Degree(), 1);
    EXPECT_NEAR(rising.Value(1.0), 2.0, kTolerance);
    EXPECT_NEAR(rising.Value(3.0), 8.0, kTolerance);

    const CxPolynome flat = CxPolynome::FromPoints(1.0, 2.0, 3.0, 2.0);
    EXPECT_EQ(flat.Degree(), 0);
    EXPECT_EQ(flat.Value(10.0), 2.0);

    // A line of slope 0.5 gives degree 1. A flat line gives degree 0 and its intercept, 2,
    // everywhere.
    EXPECT_EQ(CxPolynome::FromLine(CxLine(2.0, 0.5)).Degree(), 1);
    const CxPolynome constant = CxPolynome::FromLine(CxLine(2.0, 0.0));
    EXPECT_EQ(constant.Degree(), 0);
    EXPECT_EQ(constant.Value(3.0), 2.0);
}

TEST(CxPolynomeTest, ParabolaMeetsItsConditions)
{
    struct Case {
        const char* name;
        double a, b, c, d, e;
    };
    const Case cases[] = {
        {"concrete law, vertex at 2 per mille", 0.0, 0.0, 0.002, 17.0, 0.0},
        {"sloped at the vertex", -1.0, 4.0, 2.0, 1.0, -3.0},
        {"condition right of the vertex", 5.0, -2.0, 1.0, 0.5, 0.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The checks require p(c) = d, p(a) = b and p'(c) = e, which fix a unique quadratic. For
        // the first case that is 17(2x/0.002 − x²/0.002²): it gives p(0) = 0, p(0.002) = 17 and
        // slope 0 at the vertex.
        const CxPolynome p = CxPolynome::Parabola(c.a, c.b, c.c, c.d, c.e);
        EXPECT_EQ(p.Degree(), 2);
        const double scale = std::abs(c.d) + std::abs(c.b);
        EXPECT_NEAR(p.Value(c.c), c.d, 1e-12 * scale);
        EXPECT_NEAR(p.Value(c.a), c.b, 1e-12 * scale);
        // The slope tolerance is looser because coefficients such as 17/0.002² ≈ 4.25e6 amplify
        // rounding in the derivative.
        EXPECT_NEAR(Derivative(p, c.c), c.e, 1e-9 * (1 + std::abs(c.e)));
    }
}

TEST(CxPolynomeTest, HermiteMeetsItsConditions)
{
    struct Case {
        const char* name;
        double a, ya, sa, b, yb, sb;
    };
    const Case cases[] = {
        {"unit interval", 0.0, 1.0, 0.0, 1.0, 2.0, -1.0},
        {"negative interval", -3.0, -2.0, 4.0, -1.0, 5.0, 0.5},
        {"given right to left", 2.0, 0.0, 1.0, -2.0, 3.0, -2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // LastError reads state held by CxMatrix itself. Clearing it first makes a kNoError result
        // belong to this Hermite call, not to an earlier case.
        CxMatrix::ClearError();
        const CxPolynome p = CxPolynome::Hermite(c.a, c.ya, c.sa, c.b, c.yb, c.sb);
        EXPECT_EQ(CxMatrix::LastError(), CxMatrix::kNoError);
        // Two values and two slopes fix a cubic. The third case gives b < a, so the order of the
        // endpoints must not matter.
        EXPECT_EQ(p.Degree(), 3);
        EXPECT_NEAR(p.Value(c.a), c.ya, 1e-12);
        EXPECT_NEAR(p.Value(c.b), c.yb, 1e-12);
        EXPECT_NEAR(Derivative(p, c.a), c.sa, 1e-12);
        EXPECT_NEAR(Derivative(p, c.b), c.sb, 1e-12);
    }
}

TEST(CxPolynomeTest, ProductWithPolynomialConvolvesCoefficients)
{
    // (1 + x)(1 - x + x^2) = 1 + x^3
    const CxPolynome p = Make({1, 1}) * Make({1, -1, 1});
    EXPECT_EQ(p.Degree(), 3);
    EXPECT_EQ(p.Coefficient(0), 1.0);
    EXPECT_EQ(p.Coefficient(1), 0.0);
    EXPECT_EQ(p.Coefficient(2), 0.0);
    EXPECT_EQ(p.Coefficient(3), 1.0);
}

TEST(CxPolynomeTest, ProductWithLineRaisesTheDegreeUnlessFlat)
{
    const CxPolynome p = Make({2, 0, 3});
    // Times 1 − 2x, degree 2 becomes 3. At x = 3, p = 29 and the factor is −5, giving −145.
    const CxPolynome sloped = p * CxLine(1.0, -2.0);
    EXPECT_EQ(sloped.Degree(), 3);
    for (double x : {-1.5, 0.0, 0.7, 3.0})
        EXPECT_NEAR(sloped.Value(x), p.Value(x) * (1.0 - 2.0 * x), kTolerance * 100);

    // A zero-slope line is a constant factor: the degree stays 2 and p(2) = 14 scales exactly to
    // 56.
    const CxPolynome flat = p * CxLine(4.0, 0.0);
    EXPECT_EQ(flat.Degree(), 2);
    EXPECT_EQ(flat.Value(2.0), 4.0 * p.Value(2.0));
}

TEST(CxPolynomeTest, ComposeEvaluatesAtTheMappedPoint)
{
    const CxLine line(0.5, -2.0);
    const CxPolynome p = Make({1, -2, 0.5, 3});
    // The composition must satisfy q(u) = p(0.5 − 2u). A nonzero slope keeps degree 3, and a
    // constant stays 4.
    const CxPolynome composed = p.Compose(line);
    EXPECT_EQ(composed.Degree(), 3);
    for (double u : {-1.0, 0.0, 0.3, 2.0})
        EXPECT_NEAR(composed.Value(u), p.Value(line.Value(u)), 1e-10);

    const CxPolynome constant = Make({4}).Compose(line);
    EXPECT_EQ(constant.Degree(), 0);
    EXPECT_EQ(constant.Value(9.0), 4.0);
}

TEST(CxPolynomeTest, IntegralIsExactAndSignedByDirection)
{
    // The integral of 1 + 2x + 3x^2 is x + x^2 + x^3.
    const CxPolynome p = Make({1, 2, 3});
    const auto primitive = [](double x) { return x + x * x + x * x * x; };
    // primitive(2) = 14 and primitive(−1) = −1, so the expected integral is 15. Swapping the
    // bounds must negate it, and equal bounds must give exactly 0.
    EXPECT_NEAR(p.Integral(-1.0, 2.0), primitive(2.0) - primitive(-1.0), kTolerance);
    EXPECT_NEAR(p.Integral(2.0, -1.0), -p.Integral(-1.0, 2.0), kTolerance);
    EXPECT_EQ(p.Integral(1.5, 1.5), 0.0);
}

TEST(CxPolynomeTest, ArchiveRoundTripSetsCapacityToDegree)
{
    CxPolynome original(6);
    // Capacity 6 but degree 2. The expected size counts a four-byte degree plus one eight-byte
    // value per coefficient from 0 to 2, so 4 + 24 = 28 bytes; the spare capacity is not written.
    original.SetCoefficients(1.5, 0, -2.25);
    const std::string bytes = Stored(original);
    EXPECT_EQ(bytes.size(), 4u + 3 * 8u);

    CArchive load(bytes);
    CxPolynome copy(1);
    copy.Serialize(load);
    EXPECT_TRUE(load.Ok());
    EXPECT_EQ(copy.Degree(), 2);
    // Loading into a capacity-1 polynomial must leave the capacity equal to the loaded degree,
    // here 2.
    EXPECT_EQ(copy.Capacity(), 2);
    for (int i = 0; i <= 2; ++i)
        EXPECT_EQ(copy.Coefficient(i), original.Coefficient(i));
}

TEST(CxPolynomeTest, CorruptArchiveFailsAndLeavesPolynomialUnchanged)
{
    // good holds the 28 bytes of 1 + 2x + 3x^2. Dropping 3 bytes leaves the last coefficient
    // incomplete, and keeping 2 bytes leaves the degree field incomplete.
    const std::string good = Stored(Make({1, 2, 3}));
    const std::string negativeDegree("\xFF\xFF\xFF\xFF", 4);
    const std::string absurdDegree("\xFF\xFF\xFF\x7F", 4);
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"cut inside the coefficients", good.substr(0, good.size() - 3)},
        {"cut inside the degree", good.substr(0, 2)},
        {"negative degree", negativeDegree + good.substr(4)},
        {"absurd degree", absurdDegree + good.substr(4)},
        {"a degree beyond the storage", Stored(Make({1})).replace(0, 4, std::string("\x09\0\0\0", 4)) + std::string(9 * 8, '\0')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CArchive load(c.bytes);
        // Each failed load must leave 7 + 8x untouched: degree 1 and value 15 at x = 1.
        CxPolynome p = Make({7, 8});
        p.Serialize(load);
        EXPECT_FALSE(load.Ok());
        EXPECT_EQ(p.Degree(), 1);
        EXPECT_EQ(p.Value(1.0), 15.0);
    }
}

// The engine's curves stay far below the storage; a product past it is not a number, never
// a silently truncated polynomial.
TEST(CxPolynomeTest, AProductPastTheStorageIsNotANumber)
{
    // x^4 · x^4 = x^8, which the test requires to be exactly kMaxDegree, with value 256 at x = 2.
    const CxPolynome full = Make({0, 0, 0, 0, 1}) * Make({0, 0, 0, 0, 1});
    EXPECT_EQ(full.Degree(), CxPolynome::kMaxDegree);
    EXPECT_EQ(full.Value(2.0), 256.0);
    // Raising the degree past kMaxDegree by x, by 1 + x, or directly by x^6 · x^3 must give a NaN
    // value. A zero-slope line keeps degree 8, so the value at 1 is 1 · 3 = 3.
    EXPECT_TRUE(std::isnan((full * CxLine(0.0, 1.0)).Value(1.0)));
    EXPECT_TRUE(std::isnan((full * Make({1, 1})).Value(1.0)));
    EXPECT_TRUE(std::isnan((Make({0, 0, 0, 0, 0, 0, 1}) * Make({0, 0, 0, 1})).Value(1.0)));
    EXPECT_EQ((full * CxLine(3.0, 0.0)).Value(1.0), 3.0) << "a constant keeps the degree";
}

// The concrete resultant's lever arm takes x p(x) without building the product: the very
// value of the built product's integral.
TEST(CxPolynomeTest, FirstMomentEqualsTheIntegralOfTheProductByX)
{
    // The bounds include a reversed pair, an empty interval and a wholly negative one. EXPECT_EQ
    // demands bit-identical results, so FirstMoment must round exactly as the integral of the
    // built product does. The degree-5 case rises to 6, still within kMaxDegree.
    const double bounds[][2] = {{0.0, 1.0}, {-0.7, 2.3}, {2.3, -0.7}, {0.15, 0.15}, {-3.0, -1.25}};
    for (const CxPolynome& p : {Make({2.5}), Make({1, -2, 0.5}), Make({0.3, 1e-3, -7, 2, 1.5, -0.25})}) {
        for (const auto& bound : bounds)
            EXPECT_EQ(p.FirstMoment(bound[0], bound[1]), (p * CxLine(0.0, 1.0)).Integral(bound[0], bound[1]))
                << p.Degree() << ": " << bound[0] << " to " << bound[1];
    }
}
