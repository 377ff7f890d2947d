// The solved-plane record: reset, the layer accessors and the archive form.
#include "project/CxFlcSolution.h"
#include "project/CArchive.h"

#include <gtest/gtest.h>

// Reset with a positive count sizes the layer arrays to that count, zeroes Fbc, Objective and the
// strain plane, and makes the record valid. Reset(0) only clears validity and leaves both the
// fields and the array sizes as they were.
TEST(CxFlcSolution, ResetSizesZeroesAndValidates)
{
    CxFlcSolution s;
    EXPECT_FALSE(s.IsValid());
    s.Fbc = 1.0;
    s.Objective = 1e300;
    // A non-zero plane, so that the later check of StrainPlane.b shows Reset cleared it.
    s.StrainPlane = CxLine(0.001, 0.002);
    s.Reset(3);
    EXPECT_TRUE(s.IsValid());
    EXPECT_EQ(s.zLayer.size(), 3u);
    EXPECT_EQ(s.SigLayer, (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(s.Fbc, 0.0);
    EXPECT_EQ(s.Objective, 0.0);
    EXPECT_EQ(s.StrainPlane.b, 0.0);

    s.Fbc = 2.0;
    s.Reset(0);
    EXPECT_FALSE(s.IsValid());
    EXPECT_EQ(s.Fbc, 2.0) << "a model without layers only invalidates";
    EXPECT_EQ(s.zLayer.size(), 3u);
}

TEST(CxFlcSolution, LayerValuesAtTopAndBottom)
{
    CxFlcSolution s;
    s.Reset(5);
    // Two pairs of equal levels make ties decide which layer answers, and layer 0 holds values
    // unlike the others, so a wrong pick shows.
    s.zLayer = {0.0, 0.95, 0.05, 0.95, 0.05};
    s.EpsLayer = {-9, 1, 2, 3, 4};
    s.SigLayer = {-90, 10, 20, 30, 40};
    EXPECT_EQ(s.LayerValueAtTop(LayerQuantity::Strain, 0), 1) << "the first of equal levels";
    EXPECT_EQ(s.LayerValueAtBottom(LayerQuantity::Stress, 0), -90);
    EXPECT_EQ(s.LayerValueAtBottom(LayerQuantity::Stress, 1), 20);
    EXPECT_EQ(s.LayerValueAtTop(LayerQuantity::Stress, 2), 30);
    EXPECT_EQ(s.LayerValueAtTop(LayerQuantity::Strain, 4), 4);
    // An index past the last layer, or below zero, yields 0 instead of failing.
    EXPECT_EQ(s.LayerValueAtTop(LayerQuantity::Strain, 5), 0);
    EXPECT_EQ(s.LayerValueAtBottom(LayerQuantity::Strain, -1), 0);
}

TEST(CxFlcSolution, ArchiveForm)
{
    CxFlcSolution s;
    s.Reset(2);
    s.Fbc = 1.5; s.zThreshold = 0.4; s.Objective = 3.0; s.hComp = 0.25;
    s.SigTensMin = -1.0; s.zLayer = {0.05, 0.95}; s.SigLayer = {-300.0, 12.0};
    s.StrainPlane = CxLine(-0.002, 0.0055);
    CArchive out;
    s.Serialize(out);
    // 16 doubles, 4 arrays of 12-byte headers and 2 values, the plane.
    ASSERT_EQ(out.Bytes().size(), 16u * 8 + 4 * (12 + 16) + 16);
    // The expected size comes to 128 + 112 + 16 = 256 bytes. Reading one double from a fresh
    // archive over the same bytes shows that Fbc is written first.
    double first = 0.0;
    CArchive peek(out.Bytes());
    peek.Exchange(first);
    EXPECT_EQ(first, 1.5);

    CxFlcSolution loaded;
    CArchive in(out.Bytes());
    loaded.Serialize(in);
    // Ok() together with zero Remaining() shows the reader consumed exactly the bytes the writer
    // produced.
    EXPECT_TRUE(in.Ok());
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_EQ(loaded.zThreshold, 0.4);
    EXPECT_EQ(loaded.Objective, 3.0);
    EXPECT_EQ(loaded.hComp, 0.25);
    EXPECT_EQ(loaded.SigTensMin, -1.0);
    EXPECT_EQ(loaded.zLayer, s.zLayer);
    EXPECT_EQ(loaded.SigLayer, s.SigLayer);
    EXPECT_EQ(loaded.StrainPlane.a, -0.002);
    EXPECT_EQ(loaded.StrainPlane.b, 0.0055);
}
