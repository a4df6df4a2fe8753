// The rows an entry adds to its sheet.
#include "sheets/entry_rows.h"

#include "sheets/column_entry_expansion.h"

namespace tv::sheets {

QList<QStringList> entryRows(const SheetTraits& traits, const EntryDialogResult& result) {
    if (traits.kind == SheetKind::Column)
        return ExpandColumnEntry(result.payload);
    // The beam dialog lays out its rows; the entry kind and the texts stand on the first row only,
    // so that the block stays one entry whatever the rows hold.
    QList<QStringList> rows = result.rows;
    if (rows.isEmpty())
        rows.append(QStringList());
    for (qsizetype r = 0; r < rows.size(); ++r) {
        QStringList& row = rows[r];
        row.resize(kSheetColumns);
        row[0].clear();
        row[kKindColumn] = r == 0 ? traits.entryKind.toString() : QString();
        for (int i = 0; i < int(result.payload.size()); ++i)
            row[kFirstEntryText + i] = r == 0 ? result.payload[size_t(i)] : QString();
    }
    while (rows.size() > 1 && [&] {
        for (int c = kFirstCell; c <= kLastCell; ++c)
            if (!rows.last()[c].isEmpty())
                return false;
        return true;
    }())
        rows.removeLast();
    return rows;
}

} // namespace tv::sheets
