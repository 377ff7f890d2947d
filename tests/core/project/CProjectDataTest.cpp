// The project record: start values, constants, and what New resets and keeps.
#include "project/CProjectData.h"
#include "project/ReinforcementSystem.h"

#include <gtest/gtest.h>

#include <cmath>

// A default record is a 0.5 by 1.0 rectangle whose net width bn equals b. It has no steel, no
// derived value such as ftj and no engineer, and neither the service nor the ultimate solution is
// valid. Af_max starts at -1, not 0.
TEST(CProjectData, StartsWithResetValuesAndZeroSteel)
{
    const CProjectData p;
    EXPECT_EQ(p.SectionType, kRectangle);
    EXPECT_EQ(p.b, 0.5);
    EXPECT_EQ(p.h, 1.0);
    EXPECT_EQ(p.bn, 0.5);
    EXPECT_EQ(p.fc, 30.0);
    EXPECT_EQ(p.fe, 500.0);
    EXPECT_EQ(p.TypeArmatures, 1);
    EXPECT_EQ(p.DureeChargement, 2);
    EXPECT_EQ(p.gG2, 1.35);
    EXPECT_EQ(p.gQ2, 1.5);
    EXPECT_TRUE(p.EffortsAuCDG);
    // Both angles start at π/2, a right angle in radians.
    EXPECT_DOUBLE_EQ(p.Alphas, M_PI / 2);
    EXPECT_DOUBLE_EQ(p.Alphaf, M_PI / 2);
    EXPECT_EQ(p.As1, 0.0);
    EXPECT_EQ(p.AtSt, 0.0);
    EXPECT_EQ(p.ftj, 0.0);
    EXPECT_TRUE(p.Ingenieur.empty());
    EXPECT_FALSE(p.Els.Sol1.IsValid());
    EXPECT_FALSE(p.Elu.Sol.IsValid());
    EXPECT_EQ(p.Determination.Af_max, -1.0);
}

// The built-in values fit together: 105000 × 0.01 / 1.25 = 840, which is SystemeEf times EpsFk
// over SystemeCoefAf, and is the design strength checked below. SystemOf rebuilds the system from
// these project fields.
TEST(CProjectData, StartsWithTheBuiltInSystem)
{
    const CProjectData p;
    EXPECT_EQ(p.SystemeNom, "VAK");
    EXPECT_EQ(p.TypeRenfort, kFabricPlies);
    EXPECT_EQ(p.SystemeEpaisseur, 0.00043);
    EXPECT_EQ(p.SystemeEf, 105000.0);
    EXPECT_EQ(p.EpsFk, 0.01);
    EXPECT_EQ(p.SystemeCoefAf, 1.25);
    EXPECT_EQ(p.SystemeSigmaElsMax, 450.0);
    EXPECT_EQ(p.SystemeTauMax, 2.0);
    EXPECT_EQ(p.SystemeAncrage, 0.1);
    EXPECT_EQ(SystemOf(p), BuiltInSystem());
    EXPECT_EQ(BuiltInSystem().DesignStrength(), 840.0);
    EXPECT_EQ(CProjectData::Es, 200000.0);
}

// Reset splits the fields in two. Steel areas and levels, the derived values ftj, zf, SigmaFu and
// zG, and the engineer survive. Geometry, the four project texts, loads, factors, fabric layout
// and flags go back to constructor values, such as h 1.0, gG1 1.0 and EffortsAuCDG true.
TEST(CProjectData, ResetKeepsSteelDerivedValuesAndEngineer)
{
    CProjectData p;
    p.SectionType = kISection;
    p.h = 2.0;
    p.As1 = 0.001; p.As4 = 0.002; p.zAs1 = 0.05; p.zAs4 = 1.9; p.AtSt = 0.0005;
    p.ftj = 2.4; p.zf = 0.7; p.SigmaFu = 800.0;
    p.Ingenieur = "J. Dupont";
    p.Projet = "Pont"; p.NomSection = "S1"; p.Affaire = "A12"; p.Note = "N3";
    p.MG1 = 0.3; p.VQ2 = 0.1; p.gG1 = 1.1; p.nAfi1 = 3; p.bAfi1 = 0.2; p.eAfs2 = 0.1;
    p.VAKDisposition = 4; p.RepriseBeton = 2; p.SectionPosition = 1; p.EffortsAuCDG = false;
    p.zG = 0.9;

    // Every field was first set away from its start value, so each check after this shows whether
    // Reset kept it or restored it.
    p.Reset();

    EXPECT_EQ(p.As1, 0.001); EXPECT_EQ(p.As4, 0.002);
    EXPECT_EQ(p.zAs1, 0.05); EXPECT_EQ(p.zAs4, 1.9);
    EXPECT_EQ(p.AtSt, 0.0005);
    EXPECT_EQ(p.ftj, 2.4); EXPECT_EQ(p.zf, 0.7); EXPECT_EQ(p.SigmaFu, 800.0);
    EXPECT_EQ(p.Ingenieur, "J. Dupont");
    EXPECT_EQ(p.zG, 0.9);

    EXPECT_EQ(p.SectionType, kRectangle); EXPECT_EQ(p.h, 1.0);
    EXPECT_TRUE(p.Projet.empty()); EXPECT_TRUE(p.NomSection.empty());
    EXPECT_TRUE(p.Affaire.empty()); EXPECT_TRUE(p.Note.empty());
    EXPECT_EQ(p.MG1, 0.0); EXPECT_EQ(p.VQ2, 0.0); EXPECT_EQ(p.gG1, 1.0);
    EXPECT_EQ(p.nAfi1, 0); EXPECT_EQ(p.bAfi1, 0.0); EXPECT_EQ(p.eAfs2, 0.0);
    EXPECT_EQ(p.VAKDisposition, 0); EXPECT_EQ(p.RepriseBeton, 0); EXPECT_EQ(p.SectionPosition, 0);
    EXPECT_TRUE(p.EffortsAuCDG);
}
