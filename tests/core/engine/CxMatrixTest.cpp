// Tests of CxMatrix: shape changes, element-wise operations, the shared error state,
// Gaussian elimination and the archive form.
#include "engine/CxMatrix.h"

#include "project/CArchive.h"

#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// A matrix written row by row, as it reads on paper.
CxMatrix FromRows(std::initializer_list<std::initializer_list<double>> rows)
{
    // The column count comes from the first row, so every row is expected to have that length.
    CxMatrix m(static_cast<int>(rows.size()), static_cast<int>(rows.begin()->size()));
    int i = 0;
    for (const auto& row : rows) {
        int j = 0;
        for (double value : row)
            m(i, j++) = value;
        ++i;
    }
    return m;
}

// The ASSERTs on the shape return from this helper only: a shape mismatch skips the element loop
// but lets the calling test go on.
void ExpectMatrixNear(const CxMatrix& actual, const CxMatrix& expected, double tolerance)
{
    ASSERT_EQ(actual.Rows(), expected.Rows());
    ASSERT_EQ(actual.Columns(), expected.Columns());
    for (int i = 0; i < expected.Rows(); ++i)
        for (int j = 0; j < expected.Columns(); ++j)
            EXPECT_NEAR(actual(i, j), expected(i, j), tolerance) << "at (" << i << ", " << j << ")";
}

// Writes the matrix to a fresh archive and returns the raw bytes, for tests that inspect or
// corrupt them.
std::string Stored(CxMatrix m)
{
    CArchive store;
    m.Serialize(store);
    return store.Bytes();
}

// The error code and message are held in state shared by all matrices, so the fixture clears them
// around each test to keep one test's error from showing in another.
class CxMatrixTest : public ::testing::Test {
protected:
    void SetUp() override { CxMatrix::ClearError(); }
    void TearDown() override { CxMatrix::ClearError(); }
};

} // namespace

// For each refused shape Resize returns false and sets the shared error and its message, while the
// 2 x 2 contents survive. Columns are checked before rows, and INT_MAX by INT_MAX fails on
// allocation.
TEST_F(CxMatrixTest, ResizeRefusesBadShapesAndKeepsTheMatrix)
{
    struct Case {
        const char* name;
        int rows, columns;
        int error;
    };
    const Case cases[] = {
        {"no columns", 3, 0, CxMatrix::kNoColumns},
        {"no rows", 0, 3, CxMatrix::kNoRows},
        {"neither: columns are checked first", 0, 0, CxMatrix::kNoColumns},
        {"negative rows", -1, 2, CxMatrix::kNoRows},
        {"beyond any memory", INT_MAX, INT_MAX, CxMatrix::kOutOfMemory},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The shared error persists across loop iterations, so each case starts from a cleared
        // state.
        CxMatrix::ClearError();
        CxMatrix m = FromRows({{1, 2}, {3, 4}});
        EXPECT_FALSE(m.Resize(c.rows, c.columns));
        EXPECT_EQ(CxMatrix::LastError(), c.error);
        EXPECT_EQ(CxMatrix::LastMessage(), CxMatrix::MessageOf(c.error));
        ExpectMatrixNear(m, FromRows({{1, 2}, {3, 4}}), 0.0);
    }
}

// Both a default matrix and one built with zero rows come out 1 x 1 holding 0. The refused
// construction still leaves kNoRows in the shared error.
TEST_F(CxMatrixTest, DefaultAndRefusedShapesGiveOneByOneZero)
{
    for (const CxMatrix& m : {CxMatrix(), CxMatrix(0, 4)}) {
        EXPECT_EQ(m.Rows(), 1);
        EXPECT_EQ(m.Columns(), 1);
        EXPECT_EQ(m(0, 0), 0.0);
    }
    EXPECT_EQ(CxMatrix::LastError(), CxMatrix::kNoRows);
}

// With the keep flag, the overlapping block is copied and new cells are zero: 2 x 3 to 3 x 2 keeps
// {1, 2} and {4, 5}. Without it, every cell is cleared even at an unchanged shape, and no error is
// set.
TEST_F(CxMatrixTest, ResizeKeepsTheOverlappingBlockOnRequest)
{
    CxMatrix kept = FromRows({{1, 2, 3}, {4, 5, 6}});
    ASSERT_TRUE(kept.Resize(3, 2, true));
    ExpectMatrixNear(kept, FromRows({{1, 2}, {4, 5}, {0, 0}}), 0.0);

    CxMatrix cleared = FromRows({{1, 2}, {3, 4}});
    ASSERT_TRUE(cleared.Resize(2, 2));
    ExpectMatrixNear(cleared, CxMatrix(2, 2), 0.0);
    EXPECT_EQ(CxMatrix::LastError(), CxMatrix::kNoError);
}

