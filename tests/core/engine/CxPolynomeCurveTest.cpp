// Tests of CxPolynomeCurve: piece search, exact integrals, products, composition and archive.
#include "engine/CxPolynomeCurve.h"

#include "project/CxLine.h"
#include "project/CArchive.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

// Bound for results built from exact small values; the curves' breakpoint tolerance is a separate
// quantity, lying between 0.5e-8 and 2e-8 in the cases below.
constexpr double kTolerance = 1e-12;

// SetSize comes before the breaks and pieces. A curve of n pieces takes n + 1 breaks at indices 0
// to n, which the caller must supply.
CxPolynomeCurve MakeCurve(const std::vector<double>& breaks, const std::vector<CxPolynome>& pieces)
{
    CxPolynomeCurve curve;
    curve.SetSize(static_cast<int>(pieces.size()));
    for (int i = 0; i < static_cast<int>(breaks.size()); ++i)
        curve.SetBreak(i, breaks[i]);
    for (int i = 0; i < static_cast<int>(pieces.size()); ++i)
        curve.SetPiece(i, pieces[i]);
    return curve;
}

// Coefficients go in rising powers, so Poly(0, 0, 1) is x^2, and SteppedCurve's Value(4) = 16
// confirms it.
CxPolynome Poly(double c0, double c1 = 0, double c2 = 0)
{
    CxPolynome p;
    p.SetCoefficients(c0, c1, c2);
    return p;
}

// 2 on [0, 1], x on [1, 2], x^2 on [2, 4]: each inner breakpoint is a jump, so the
// value there tells which piece was chosen.
CxPolynomeCurve SteppedCurve()
{
    return MakeCurve({0, 1, 2, 4}, {Poly(2), Poly(0, 1), Poly(0, 0, 1)});
}

std::vector<double> Breaks(const CxPolynomeCurve& curve)
{
    std::vector<double> breaks;
    for (int i = 0; i <= curve.PieceCount(); ++i)
        breaks.push_back(curve.Break(i));
    return breaks;
}

std::string Stored(CxPolynomeCurve curve)
{
    CArchive store;
    curve.Serialize(store);
    return store.Bytes();
}

// Compares piece count, breakpoints and every coefficient exactly, without a tolerance.
void ExpectSameCurve(const CxPolynomeCurve& actual, const CxPolynomeCurve& expected)
{
    ASSERT_EQ(actual.PieceCount(), expected.PieceCount());
    EXPECT_EQ(Breaks(actual), Breaks(expected));
    for (int i = 0; i < expected.PieceCount(); ++i) {
        ASSERT_EQ(actual.Piece(i).Degree(), expected.Piece(i).Degree());
        for (int k = 0; k <= expected.Piece(i).Degree(); ++k)
            EXPECT_EQ(actual.Piece(i).Coefficient(k), expected.Piece(i).Coefficient(k));
    }
}

} // namespace

TEST(CxPolynomeCurveTest, DefaultCurveIsOneZeroPieceAtTheOrigin)
{
    const CxPolynomeCurve curve;
    EXPECT_EQ(curve.PieceCount(), 1);
    EXPECT_EQ(curve.First(), 0.0);
    EXPECT_EQ(curve.Last(), 0.0);
    EXPECT_EQ(curve.TotalIntegral(), 0.0);
}

// Outside the domain by more than the tolerance, FindPiece gives nullopt. An x within tolerance of
// an inner breakpoint, on either side, belongs to the piece starting there, and the last
// breakpoint belongs to the last piece.
TEST(CxPolynomeCurveTest, FindPieceFollowsTheBreakpointTolerance)
{
    struct Case {
        const char* name;
        double x;
        std::optional<int> piece;
    };
    const Case cases[] = {
        {"first breakpoint", 0.0, 0},
        {"just below the domain, within tolerance", -0.5e-8, 0},
        {"below the domain", -2e-8, std::nullopt},
        {"inside the first piece", 0.5, 0},
        {"inner breakpoint takes the piece starting there", 1.0, 1},
        {"within tolerance below an inner breakpoint", 1.0 - 0.5e-8, 1},
        {"second inner breakpoint", 2.0, 2},
        {"last breakpoint", 4.0, 2},
        {"just above the domain, within tolerance", 4.0 + 0.5e-8, 2},
        {"above the domain", 4.0 + 2e-8, std::nullopt},
    };
    const CxPolynomeCurve curve = SteppedCurve();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(curve.FindPiece(c.x), c.piece);
    }
}

