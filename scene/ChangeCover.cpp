#include "scene/ChangeCover.h"

#include <algorithm>
#include <limits>

namespace stern {

namespace {

constexpr std::int64_t NoPartner = std::numeric_limits<std::int64_t>::max();

std::int64_t Area(const BlockRectangle& r) {
    return std::int64_t{r.Right - r.Left} * std::int64_t{r.Bottom - r.Top};
}

BlockRectangle Union(const BlockRectangle& a, const BlockRectangle& b) {
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
            std::max(a.Bottom, b.Bottom)};
}

// The blocks a merger of the two adds; below zero where they overlap.
std::int64_t MergeCost(const BlockRectangle& a, const BlockRectangle& b) {
    return Area(Union(a, b)) - Area(a) - Area(b);
}

// The rectangles of each band: one for each run of blocks changed in any
// of its rows, from the first to the last row that changed in the run.
void BandRectangles(const std::uint64_t* rows, std::int32_t top, std::int32_t bottom,
                    std::vector<BlockRectangle>& out) {
    for (std::int32_t band = top; band < bottom; band += CoverBandRows) {
        const std::int32_t end = std::min(bottom, band + CoverBandRows);
        std::uint64_t blocks = 0;
        for (std::int32_t y = band; y < end; ++y) blocks |= rows[static_cast<std::size_t>(y)];
        for (std::int32_t block = 0; block < 64;) {
            if (((blocks >> block) & 1u) == 0) {
                ++block;
                continue;
            }
            const std::int32_t start = block;
            while (block < 64 && ((blocks >> block) & 1u) != 0) ++block;
            const std::uint64_t run =
                (block == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << block) - 1) &
                ~((std::uint64_t{1} << start) - 1);
            std::int32_t first = band, last = end - 1;
            while ((rows[static_cast<std::size_t>(first)] & run) == 0) ++first;
            while ((rows[static_cast<std::size_t>(last)] & run) == 0) --last;
            out.push_back({start, first, block, last + 1});
        }
    }
}

// At most 32 runs in a band's 64 blocks.
std::size_t MostRectangles(std::int32_t rows) {
    return static_cast<std::size_t>(std::max(0, rows) / CoverBandRows + 1) * 32;
}

}  // namespace

void ChangeCover::Reserve(std::int32_t rows) {
    const std::size_t most = MostRectangles(rows);
    cover_.reserve(most);
    partner_.reserve(most);
    cost_.reserve(most);
}

void ChangeCover::FindPartner(std::size_t i) {
    cost_[i] = NoPartner;
    for (std::size_t k = 0; k < cover_.size(); ++k) {
        if (k == i) continue;
        const std::int64_t c = MergeCost(cover_[i], cover_[k]);
        if (c < cost_[i]) {
            cost_[i] = c;
            partner_[i] = k;
        }
    }
}

const std::vector<BlockRectangle>& ChangeCover::Cover(const std::uint64_t* changedRows,
                                                      std::int32_t top, std::int32_t bottom,
                                                      std::size_t limit) {
    cover_.clear();
    Reserve(bottom - top);
    BandRectangles(changedRows, top, bottom, cover_);
    if (limit <= 1 && cover_.size() > 1) {
        // The rectangle around them all, without the search for partners.
        BlockRectangle around = cover_.front();
        for (const BlockRectangle& r : cover_) around = Union(around, r);
        cover_.assign(1, around);
    }
    partner_.assign(cover_.size(), 0);
    cost_.assign(cover_.size(), NoPartner);
    for (std::size_t i = 0; i < cover_.size(); ++i) FindPartner(i);

    while (cover_.size() > 1) {
        const auto cheapest =
            static_cast<std::size_t>(std::min_element(cost_.begin(), cost_.end()) - cost_.begin());
        if (cover_.size() <= limit && cost_[cheapest] > 0) break;
        // The lower place keeps the merger; the last rectangle moves into
        // the higher one.
        const std::size_t keep = std::min(cheapest, partner_[cheapest]);
        const std::size_t gone = std::max(cheapest, partner_[cheapest]);
        const std::size_t last = cover_.size() - 1;
        cover_[keep] = Union(cover_[keep], cover_[gone]);
        cover_[gone] = cover_[last];
        partner_[gone] = partner_[last];
        cost_[gone] = cost_[last];
        cover_.pop_back();
        partner_.pop_back();
        cost_.pop_back();
        // A partner at `gone` is now either the merged one or the moved
        // one: both are looked for again, as is every partner at `keep`.
        for (std::size_t k = 0; k < cover_.size(); ++k) {
            if (partner_[k] == last) partner_[k] = gone;
        }
        for (std::size_t k = 0; k < cover_.size(); ++k) {
            if (k == keep) continue;
            if (partner_[k] == keep || partner_[k] == gone) {
                FindPartner(k);
            } else if (const std::int64_t c = MergeCost(cover_[k], cover_[keep]); c < cost_[k]) {
                cost_[k] = c;
                partner_[k] = keep;
            }
        }
        FindPartner(keep);
    }
    return cover_;
}

}  // namespace stern
