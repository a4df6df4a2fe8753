// Totals tables written cell by cell as a finished run shows them, for the quotation tests.
#pragma once

#include "totals/totals_finish.h"
#include "totals/totals_tables.h"

#include <QStringList>

namespace tv::test {

// Appends a data row of `cells` (column 0 first) to `id`'s table.
inline void addRow(totals::TotalsTables& tables, totals::TableId id, const QStringList& cells) {
    services::TextGrid& grid = tables.table(id);
    const int row = grid.rowCount();
    grid.insertRow(row);
    for (int column = 0; column < cells.size(); ++column)
        grid.setText(row, column, cells[column]);
}

// Appends a 合計 row with `total` in `column`, coloured as the run colours it.
inline void addTotalRow(totals::TotalsTables& tables, totals::TableId id, int column, const QString& total) {
    services::TextGrid& grid = tables.table(id);
    const int row = grid.rowCount();
    grid.insertRow(row);
    grid.setText(row, 1, QStringLiteral("合計"));
    grid.setText(row, column, total);
    for (int c = 0; c < grid.columnCount(); ++c)
        grid.setBackColor(row, c, totals::kTotalRowColor);
}

// A steel row: name, grade, weight in kg as shown ("?" for an unregistered unit weight).
inline void addSteel(totals::TotalsTables& tables, const QString& name, const QString& grade,
                     const QString& kg) {
    if (kg == u"?")
        addRow(tables, totals::TableId::Steel,
               {QStringLiteral("1"), name, grade, QStringLiteral("X"), QStringLiteral("1.00"),
                QStringLiteral("m"), QStringLiteral("?"), QStringLiteral("kg/m"), QString()});
    else
        addRow(tables, totals::TableId::Steel,
               {QStringLiteral("1"), name, grade, QStringLiteral("X"), QStringLiteral("1.00"),
                QStringLiteral("m"), QStringLiteral("1"), QStringLiteral("kg/m"), kg});
}

} // namespace tv::test
