// A piecewise polynomial curve over ascending breakpoints x0 < x1 < ... < xn; piece i
// applies on [xi, xi+1]. Widths over the height, material laws and stresses over the
// height are such curves, integrated exactly.
#pragma once

#include "CxPolynome.h"

#include <optional>
#include <vector>

class CxLine;

class CxPolynomeCurve : public CxSerializable {
public:
    // Breakpoints closer than this are the same point.
    static constexpr double kBreakTolerance = 1e-8;

    // One zero piece on [0, 0].
    CxPolynomeCurve();

    const char* ClassName() const override { return "CxPolynomeCurve"; }
    // Archive form: n (int32); if n > 0 the n + 1 breakpoints, then the n pieces.
    void Serialize(CArchive& archive) override;

    // Discards everything and allocates n zero pieces and n + 1 zero breakpoints.
    void SetSize(int pieceCount);
    // Room for pieceCount pieces, so that the curves written into this one later allocate
    // nothing.
    void Reserve(int pieceCount);
    void SetBreak(int i, double x);
    void SetPiece(int i, double c0, double c1 = 0, double c2 = 0, double c3 = 0,
                  double c4 = 0, double c5 = 0, double c6 = 0);
    void SetPiece(int i, const CxPolynome& piece);

    int PieceCount() const { return static_cast<int>(m_pieces.size()); }
    double Break(int i) const { return m_breaks[i]; }
    const CxPolynome& Piece(int i) const { return m_pieces[i]; }
    double First() const { return m_breaks.front(); }
    double Last() const { return m_breaks.back(); }

    // The piece that applies at x: none outside [x0 - tol, xn + tol]; else the first
    // i with x < x(i+1) - tol; else the last piece. At an inner breakpoint the piece
    // that starts there wins.
    std::optional<int> FindPiece(double x) const;
    // 0 where no piece applies.
    double Value(double x) const;
    // The exact integral from a to b (order free), clipped to [x0, xn].
    double Integral(double a, double b) const;
    double TotalIntegral() const;
    // Integral of x f(x) divided by the integral of f.
    double Centroid() const;

    CxPolynomeCurve& operator*=(const CxLine& line);
    CxPolynomeCurve& operator*=(const CxPolynome& polynome);
    // The product over the common domain, cut at the union of both breakpoint lists.
    CxPolynomeCurve Product(const CxPolynomeCurve& other) const;
    // The same written into product (not this curve nor other), reusing its room.
    void ProductInto(const CxPolynomeCurve& other, CxPolynomeCurve& product) const;
    // The integrals over [a, b] of the product with other and of that product times x,
    // exactly as Product(other), then *= CxLine(0, 1), then Integral(a, b) give them, but
    // without building the product: breaks is room for its breakpoints.
    struct ProductIntegrals {
        double integral = 0.0;
        double firstMoment = 0.0;
    };
    ProductIntegrals IntegrateProduct(const CxPolynomeCurve& other, double a, double b,
                                      std::vector<double>& breaks) const;
    // The curve as a function of u where x = a + b u (b != 0); a negative slope
    // reverses the pieces so that the breakpoints stay ascending.
    CxPolynomeCurve Compose(const CxLine& line) const;
    // The same written into composed (not this curve), reusing its room.
    void ComposeInto(const CxLine& line, CxPolynomeCurve& composed) const;

private:
    std::vector<double> m_breaks;
    std::vector<CxPolynome> m_pieces;
};
