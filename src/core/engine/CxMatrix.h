// Dense matrix stored column by column, with Gaussian elimination by complete pivoting.
//
// All matrices of a thread share one error state: an operation that fails stores its error code,
// its message and, for a singular system, the rank found; it never shows anything and
// never ends the process. Callers test LastError() and clear it with ClearError().
#pragma once

#include "InlineBuffer.h"
#include "project/CxSerializable.h"

#include <string>

class CxMatrix : public CxSerializable {
public:
    enum Error {
        kNoError = 0,
        kNoColumns = 1,
        kNoRows = 2,
        kOutOfMemory = 3,
        kBadIndex = 4,
        kDivisionByZero = 5,
        kSingular = 6,
        kBadPower = 7,
    };

    // The settings and diagnostics shared by every matrix of the program.
    struct SharedState {
        double pivotThreshold = 1e-20;
        int lastError = kNoError;
        std::string lastMessage;
        int rank = 0;                      // rank found by the last elimination
        double smallestPivot = 0.0;        // smallest pivot magnitude of the last elimination
    };

    // The elements, column by column; the 2 x 2 systems of the Newton solvers and their
    // right sides stay inline.
    using Values = InlineBuffer<double, 16>;

    // 1 x 1 zero matrix.
    CxMatrix();
    // rows x columns zero matrix (error 1 or 2 and a 1 x 1 matrix when a size is 0).
    CxMatrix(int rows, int columns);

    const char* ClassName() const override { return "CxMatrix"; }
    // Archive form: rows, columns (int32), then the elements column by column.
    void Serialize(CArchive& archive) override;

    static SharedState& Shared();
    static void ClearError();
    static int LastError() { return Shared().lastError; }
    static const std::string& LastMessage() { return Shared().lastMessage; }
    // The message of an error code, as stored by the failing operation.
    static std::string MessageOf(int code);

    int Rows() const { return m_rows; }
    int Columns() const { return m_columns; }
    double& operator()(int row, int column) { return m_values[row + column * m_rows]; }
    double operator()(int row, int column) const { return m_values[row + column * m_rows]; }
    // Checked access: error 4 and 0 outside the matrix.
    double At(int row, int column) const;

    // Error 1 when columns < 1, 2 when rows < 1, 3 when memory runs out; new elements are
    // 0 and with keepContents the overlapping block is copied. False on error.
    bool Resize(int rows, int columns, bool keepContents = false);
    void Zero();
    // Ones on the diagonal up to min(rows, columns), zeros elsewhere.
    void Identity();
    // Grows (keeping contents) to hold block at (row, column) and copies it there.
    bool SetBlock(int row, int column, const CxMatrix& block);

    CxMatrix Abs() const;
    // False when the shapes differ; every element <= the element of other.
    bool AllLessOrEqual(const CxMatrix& other) const;
    // this - other over the overlapping block.
    void SubtractInPlace(const CxMatrix& other);
    CxMatrix Subtract(const CxMatrix& other) const;
    // Error 5 and no change when divisor is 0.
    bool DivideByScalar(double divisor);
    // rows x other.Columns(), summing over k < min(Columns(), other.Rows()).
    CxMatrix Multiply(const CxMatrix& other) const;

    // X with A X = B, by Gaussian elimination with complete pivoting. False and
    // error 6 (rank in Shared().rank) when A is singular; solution is then unchanged.
    static bool Solve(const CxMatrix& a, const CxMatrix& b, CxMatrix& solution);
    // Solve with B = identity.
    bool Inverse(CxMatrix& inverse) const;

private:
    static void RaiseError(int code);

    int m_rows = 1;
    int m_columns = 1;
    Values m_values;
};
