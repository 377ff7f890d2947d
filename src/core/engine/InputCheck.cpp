// The plausibility check of the project record.
#include "InputCheck.h"

#include "FabricLayout.h"
#include "ShearCheck.h"
#include "InputProblemTexts.h"
#include "project/CProjectData.h"
#include "project/CUnitTable.h"
#include "project/InputRanges.h"
#include "project/ReinforcementSystem.h"
#include "shell/Languages.h"
#include "shell/StringHelpers.h"
#include "shell/TypedNumber.h"

#include <cmath>

namespace {

using namespace InputProblemText;

// Slack of the geometric tests (m): a value typed in another unit comes back rounded.
constexpr double kGeometryTolerance = 1e-9;
// The number of section shapes; Choice accepts codes 0, 1 and 2.
constexpr long kShapeCount = 3;
constexpr long kThreeChoices = 3;
constexpr long kTwoChoices = 2;

// The field names and record members of one fabric layer. The offset name and member are null for
// layers that have no offset. place must equal the entry's index in kFabricLayers, because
// FabricLayerOnSection uses it to index that table.
struct FabricLayerFields {
    const char* plies;
    const char* width;
    const char* offset; // bands only
    std::uint16_t CProjectData::*pliesValue;
    double CProjectData::*widthValue;
    double CProjectData::*offsetValue;
    FabricLayerPlace place;
    FabricDimension dimension; // the rule that bounds the width
};

using P = CProjectData;
using D = FabricDimension;

// In the order of FabricLayerPlace.
const FabricLayerFields kFabricLayers[] = {
    {"nAfs1", "bAfs1", nullptr, &P::nAfs1, &P::bAfs1, nullptr, FabricLayerPlace::TopFace, D::bAfs1},
    {"nAfs2", "bAfs2", "eAfs2", &P::nAfs2, &P::bAfs2, &P::eAfs2, FabricLayerPlace::TopBand, D::bAfs2},
    {"nAfs3", "bAfs3", nullptr, &P::nAfs3, &P::bAfs3, nullptr, FabricLayerPlace::UnderTopFlange, D::bAfs3},
    {"nAfi1", "bAfi1", nullptr, &P::nAfi1, &P::bAfi1, nullptr, FabricLayerPlace::BottomFace, D::bAfi1},
    {"nAfi2", "bAfi2", "eAfi2", &P::nAfi2, &P::bAfi2, &P::eAfi2, FabricLayerPlace::BottomBand, D::bAfi2},
    {"nAfi3", "bAfi3", nullptr, &P::nAfi3, &P::bAfi3, nullptr, FabricLayerPlace::OnBottomFlange, D::bAfi3},
};

// The field names and record members of one steel layer: its area and its level.
struct SteelLayerFields {
    const char* area;
    const char* level;
    double CProjectData::*areaValue;
    double CProjectData::*levelValue;
};

// A field name paired with the record member it reports on, so a whole table can be range-checked
// in one loop.
struct NamedValue {
    const char* name;
    double CProjectData::*value;
};

// The Eurocode's numeric parameters.
const NamedValue kCodeParameters[] = {
    {"AlphaE", &P::AlphaE}, {"EpsFk", &P::EpsFk}, {"GammaF", &P::GammaF}, {"EtaA", &P::EtaA},
    {"GammaFd", &P::GammaFd}, {"Kq", &P::Kq}, {"FC", &P::FC}, {"EpsFdd", &P::EpsFdd},
};

// The strengthening system's numeric values (its rupture strain is EpsFk, above).
const NamedValue kSystemValues[] = {
    {"SystemeEf", &P::SystemeEf}, {"SystemeEpaisseur", &P::SystemeEpaisseur}, {"SystemeCoefAf", &P::SystemeCoefAf},
    {"SystemeSigmaElsMax", &P::SystemeSigmaElsMax}, {"SystemeTauMax", &P::SystemeTauMax},
    {"SystemeAncrage", &P::SystemeAncrage},
};

// The four steel layers. CheckSteel tests each one that has an area.
const SteelLayerFields kSteelLayers[] = {
    {"As1", "zAs1", &P::As1, &P::zAs1}, {"As2", "zAs2", &P::As2, &P::zAs2},
    {"As3", "zAs3", &P::As3, &P::zAs3}, {"As4", "zAs4", &P::As4, &P::zAs4},
};

// Parallel to kLoads: entry i names member i, so both arrays must keep the same length and order.
const char* const kLoadNames[] = {"MG1", "NG1", "VG1", "MQ1", "NQ1", "VQ1",
                                  "MG2", "NG2", "VG2", "MQ2", "NQ2", "VQ2"};
double CProjectData::*const kLoads[] = {&P::MG1, &P::NG1, &P::VG1, &P::MQ1, &P::NQ1, &P::VQ1,
                                        &P::MG2, &P::NG2, &P::VG2, &P::MQ2, &P::NQ2, &P::VQ2};
// Parallel to kFactors, in the same order.
const char* const kFactorNames[] = {"gG1", "gQ1", "gG2", "gQ2", "gG3", "gQ3"};
double CProjectData::*const kFactors[] = {&P::gG1, &P::gQ1, &P::gG2, &P::gQ2, &P::gG3, &P::gQ3};

// Collects the input problems of one record. CheckSection must run first, because it sets
// m_sectionOk, and the steel, fabric and fabric-level tests that read it only test geometry on a
// sound section.
class ProblemFinder {
public:
    ProblemFinder(const CProjectData& project, CheckUse use) : m_p(project), m_use(use) {}