// The values at 1 and 2, which are 1 and 4, show that the piece starting at each inner breakpoint
// is the one evaluated.
TEST(CxPolynomeCurveTest, ValueUsesTheFoundPieceAndIsZeroOutside)
{
    const CxPolynomeCurve curve = SteppedCurve();
    EXPECT_EQ(curve.Value(0.5), 2.0);
    EXPECT_EQ(curve.Value(1.0), 1.0);
    EXPECT_EQ(curve.Value(2.0), 4.0);
    EXPECT_EQ(curve.Value(4.0), 16.0);
    EXPECT_EQ(curve.Value(4.0 + 2e-8), 0.0);
    EXPECT_EQ(curve.Value(-1.0), 0.0);
}

TEST(CxPolynomeCurveTest, IntegralIsExactClippedAndOrderFree)
{
    const double cube = 1.0 / 3.0;
    // 2 on [0, 1] gives 2, x on [1, 2] gives (4 - 1) / 2 = 1.5, and x^2 on [2, 4] gives (64 - 8) /
    // 3.
    const double total = 2.0 + 1.5 + (64.0 - 8.0) * cube;
    struct Case {
        const char* name;
        double a, b, expected;
    };
    const Case cases[] = {
        {"whole domain", 0.0, 4.0, total},
        {"inside one piece", 2.5, 3.0, (27.0 - 15.625) * cube},
        {"across three pieces", 0.5, 3.0, 1.0 + 1.5 + (27.0 - 8.0) * cube},
        {"between two inner breakpoints", 1.0, 2.0, 1.5},
        {"clipped at both ends", -5.0, 10.0, total},
        {"clipped at the start", -1.0, 1.0, 2.0},
        {"beyond the last breakpoint", 4.0, 6.0, 0.0},
        {"before the first breakpoint", -2.0, 0.0, 0.0},
        {"empty range", 1.5, 1.5, 0.0},
    };
    const CxPolynomeCurve curve = SteppedCurve();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(curve.Integral(c.a, c.b), c.expected, kTolerance);
        // Swapped bounds give the same value, not its negative, and bounds outside the domain are
        // clipped to it.
        EXPECT_EQ(curve.Integral(c.b, c.a), curve.Integral(c.a, c.b));
    }
    EXPECT_NEAR(curve.TotalIntegral(), total, kTolerance);
}

TEST(CxPolynomeCurveTest, CentroidOfRectangleAndTriangle)
{
    // The centroid is the integral-weighted mean abscissa. Constant 3 on [0, 2] gives 1, and y = x
    // on [0, 3] gives 9 / 4.5 = 2.
    EXPECT_NEAR(MakeCurve({0, 1, 2}, {Poly(3), Poly(3)}).Centroid(), 1.0, kTolerance);
    EXPECT_NEAR(MakeCurve({0, 3}, {Poly(0, 1)}).Centroid(), 2.0, kTolerance);
}

TEST(CxPolynomeCurveTest, MultiplyingInPlaceKeepsBreakpoints)
{
    const CxPolynomeCurve original = SteppedCurve();
    CxPolynomeCurve byLine = original;
    // CxLine(1, -0.5) acts as 1 - 0.5x here, as the expected values below show.
    byLine *= CxLine(1.0, -0.5);
    CxPolynomeCurve byPolynome = original;
    byPolynome *= Poly(0, 0, 2);
    EXPECT_EQ(Breaks(byLine), Breaks(original));
    EXPECT_EQ(Breaks(byPolynome), Breaks(original));
    for (double x : {0.25, 1.0, 1.5, 3.0}) {
        SCOPED_TRACE(x);
        EXPECT_NEAR(byLine.Value(x), original.Value(x) * (1.0 - 0.5 * x), kTolerance);
        EXPECT_NEAR(byPolynome.Value(x), original.Value(x) * 2.0 * x * x, kTolerance);
    }
}

