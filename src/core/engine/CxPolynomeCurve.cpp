// Piecewise polynomial curves: see CxPolynomeCurve.h.
#include "CxPolynomeCurve.h"

#include "project/CxLine.h"
#include "project/CArchive.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

// The smallest archive form of one piece with its breakpoint: a breakpoint, a degree and c0.
constexpr std::size_t kMinPieceBytes = sizeof(double) + sizeof(std::int32_t) + sizeof(double);

// Whether the archive can still hold a curve of count pieces; guards against corrupt counts.
bool CountFits(std::int32_t count, std::size_t remaining)
{
    // A negative count fails, and a count of 0 always fits.
    if (count <= 0)
        return count == 0;
    // One leading breakpoint (8 bytes) is needed, then at least 20 bytes per piece; 68 remaining
    // bytes allow (68 - 8) / 20 = 3 pieces.
    return remaining >= sizeof(double)
        && (remaining - sizeof(double)) / kMinPieceBytes >= static_cast<std::size_t>(count);
}

// The breakpoints and pieces that follow the count; an empty curve has none.
void ExchangeBody(CArchive& archive, std::vector<double>& breaks, std::vector<CxPolynome>& pieces)
{
    // An empty curve stores only its count, and all breakpoints come before all pieces.
    if (pieces.empty())
        return;
    for (double& x : breaks)
        archive.Exchange(x);
    for (CxPolynome& piece : pieces)
        piece.Serialize(archive);
}

// Both breakpoint lists restricted to the common domain, merged in ascending order into
// breaks without near-duplicates; each list is ascending already.
void MergeCommonBreaks(const CxPolynomeCurve& first, const CxPolynomeCurve& second, std::vector<double>& breaks)
{
    const double low = std::max(first.First(), second.First());
    const double high = std::min(first.Last(), second.Last());
    breaks.clear();
    const auto keep = [&breaks](double x) {
        // A point within kBreakTolerance of the last kept one is dropped, so the earlier of two
        // near-equal points wins.
        if (breaks.empty() || x - breaks.back() >= CxPolynomeCurve::kBreakTolerance)
            breaks.push_back(x);
    };
    const auto inDomain = [low, high](double x) { return x >= low && x <= high; };
    int i = 0;
    int j = 0;
    const int firstEnd = first.PieceCount() + 1;
    const int secondEnd = second.PieceCount() + 1;
    while (i < firstEnd || j < secondEnd) {
        // This is a two-way merge in which ties take from first; breaks {0, 1, 2} and {0.5, 1, 3}
        // over the domain [0.5, 2] give {0.5, 1, 2}.
        const bool takeFirst = j == secondEnd || (i < firstEnd && first.Break(i) <= second.Break(j));
        const double x = takeFirst ? first.Break(i++) : second.Break(j++);
        if (inDomain(x))
            keep(x);
    }
}

// FindPiece over a list of breakpoints, for an x the caller has clipped to them.
int PieceIndex(const std::vector<double>& breaks, double x)
{
    // This follows the loop of FindPiece without its domain test and returns count - 1 at or near
    // the last break; it needs at least two breaks.
    const int count = static_cast<int>(breaks.size()) - 1;
    for (int i = 0; i < count; ++i)
        if (x < breaks[i + 1] - CxPolynomeCurve::kBreakTolerance)
            return i;
    return count - 1;
}

// The piece that applies at x, which the caller knows lies inside the curve's domain.
const CxPolynome& PieceAt(const CxPolynomeCurve& curve, double x)
{
    // The fallback 0 is never needed for merged breaks, because they lie in [max of the First
    // values, min of the Last values].
    return curve.Piece(curve.FindPiece(x).value_or(0));
}

} // namespace

CxPolynomeCurve::CxPolynomeCurve()
{
    SetSize(1);
}