    // True when the section's own checks added no problem. No other group of checks runs.
    bool SectionSound()
    {
        CheckSection();
        return m_sectionOk;
    }

    // Runs the groups the use needs. Determination skips the fabric, shear, laminate and position
    // checks. Verification skips the fabric level. Any other use runs both sets.
    std::vector<InputProblem> Find()
    {
        CheckSection();
        CheckSteel();
        CheckMaterials();
        CheckLoads();
        if (m_use != CheckUse::Determination) {
            CheckFabric();
            CheckShear();
            CheckLaminateLayout();
            Choice("SectionPosition", m_p.SectionPosition, kTwoChoices);
        }
        if (m_use != CheckUse::Verification)
            CheckFabricLevel();
        return std::move(m_problems);
    }

private:
    // range is given only for out-of-range problems. DescribeInputProblem uses it to rebuild the
    // field's own refusal text.
    void Add(const char* field, long key, const RangedField* range = nullptr)
    {
        m_problems.push_back({field, key, range});
    }

    // A problem with a finite limit is described with that limit, formatted in the distance unit,
    // and not with a range.
    void AddBeyondLimit(const char* field, long key, double limit)
    {
        InputProblem problem{field, key};
        problem.limit = limit;
        m_problems.push_back(problem);
    }

    // False, with the problem noted, when the value is not a finite number.
    bool Finite(const char* field, double value)
    {
        if (std::isfinite(value))
            return true;
        Add(field, kNotFinite);
        return false;
    }

    // False when the value is not finite or lies outside the range its page accepts.
    bool InRange(const char* field, double value)
    {
        // The finiteness test comes first, so a NaN is reported as not finite and never reaches
        // the range comparison. field must have a range entry, because the returned pointer is
        // used directly.
        if (!Finite(field, value))
            return false;
        const RangedField* ranged = FindRangedField(field);
        // Both bounds are inclusive: a value equal to the minimum or the maximum passes.
        if (value >= ranged->range.minimum && value <= ranged->range.maximum)
            return true;
        Add(field, kOutOfRange, ranged);
        return false;
    }

    // Both checked, so that both are reported.
    bool BothInRange(const char* first, double firstValue, const char* second, double secondValue)
    {
        // The second call runs outside the &&, so a failing first value cannot short-circuit it.
        const bool firstOk = InRange(first, firstValue);
        return InRange(second, secondValue) && firstOk;
    }

    // A valid code lies in [0, count). For example, count 3 accepts 0, 1 and 2, and refuses -1 and
    // 3.
    void Choice(const char* field, long value, long count)
    {
        if (value < 0 || value >= count)
            Add(field, kChoiceOutOfList);
    }

