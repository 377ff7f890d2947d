// What traces a note back to what made it: the fingerprint of the inputs, which every
// input changes and nothing else does, the program's version and the project's file.
#include "engine/Verification.h"
#include "note/CTemplateProcessor.h"
#include "note/TraceVariables.h"
#include "project/CProjectData.h"
#include "project/ProjectFields.h"
#include "project/ProjectFile.h"

#include "fixtures/ReferenceSections.h"

#include <gtest/gtest.h>

#include <variant>

namespace {

CProjectData WithFieldChanged(const CProjectData& reference, const ProjectField& field)
{
    CProjectData changed = reference;
    std::visit([&changed](auto member) {
        using Value = std::decay_t<decltype(changed.*member)>;
        if constexpr (std::is_same_v<Value, std::string>)
            (changed.*member) += "x";
        else if constexpr (std::is_same_v<Value, bool>)
            changed.*member = !(changed.*member);
        else
            changed.*member = static_cast<Value>(changed.*member + 1);
    }, field.member);
    return changed;
}

} // namespace

TEST(TraceVariables, TheFingerprintFollowsTheInputsAndNothingElse)
{
    const CProjectData bael = Reference::TSection();
    CProjectData eurocode = bael;
    eurocode.Reglement = kEurocode2;
    for (const CProjectData& reference : {bael, eurocode}) {
        SCOPED_TRACE(static_cast<int>(reference.Reglement));
        const std::string fingerprint = InputFingerprint(reference);
        EXPECT_EQ(fingerprint.size(), 12u);
        EXPECT_EQ(fingerprint.find_first_not_of("0123456789abcdef"), std::string::npos);

        CProjectData verified = reference;
        Verify(verified); // derived values and results written
        EXPECT_EQ(InputFingerprint(verified), fingerprint);

        // Every input, one at a time; the Eurocode's parameters take no part under BAEL,
        // so that a BAEL note keeps the fingerprint it had before they existed, but the
        // system's values always do (its rupture strain is EpsFk).
        for (const ProjectField& field : ProjectFields()) {
            if (IsDerivedField(reference, field.name))
                continue;
            SCOPED_TRACE(field.name);
            const std::string name = field.name;
            const bool ofTheSystem = field.sinceVersion >= kSystemVersion || name == "EpsFk";
            const bool unused = reference.Reglement == kBael99 && field.sinceVersion >= kDesignCodeVersion
                                && name != "Reglement" && !ofTheSystem;
            EXPECT_EQ(InputFingerprint(WithFieldChanged(reference, field)) == fingerprint, unused);
        }
    }
}

TEST(TraceVariables, VersionFileAndFingerprint)
{
    CTemplateProcessor table;
    AddTraceVariables(Reference::Rectangle(), "/home/ing/Ponts/trav\xC3\xA9" "e 2.vak", table);
    std::string value;
    ASSERT_TRUE(table.Lookup("PROGRAMVERSION", value));
    EXPECT_EQ(value, "VAK Version 1.00");
    ASSERT_TRUE(table.Lookup("PROJECTFILE", value));
    EXPECT_EQ(value, "trav\xE9" "e 2.vak") << "the name alone, in the note's code page";
    ASSERT_TRUE(table.Lookup("INPUTFINGERPRINT", value));
    EXPECT_EQ(value, InputFingerprint(Reference::Rectangle()));
}
