// Tests of ShellSort against the standard sort, with and without the index list.
#include "engine/ShellSort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// One named input list; SCOPED_TRACE prints the name, so a failure shows which list broke.
struct Case {
    std::string name;
    std::vector<double> values;
};

std::vector<Case> Cases()
{
    // The lists cover no values, one value, a reversed pair, sorted and reversed runs, repeated
    // values, and both signed zeros next to tiny values of each sign.
    std::vector<Case> cases = {
        {"empty", {}},
        {"one value", {3.5}},
        {"two values reversed", {2, 1}},
        {"already sorted", {-1, 0, 0.5, 2, 7}},
        {"reversed", {9, 8, 7, 6, 5, 4, 3, 2, 1}},
        {"duplicates", {1, 3, 1, 3, 2, 1, 2}},
        {"negative and tiny", {0.0, -1e-9, 1e-9, -2.5, 2.5, -0.0}},
        {"breakpoints of two curves", {0, 0.2, 0.45, 0.5, 0.05, 0.2, 0.5, 0.48}},
    };
    // Long enough to go through several gaps with many passes each.
    std::vector<double> scrambled;
    // A fixed seed gives the same 257 values on every run, so a failure can be reproduced.
    std::uint32_t state = 12345;
    for (int i = 0; i < 257; ++i) {
        // A linear congruential step: uint32_t arithmetic wraps modulo 2^32 by the language's
        // rules, so the product never overflows into undefined behaviour.
        state = state * 1664525u + 1013904223u;
        // state % 1000 lies in [0, 999], so each value is a whole number in [-500, 499].
        scrambled.push_back(static_cast<double>(state % 1000) - 500.0);
    }
    cases.push_back({"257 scrambled values", scrambled});
    return cases;
}

} // namespace

TEST(ShellSortTest, SortsAscending)
{
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        std::vector<double> values = c.values;
        ShellSort(values);
        std::vector<double> expected = c.values;
        // std::sort is the reference: the two results must match element for element, so signed
        // zeros and repeats must end in the same places.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(values, expected);
    }
}

TEST(ShellSortTest, IndicesFollowTheValues)
{
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        std::vector<double> values = c.values;
        // The index list starts with three stale entries; after the call it must be resized to the
        // value count, so the empty case must end with no indices at all.
        std::vector<int> indices = {7, 7, 7}; // stale contents are reset
        ShellSort(values, indices);
        ASSERT_EQ(indices.size(), values.size());
        EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
        // Sorted, the indices must read 0, 1, ..., n-1, so each original position appears exactly
        // once.
        std::vector<int> seen = indices;
        std::sort(seen.begin(), seen.end());
        for (std::size_t k = 0; k < values.size(); ++k) {
            EXPECT_EQ(seen[k], static_cast<int>(k));
            // indices[k] must be the original position of the k-th sorted value; among equal
            // values any order passes.
            EXPECT_EQ(values[k], c.values[indices[k]]);
        }
    }
}