void CxPolynomeCurve::Serialize(CArchive& archive)
{
    std::int32_t count = PieceCount();
    archive.Exchange(count);
    if (archive.IsStoring()) {
        ExchangeBody(archive, m_breaks, m_pieces);
        return;
    }
    if (!archive.Ok())
        return;
    if (!CountFits(count, archive.Remaining())) {
        archive.Fail();
        return;
    }
    // The curve is loaded into a temporary and moved in only when the whole archive reads well, so
    // a bad load leaves this curve unchanged.
    CxPolynomeCurve loaded;
    // Sizing first makes ExchangeBody read exactly count + 1 breakpoints and count pieces; with
    // count 0 the curve keeps one zero breakpoint and reads nothing.
    loaded.SetSize(count);
    ExchangeBody(archive, loaded.m_breaks, loaded.m_pieces);
    // Every search assumes ascending breakpoints.
    if (archive.Ok() && !std::is_sorted(loaded.m_breaks.begin(), loaded.m_breaks.end()))
        archive.Fail();
    if (archive.Ok())
        *this = std::move(loaded);
}

void CxPolynomeCurve::SetSize(int pieceCount)
{
    // A negative count acts as 0, which leaves one breakpoint and no pieces, so First and Last
    // remain valid.
    const auto count = static_cast<std::size_t>(std::max(pieceCount, 0));
    m_pieces.assign(count, CxPolynome());
    m_breaks.assign(count + 1, 0.0);
}

void CxPolynomeCurve::Reserve(int pieceCount)
{
    const auto count = static_cast<std::size_t>(std::max(pieceCount, 0));
    m_pieces.reserve(count);
    m_breaks.reserve(count + 1);
}

void CxPolynomeCurve::SetBreak(int i, double x)
{
    // i must lie in [0, PieceCount()]; keeping the breakpoints ascending is up to the caller,
    // because every search depends on it.
    m_breaks[i] = x;
}

void CxPolynomeCurve::SetPiece(int i, double c0, double c1, double c2, double c3, double c4,
                               double c5, double c6)
{
    m_pieces[i].SetCoefficients(c0, c1, c2, c3, c4, c5, c6);
}

void CxPolynomeCurve::SetPiece(int i, const CxPolynome& piece)
{
    m_pieces[i] = piece;
}

std::optional<int> CxPolynomeCurve::FindPiece(double x) const
{
    const int count = PieceCount();
    // For breaks {0, 1, 2}: x = 1 gives piece 1, the one that starts there; x = 2 + 5e-9 passes
    // the domain test and falls through to piece 1; x = -1 gives none.
    if (count == 0 || x < First() - kBreakTolerance || x > Last() + kBreakTolerance)
        return std::nullopt;
    for (int i = 0; i < count; ++i) {
        if (x < m_breaks[i + 1] - kBreakTolerance)
            return i;
    }
    return count - 1;
}

double CxPolynomeCurve::Value(double x) const
{
    const std::optional<int> piece = FindPiece(x);
    return piece ? m_pieces[*piece].Value(x) : 0.0;
}

double CxPolynomeCurve::Integral(double a, double b) const
{
    // Swapping makes the order of the bounds free without flipping the sign, so Integral(2, 0)
    // equals Integral(0, 2).
    if (b < a)
        std::swap(a, b);
    if (PieceCount() == 0 || b <= First() || a >= Last() || a == b)
        return 0.0;
    a = std::max(a, First());
    b = std::min(b, Last());
    // The clipped bounds lie inside the domain, so both searches find a piece.
    const int first = FindPiece(a).value_or(0);
    const int last = FindPiece(b).value_or(PieceCount() - 1);
    if (first == last)
        return m_pieces[first].Integral(a, b);

    // For breaks {0, 1, 2, 3}, a = 0.5 and b = 2.5, the sum covers piece 0 on [0.5, 1], piece 1 on
    // [1, 2] and piece 2 on [2, 2.5].
    double sum = m_pieces[first].Integral(a, m_breaks[first + 1]);
    for (int i = first + 1; i < last; ++i)
        sum += m_pieces[i].Integral(m_breaks[i], m_breaks[i + 1]);
    return sum + m_pieces[last].Integral(m_breaks[last], b);
}

double CxPolynomeCurve::TotalIntegral() const
{
    double sum = 0.0;
    for (int i = 0; i < PieceCount(); ++i)
        sum += m_pieces[i].Integral(m_breaks[i], m_breaks[i + 1]);
    return sum;
}

double CxPolynomeCurve::Centroid() const
{
    CxPolynomeCurve moment = *this;
    // The line (0, 1) is x, so the copy's total integral is the first moment.
    moment *= CxLine(0.0, 1.0);
    return moment.TotalIntegral() / TotalIntegral();
}