    bool IsT() const { return m_p.SectionType == kTSection; }
    bool IsI() const { return m_p.SectionType == kISection; }

    // The shape, its dimensions and how they fit together; the later geometric tests
    // run only on a section that passed.
    void CheckSection()
    {
        // The problem count before the checks, so m_sectionOk judges only what this method adds.
        const std::size_t before = m_problems.size();
        Choice("SectionType", m_p.SectionType, kShapeCount);
        // b is checked before h and stored, so both are reported even when h also fails.
        const bool widthOk = InRange("b", m_p.b);
        const bool web = InRange("h", m_p.h) && widthOk;
        // Without a net width, bn is b: b's own problems say it all.
        if (m_p.LargeurNette && InRange("bn", m_p.bn) && web && m_p.bn > m_p.b + kGeometryTolerance)
            Add("bn", kNetWidthTooLarge);
        if ((IsT() || IsI()) && BothInRange("bs", m_p.bs, "hs", m_p.hs) && web)
            CheckUpperFlange();
        if (IsI() && BothInRange("bi", m_p.bi, "hi", m_p.hi) && web)
            CheckLowerFlange();
        m_sectionOk = m_problems.size() == before;
    }

    void CheckUpperFlange()
    {
        // The flange must be thinner than the whole height by more than the slack. For example, h
        // = 0.5 and hs = 0.5 is refused.
        if (m_p.hs >= m_p.h - kGeometryTolerance)
            Add("hs", kFlangeTooThick);
        if (m_p.bs < m_p.b - kGeometryTolerance)
            Add("bs", kFlangeNarrowerThanWeb);
    }

    void CheckLowerFlange()
    {
        // A lower flange that is too thick on its own is reported alone. Otherwise the two flanges
        // together must leave some web: with h = 0.6, hs = 0.2 and hi = 0.4 the sum reaches h, so
        // kFlangesTooThick is added. When hs alone already fills h, its own problem stands and the
        // combined one is not added.
        if (m_p.hi >= m_p.h - kGeometryTolerance)
            Add("hi", kFlangeTooThick);
        else if (m_p.hs < m_p.h - kGeometryTolerance && m_p.hs + m_p.hi >= m_p.h - kGeometryTolerance)
            Add("hi", kFlangesTooThick);
        if (m_p.bi < m_p.b - kGeometryTolerance)
            Add("bi", kFlangeNarrowerThanWeb);
    }

    // A layer with an area must lie on the section.
    void CheckSteel()
    {
        // A layer with zero area is absent: neither its area nor its level is tested.
        for (const SteelLayerFields& layer : kSteelLayers) {
            if (m_p.*layer.areaValue == 0.0)
                continue;
            InRange(layer.area, m_p.*layer.areaValue);
            const double level = m_p.*layer.levelValue;
            // The on-section test runs only on a sound section, against [0, h] widened by the
            // slack.
            if (InRange(layer.level, level) && m_sectionOk && !SteelLevelOnSection(m_p, level))
                Add(layer.level, kSteelOutside);
        }
    }

    void CheckMaterials()
    {
        // A zero fc, or a zero fe below, is refused even when the value lies within its range.
        if (InRange("fc", m_p.fc) && m_p.fc == 0.0)
            Add("fc", kNotPositive);
        if (InRange("fe", m_p.fe) && m_p.fe == 0.0)
            Add("fe", kNotPositive);
        Choice("Fissuration", m_p.Fissuration, kThreeChoices);
        Choice("TypeArmatures", m_p.TypeArmatures, kThreeChoices);
        Choice("DureeChargement", m_p.DureeChargement, kThreeChoices);
        CheckDesignCode();
        CheckSystem();
    }

    void CheckSystem()
    {
        Choice("TypeRenfort", m_p.TypeRenfort, kTwoChoices);
        for (const NamedValue& value : kSystemValues)
            InRange(value.name, m_p.*value.value);
    }

