// The design code of a record: BAEL 91 rév. 99 today, every value with its source.
#include "engine/Bael99Code.h"
#include "engine/DesignCode.h"
#include "project/CProjectData.h"

#include <gtest/gtest.h>

#include <string>

TEST(DesignCode, BaelValuesCarryTheirSource)
{
    CProjectData p;
    const DesignCode& code = DesignCodeOf(p);
    EXPECT_EQ(&code, &Bael99());
    EXPECT_EQ(code.Name(), "AT & BAEL (99)");
    struct Case { const char* name; CodeValue value; double expected; };
    const Case cases[] = {
        {"γb", code.Factors(Situation::Fundamental).concrete, 1.5},
        {"γs", code.Factors(Situation::Fundamental).steel, 1.15},
        {"γb accidental", code.Factors(Situation::Accidental).concrete, 1.15},
        {"γs accidental", code.Factors(Situation::Accidental).steel, 1.0},
        {"εsu", code.SteelRuptureStrain(), 0.010},
        {"εfu", code.FabricRuptureStrain(), 0.010},
        {"fabric service limit", code.FabricServiceLimit(), -450.0},
        {"γs of the shear", code.ShearSteelFactor(), 1.15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value.value, c.expected);
        EXPECT_NE(std::string(c.value.source), "");
    }
    p.fc = 30.0;
    p.DureeChargement = 2;
    const UltimateConcreteLaw law = code.ConcreteLaw(p, Situation::Fundamental);
    EXPECT_DOUBLE_EQ(law.strength, 17.0);
    EXPECT_EQ(law.endStrain, 0.002);
    EXPECT_EQ(law.crushingStrain, 0.0035);
}
