// Polynomials of the engine: see CxPolynome.h.
#include "CxPolynome.h"

#include "project/CxLine.h"
#include "CxMatrix.h"
#include "project/CArchive.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <utility>

// The requested capacity is clamped into [0, kMaxDegree], so 12 gives capacity 8 and -3 gives 0;
// the degree starts at 0 and every coefficient starts at zero.
CxPolynome::CxPolynome(int capacity) : m_capacity(std::clamp(capacity, 0, kMaxDegree)) {}

CxPolynome CxPolynome::FromPoints(double x1, double y1, double x2, double y2)
{
    CxPolynome polynome;
    // Equal ordinates give the constant y1 directly, without building a line through the two
    // points.
    if (y1 == y2) {
        polynome.SetCoefficients(y1);
        return polynome;
    }
    CxLine line;
    line.ThroughPoints(x1, y1, x2, y2);
    return FromLine(line);
}

CxPolynome CxPolynome::FromLine(const CxLine& line)
{
    // Capacity 1 is kept even when SetCoefficients trims a zero slope down to degree 0.
    CxPolynome polynome(1);
    polynome.SetCoefficients(line.a, line.b);
    return polynome;
}

CxPolynome CxPolynome::Parabola(double a, double b, double c, double d, double e)
{
    // p(x) = d + e (x - c) + k (x - c)^2, with k chosen so that p(a) = b.
    const double offset = a - c;
    // Expanding d + e (x - c) + k (x - c)^2 gives the three coefficients below; for a = 2, b = 5,
    // c = 0, d = 1, e = 1: offset 2, k = (5 - 1 - 2) / 4 = 0.5, so p = 1 + x + 0.5 x^2 and p(2) =
    // 5.
    const double k = (b - d - e * offset) / (offset * offset);
    CxPolynome parabola(2);
    // SetDegree keeps degree 2 even when k is 0, where SetCoefficients would trim it.
    parabola.SetDegree(2);
    parabola.m_coefficients[0] = d - e * c + k * c * c;
    parabola.m_coefficients[1] = e - 2.0 * k * c;
    parabola.m_coefficients[2] = k;
    return parabola;
}

CxPolynome CxPolynome::Hermite(double a, double ya, double sa, double b, double yb, double sb)
{
    // Unknowns c3, c2, c1, c0: values at a and b, then slopes at a and b.
    const double rows[4][4] = {{a * a * a, a * a, a, 1.0},
                               {b * b * b, b * b, b, 1.0},
                               {3.0 * a * a, 2.0 * a, 1.0, 0.0},
                               {3.0 * b * b, 2.0 * b, 1.0, 0.0}};
    const double conditions[4] = {ya, yb, sa, sb};
    CxMatrix system(4, 4);
    CxMatrix rightSide(4, 1);
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j)
            system(i, j) = rows[i][j];
        rightSide(i, 0) = conditions[i];
    }

    // a == b leaves the singular-system error in the matrix state and a zero cubic.
    CxMatrix unknowns(4, 1);
    CxMatrix::Solve(system, rightSide, unknowns);
    CxPolynome cubic(3);
    // Degree 3 is forced even when the leading unknown comes out 0.
    cubic.SetDegree(3);
    // The unknowns are ordered c3, c2, c1, c0, so coefficient i sits in row 3 - i; c0 comes from
    // row 3.
    for (int i = 0; i <= 3; ++i)
        cubic.m_coefficients[i] = unknowns(3 - i, 0);
    return cubic;
}

void CxPolynome::Serialize(CArchive& archive)
{
    std::int32_t degree = m_degree;
    archive.Exchange(degree);
    if (archive.IsStoring()) {
        for (int i = 0; i <= m_degree; ++i)
            archive.Exchange(m_coefficients[i]);
        return;
    }
    // A failed read of the degree leaves the polynomial as it was.
    if (!archive.Ok())
        return;
    if (degree < 0 || degree > kMaxDegree) {
        archive.Fail();
        return;
    }
    // Coefficients are read into a zeroed buffer and committed only after every read succeeds, so
    // a truncated archive changes nothing and the slots above the degree stay zero.
    std::array<double, kMaxDegree + 1> loaded{};
    for (int i = 0; i <= degree; ++i)
        archive.Exchange(loaded[i]);
    if (!archive.Ok())
        return;
    m_coefficients = loaded;
    m_degree = degree;
    m_capacity = degree;
}

void CxPolynome::SetCoefficients(double c0, double c1, double c2, double c3, double c4,
                                 double c5, double c6)
{
    const std::array<double, 7> values = {c0, c1, c2, c3, c4, c5, c6};
    // Trailing zeros are trimmed from c6 downward, but c0 always stays: (0) gives degree 0 and (1,
    // 2, 0, 0) gives degree 1.
    int degree = 6;
    while (degree > 0 && values[degree] == 0.0)
        --degree;
    SetDegree(degree);
    std::copy(values.begin(), values.begin() + degree + 1, m_coefficients.begin());
}

