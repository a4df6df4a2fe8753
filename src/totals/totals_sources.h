// Where the totals come from: the rows of the three work files (work_rows.h), and how each row adds
// to the tables.
#pragma once

#include "lists/member_lists.h"
#include "shell/data_root.h"
#include "totals/totals_tables.h"
#include "totals/work_rows.h"

#include <QList>

namespace tv::totals {

// Reads WorkData-1.ini, WorkData-2.ini and WorkData-3.ini. A missing file is an error: the totals
// never take a lost file for an empty one.
WorkRowsRead readWorkRows(const shell::DataRoot& root);

// The six passes over the column and beam rows (members, joints, welds, bolts, painting and
// coating, galvanizing), each over the whole sequence from the top.
void addSheetRows(TotalsTables& tables, const QList<WorkRow>& rows,
                  const QList<lists::JointListEntry>& joints);

// The three passes over the secondary-member rows (members, welds, painting and galvanizing); the
// rows are recorded as sources `firstSource` onwards.
void addSecondaryRows(TotalsTables& tables, const QList<WorkRow>& rows, int firstSource = 0);

} // namespace tv::totals
