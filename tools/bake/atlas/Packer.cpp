/*
 * Packs along a skyline: boxes go in from tallest to shortest, each at the smallest y the ledges
 * allow, and the ledges then take on the box's far edge. The outer function repeats this greedy
 * pass for a series of page widths and keeps the page with the least area. A pass places its own
 * copy of the boxes, so one that fails leaves nothing behind for the next.
 */
#include "bake/atlas/Packer.h"

#include <algorithm>
#include <numeric>

namespace vuzido::bake {
namespace {

constexpr int WIDTHS_TRIED = 16;

/// A level stretch of the lower edge of what is placed so far; it reaches to the next one.
struct Ledge {
    int x, y;
};

/// The highest place for a box that starts at a ledge's left end.
std::optional<Ledge> findPlace(const std::vector<Ledge>& ledges, int width, int pageWidth) {
    std::optional<Ledge> best;
    for (auto first = ledges.begin(); first != ledges.end() && first->x + width <= pageWidth; ++first) {
        // The box has to clear the furthest ledge it spans; the gap over the others is given up.
        int y = 0;
        for (auto ledge = first; ledge != ledges.end() && ledge->x < first->x + width; ++ledge)
            y = std::max(y, ledge->y);
        // Strictly less, so the leftmost of equal places wins.
        if (!best || y < best->y)
            best = Ledge{first->x, y};
    }
    return best;
}

// The box must start at a ledge, as it does when findPlace chose the spot. From the single ledge
// {0, 0}, a box 10 wide and 5 high leaves {0, 5} and {10, 0}: the stretch after the box keeps the
// height of the last ledge removed, so that height is read before the erase.
void cover(std::vector<Ledge>& ledges, const Box& box) {
    const int right = box.x + box.width;
    const auto first = std::find_if(ledges.begin(), ledges.end(), [&](Ledge ledge) { return ledge.x >= box.x; });
    const auto last = std::find_if(first, ledges.end(), [&](Ledge ledge) { return ledge.x > right; });
    const Ledge rest{right, std::prev(last)->y};
    ledges.insert(ledges.erase(first, last), {{box.x, box.y + box.height}, rest});
}

std::optional<Packing> packInto(std::vector<Box> boxes, const std::vector<std::size_t>& order, int width, int limit) {
    Packing packing;
    std::vector<Ledge> ledges{{0, 0}};
    for (const std::size_t index : order) {
        Box& box = boxes[index];
        const auto place = findPlace(ledges, box.width, width);
        if (!place || place->y + box.height > limit)
            return std::nullopt;
        box.x = place->x;
        box.y = place->y;
        cover(ledges, box);
        packing.width = std::max(packing.width, box.x + box.width);
        packing.height = std::max(packing.height, box.y + box.height);
    }
    packing.boxes = std::move(boxes);
    return packing;
}

} // namespace

std::optional<Packing> pack(const std::vector<Box>& boxes, int limit) {
    // Indices are sorted instead of boxes, so the result keeps the caller's order.
    std::vector<std::size_t> tallestFirst(boxes.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
    std::stable_sort(tallestFirst.begin(), tallestFirst.end(),
                     [&](std::size_t a, std::size_t b) { return boxes[a].height > boxes[b].height; });
    std::optional<Packing> best;
    for (int step = 1; step <= WIDTHS_TRIED; ++step) {
        auto packing = packInto(boxes, tallestFirst, limit * step / WIDTHS_TRIED, limit);
        // On equal areas the narrower page, tried earlier, stays.
        if (packing && (!best || packing->width * packing->height < best->width * best->height))
            best = std::move(packing);
    }
    return best;
}

} // namespace vuzido::bake
