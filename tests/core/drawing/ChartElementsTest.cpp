// Round ticks of the charts: steps of 1, 2 or 5 times a power of ten in the display unit,
// labels with the decimals of the step, spaced so that they never meet.
#include "drawing/ChartElements.h"
#include "project/CxUnit.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(ChartElements, RoundTicksInTheDisplayUnit)
{
    // One axis case: the value range in internal units, the axis length, the code passed to
    // CxUnit::Set, the room every label takes, and the labels expected.
    struct Case {
        const char* name;
        double low, high, length;
        std::uint8_t unitCode;
        double room; // of every label
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {"MN, steps of one when they fit", -2.2, 8.8, 1000, 22, 40,
         {"-2", "-1", "0", "1", "2", "3", "4", "5", "6", "7", "8"}},
        {"MN, wider labels", -2.2, 8.8, 1000, 22, 80, {"-2", "0", "2", "4", "6", "8"}},
        {"kN: the same range in thousands", -2.2, 8.8, 1000, 21, 80, {"-2000", "0", "2000", "4000", "6000", "8000"}},
        {"halves", 0.0, 2.0, 1000, 22, 120, {"0.0", "0.5", "1.0", "1.5", "2.0"}},
        {"small range, decimals of the step", 0.01, 0.07, 600, 22, 40,
         {"0.01", "0.02", "0.03", "0.04", "0.05", "0.06", "0.07"}},
        {"wide labels take wider steps", 0.0, 10.0, 500, 22, 120, {"0", "5", "10"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CxUnit unit;
        unit.Set(c.unitCode, 0, 3);
        // The lambda stands in for the label measure and gives every label the same room, so a
        // wider room forces wider steps: steps of 1 with room 40 against steps of 2 with room 80
        // over the same range and length.
        const std::vector<AxisTick> ticks =
            RoundTicks(c.low, c.high, c.length, unit, [&c](const std::string&) { return c.room; });
        std::vector<std::string> labels;
        for (const AxisTick& tick : ticks) {
            labels.push_back(tick.label);
            // Each tick value divided by the unit's factor must read back as the number in its
            // label.
            EXPECT_NEAR(tick.value / unit.Factor(), std::stod(tick.label), 1e-9) << "values in internal units";
        }
        EXPECT_EQ(labels, c.labels);
    }
}

TEST(ChartElements, NoTicksWithoutARange)
{
    CxUnit unit;
    unit.Set(22, 0, 3);
    const auto room = [](const std::string&) { return 10.0; };
    // Equal ends, an infinite end or a NaN end each yield no ticks at all.
    EXPECT_TRUE(RoundTicks(1.0, 1.0, 500, unit, room).empty());
    EXPECT_TRUE(RoundTicks(0.0, INFINITY, 500, unit, room).empty());
    EXPECT_TRUE(RoundTicks(0.0, NAN, 500, unit, room).empty());
}
