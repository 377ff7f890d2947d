// Dense matrices and their shared error state: see CxMatrix.h.
#include "CxMatrix.h"

#include "project/CArchive.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <new>
#include <numeric>
#include <utility>

namespace {

// The column order of an elimination; inline for the small systems.
using Permutation = InlineBuffer<int, 16>;

// The row and column of a pivot in the full matrix.
struct Position {
    int row;
    int column;
};

// Zero elements for a rows x columns matrix; false when memory runs out.
bool AllocateZeros(CxMatrix::Values& values, int rows, int columns)
{
    // Checks that rows × columns fits before multiplying, so the product cannot wrap around.
    // Resize has already rejected a zero column count.
    if (static_cast<std::size_t>(rows) > values.max_size() / static_cast<std::size_t>(columns))
        return false;
    try {
        // All elements start at zero, so a resize without keepContents yields a zero matrix.
        values.assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns), 0.0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void SwapRows(CxMatrix& m, int first, int second)
{
    for (int column = 0; column < m.Columns(); ++column)
        std::swap(m(first, column), m(second, column));
}

void SwapColumns(CxMatrix& m, int first, int second)
{
    for (int row = 0; row < m.Rows(); ++row)
        std::swap(m(row, first), m(row, second));
}

// The element of greatest magnitude in rows and columns >= step; the first maximum met
// in row order wins.
Position FindPivot(const CxMatrix& a, int step)
{
    Position pivot{step, step};
    // Starting below zero means even an all-zero block selects its first element (step, step).
    // That gives Triangulate a zero magnitude to reject.
    double largest = -1.0;
    for (int row = step; row < a.Rows(); ++row) {
        for (int column = step; column < a.Columns(); ++column) {
            if (std::abs(a(row, column)) > largest) {
                largest = std::abs(a(row, column));
                pivot = {row, column};
            }
        }
    }
    return pivot;
}

// Subtracts multiples of the pivot row from every row below it, in A and in B.
void EliminateBelow(CxMatrix& a, CxMatrix& b, int step)
{
    // Columns left of step are already zero below the diagonal, so only columns from step onwards
    // change in A. In B every column changes, because it carries each right-hand side.
    for (int row = step + 1; row < a.Rows(); ++row) {
        const double factor = a(row, step) / a(step, step);
        for (int column = step; column < a.Columns(); ++column)
            a(row, column) -= factor * a(step, column);
        for (int column = 0; column < b.Columns(); ++column)
            b(row, column) -= factor * b(step, column);
    }
}

// Forward elimination with complete pivoting; the column swaps are recorded in
// permutation. Returns the number of completed steps (n - 1 when none was stopped).
int Triangulate(CxMatrix& a, CxMatrix& b, Permutation& permutation)
{
    CxMatrix::SharedState& shared = CxMatrix::Shared();
    const int lastStep = a.Rows() - 1;
    // A system of n equations needs n − 1 steps. A 1 × 1 system takes none, and Solve tests its
    // single element as the last pivot.
    for (int step = 0; step < lastStep; ++step) {
        const Position pivot = FindPivot(a, step);
        const double magnitude = std::abs(a(pivot.row, pivot.column));
        // Written so that a NaN pivot stops the elimination too.
        if (!(magnitude > shared.pivotThreshold))
            return step;
        // Holds the smallest pivot accepted in this Solve, which Solve reset before eliminating.
        shared.smallestPivot = std::min(shared.smallestPivot, magnitude);
        // Rows move in A and B together, because a row swap only reorders equations. Columns move
        // only in A, with the swap recorded in permutation, because a column swap reorders the
        // unknowns instead.
        SwapRows(a, step, pivot.row);
        SwapRows(b, step, pivot.row);
        SwapColumns(a, step, pivot.column);
        std::swap(permutation[step], permutation[pivot.column]);
        EliminateBelow(a, b, step);
    }
    return lastStep;
}

// Solves the upper-triangular system for each column of B; unknown i of the pivoted
// system is unknown permutation[i] of the original one.
CxMatrix BackSubstitute(const CxMatrix& a, CxMatrix& b, const Permutation& permutation)
{
    const int n = a.Rows();
    CxMatrix solution(n, b.Columns());
    for (int column = 0; column < b.Columns(); ++column) {
        for (int i = n - 1; i >= 0; --i) {
            // Rows j > i of this column already hold solved pivoted unknowns, which are
            // overwritten in place.
            double sum = b(i, column);
            for (int j = i + 1; j < n; ++j)
                sum -= a(i, j) * b(j, column);
            b(i, column) = sum / a(i, i);
            // Unscrambles the column pivoting. For example, with permutation {2, 0, 1}, pivoted
            // unknown 0 is written to row 2 of the solution.
            solution(permutation[i], column) = b(i, column);
        }
    }
    return solution;
}

} // namespace

// A default matrix holds one zero element.
CxMatrix::CxMatrix() : m_values(1, 0.0) {}

CxMatrix::CxMatrix(int rows, int columns) : CxMatrix()
{
    // If Resize fails, the error is raised and the object keeps its default single element.
    Resize(rows, columns);
}

void CxMatrix::Serialize(CArchive& archive)
{
    // Copied to 32-bit locals so the stored width does not depend on the member types.
    std::int32_t rows = m_rows;
    std::int32_t columns = m_columns;
    archive.Exchange(rows);
    archive.Exchange(columns);
    if (archive.IsStoring()) {
        for (double& value : m_values)
            archive.Exchange(value);
        return;
    }
    // On load, the shape and the values go into locals first. A failed or truncated read therefore
    // leaves the current matrix untouched.
    if (!archive.Ok())
        return;
    // A corrupt shape must not size a vector beyond what the archive can hold.
    if (rows < 1 || columns < 1
        || archive.Remaining() / sizeof(double) / static_cast<std::size_t>(rows)
               < static_cast<std::size_t>(columns)) {
        archive.Fail();
        return;
    }
    Values loaded(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns), 0.0);
    for (double& value : loaded)
        archive.Exchange(value);
    if (!archive.Ok())
        return;
    m_rows = rows;
    m_columns = columns;
    m_values = std::move(loaded);
}

