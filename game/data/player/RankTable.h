#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

/// Lookups in the breeder's and the fish's table of ranks. A table ascends and is never empty.
namespace bramfin::RankTable {

/// The row of a rank; for a rank outside the table, the nearest row.
template <class Row>
const Row& findRow(const std::vector<Row>& rows, int rank) {
    const auto found = std::ranges::lower_bound(rows, rank, {}, [](const Row& row) { return row.rank.get(); });
    return found != rows.end() ? *found : rows.back();
}

/// The rank before that of the first row whose threshold the amount falls short of; at or past the last threshold,
/// the last rank.
template <class Row, class Threshold>
int rankFor(const std::vector<Row>& rows, Threshold Row::*threshold, std::uint64_t amount) {
    const auto beyond = std::ranges::upper_bound(
        rows, amount, {}, [threshold](const Row& row) { return static_cast<std::uint64_t>((row.*threshold).get()); });
    return beyond == rows.end() ? rows.back().rank.get() : beyond->rank.get() - 1;
}

} // namespace bramfin::RankTable