    // A rigid laminate is bonded flat on a face: it neither covers a side band nor wraps.
    void CheckLaminateLayout()
    {
        // Only laminate strips are tested. Sheet fabric may cover bands and wrap.
        if (m_p.TypeRenfort != kLaminateStrips)
            return;
        // Only the band layers have an offset. A band with plies and a width is refused for a
        // laminate.
        for (const FabricLayerFields& layer : kFabricLayers)
            if (layer.offset && m_p.*layer.pliesValue != 0 && m_p.*layer.widthValue != 0.0)
                Add(layer.plies, kLaminateSideBand);
        if (ArrangementWraps(m_p.VAKDisposition))
            Add("VAKDisposition", kLaminateWrapped);
    }

    // The Eurocode's parameters are checked whatever the regulation, as they are saved.
    void CheckDesignCode()
    {
        Choice("Reglement", m_p.Reglement, kTwoChoices);
        Choice("ClasseAcier", m_p.ClasseAcier, kThreeChoices);
        Choice("PalierHorizontal", m_p.PalierHorizontal, kTwoChoices);
        Choice("K1Applique", m_p.K1Applique, kTwoChoices);
        Choice("VerifInterface", m_p.VerifInterface, kTwoChoices);
        for (const NamedValue& parameter : kCodeParameters)
            InRange(parameter.name, m_p.*parameter.value);
        // The narrower Eurocode concrete classes apply only under Eurocode 2, and only to an fc
        // that already lies in its general range.
        const InputRange& classes = InputRanges::kEurocodeConcrete;
        if (m_p.Reglement == kEurocode2 && InRange("fc", m_p.fc)
            && !(m_p.fc >= classes.minimum && m_p.fc <= classes.maximum))
            Add("fc", kConcreteOutsideEurocode);
        const InputRange& links = InputRanges::kEurocodeLinkAngle;
        if (m_p.Reglement == kEurocode2 && InRange("Alphas", m_p.Alphas)
            && !(m_p.Alphas >= links.minimum && m_p.Alphas <= links.maximum))
            Add("Alphas", kLinksOutsideEurocode);
    }

    void CheckLoads()
    {
        // Loads need only be finite; they have no range. The factors below must lie within their
        // ranges.
        for (std::size_t i = 0; i < std::size(kLoads); ++i)
            Finite(kLoadNames[i], m_p.*kLoads[i]);
        for (std::size_t i = 0; i < std::size(kFactors); ++i)
            InRange(kFactorNames[i], m_p.*kFactors[i]);
        Finite("zp", m_p.zp);
    }

    bool TakesPart(const FabricLayerFields& layer) const
    {
        const bool flangeLayer =
            layer.place == FabricLayerPlace::UnderTopFlange || layer.place == FabricLayerPlace::OnBottomFlange;
        return !flangeLayer || IsI();
    }

    void CheckFabric()
    {
        // Layers that do not take part are skipped entirely, plies included.
        for (const FabricLayerFields& layer : kFabricLayers) {
            if (!TakesPart(layer))
                continue;
            InRange(layer.plies, m_p.*layer.pliesValue);
            const double width = m_p.*layer.widthValue;
            // A layer with zero plies or zero width is absent. Only its ply count was tested.
            if (m_p.*layer.pliesValue == 0 || width == 0.0)
                continue;
            // The offset is tested even when the width fails, so both are reported.
            bool ok = InRange(layer.width, width);
            if (layer.offset)
                ok = InRange(layer.offset, m_p.*layer.offsetValue) && ok;
            // Laminate strips lie side by side: one strip may take its share of the face.
            const double strips = m_p.TypeRenfort == kLaminateStrips ? m_p.*layer.pliesValue : 1.0;
            // The limit is reported per strip for laminates. For example, a face limit of 0.30 m
            // with 3 strips reports 0.10 m as the widest strip allowed.
            if (ok && m_sectionOk && !FabricLayerOnSection(m_p, layer.place))
                AddBeyondLimit(layer.width, kFabricOutside, FabricDimensionLimit(m_p, layer.dimension) / strips);
        }
    }