// On a 2 x 3 matrix, Identity sets (0,0) and (1,1) to 1 and every other cell to 0.
TEST_F(CxMatrixTest, IdentityOfNonSquareMatrix)
{
    CxMatrix m = FromRows({{5, 5, 5}, {5, 5, 5}});
    m.Identity();
    ExpectMatrixNear(m, FromRows({{1, 0, 0}, {0, 1, 0}}), 0.0);
}

// At returns the element for indices inside the shape. A row or column below 0 or at or past the
// size returns 0 and sets kBadIndex.
TEST_F(CxMatrixTest, CheckedAccessOutsideGivesErrorFourAndZero)
{
    const CxMatrix m = FromRows({{1, 2}, {3, 4}});
    EXPECT_EQ(m.At(1, 0), 3.0);
    EXPECT_EQ(CxMatrix::LastError(), CxMatrix::kNoError);
    for (auto [row, column] : {std::pair{2, 0}, {0, 2}, {-1, 0}, {0, -1}}) {
        SCOPED_TRACE(testing::Message() << row << ", " << column);
        CxMatrix::ClearError();
        EXPECT_EQ(m.At(row, column), 0.0);
        EXPECT_EQ(CxMatrix::LastError(), CxMatrix::kBadIndex);
    }
}

// A 2 x 1 block at (1, 2) needs rows and columns up to index 2, so the 2 x 2 matrix grows to 3 x
// 3, keeping its values and zero-filling the rest. A block that fits leaves the size alone, and a
// negative origin is refused with no change.
TEST_F(CxMatrixTest, SetBlockGrowsKeepingContents)
{
    CxMatrix m = FromRows({{1, 2}, {3, 4}});
    ASSERT_TRUE(m.SetBlock(1, 2, FromRows({{7}, {8}})));
    ExpectMatrixNear(m, FromRows({{1, 2, 0}, {3, 4, 7}, {0, 0, 8}}), 0.0);

    ASSERT_TRUE(m.SetBlock(0, 0, FromRows({{9}})));
    EXPECT_EQ(m.Rows(), 3);
    EXPECT_EQ(m(0, 0), 9.0);

    EXPECT_FALSE(m.SetBlock(-1, 0, FromRows({{9}})));
    EXPECT_EQ(CxMatrix::LastError(), CxMatrix::kBadIndex);
    EXPECT_EQ(m.Rows(), 3);
}

// AllLessOrEqual compares element by element. It is false when the operand shapes differ, even if
// every overlapping value would pass.
TEST_F(CxMatrixTest, ElementWiseOperations)
{
    const CxMatrix m = FromRows({{-1, 2}, {3, -4}});
    ExpectMatrixNear(m.Abs(), FromRows({{1, 2}, {3, 4}}), 0.0);

    EXPECT_TRUE(m.AllLessOrEqual(m.Abs()));
    EXPECT_FALSE(m.Abs().AllLessOrEqual(m));
    EXPECT_FALSE(m.AllLessOrEqual(FromRows({{9, 9, 9}, {9, 9, 9}})));

    // Only the overlapping block is subtracted; the shape stays the left operand's.
    ExpectMatrixNear(m.Subtract(FromRows({{1, 1, 1}})), FromRows({{-2, 1}, {3, -4}}), 0.0);
}

// Division by zero returns false, records kDivisionByZero and leaves the values untouched.
TEST_F(CxMatrixTest, DivisionByZeroIsRefused)
{
    CxMatrix m = FromRows({{2, 4}});
    ASSERT_TRUE(m.DivideByScalar(2.0));
    ExpectMatrixNear(m, FromRows({{1, 2}}), 0.0);
    EXPECT_FALSE(m.DivideByScalar(0.0));
    EXPECT_EQ(CxMatrix::LastError(), CxMatrix::kDivisionByZero);
    ExpectMatrixNear(m, FromRows({{1, 2}}), 0.0);
}

