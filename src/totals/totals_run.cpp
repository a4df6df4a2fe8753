// The totals run and its closing messages.
#include "totals/totals_run.h"

#include "lists/list_files.h"
#include "shell/data_root.h"
#include "totals/totals_sources.h"

namespace tv::totals {

// Loads the member lists, then the unit-weight table, then the conversion-rate table. Each load
// runs only if the ones before it succeeded, so the status returned is that of the first failing
// load, or of the last load when all succeed.
services::Status loadTotalsRegistries(const shell::DataRoot& root, lists::MemberLists& lists,
                                      registries::BuzaiWeightTable& weights, registries::KansanTable& rates) {
    services::Status status = lists::LoadLists(root, lists);
    if (status.ok())
        status = weights.load(root.file(shell::kSetFolder, registries::kBuzaiWeightFile));
    if (status.ok())
        status = rates.load(root.file(shell::kSetFolder, registries::kKansanFile));
    return status;
}

// When the work files cannot be read, the tables are returned untouched, not cleared. The outcome
// then carries the read error with a "not totalled" line and default flags.
TotalsOutcome RunTotals(TotalsTables& tables, const shell::DataRoot& root,
                        const QList<lists::JointListEntry>& joints,
                        const registries::BuzaiWeightTable& weights, const registries::KansanTable& rates) {
    const WorkRowsRead read = readWorkRows(root);
    if (!read.error.isEmpty())
        return {read.error + QStringLiteral("\n集計は行いませんでした。"), {}};
    // Clearing also empties the provenance, so source numbers and contributions start afresh for
    // this run.
    tables.clear();
    addSheetRows(tables, read.rows.sheetRows, joints);
    // The secondary rows are numbered from the sheet-row count onwards, matching SourceRows::at,
    // which puts sheet rows first.
    addSecondaryRows(tables, read.rows.secondaryRows, int(read.rows.sheetRows.size()));
    tables.provenance().setSources({read.rows});
    TotalsOutcome outcome;
    outcome.flags = finishTables(tables, weights, rates);
    orderTables(tables);
    return outcome;
}

// Either missing-registration message, when flagged, comes before the closing "終了しました。" message.
// Each message pairs its text with a title.
QList<TotalsMessage> closingMessages(const FinishFlags& flags) {
    const QString again = QStringLiteral("\n登録後再度集計してください。");
    QList<TotalsMessage> messages;
    if (flags.unitWeightMissing)
        messages.append(
            {QStringLiteral("単位重量が登録されていない部材があります。") + again, QStringLiteral("確認")});
    if (flags.weldRateMissing)
        messages.append(
            {QStringLiteral("溶接換算率が登録されていない部材があります。") + again, QStringLiteral("確認")});
    messages.append({QStringLiteral("終了しました。"), QStringLiteral("集計")});
    return messages;
}

// The header row is included, cells are joined by tabs and rows by `rowSeparator`, with no
// trailing separator.
QString tableText(const services::TextGrid& table, QStringView rowSeparator) {
    QString text;
    for (int row = 0; row < table.rowCount(); ++row) {
        if (row > 0)
            text += rowSeparator;
        text += table.rowTexts(row).join(u'\t');
    }
    return text;
}

} // namespace tv::totals