double CxPolynome::Coefficient(int i) const
{
    return i >= 0 && i <= m_degree ? m_coefficients[i] : 0.0;
}

// The powers of x are built upward from c0; for c = {1, 3, 2} and x = 2 the sum is 1 + 6 + 8 = 15.
double CxPolynome::Value(double x) const
{
    double value = m_coefficients[0];
    double power = 1.0;
    for (int i = 1; i <= m_degree; ++i) {
        power *= x;
        value += m_coefficients[i] * power;
    }
    return value;
}

double CxPolynome::Integral(double a, double b) const
{
    double sum = 0.0;
    // Term ci x^i integrates to ci (b^(i+1) - a^(i+1)) / (i+1), so the powers start at exponent 1
    // and gain one per term; the constant 3 gives 3 (b - a).
    double powerA = a;
    double powerB = b;
    for (int i = 0; i <= m_degree; ++i) {
        sum += m_coefficients[i] * (powerB - powerA) / (i + 1);
        powerA *= a;
        powerB *= b;
    }
    return sum;
}

double CxPolynome::FirstMoment(double a, double b) const
{
    double sum = 0.0;
    // The same sum shifted by one power: x ci x^i integrates to ci (b^(i+2) - a^(i+2)) / (i+2), so
    // the powers start at a^2 and b^2.
    double powerA = a * a;
    double powerB = b * b;
    for (int i = 0; i <= m_degree; ++i) {
        sum += m_coefficients[i] * (powerB - powerA) / (i + 2);
        powerA *= a;
        powerB *= b;
    }
    return sum;
}

CxPolynome CxPolynome::operator*(const CxPolynome& other) const
{
    // A degree 5 factor times a degree 4 factor would reach 9 and gives the NaN constant instead.
    const int degree = m_degree + other.m_degree;
    if (degree > kMaxDegree)
        return NotANumber();
    CxPolynome product(degree); // all zeros
    product.m_degree = degree;
    for (int i = 0; i <= m_degree; ++i)
        for (int j = 0; j <= other.m_degree; ++j)
            product.m_coefficients[i + j] += m_coefficients[i] * other.m_coefficients[j];
    return product;
}

CxPolynome CxPolynome::operator*(const CxLine& line) const
{
    // The line stands for a + b x; with a zero slope the product is a p and the degree stays the
    // same.
    const int degree = line.b == 0.0 ? m_degree : m_degree + 1;
    if (degree > kMaxDegree)
        return NotANumber();
    CxPolynome product(degree); // all zeros
    product.m_degree = degree;
    for (int i = 0; i <= m_degree; ++i) {
        product.m_coefficients[i] += line.a * m_coefficients[i];
        if (degree > m_degree)
            product.m_coefficients[i + 1] += line.b * m_coefficients[i];
    }
    return product;
}

CxPolynome CxPolynome::Compose(const CxLine& line) const
{
    // Horner: ((cn (a + b x) + c(n-1)) (a + b x) + ...) + c0, each product by (a + b x)
    // done in place from the highest coefficient down, in the very operations of
    // operator*(CxLine).
    CxPolynome composed;
    // The product is built in composed's own zeroed array; its degree grows by one per step only
    // when the slope is nonzero.
    double* c = composed.m_coefficients.data();
    c[0] = m_coefficients[m_degree];
    int degree = 0;
    for (int i = m_degree - 1; i >= 0; --i) {
        if (line.b != 0.0) {
            ++degree;
            // The new top is b times the old top, and the middle coefficients are updated from the
            // top down so that c[j - 1] still holds its old value; for p = 1 + 2x and a = 3, b =
            // 1: c0 = 2, then c1 = 2 and c0 = 3 * 2 + 1 = 7, giving 7 + 2x.
            c[degree] = line.b * c[degree - 1];
            for (int j = degree - 1; j >= 1; --j)
                c[j] = line.b * c[j - 1] + line.a * c[j];
        } else {
            // With a zero slope the degree stays 0, so this loop is empty and c0 accumulates p(a)
            // by Horner's rule.
            for (int j = degree; j >= 1; --j)
                c[j] = line.a * c[j];
        }
        c[0] = line.a * c[0] + m_coefficients[i];
    }
    composed.m_degree = degree;
    composed.m_capacity = degree;
    return composed;
}

// Coefficients above the degree are kept at zero, so raising the degree exposes zeros.
void CxPolynome::SetDegree(int degree)
{
    // The degree must lie in [0, kMaxDegree] for the fill to stay inside the array.
    std::fill(m_coefficients.begin() + degree + 1, m_coefficients.end(), 0.0);
    m_degree = degree;
    m_capacity = std::max(m_capacity, degree);
}

CxPolynome CxPolynome::NotANumber()
{
    CxPolynome nan;
    // The NaN sits in c0 at degree 0, so it carries through Value, Integral and every product
    // built from it.
    nan.m_coefficients[0] = std::numeric_limits<double>::quiet_NaN();
    return nan;
}