TEST(CxPolynomeCurveTest, ProductCutsAtTheUnionOfBreakpointsOverTheOverlap)
{
    const CxPolynomeCurve first = SteppedCurve();
    // 1 + 0.5e-8 lies within the tolerance of the first curve's breakpoint 1 and is dropped.
    const CxPolynomeCurve second =
        MakeCurve({-1, 0.5, 1 + 0.5e-8, 3, 5}, {Poly(1), Poly(1, 1), Poly(3), Poly(0, 1)});
    // The product spans only the overlap [0, 4]. The second curve's -1 and 5 fall outside it, and
    // 1 + 0.5e-8 merges into 1, which leaves {0, 0.5, 1, 2, 3, 4}.
    const CxPolynomeCurve product = first.Product(second);

    EXPECT_EQ(Breaks(product), (std::vector<double>{0, 0.5, 1, 2, 3, 4}));
    for (double x : {0.25, 0.75, 1.5, 2.5, 3.5}) {
        SCOPED_TRACE(x);
        EXPECT_NEAR(product.Value(x), first.Value(x) * second.Value(x), kTolerance);
    }
    // The piece at 1 comes from the piece the second curve finds there, 3.
    EXPECT_NEAR(product.Value(1.0), 3.0, kTolerance);
}

// The evaluations write into curves they reuse: what a curve held before never shows.
TEST(CxPolynomeCurveTest, WritingIntoAUsedCurveGivesTheFreshResult)
{
    const CxPolynomeCurve first = SteppedCurve();
    const CxPolynomeCurve second = MakeCurve({-1, 0.5, 3}, {Poly(2), Poly(0, 1)});
    const CxLine line(0.5, -2.0);
    // One reused curve has more pieces than the result and the other lies wholly outside it, so
    // any stale piece or breakpoint would change the compared breaks or integrals.
    for (const CxPolynomeCurve& used : {MakeCurve({-9, -8, -7, -6, 8, 9}, {Poly(1), Poly(2), Poly(3), Poly(4), Poly(5)}),
                                        MakeCurve({20, 21}, {Poly(7)})}) {
        CxPolynomeCurve product = used;
        first.ProductInto(second, product);
        const CxPolynomeCurve fresh = first.Product(second);
        EXPECT_EQ(Breaks(product), Breaks(fresh));
        EXPECT_EQ(product.TotalIntegral(), fresh.TotalIntegral());

        CxPolynomeCurve composed = used;
        first.ComposeInto(line, composed);
        EXPECT_EQ(Breaks(composed), Breaks(first.Compose(line)));
        EXPECT_EQ(composed.TotalIntegral(), first.Compose(line).TotalIntegral());

        CxPolynomeCurve empty = used;
        // A factor on [50, 60] misses [0, 4], so the target is emptied to zero pieces.
        first.ProductInto(MakeCurve({50, 60}, {Poly(1)}), empty);
        EXPECT_EQ(empty.PieceCount(), 0);
        EXPECT_EQ(empty.TotalIntegral(), 0.0);
    }
}

// The concrete resultant integrates the product without building it: the very sums of the
// built product, bound for bound.
TEST(CxPolynomeCurveTest, IntegratingAProductEqualsIntegratingTheBuiltProduct)
{
    const CxPolynomeCurve first = SteppedCurve();
    const CxPolynomeCurve second = MakeCurve({-1, 0.5, 1 + 0.5e-8, 3, 5}, {Poly(1), Poly(1, 1), Poly(3), Poly(0, 1)});
    std::vector<double> room;
    // The bounds cover a reversed range, clipping, bounds within tolerance of a breakpoint, an
    // empty range and ranges outside the domain. EXPECT_EQ then demands the very same arithmetic
    // as the built product.
    const double bounds[][2] = {{0.2, 3.7}, {3.7, 0.2}, {-5, 10}, {1, 1 + 0.2e-8}, {2.5, 2.5},
                                {0.6, 0.9}, {4.5, 9}, {-3, -1}, {1 - 0.5e-8, 3}};
    for (const auto& bound : bounds) {
        SCOPED_TRACE(std::to_string(bound[0]) + " to " + std::to_string(bound[1]));
        CxPolynomeCurve product = first.Product(second);
        const double integral = product.Integral(bound[0], bound[1]);
        // Multiplying by CxLine(0, 1), which acts as x, turns the product's integral into its
        // first moment.
        product *= CxLine(0.0, 1.0);
        // room is scratch storage handed to each call and reused across the iterations.
        const CxPolynomeCurve::ProductIntegrals sums = first.IntegrateProduct(second, bound[0], bound[1], room);
        EXPECT_EQ(sums.integral, integral);
        EXPECT_EQ(sums.firstMoment, product.Integral(bound[0], bound[1]));
    }
    const CxPolynomeCurve::ProductIntegrals disjoint = first.IntegrateProduct(MakeCurve({5, 6}, {Poly(1)}), 0, 9, room);
    EXPECT_EQ(disjoint.integral, 0.0);
    EXPECT_EQ(disjoint.firstMoment, 0.0);
}