// One per thread, so that calculations may run side by side.
CxMatrix::SharedState& CxMatrix::Shared()
{
    thread_local SharedState state;
    return state;
}

void CxMatrix::ClearError()
{
    // Errors persist: none of the functions shown reset them on success. A caller must clear them
    // before the calls whose errors it wants to read.
    Shared().lastError = kNoError;
    Shared().lastMessage.clear();
}

std::string CxMatrix::MessageOf(int code)
{
    switch (code) {
    case kNoColumns:
        return "Le nombre de colonnes doit \xEAtre sup\xE9rieur ou \xE9gal \xE0 1 !";
    case kNoRows:
        return "Le nombre de lignes doit \xEAtre sup\xE9rieur ou \xE9gal \xE0 1 !";
    case kOutOfMemory:
        return "M\xE9moire insuffisante !";
    case kBadIndex:
        return "Indice non valide !";
    case kDivisionByZero:
        return "Division par z\xE9ro !";
    case kSingular:
        // This message ends with a line break so that Solve can append the system's size and rank
        // on lines of their own.
        return "Infinit\xE9 de solutions !\n";
    case kBadPower:
        return "Puissance invalide !";
    default:
        return "Erreur inconnue !";
    }
}

void CxMatrix::RaiseError(int code)
{
    Shared().lastError = code;
    // The message always matches the code, through MessageOf.
    Shared().lastMessage = MessageOf(code);
}

double CxMatrix::At(int row, int column) const
{
    if (row < 0 || row >= m_rows || column < 0 || column >= m_columns) {
        RaiseError(kBadIndex);
        return 0.0;
    }
    // The bounds-checked read. Outside the matrix it raises kBadIndex and returns 0 instead of
    // reading memory.
    return (*this)(row, column);
}

bool CxMatrix::Resize(int rows, int columns, bool keepContents)
{
    // Columns are checked first, which AllocateZeros relies on when it divides by the column
    // count.
    if (columns < 1) {
        RaiseError(kNoColumns);
        return false;
    }
    if (rows < 1) {
        RaiseError(kNoRows);
        return false;
    }
    Values values;
    if (!AllocateZeros(values, rows, columns)) {
        RaiseError(kOutOfMemory);
        return false;
    }
    // Copies only the overlap of the old and new shapes, into column-major position i + j × rows;
    // new elements stay zero. On any failure above, the matrix is unchanged.
    if (keepContents) {
        for (int j = 0; j < std::min(columns, m_columns); ++j)
            for (int i = 0; i < std::min(rows, m_rows); ++i)
                values[i + j * rows] = (*this)(i, j);
    }
    m_rows = rows;
    m_columns = columns;
    m_values = std::move(values);
    return true;
}

void CxMatrix::Zero()
{
    std::fill(m_values.begin(), m_values.end(), 0.0);
}

void CxMatrix::Identity()
{
    Zero();
    // A rectangular matrix gets ones on its first min(rows, columns) diagonal elements.
    for (int i = 0; i < std::min(m_rows, m_columns); ++i)
        (*this)(i, i) = 1.0;
}