CxPolynomeCurve& CxPolynomeCurve::operator*=(const CxLine& line)
{
    for (CxPolynome& piece : m_pieces)
        piece = piece * line;
    return *this;
}

CxPolynomeCurve& CxPolynomeCurve::operator*=(const CxPolynome& polynome)
{
    for (CxPolynome& piece : m_pieces)
        piece = piece * polynome;
    return *this;
}

CxPolynomeCurve CxPolynomeCurve::Product(const CxPolynomeCurve& other) const
{
    CxPolynomeCurve product;
    ProductInto(other, product);
    return product;
}

void CxPolynomeCurve::ProductInto(const CxPolynomeCurve& other, CxPolynomeCurve& product) const
{
    MergeCommonBreaks(*this, other, product.m_breaks);
    // Domains that do not overlap, or only touch, give an empty curve.
    if (product.m_breaks.size() < 2) {
        // Resizing to one element keeps any value already there, so the single breakpoint is set
        // to 0 explicitly; with no pieces, FindPiece then finds nothing.
        product.m_breaks.resize(1, 0.0);
        product.m_breaks[0] = 0.0;
        product.m_pieces.clear();
        return;
    }
    product.m_pieces.resize(product.m_breaks.size() - 1);
    for (std::size_t j = 0; j < product.m_pieces.size(); ++j)
        product.m_pieces[j] = PieceAt(*this, product.m_breaks[j]) * PieceAt(other, product.m_breaks[j]);
}

CxPolynomeCurve::ProductIntegrals CxPolynomeCurve::IntegrateProduct(const CxPolynomeCurve& other, double a, double b,
                                                                    std::vector<double>& breaks) const
{
    // The breaks are filled even when the result is zero.
    MergeCommonBreaks(*this, other, breaks);
    ProductIntegrals sums;
    if (b < a)
        std::swap(a, b);
    // The same early answers and clipping as Integral on the product.
    if (breaks.size() < 2 || b <= breaks.front() || a >= breaks.back() || a == b)
        return sums;
    a = std::max(a, breaks.front());
    b = std::min(b, breaks.back());
    // PieceIndex over the merged breaks gives the same split that Integral would use on the
    // Product curve.
    const int first = PieceIndex(breaks, a);
    const int last = PieceIndex(breaks, b);
    const auto add = [&](int j, double from, double to) {
        // Each product piece is rebuilt at its left break and used only for this interval.
        const CxPolynome piece = PieceAt(*this, breaks[j]) * PieceAt(other, breaks[j]);
        sums.integral += piece.Integral(from, to);
        sums.firstMoment += piece.FirstMoment(from, to);
    };
    if (first == last) {
        add(first, a, b);
        return sums;
    }
    add(first, a, breaks[first + 1]);
    for (int j = first + 1; j < last; ++j)
        add(j, breaks[j], breaks[j + 1]);
    add(last, breaks[last], b);
    return sums;
}

CxPolynomeCurve CxPolynomeCurve::Compose(const CxLine& line) const
{
    CxPolynomeCurve composed;
    ComposeInto(line, composed);
    return composed;
}

void CxPolynomeCurve::ComposeInto(const CxLine& line, CxPolynomeCurve& composed) const
{
    composed.m_breaks.resize(m_breaks.size());
    composed.m_pieces.resize(m_pieces.size());
    for (std::size_t i = 0; i < m_breaks.size(); ++i)
        composed.m_breaks[i] = (m_breaks[i] - line.a) / line.b;
    for (std::size_t i = 0; i < m_pieces.size(); ++i)
        composed.m_pieces[i] = m_pieces[i].Compose(line);
    // A negative slope makes the breaks descend; reversing both lists keeps each piece paired with
    // its interval: with a = 0 and b = -1, breaks {0, 1, 2} become {-2, -1, 0}, and the piece from
    // [1, 2] now comes first, on [-2, -1].
    if (line.b < 0.0) {
        std::reverse(composed.m_breaks.begin(), composed.m_breaks.end());
        std::reverse(composed.m_pieces.begin(), composed.m_pieces.end());
    }
}