TEST(CxPolynomeCurveTest, ProductOfDisjointCurvesIsEmpty)
{
    const CxPolynomeCurve product =
        SteppedCurve().Product(MakeCurve({5, 6}, {Poly(1)}));
    // Disjoint domains give no pieces, so the integral is 0 and Value is 0 everywhere.
    EXPECT_EQ(product.PieceCount(), 0);
    EXPECT_EQ(product.TotalIntegral(), 0.0);
    EXPECT_EQ(product.Value(5.0), 0.0);
}

// Compose maps each breakpoint x to u = (x - a) / b. With (1, 0.5), the breaks 0, 1, 2, 4 become
// -2, 0, 2, 6. With (1, -2) they become 0.5, 0, -0.5, -1.5 and are listed ascending.
TEST(CxPolynomeCurveTest, ComposeMapsBreakpointsAndPreservesIntegrals)
{
    struct Case {
        const char* name;
        CxLine line;
        std::vector<double> breaks;
    };
    const Case cases[] = {
        {"rising", CxLine(1.0, 0.5), {-2, 0, 2, 6}},
        {"falling reverses the breakpoints", CxLine(1.0, -2.0), {-1.5, -0.5, 0, 0.5}},
        {"mirror", CxLine(0.0, -1.0), {-4, -2, -1, 0}},
    };
    const CxPolynomeCurve curve = SteppedCurve();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CxPolynomeCurve composed = curve.Compose(c.line);
        EXPECT_EQ(Breaks(composed), c.breaks);
        for (double x : {0.5, 1.5, 3.0})
            EXPECT_NEAR(composed.Value((x - c.line.a) / c.line.b), curve.Value(x), 1e-12);

        // x = a + b u, so dx = |b| du over the mapped range.
        const double u1 = (0.5 - c.line.a) / c.line.b;
        const double u2 = (3.0 - c.line.a) / c.line.b;
        const double scale = std::abs(c.line.b);
        EXPECT_NEAR(composed.Integral(u1, u2) * scale, curve.Integral(0.5, 3.0), 1e-12);
        EXPECT_NEAR(composed.TotalIntegral() * scale, curve.TotalIntegral(), 1e-12);
    }
}

TEST(CxPolynomeCurveTest, ArchiveRoundTrip)
{
    const CxPolynomeCurve empty = SteppedCurve().Product(MakeCurve({5, 6}, {Poly(1)}));
    // Both a normal curve and a zero-piece curve load into a differently shaped target and come
    // out identical, with no bytes left unread.
    for (const CxPolynomeCurve& original : {SteppedCurve(), empty}) {
        SCOPED_TRACE(original.PieceCount());
        CArchive load(Stored(original));
        CxPolynomeCurve copy = MakeCurve({7, 8}, {Poly(9)});
        copy.Serialize(load);
        EXPECT_TRUE(load.Ok());
        EXPECT_EQ(load.Remaining(), 0u);
        ExpectSameCurve(copy, original);
    }
}

TEST(CxPolynomeCurveTest, CorruptArchiveFailsAndLeavesCurveUnchanged)
{
    const std::string good = Stored(SteppedCurve());
    std::string unsorted = good;
    // The offset skips the 4-byte count and the first 8-byte breakpoint, so the second breakpoint
    // is overwritten and the sequence is no longer ascending.
    unsorted.replace(4 + 8, 8, std::string("\0\0\0\0\0\0\x14\x40", 8)); // x1 = 5
    struct Case {
        std::string name;
        std::string bytes;
    };
    std::vector<Case> cases = {
        {"negative count", std::string("\xFF\xFF\xFF\xFF", 4) + good.substr(4)},
        {"absurd count", std::string("\x00\x00\x00\x40", 4) + good.substr(4)},
        {"breakpoints out of order", unsorted},
    };
    // Every strict prefix of the good archive becomes a truncation case.
    for (std::size_t length = 0; length < good.size(); ++length)
        cases.push_back({"cut after " + std::to_string(length) + " bytes", good.substr(0, length)});

    // The target starts as one piece on [7, 8], so any partial assignment from a failed load would
    // show in the comparison.
    const CxPolynomeCurve before = MakeCurve({7, 8}, {Poly(9)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CArchive load(c.bytes);
        CxPolynomeCurve curve = before;
        curve.Serialize(load);
        EXPECT_FALSE(load.Ok());
        ExpectSameCurve(curve, before);
    }
}
