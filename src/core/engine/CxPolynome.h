// A polynomial p(x) = c0 + c1 x + ... + cn x^n with exact value, product, composition
// and integral: the pieces of every curve of the engine. The coefficients live inside
// the polynomial (degree 8 at most, while the engine's curves reach 5), so that the
// products of a strain-plane evaluation allocate nothing.
#pragma once

#include "project/CxSerializable.h"

#include <array>

class CxLine;

class CxPolynome : public CxSerializable {
public:
    static constexpr int kMaxDegree = 8;

    // Degree 0 with capacity + 1 zero coefficients (capacity at most kMaxDegree).
    explicit CxPolynome(int capacity = 0);
    // Degree 1 through two points; degree 0 (constant y1) when y1 == y2.
    static CxPolynome FromPoints(double x1, double y1, double x2, double y2);
    // Degree 1, or degree 0 when the slope is 0.
    static CxPolynome FromLine(const CxLine& line);
    // Degree 2 with p(c) = d, p'(c) = e and p(a) = b.
    static CxPolynome Parabola(double a, double b, double c, double d, double e);
    // Degree 3 with p(a) = ya, p'(a) = sa, p(b) = yb, p'(b) = sb.
    static CxPolynome Hermite(double a, double ya, double sa, double b, double yb, double sb);

    const char* ClassName() const override { return "CxPolynome"; }
    // Archive form: the degree (int32), then c0 .. cn; loading sets capacity = degree. A
    // degree above kMaxDegree fails the load.
    void Serialize(CArchive& archive) override;

    // Degree = highest i >= 1 with ci != 0, else 0.
    void SetCoefficients(double c0, double c1 = 0, double c2 = 0, double c3 = 0,
                         double c4 = 0, double c5 = 0, double c6 = 0);

    int Degree() const { return m_degree; }
    int Capacity() const { return m_capacity; }
    // ci for 0 <= i <= degree, else 0.
    double Coefficient(int i) const;

    double Value(double x) const;
    // The exact integral from a to b.
    double Integral(double a, double b) const;
    // The exact integral of x p(x) from a to b, in the very operations of
    // (*this * CxLine(0, 1)).Integral(a, b) without building that product.
    double FirstMoment(double a, double b) const;

    // A product whose degree would pass kMaxDegree is not a number (the constant NaN), which
    // every evaluation then reports as a failure.
    CxPolynome operator*(const CxPolynome& other) const;
    CxPolynome operator*(const CxLine& line) const;
    // p(a + b x).
    CxPolynome Compose(const CxLine& line) const;

private:
    void SetDegree(int degree);
    static CxPolynome NotANumber();

    int m_degree = 0;
    int m_capacity = 0;
    std::array<double, kMaxDegree + 1> m_coefficients{}; // c0 first; zero above the degree
};
