// The rows of the three work files as the totals read them.
//
// A row is kept as its split record: position k is cell k (position 0 the tag, never examined). A
// line with fewer cells than its layout counts with the missing cells empty.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tv::totals {

using WorkRow = QStringList;

struct WorkRows {
    QList<WorkRow> sheetRows;     // the column sheet's rows, then the beam sheet's, in file order
    qsizetype columnRows = 0;     // how many of sheetRows come from the column sheet
    QList<WorkRow> secondaryRows; // the secondary-member sheet's rows
};

struct WorkRowsRead {
    WorkRows rows;
    QString error; // a message naming the file that is missing or cannot be read
};

} // namespace tv::totals
