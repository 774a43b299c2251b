#pragma once
// The quicksort of Microsoft's C runtime (the qsort the game's editor was built with), step
// for step, because elements that compare equal come out in its order and the continent
// numbers of a scenario depend on it. A stable sort numbers tied bodies differently.
//   - A range of more than 8 elements: the middle element (lo + size/2) is swapped to the
//     front as the pivot; a left cursor moves right over elements <= pivot (within the
//     range), a right cursor left over elements >= pivot (above the pivot); the two are
//     swapped while they have not crossed; then the pivot is swapped with the right cursor's
//     element. The smaller side is sorted first, the larger kept on a stack.
//   - 8 or fewer: the first maximum is swapped to the end, and the range shrinks by one.
#include <cstddef>
#include <utility>
#include <vector>

// compare(a, b) < 0, 0 or > 0 as a sorts before, with or after b.
template <typename T, typename Compare>
void runtimeQuicksort(std::vector<T>& items, Compare compare) {
    if (items.size() < 2) return;
    constexpr size_t cutoff = 8;
    // Each side pushed is at most half the range, so the stack stays below 64 entries.
    std::vector<std::pair<size_t, size_t>> stack;
    size_t lo = 0, hi = items.size() - 1;
    for (;;) {
        const size_t size = hi - lo + 1;
        bool carryOn = false;
        if (size <= cutoff) {
            for (size_t end = hi; end > lo; --end) {
                size_t max = lo;
                for (size_t p = lo + 1; p <= end; ++p)
                    if (compare(items[p], items[max]) > 0) max = p;
                std::swap(items[max], items[end]);
            }
        } else {
            std::swap(items[lo + size / 2], items[lo]);
            size_t left = lo, right = hi + 1;
            for (;;) {
                do ++left;
                while (left <= hi && compare(items[left], items[lo]) <= 0);
                do --right;
                while (right > lo && compare(items[right], items[lo]) >= 0);
                if (right < left) break;
                std::swap(items[left], items[right]);
            }
            std::swap(items[lo], items[right]);
            // Left side lo .. right-1, right side left .. hi.
            const bool leftLarger = right - lo > hi - left;
            const bool leftSortable = lo + 1 < right;
            const bool rightSortable = left < hi;
            if (leftLarger) {
                if (leftSortable) stack.push_back({lo, right - 1});
                if (rightSortable) {
                    lo = left;
                    carryOn = true;
                }
            } else {
                if (rightSortable) stack.push_back({left, hi});
                if (leftSortable) {
                    hi = right - 1;
                    carryOn = true;
                }
            }
        }
        if (carryOn) continue;
        if (stack.empty()) return;
        lo = stack.back().first;
        hi = stack.back().second;
        stack.pop_back();
    }
}
