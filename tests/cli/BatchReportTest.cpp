// The rows of a batch in CSV and JSON Lines.
#include "BatchReport.h"

#include <gtest/gtest.h>

#include <limits>

// Positive and negative infinity and NaN all become an empty CSV cell and a JSON null, while the
// string "inf" stays text; the "error" column, absent from the row, gives a trailing empty cell.
TEST(BatchReport, FiguresThatAreNotFiniteAreEmptyCellsAndJsonNulls)
{
    const double infinity = std::numeric_limits<double>::infinity();
    const nlohmann::ordered_json row = {{"line", 2},         {"MElu", infinity}, {"MminElu", -infinity},
                                        {"MmaxElu", std::nan("")}, {"NElu", 0.25},     {"GoverningRatio", "inf"}};
    EXPECT_EQ(CsvLine(row, {"line", "MElu", "MminElu", "MmaxElu", "NElu", "GoverningRatio", "error"}),
              "2,,,,0.25,inf,\n");
    EXPECT_EQ(JsonLine(row),
              "{\"line\":2,\"MElu\":null,\"MminElu\":null,\"MmaxElu\":null,\"NElu\":0.25,\"GoverningRatio\":\"inf\"}\n");
}
