// The application's unit table: defaults, the force unit taking the moment unit along.
#include "project/CUnitTable.h"

#include <gtest/gtest.h>

// Rebuild fills one unit per group from the default code and decimal tables. Get answers null
// outside 0 to kUnitGroupCount - 1, for 7 as for -1.
TEST(CUnitTable, DefaultsAreTheFirstRunUnits)
{
    CUnitTable table;
    table.Rebuild(kDefaultUnitCodes, kDefaultUnitDecimals);
    // Texts are single bytes of the code page, so cm² ends in 0xB2.
    const char* texts[] = {"m", "cm\xB2", "MN", "MN.m", "MPa", "\x89", "deg"}; // per mille is 0x89
    const int decimals[] = {3, 2, 3, 3, 2, 2, 3};
    for (int group = 0; group < kUnitGroupCount; ++group) {
        SCOPED_TRACE(group);
        ASSERT_NE(table.Get(group), nullptr);
        EXPECT_EQ(table.Get(group)->Text(), texts[group]);
        EXPECT_EQ(table.Get(group)->Decimals(), decimals[group]);
    }
    EXPECT_EQ(table.Get(7), nullptr);
    EXPECT_EQ(table.Get(-1), nullptr);
}

TEST(CUnitTable, ChoosingAForceUnitSetsTheMomentUnit)
{
    CUnitTable table;
    table.Rebuild(kDefaultUnitCodes, kDefaultUnitDecimals);
    const CxUnit* moment = table.Get(kMomentGroup);
    // Code 21 is kN; choosing it with one decimal also rewrites the moment unit in place, as kN.m
    // with one decimal.
    table.Choose(kForceGroup, 21, 1);
    EXPECT_EQ(table.Get(kForceGroup)->Text(), "kN");
    EXPECT_EQ(moment, table.Get(kMomentGroup)) << "fields keep their unit object";
    EXPECT_EQ(moment->Text(), "kN.m");
    EXPECT_EQ(moment->Decimals(), 1);
    // The stored moment is scaled by 1000 for kN.m, so 0.0125 shows as 12.5.
    EXPECT_EQ(moment->Format(0.0125), "12.5");

    // A choice in another group, distance here, leaves the moment unit alone.
    table.Choose(kDistanceGroup, 3, 0);
    EXPECT_EQ(table.Get(kDistanceGroup)->Text(), "mm");
    EXPECT_EQ(moment->Text(), "kN.m");
    EXPECT_EQ(table.Get(kAreaGroup)->Text(), "cm\xB2");
}

TEST(CUnitTable, EveryForceUnitHasItsMomentUnit)
{
    const std::pair<std::uint8_t, const char*> pairs[] = {{20, "t.m"}, {21, "kN.m"}, {22, "MN.m"}, {23, "daN.m"}};
    for (const auto& [force, momentText] : pairs) {
        // For each force code from 20 to 23, MomentCodeForForce gives the moment code whose text
        // pairs that force unit with metres.
        const UnitCodeInfo* info = FindUnitCode(MomentCodeForForce(force));
        ASSERT_NE(info, nullptr);
        EXPECT_STREQ(info->text, momentText);
    }
}

TEST(CUnitTable, ApplicationTableStartsWithTheDefaults)
{
    // The application table answers GetUnit already holding the defaults, with no Rebuild called
    // in this test.
    ASSERT_NE(GetUnit(kStressGroup), nullptr);
    EXPECT_EQ(GetUnit(kStressGroup)->Text(), "MPa");
    EXPECT_EQ(GetUnit(kUnitGroupCount), nullptr);
}
