// Unit weights, weights, weld conversion, total rows and the ordering of the totals tables.
#include "totals/totals_finish.h"

#include "services/format_number.h"
#include "services/num.h"
#include "services/single_precision.h"

namespace tv::totals {

using services::formatNumber;
using services::Num;
using services::StoreSingle;
using services::TextGrid;

namespace {

constexpr QChar kTimes = QChar(0x00D7); // ×

// Builds the registry key from a table's size. A size containing '-' keeps only its second field,
// e.g. "H-200×100×5.5×8" gives "200*100*5.5*8". For 丸鋼 the φ is stripped and × is kept. Any other
// size just has × replaced by '*'.
QString sizeKey(const QString& name, const QString& size) {
    if (size.contains(u'-'))
        return size.section(u'-', 1, 1).replace(kTimes, u'*');
    QString key = size;
    if (name == u"丸鋼")
        return key.remove(QChar(0x03C6)); // φ
    return key.replace(kTimes, u'*');
}

// Where each weighed table keeps its columns.
struct WeighedLayout {
    TableId id;
    // Rows with this name get "-" as their unit weight and no unit, so they add no weight.
    QString noWeightName; // rows of this name carry no weight ("-")
    // Column indexes: `value` holds the unit weight, `value + 1` its unit, and `weight` the
    // product of unit weight and quantity.
    int size, quantity, value, weight;
    // The code written in column 0 of the total row this table gets.
    QString totalCode;
};

const WeighedLayout kWeighed[] = {
    {TableId::Steel, QStringLiteral("床版"), 3, 4, 6, 8, QStringLiteral("99")},
    {TableId::Galv, QStringLiteral("床版"), 2, 3, 5, 7, QStringLiteral("A")},
    {TableId::Joint, QStringLiteral("BOLT"), 3, 4, 6, 8, QStringLiteral("99")},
};

// Paints every cell of the row with the total-row colour.
void colorRow(TextGrid& grid, int row) {
    for (int column = 0; column < grid.columnCount(); ++column)
        grid.setBackColor(row, column, kTotalRowColor);
}

// Returns whether a unit weight is missing.
bool finishWeighed(TextGrid& grid, const WeighedLayout& layout,
                   const registries::BuzaiWeightTable& registry) {
    // `dataRows` is read before the total row is inserted. Both loops therefore cover data rows
    // only, and the total lands right after the last of them.
    const int dataRows = grid.rowCount();
    for (int row = 1; row < dataRows; ++row) {
        if (grid.text(row, 1) == layout.noWeightName) {
            grid.setText(row, layout.value, QStringLiteral("-"));
            grid.setText(row, layout.value + 1, QString());
        } else {
            const UnitWeight found =
                LookupUnitWeight(registry, grid.text(row, 1), grid.text(row, layout.size));
            grid.setText(row, layout.value, found.value);
            grid.setText(row, layout.value + 1, found.unit);
        }
    }
    bool missing = false;
    float total = 0;
    // A "?" sets the missing flag. Like an empty cell or "-", it contributes no weight. For
    // example, a unit weight of 7.86 and a quantity of 12 give 94.32, written with two decimals.
    for (int row = 1; row < dataRows; ++row) {
        const QString& value = grid.text(row, layout.value);
        if (value == u"?")
            missing = true;
        if (value.isEmpty() || value == u"?" || value == u"-")
            continue;
        const float weight = services::SingleProduct(Num(value), Num(grid.text(row, layout.quantity)));
        grid.setText(row, layout.weight, formatNumber(weight, u"#####0.00"));
        // The total is summed from the unrounded single-precision weights, not from their
        // two-decimal texts.
        total = services::SingleSum(total, weight);
    }
    grid.insertRow(dataRows);
    grid.setText(dataRows, 0, layout.totalCode);
    grid.setText(dataRows, 1, QStringLiteral("合計"));
    grid.setText(dataRows, layout.weight, formatNumber(total, u"#####0.00"));
    colorRow(grid, dataRows);
    return missing;
}

// Returns whether a conversion rate is missing.
bool finishWelds(TextGrid& grid, const registries::KansanTable& registry) {
    // The row count is taken before the total row is added, so the total row is not summed into
    // itself.
    const int dataRows = grid.rowCount();
    bool missing = false;
    float total = 0;
    for (int row = 1; row < dataRows; ++row) {
        // A row with no weld class gets no rate and no converted length, and its empty column 5
        // adds nothing to the total.
        if (grid.text(row, 1).isEmpty())
            continue;
        const QString rate = LookupWeldRate(registry, grid.text(row, 1), grid.text(row, 2));
        grid.setText(row, 4, rate);
        // The converted length is the length in column 3 times the looked-up rate, formatted into
        // column 5.
        const float converted = services::SingleProduct(Num(grid.text(row, 3)), Num(rate));
        grid.setText(row, 5, formatNumber(converted, u"##0.##0"));
    }
    for (int row = 1; row < dataRows; ++row) {
        if (grid.text(row, 4) == u"?")
            missing = true;
        total = services::SingleSum(total, Num(grid.text(row, 5)));
    }
    grid.insertRow(dataRows);
    grid.setText(dataRows, 1, QStringLiteral("合計"));
    grid.setText(dataRows, 5, formatNumber(total, u"####0.##0"));
    colorRow(grid, dataRows);
    return missing;
}

// Merges runs of equal cells in columns 0 and 1 of the data rows (column 1 only within a run of
// column 0), so a group number or a name shows once for its rows.
void mergeGroups(TextGrid& grid) {
    for (int column = 0; column < 2; ++column) {
        int start = 1;
        // The loop runs to rowCount inclusive, acting as an end sentinel so the last run is
        // closed. For example, column 0 holding 1, 1, 2 in rows 1–3 gives a span of rows 1–2, and
        // the single-row run at row 3 gets none.
        for (int row = 2; row <= grid.rowCount(); ++row) {
            const bool same = row < grid.rowCount() && grid.text(row, column) == grid.text(start, column) &&
                              (column == 0 || grid.text(row, 0) == grid.text(start, 0));
            if (same)
                continue;
            if (row - start > 1)
                grid.addSpan({start, column, row - start, 1});
            start = row;
        }
    }
}

// After sorting, the codes in column 0 are replaced with 1, 2, 3…, stepping each time
// compareGridCells sees a change. For example, "10", "10", "20", "99" become 1, 1, 2, 3, and then
// the last row is overwritten with "A".
void renumberSteelGroups(TextGrid& grid) {
    int counter = 0;
    QString previous;
    for (int row = 1; row < grid.rowCount(); ++row) {
        const QString code = grid.text(row, 0);
        if (row == 1 || services::compareGridCells(code, previous) != 0)
            ++counter;
        previous = code;
        grid.setText(row, 0, QString::number(counter));
    }
    if (grid.rowCount() > 1)
        grid.setText(grid.rowCount() - 1, 0, QStringLiteral("A"));
}

} // namespace

UnitWeight LookupUnitWeight(const registries::BuzaiWeightTable& registry, const QString& name,
                            const QString& size) {
    const QString key = sizeKey(name, size);
    UnitWeight result{QStringLiteral("?"), QStringLiteral("kg/m")};
    // Both plate names and C鋼 are looked up under the registry's own name. Plate is measured in
    // kg/m2.
    QString registryName = name;
    if (name == u"普通鋼板" || name == u"普通鋼板(J)") {
        result.unit = QStringLiteral("kg/m2");
        registryName = QStringLiteral("普通鋼板");
    } else if (name == u"C鋼") {
        registryName = QStringLiteral("C形鋼");
    }
    for (const registries::BuzaiWeightRow& row : registry.rows) {
        if (row.name.isEmpty() || row.size.isEmpty())
            continue; // a deleted row
        // Every matching row is scanned and the last match wins.
        if (row.name == registryName && row.size == key)
            result.value = row.unitWeight;
    }
    return result;
}

QString LookupWeldRate(const registries::KansanTable& registry, const QString& weldClass,
                       const QString& thickness) {
    const qsizetype dot = thickness.indexOf(u'.');
    const QString fraction = dot >= 0 ? thickness.mid(dot + 1) : QString();
    // A whole thickness, or one with only zero decimals, takes the exact registry rate. A missing
    // rate or a zero rate gives "?".
    if (dot < 0 || Num(fraction) == 0) {
        QString result = QStringLiteral("?");
        const double wanted = Num(thickness);
        for (const registries::KansanRow& row : registry.rows)
            if (row.symbol == weldClass && Num(row.thickness) == wanted)
                result = formatNumber(Num(row.rate), u"###0.##0");
        return Num(result) == 0 ? QStringLiteral("?") : result;
    }
    // A fractional thickness is interpolated between the whole thickness and the next one up. For
    // example, 6.5 with rates 0.1 at 6 and 0.2 at 7 gives 0.1 + 0.1 × 0.5 = 0.15 before
    // formatting.
    const QString whole = thickness.left(dot);
    const double f = Num(QString(QStringLiteral("0.") + fraction));
    const double next = Num(whole) + 1;
    float r0 = 0, r1 = 0;
    bool haveR0 = false, haveR1 = false;
    for (const registries::KansanRow& row : registry.rows) {
        if (row.symbol != weldClass)
            continue;
        // r0 matches the thickness text exactly ("6" matches "6" but not "6.0"), while r1 matches
        // numerically. The first match of each is kept.
        if (!haveR0 && row.thickness == whole) {
            r0 = StoreSingle(Num(row.rate));
            haveR0 = true;
        }
        if (!haveR1 && Num(row.thickness) == next) {
            r1 = StoreSingle(Num(row.rate));
            haveR1 = true;
        }
    }
    const double interpolated = double(r0) + double(StoreSingle(double(r1) - double(r0))) * f;
    QString result = formatNumber(interpolated, u"###0.##0");
    // With no rate at the whole thickness the result is "?". With no rate at the next thickness,
    // r0 is returned alone instead of being interpolated toward zero.
    if (Num(result) == 0 || r0 == 0)
        return QStringLiteral("?");
    if (r0 > 0 && r1 == 0)
        return formatNumber(r0, u"###0.##0");
    return result;
}

FinishFlags finishTables(TotalsTables& tables, const registries::BuzaiWeightTable& weights,
                         const registries::KansanTable& rates) {
    FinishFlags flags;
    for (const WeighedLayout& layout : kWeighed)
        flags.unitWeightMissing |= finishWeighed(tables.table(layout.id), layout, weights);
    flags.weldRateMissing = finishWelds(tables.table(TableId::Weld), rates);
    return flags;
}

void orderTables(TotalsTables& tables) {
    for (int i = 0; i < kTableCount; ++i) {
        TextGrid& grid = tables.table(TableId(i));
        // sortRows returns the new row order, and the provenance is reordered with it so each
        // contribution keeps pointing at its own row.
        tables.provenance().reorder(TableId(i), 1,
                                    grid.sortRows(1, grid.rowCount() - 1, 0, grid.columnCount() - 1));
    }
    renumberSteelGroups(tables.table(TableId::Steel));
    // Only the steel table is renumbered. The joint table's last row has only its code set to "A".
    TextGrid& joint = tables.table(TableId::Joint);
    if (joint.rowCount() > 1)
        joint.setText(joint.rowCount() - 1, 0, QStringLiteral("A"));
    for (const TableId id : {TableId::Steel, TableId::Galv, TableId::Joint}) {
        TextGrid& grid = tables.table(id);
        // Sorting moved the rows, so the old spans no longer match. They are rebuilt from the
        // headers and the new groups.
        grid.clearSpans();
        addHeaderSpans(id, grid);
        mergeGroups(grid);
    }
}

} // namespace tv::totals
