// The rows behind the totals: for every row of every table, each quantity that was added to it and
// the work-file row it came from.
//
// The tables record a contribution on every add, in the order of the adds, against the row the add
// wrote; the ordering of the tables carries the rows along. A contribution's quantity is the text
// that was added, so folding the contributions of a row through AddQuantityText gives the row's
// quantity exactly as the table shows it.
#pragma once

#include "totals/work_rows.h"

#include <QString>

#include <array>
#include <vector>

namespace tv::totals {

enum class TableId;

// How a work-file row reached a table: as itself (a member, weld, bolt or surface line), or through
// the joint list by the joint mark it carries.
enum class ContributionOrigin : quint8 { Member, Joint };

struct Contribution {
    int row;    // the table's grid row
    int source; // the work-file row: sheet rows first, then secondary rows (see SourceRows)
    ContributionOrigin origin;
    QString quantity; // the text added to the row's quantity
};

// The work-file rows of a run, numbered as contributions number them: sheet rows first (column
// sheet, then beam sheet), then secondary rows.
struct SourceRows {
    WorkRows rows;

    qsizetype size() const { return rows.sheetRows.size() + rows.secondaryRows.size(); }
    const WorkRow& at(qsizetype source) const {
        return source < rows.sheetRows.size() ? rows.sheetRows[source]
                                              : rows.secondaryRows[source - rows.sheetRows.size()];
    }
};

class Provenance {
public:
    void clear();
    // The row that the following adds come from.
    void setSource(int source, ContributionOrigin origin) {
        m_source = source;
        m_origin = origin;
    }
    void record(TableId table, int row, const QString& quantity);
    // The table's rows were reordered: `order[k]` is the row, as numbered before, that now stands at
    // `firstRow` + k (TextGrid::sortRows).
    void reorder(TableId table, int firstRow, const std::vector<int>& order);

    // The contributions of one table, by grid row and then in the order they were added.
    const std::vector<Contribution>& contributions(TableId table) const;
    // The contributions of one grid row, in the order they were added.
    std::vector<const Contribution*> contributionsOf(TableId table, int row) const;

    void setSources(SourceRows sources) { m_sources = std::move(sources); }
    const SourceRows& sources() const { return m_sources; }

private:
    void sortByRow(TableId table) const;

    mutable std::array<std::vector<Contribution>, 6> m_contributions; // one per table
    mutable std::array<bool, 6> m_sorted{};
    SourceRows m_sources;
    int m_source = -1;
    ContributionOrigin m_origin = ContributionOrigin::Member;
};

} // namespace tv::totals
