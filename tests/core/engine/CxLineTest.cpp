// Tests of CxLine: construction through points, arithmetic and the archive form.
#include "project/CxLine.h"

#include "project/CArchive.h"

#include <gtest/gtest.h>

// Each case gives two points, and the built line must return each y at its x within 1e-14. The
// cases include a horizontal line and points given right to left.
TEST(CxLineTest, ThroughPointsPassesThroughBoth)
{
    struct Case {
        const char* name;
        double x1, y1, x2, y2;
    };
    const Case cases[] = {
        {"rising", 0.0, 1.0, 2.0, 5.0},
        {"falling, negative levels", -3.0, 2.0, -1.0, -4.0},
        {"horizontal", 1.5, 7.0, 4.0, 7.0},
        {"points given right to left", 0.2, 0.0035, -0.1, -0.01},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CxLine line;
        line.ThroughPoints(c.x1, c.y1, c.x2, c.y2);
        EXPECT_NEAR(line.Value(c.x1), c.y1, 1e-14);
        EXPECT_NEAR(line.Value(c.x2), c.y2, 1e-14);
    }
}

TEST(CxLineTest, SumAndScalarProductActOnBothComponents)
{
    const CxLine sum = CxLine(1.0, 2.0) + CxLine(-3.0, 0.5);
    EXPECT_DOUBLE_EQ(sum.a, -2.0);
    EXPECT_DOUBLE_EQ(sum.b, 2.5);

    const CxLine scaled = CxLine(1.0, -2.0) * 3.0;
    EXPECT_DOUBLE_EQ(scaled.a, 3.0);
    EXPECT_DOUBLE_EQ(scaled.b, -6.0);
}

TEST(CxLineTest, ArchiveHoldsSlopeThenInterceptAndRoundTrips)
{
    CxLine original(1.25, -0.5);
    CArchive store;
    original.Serialize(store);
    // Two doubles make 16 bytes. The first one stored is b, which the compose tests treat as the
    // slope in x = a + b u.
    ASSERT_EQ(store.Bytes().size(), 16u);
    CArchive peek(store.Bytes());
    double first = 0.0;
    peek.Exchange(first);
    EXPECT_EQ(first, -0.5);

    CArchive load(store.Bytes());
    CxLine copy;
    copy.Serialize(load);
    EXPECT_TRUE(load.Ok());
    EXPECT_EQ(copy.a, 1.25);
    EXPECT_EQ(copy.b, -0.5);
}

// Twelve bytes hold one double and part of a second. The read fails and the line keeps (7, 8), so
// a partial read assigns neither component.
TEST(CxLineTest, TruncatedArchiveFailsAndLeavesLineUnchanged)
{
    CxLine original(1.25, -0.5);
    CArchive store;
    original.Serialize(store);

    CArchive load(store.Bytes().substr(0, 12));
    CxLine line(7.0, 8.0);
    line.Serialize(load);
    EXPECT_FALSE(load.Ok());
    EXPECT_EQ(line.a, 7.0);
    EXPECT_EQ(line.b, 8.0);
}
