// Recording and reordering the contributions of the totals tables.
#include "totals/totals_provenance.h"

#include "totals/totals_tables.h"

#include <algorithm>

namespace tv::totals {

// The per-table arrays are indexed by TableId, so this code assumes exactly six tables.
static_assert(kTableCount == 6);

void Provenance::clear() {
    for (std::size_t i = 0; i < m_contributions.size(); ++i) {
        m_contributions[i].clear();
        m_sorted[i] = true;
    }
    m_sources = {};
    m_source = -1;
}

void Provenance::record(TableId table, int row, const QString& quantity) {
    auto& list = m_contributions[size_t(table)];
    // A list is marked unsorted only when a row number goes backwards. Recording in row order
    // therefore never triggers a sort later.
    if (!list.empty() && list.back().row > row)
        m_sorted[size_t(table)] = false;
    list.push_back({row, m_source, m_origin, quantity});
}

// `order[k]` is the old row now standing at firstRow + k. `newRow` maps old rows to new ones, and
// every other row maps to itself. For example, firstRow 1 with order {2, 1} swaps rows 1 and 2.
void Provenance::reorder(TableId table, int firstRow, const std::vector<int>& order) {
    if (order.empty())
        return;
    std::vector<int> newRow(size_t(firstRow) + order.size());
    for (std::size_t k = 0; k < newRow.size(); ++k)
        newRow[k] = int(k);
    for (std::size_t k = 0; k < order.size(); ++k)
        newRow[size_t(order[k])] = firstRow + int(k);
    for (Contribution& c : m_contributions[size_t(table)])
        if (c.row >= 0 && size_t(c.row) < newRow.size())
            c.row = newRow[size_t(c.row)];
    m_sorted[size_t(table)] = false;
}

// The list is sorted lazily on first read. Because of this, const readers reorder the stored list
// in place.
void Provenance::sortByRow(TableId table) const {
    if (m_sorted[size_t(table)])
        return;
    auto& list = m_contributions[size_t(table)];
    // Stable: the contributions of a row stay in the order they were added.
    std::stable_sort(list.begin(), list.end(),
                     [](const Contribution& a, const Contribution& b) { return a.row < b.row; });
    m_sorted[size_t(table)] = true;
}

const std::vector<Contribution>& Provenance::contributions(TableId table) const {
    sortByRow(table);
    return m_contributions[size_t(table)];
}

std::vector<const Contribution*> Provenance::contributionsOf(TableId table, int row) const {
    const auto& list = contributions(table);
    // The binary search relies on contributions() having sorted the list by row. The returned
    // pointers are valid only until the list is next recorded to, reordered or sorted.
    auto first = std::lower_bound(list.begin(), list.end(), row,
                                  [](const Contribution& c, int r) { return c.row < r; });
    std::vector<const Contribution*> found;
    for (; first != list.end() && first->row == row; ++first)
        found.push_back(&*first);
    return found;
}

} // namespace tv::totals
