// The report variables of the strengthening system.
#include "SystemVariables.h"

#include "CTemplateProcessor.h"
#include "project/CProjectData.h"
#include "project/ReinforcementSystem.h"
#include "shell/Languages.h"
#include "shell/StringHelpers.h"

#include <string>

namespace {

const std::string kDash = "-";
// Language texts; a kind k takes the text first + k.
constexpr long kSystemKindTexts = 645; // 645 fabric, 646 laminate

// A word of the note in its fabric form (its "%s" the system's name) and its laminate form.
struct SystemWord {
    const char* name;
    long fabricText;
    long laminateText;
};

constexpr SystemWord kSystemWords[] = {
    {"SystemNoun", 648, 649},   {"SystemNounCap", 650, 651}, {"TheSystem", 652, 653}, {"TheSystemCap", 654, 655},
    {"OfTheSystem", 656, 657},  {"ToTheSystem", 658, 659},   {"Plies", 764, 765},     {"OnePly", 766, 767},
    {"BondedProduct", 768, 769}, {"NamedProduct", 770, 771}, {"BondedSystemTitle", 772, 773},
    {"SystemLaidCap", 774, 775}, {"TheSystemLaid", 776, 777}, {"TheSystemBonded", 778, 779},
    {"LayerCount", 780, 765},
};

} // namespace

void AddSystemVariables(const CProjectData& p, CTemplateProcessor& table)
{
    const bool laminate = SystemOf(p).kind == kLaminateStrips;
    table.AddVariable("SystemName", p.SystemeNom);
    table.AddVariable("SystemKind", GetText(kSystemKindTexts + (laminate ? 1 : 0)));
    table.AddVariable("SystemApproval", p.SystemeReference.empty() ? kDash : p.SystemeReference);
    table.AddVariable("TypeRenfort", laminate ? "1" : "0");
    for (const SystemWord& word : kSystemWords)
        table.AddVariable(word.name,
                          FillPlaceholders(GetText(laminate ? word.laminateText : word.fabricText), {p.SystemeNom}));
}
