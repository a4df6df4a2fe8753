// The rows behind a totals row: the work-file rows that added to it, each with where the sheet shows
// it, what it is, the quantity it added and its share of the row's weight.
//
// Shares: a row's weight (the converted length for the weld table) is split over its contributions
// in proportion to their quantities, in the table's last decimal place, the rounding carried from one
// contribution to the next so that the shares add up exactly to the figure the table shows.
#pragma once

#include "totals/totals_provenance.h"
#include "totals/totals_tables.h"

#include <QList>
#include <QString>

#include <vector>

namespace tv::totals {

enum class SourceSheet { Column, Beam, Secondary };

// "柱積算", "梁積算", "副部材積算": the window titles of the sheets.
QString sourceSheetName(SourceSheet sheet);

// Where a work-file row stands: its sheet, its data row (1-based, in file order as the sheet loads
// it) and the page that shows it when paging from the top.
struct SourcePlace {
    SourceSheet sheet = SourceSheet::Column;
    int row = 0;
    int page = 0;
};

// Work-file rows of a run with what each inherits from its entry: the floor and mark of an entry
// stand on its first row only.
class SourceIndex {
public:
    explicit SourceIndex(const SourceRows& sources);

    SourcePlace place(int source) const;
    QString floor(int source) const;
    // The entry's mark on the sheets; the category (部材名) on the secondary sheet.
    QString mark(int source) const;
    // Whether the row comes from the column, beam or secondary sheet.
    SourceSheet sheet(int source) const;
    const SourceRows& sources() const { return m_sources; }

private:
    const SourceRows& m_sources;
    std::vector<int> m_entryStart; // per sheet row, the first row of its entry
};

// Where a table keeps its quantity and the figure that shares split (-1 when it has none), and how
// many decimals that figure shows.
int quantityColumn(TableId id);
struct ShareColumn {
    int column = -1;
    int decimals = 0;
};
ShareColumn shareColumn(TableId id);

// Each contribution's share of the row's figure, in units of the figure's last decimal place; empty
// when the row shows no figure (no unit weight, a deck, bolts).
std::vector<qint64> contributionShares(const TotalsTables& tables, TableId id, int row,
                                       const std::vector<const Contribution*>& contributions);

// A share in the figure's units as the table writes the figure.
QString shareText(TableId id, qint64 units);

// One work-file row behind a totals row, its contributions to that row taken together.
struct SourceLine {
    int source = -1;
    SourcePlace place;
    QString floor;
    QString mark;
    QString content;  // what the row holds for this table: member and size, weld, bolt or surface
    QString quantity; // the row's contributions added as the table adds them
    QString weight;   // its share of the figure; empty when the row shows none
    qint64 shareUnits = 0;
};

// The rows behind grid row `row` of a table, in sheet order; the total row lists the rows behind each
// data row in turn.
QList<SourceLine> explainRow(const TotalsTables& tables, TableId id, int row);

// The lines as TAB text: sheet, page, row, floor, mark, content, quantity, weight.
QStringList explainHeader();
QString explainText(const QList<SourceLine>& lines, QStringView rowSeparator = u"\n");

} // namespace tv::totals