    void CheckShear()
    {
        InRange("AtSt", m_p.AtSt);
        InRange("Alphas", m_p.Alphas);
        InRange("Alphaf", m_p.Alphaf);
        Choice("RepriseBeton", m_p.RepriseBeton, kThreeChoices);
        // An arrangement the section does not offer is reset when the record is derived.
        Choice("VAKDisposition", m_p.VAKDisposition, kArrangementCount);
        CheckShearFabricLaid();
    }

    // A continuous sheet has strips as wide as their spacing, never wider.
    void CheckShearFabricLaid()
    {
        // Plies and width are evaluated before sAft, so all three are reported. The
        // width-against-spacing test then needs all three valid.
        const bool plies = InRange("nAft", m_p.nAft);
        const bool width = InRange("bAft", m_p.bAft);
        if (InRange("sAft", m_p.sAft) && plies && width && ShearFabricLaidGiven(m_p)
            && m_p.bAft > m_p.sAft + kGeometryTolerance)
            Add("bAft", kStripWiderThanSpacing);
    }

    void CheckFabricLevel()
    {
        // zAf needs only to be finite. Its position is tested only on a sound section.
        if (Finite("zAf", m_p.zAf) && m_sectionOk && !FabricLevelOnSection(m_p))
            Add("zAf", kFabricLevelOutside);
    }

    const CProjectData& m_p;
    CheckUse m_use;
    // Stays false until CheckSection runs.
    bool m_sectionOk = false;
    std::vector<InputProblem> m_problems;
};

// True for a level in [0, h] widened by kGeometryTolerance at both ends. For example, with h =
// 0.5, a level of 0.5000000005 passes.
bool LevelOnSection(const CProjectData& p, double level)
{
    return level >= -kGeometryTolerance && level <= p.h + kGeometryTolerance;
}

} // namespace

bool SteelLevelOnSection(const CProjectData& project, double level) { return LevelOnSection(project, level); }

bool FabricLevelOnSection(const CProjectData& project) { return LevelOnSection(project, project.zAf); }

// Looks up the layer by its place, which relies on the table order. The bonded width, which for
// laminates is the strips side by side, must lie between 0 and the section's limit plus the slack.
// A band's offset must not be negative. A limit of 0 refuses any positive width.
bool FabricLayerOnSection(const CProjectData& project, FabricLayerPlace place)
{
    const FabricLayerFields& layer = kFabricLayers[static_cast<std::size_t>(place)];
    const double width = BondedWidth(project, project.*layer.pliesValue, project.*layer.widthValue);
    const bool offsetOnSection = !layer.offsetValue || project.*layer.offsetValue >= -kGeometryTolerance;
    return offsetOnSection && width >= 0.0
           && width <= FabricDimensionLimit(project, layer.dimension) + kGeometryTolerance;
}

// Runs only the section checks. The use chosen does not affect them.
bool SectionDimensionsSound(const CProjectData& project)
{
    return ProblemFinder(project, CheckUse::Verification).SectionSound();
}

std::vector<InputProblem> FindInputProblems(const CProjectData& project, CheckUse use)
{
    return ProblemFinder(project, use).Find();
}

// Three forms of text. A problem with a finite limit gives the field and the limit in the distance
// unit. One without a range gives the field only. An out-of-range problem gives the message the
// field itself shows for the range.
std::string DescribeInputProblem(const InputProblem& problem)
{
    if (std::isfinite(problem.limit))
        return FillPlaceholders(GetText(problem.textKey),
                                {problem.field, UnitOf(kDistanceGroup).Format(problem.limit, 0, true)});
    if (!problem.range)
        return FillPlaceholders(GetText(problem.textKey), {problem.field});
    // The same words as the field says when it refuses the value.
    NumberField field;
    // A negative unit group means the value has no unit.
    field.unit = problem.range->unitGroup < 0 ? nullptr : &UnitOf(problem.range->unitGroup);
    field.minimum = problem.range->range.minimum;
    field.maximum = problem.range->range.maximum;
    field.name = problem.field;
    return OutOfRangeMessage(field);
}
