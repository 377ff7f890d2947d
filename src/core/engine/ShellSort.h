// Ascending Shell sort of breakpoint lists, optionally permuting an index list alongside.
#pragma once

#include <vector>

// Gap halves from n/2; each pass at a gap compares element i with element i + gap and
// stops at the last swap of the previous pass minus the gap; a pass without swap halves
// the gap, and a pass without swap at gap 1 ends the sort.
void ShellSort(std::vector<double>& values);
// The same, with indices reset to 0 .. n-1 and permuted like the values.
void ShellSort(std::vector<double>& values, std::vector<int>& indices);