// Worked first row: (1, 2) times the columns gives 1 - 2 = -1, then 0 + 2 = 2, then 2 + 0 = 2.
TEST_F(CxMatrixTest, MultiplySumsOverTheCommonInnerSize)
{
    const CxMatrix a = FromRows({{1, 2}, {3, 4}, {5, 6}});
    ExpectMatrixNear(a.Multiply(FromRows({{1, 0, 2}, {-1, 1, 0}})),
                     FromRows({{-1, 2, 2}, {-1, 4, 6}, {-1, 6, 10}}), 0.0);
    // With a 3 x 1 right operand only its first two rows take part.
    ExpectMatrixNear(a.Multiply(FromRows({{1}, {1}, {100}})), FromRows({{3}, {7}, {11}}), 0.0);
}

TEST_F(CxMatrixTest, SolveNeedsPivotingAndHandlesSeveralRightSides)
{
    // A zero first diagonal element, and the largest element outside the first column:
    // complete pivoting takes 5, then 3 (the last diagonal element is no pivot).
    const CxMatrix a = FromRows({{0, 5, 1}, {1, -1, 0}, {3, 0, -2}});
    const CxMatrix expected = FromRows({{1, -2}, {2, 0.5}, {-3, 4}});
    // Building b from a known solution lets x be checked directly, and each column of b is solved
    // as a separate right side.
    const CxMatrix b = a.Multiply(expected);
    CxMatrix x;
    ASSERT_TRUE(CxMatrix::Solve(a, b, x));
    EXPECT_EQ(CxMatrix::LastError(), CxMatrix::kNoError);
    // Solve leaves the rank and the smallest pivot used in the shared state, which callers can
    // read after the call.
    EXPECT_EQ(CxMatrix::Shared().rank, 3);
    EXPECT_EQ(CxMatrix::Shared().smallestPivot, 3.0);
    ExpectMatrixNear(x, expected, 1e-12);
    // The operands are left as they were.
    ExpectMatrixNear(b, a.Multiply(expected), 0.0);
}

// For singular systems Solve returns false, sets kSingular, records the rank and leaves x as it
// was. The 1 x 1 case shows that a value as small as 1e-21 counts as a zero pivot.
TEST_F(CxMatrixTest, SingularSystemsReportTheRankAndLeaveTheResult)
{
    struct Case {
        const char* name;
        CxMatrix a;
        int rank;
    };
    const Case cases[] = {
        {"2 x 2 of rank 1", FromRows({{1, 2}, {2, 4}}), 1},
        {"2 x 2 zero", FromRows({{0, 0}, {0, 0}}), 0},
        {"3 x 3 of rank 2", FromRows({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}), 2},
        {"1 x 1 below the threshold", FromRows({{1e-21}}), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CxMatrix::ClearError();
        // Identity on an n x 1 shape gives a right side with a 1 in its first element only.
        CxMatrix b(c.a.Rows(), 1);
        b.Identity();
        CxMatrix x = FromRows({{42}});
        EXPECT_FALSE(CxMatrix::Solve(c.a, b, x));
        EXPECT_EQ(CxMatrix::LastError(), CxMatrix::kSingular);
        EXPECT_EQ(CxMatrix::Shared().rank, c.rank);
        // The message embeds the system size and the rank as decimal numbers.
        EXPECT_EQ(CxMatrix::LastMessage(), "Infinit\xE9 de solutions !\nTaille du syst\xE8me = "
                                               + std::to_string(c.a.Rows())
                                               + "\nRang du syst\xE8me = " + std::to_string(c.rank));
        ExpectMatrixNear(x, FromRows({{42}}), 0.0);
    }
}

// A non-square coefficient matrix, or a right side with a different row count, is refused with
// kBadIndex.
TEST_F(CxMatrixTest, SolveRefusesMismatchedShapes)
{
    CxMatrix x;
    EXPECT_FALSE(CxMatrix::Solve(CxMatrix(2, 3), CxMatrix(2, 1), x));
    EXPECT_EQ(CxMatrix::LastError(), CxMatrix::kBadIndex);
    // Cleared so that the second check cannot pass on the code left by the first.
    CxMatrix::ClearError();
    EXPECT_FALSE(CxMatrix::Solve(CxMatrix(2, 2), CxMatrix(3, 1), x));
    EXPECT_EQ(CxMatrix::LastError(), CxMatrix::kBadIndex);
}

TEST_F(CxMatrixTest, InverseTimesMatrixIsIdentity)
{
    const CxMatrix a = FromRows({{4, -2, 1}, {3, 6, -4}, {2, 1, 8}});
    CxMatrix inverse;
    // The inverse is checked from both sides: a times the inverse and the inverse times a must
    // each give the identity within 1e-14.
    ASSERT_TRUE(a.Inverse(inverse));
    CxMatrix identity(3, 3);
    identity.Identity();
    ExpectMatrixNear(a.Multiply(inverse), identity, 1e-14);
    ExpectMatrixNear(inverse.Multiply(a), identity, 1e-14);
}

TEST_F(CxMatrixTest, MessagesAreWindows1252)
{
    struct Case {
        int code;
        const char* message;
    };
    const Case cases[] = {
        {CxMatrix::kNoColumns, "Le nombre de colonnes doit \xEAtre sup\xE9rieur ou \xE9gal \xE0 1 !"},
        {CxMatrix::kNoRows, "Le nombre de lignes doit \xEAtre sup\xE9rieur ou \xE9gal \xE0 1 !"},
        {CxMatrix::kOutOfMemory, "M\xE9moire insuffisante !"},
        {CxMatrix::kBadIndex, "Indice non valide !"},
        {CxMatrix::kDivisionByZero, "Division par z\xE9ro !"},
        {CxMatrix::kBadPower, "Puissance invalide !"},
        {99, "Erreur inconnue !"},
    };
    // Each code maps to a fixed byte string, compared exactly, and an unknown code such as 99 gets
    // a generic message.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(CxMatrix::MessageOf(c.code), c.message);
    }
}

