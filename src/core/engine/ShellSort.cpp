// Shell sort of breakpoint lists: see ShellSort.h.
#include "ShellSort.h"

#include <numeric>
#include <utility>

namespace {

// One pass at a gap over i = 0 .. lastIndex; returns the position of the last swap, or -1.
int SortPass(std::vector<double>& values, std::vector<int>* indices, int gap, int lastIndex)
{
    int lastSwap = -1;
    for (int i = 0; i <= lastIndex; ++i) {
        if (values[i] > values[i + gap]) {
            std::swap(values[i], values[i + gap]);
            if (indices)
                std::swap((*indices)[i], (*indices)[i + gap]);
            lastSwap = i;
        }
    }
    return lastSwap;
}

void SortWithGaps(std::vector<double>& values, std::vector<int>* indices)
{
    const int count = static_cast<int>(values.size());
    for (int gap = count / 2; gap > 0; gap /= 2) {
        // Pairs beyond the last swap are already in order, so the next pass stops there.
        int lastSwap = SortPass(values, indices, gap, count - 1 - gap);
        while (lastSwap >= 0)
            lastSwap = SortPass(values, indices, gap, lastSwap - gap);
    }
}

} // namespace

void ShellSort(std::vector<double>& values)
{
    SortWithGaps(values, nullptr);
}

void ShellSort(std::vector<double>& values, std::vector<int>& indices)
{
    indices.resize(values.size());
    std::iota(indices.begin(), indices.end(), 0);
    SortWithGaps(values, &indices);
}