bool CxMatrix::SetBlock(int row, int column, const CxMatrix& block)
{
    if (row < 0 || column < 0) {
        RaiseError(kBadIndex);
        return false;
    }
    constexpr int kLargest = std::numeric_limits<int>::max();
    // Checks that row + block rows and column + block columns stay within int before adding them,
    // and reports overflow as kOutOfMemory.
    if (row > kLargest - block.m_rows || column > kLargest - block.m_columns) {
        RaiseError(kOutOfMemory);
        return false;
    }
    // The matrix grows to hold the block and keeps its contents. For example, a 2 × 2 block placed
    // at (1, 1) in a 2 × 2 matrix makes it 3 × 3.
    const int rows = std::max(m_rows, row + block.m_rows);
    const int columns = std::max(m_columns, column + block.m_columns);
    if ((rows != m_rows || columns != m_columns) && !Resize(rows, columns, true))
        return false;
    for (int j = 0; j < block.m_columns; ++j)
        for (int i = 0; i < block.m_rows; ++i)
            (*this)(row + i, column + j) = block(i, j);
    return true;
}

CxMatrix CxMatrix::Abs() const
{
    CxMatrix result = *this;
    for (double& value : result.m_values)
        value = std::abs(value);
    return result;
}

bool CxMatrix::AllLessOrEqual(const CxMatrix& other) const
{
    // Different shapes compare false. A NaN on either side also fails the element test.
    if (m_rows != other.m_rows || m_columns != other.m_columns)
        return false;
    return std::equal(m_values.begin(), m_values.end(), other.m_values.begin(),
                      [](double mine, double theirs) { return mine <= theirs; });
}

void CxMatrix::SubtractInPlace(const CxMatrix& other)
{
    // Only the overlapping rows and columns are subtracted; a shape mismatch raises no error.
    for (int j = 0; j < std::min(m_columns, other.m_columns); ++j)
        for (int i = 0; i < std::min(m_rows, other.m_rows); ++i)
            (*this)(i, j) -= other(i, j);
}

CxMatrix CxMatrix::Subtract(const CxMatrix& other) const
{
    CxMatrix difference = *this;
    difference.SubtractInPlace(other);
    return difference;
}

bool CxMatrix::DivideByScalar(double divisor)
{
    // A zero divisor raises kDivisionByZero and leaves every element unchanged.
    if (divisor == 0.0) {
        RaiseError(kDivisionByZero);
        return false;
    }
    for (double& value : m_values)
        value /= divisor;
    return true;
}

CxMatrix CxMatrix::Multiply(const CxMatrix& other) const
{
    CxMatrix product(m_rows, other.m_columns);
    // Sums over the smaller of the two inner dimensions.
    const int inner = std::min(m_columns, other.m_rows);
    for (int j = 0; j < other.m_columns; ++j) {
        for (int i = 0; i < m_rows; ++i) {
            double sum = 0.0;
            for (int k = 0; k < inner; ++k)
                sum += (*this)(i, k) * other(k, j);
            product(i, j) = sum;
        }
    }
    return product;
}

bool CxMatrix::Solve(const CxMatrix& a, const CxMatrix& b, CxMatrix& solution)
{
    const int n = a.Rows();
    // A must be square and B must have one row per equation. Otherwise kBadIndex is raised and
    // solution is left as it was.
    if (a.Columns() != n || b.Rows() != n) {
        RaiseError(kBadIndex);
        return false;
    }
    SharedState& shared = Shared();
    // Rank and smallest pivot are reset at the start of each Solve and describe only this call.
    shared.rank = n;
    shared.smallestPivot = std::numeric_limits<double>::max();

    // Elimination works on copies, so the caller's A and B are not modified.
    CxMatrix system = a;
    CxMatrix rightSide = b;
    Permutation permutation(static_cast<std::size_t>(n), 0);
    std::iota(permutation.begin(), permutation.end(), 0);
    const int steps = Triangulate(system, rightSide, permutation);
    // The last diagonal element is the pivot that elimination never tests.
    if (steps < n - 1 || !(std::abs(system(n - 1, n - 1)) >= shared.pivotThreshold)) {
        shared.rank = steps;
        RaiseError(kSingular);
        shared.lastMessage += "Taille du syst\xE8me = " + std::to_string(n)
                            + "\nRang du syst\xE8me = " + std::to_string(steps);
        return false;
    }
    solution = BackSubstitute(system, rightSide, permutation);
    return true;
}

bool CxMatrix::Inverse(CxMatrix& inverse) const
{
    CxMatrix identity(m_rows, m_rows);
    identity.Identity();
    return Solve(*this, identity, inverse);
}