TEST_F(CxMatrixTest, ArchiveRoundTripResizesToTheStoredShape)
{
    const CxMatrix original = FromRows({{1, 2, 3}, {4, 5, 6}});
    const std::string bytes = Stored(original);
    // The layout is two 32-bit ints for rows and then columns, then the six doubles: 8 + 48 bytes.
    EXPECT_EQ(bytes.size(), 8u + 6 * 8u);
    CArchive peek(bytes);
    std::int32_t rows = 0;
    std::int32_t columns = 0;
    double firstValues[2] = {};
    peek.Exchange(rows);
    peek.Exchange(columns);
    peek.Exchange(firstValues[0]);
    peek.Exchange(firstValues[1]);
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(columns, 3);
    // The second value read is 4, element (1, 0).
    EXPECT_EQ(firstValues[1], 4.0); // column order

    CArchive load(bytes);
    CxMatrix copy(5, 1);
    // Loading into a 5 x 1 matrix reshapes it to the stored 2 x 3.
    copy.Serialize(load);
    EXPECT_TRUE(load.Ok());
    ExpectMatrixNear(copy, original, 0.0);
}

// A failed load leaves the matrix at 1 x 3 and the shared error at kNoError, so corrupt input is
// reported only through the archive's Ok().
TEST_F(CxMatrixTest, CorruptArchiveFailsAndLeavesMatrixUnchanged)
{
    const std::string good = Stored(FromRows({{1, 2}, {3, 4}}));
    struct Case {
        std::string name;
        std::string bytes;
    };
    std::vector<Case> cases = {
        {"zero rows", std::string(4, '\0') + good.substr(4)},
        {"negative columns", good.substr(0, 4) + std::string("\xFF\xFF\xFF\xFF", 4) + good.substr(8)},
        {"absurd shape", std::string("\xFF\xFF\xFF\x7F\xFF\xFF\xFF\x7F", 8) + good.substr(8)},
    };
    // Every strict prefix of the 40-byte good archive, from empty to one byte short, becomes a
    // case.
    for (std::size_t length = 0; length < good.size(); ++length)
        cases.push_back({"cut after " + std::to_string(length) + " bytes", good.substr(0, length)});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CArchive load(c.bytes);
        CxMatrix m = FromRows({{9, 8, 7}});
        m.Serialize(load);
        EXPECT_FALSE(load.Ok());
        ExpectMatrixNear(m, FromRows({{9, 8, 7}}), 0.0);
        EXPECT_EQ(CxMatrix::LastError(), CxMatrix::kNoError);
    }
}
