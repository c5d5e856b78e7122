#pragma once
// The runs of neighbouring set bits in a row's mask of blocks, lowest first:
// what changed or was drawn is copied, reduced or repainted a run at a time,
// as one call per run costs far less than one per block.
//
//   for (const BlockRun run : BlockRuns(blocks)) Copy(run.First, run.End);

#include <bit>
#include <cstdint>

namespace stern {

// Blocks [First, End) are set, First - 1 and End are not (or lie outside).
struct BlockRun {
    int First = 0;
    int End = 0;
};

class BlockRuns {
  public:
    class Iterator {
      public:
        constexpr explicit Iterator(std::uint64_t rest) : rest_(rest) { Find(); }
        constexpr BlockRun operator*() const { return run_; }
        constexpr Iterator& operator++() {
            rest_ = run_.End >= 64 ? 0 : rest_ & (~std::uint64_t{0} << run_.End);
            Find();
            return *this;
        }
        constexpr bool operator==(const Iterator& other) const { return rest_ == other.rest_; }

      private:
        constexpr void Find() {
            if (rest_ == 0) return;
            run_.First = std::countr_zero(rest_);
            run_.End = run_.First + std::countr_one(rest_ >> run_.First);
        }
        std::uint64_t rest_;
        BlockRun run_;
    };

    constexpr explicit BlockRuns(std::uint64_t blocks) : blocks_(blocks) {}
    constexpr Iterator begin() const { return Iterator(blocks_); }
    constexpr Iterator end() const { return Iterator(0); }

  private:
    std::uint64_t blocks_;
};

}  // namespace stern
