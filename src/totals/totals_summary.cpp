// The summary of a finished run, from its tables and the rows behind them.
#include "totals/totals_summary.h"

#include "services/format_number.h"
#include "services/num.h"
#include "services/text.h"
#include "totals/totals_explain.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cmath>

namespace tv::totals {

using services::formatNumber;
using services::Num;
using services::TextGrid;

namespace {

// Scans upwards and skips row 0, the header, so the last row whose column 1 reads 合計 is found
// first. Returns -1 when there is none.
int totalRow(const TextGrid& grid) {
    for (int row = grid.rowCount() - 1; row >= 1; --row)
        if (grid.text(row, 1) == u"合計")
            return row;
    return -1;
}

// Empty text when the grid has no total row.
QString totalText(const TextGrid& grid, int column) {
    const int row = totalRow(grid);
    return row < 0 ? QString() : grid.text(row, column);
}

// Splits `total` over the groups in proportion to their weights, carrying the rounding from one
// group to the next, so that the groups add up to `total` exactly.
void reconcile(QList<WeightGroup>& groups, qint64 total) {
    // Worked case: groups of 100 and 200 hundredths (sum 300) and a total of 301. At i=0 the
    // target is llround(301·100/300) = 100, so the first group gets 100. The last group always
    // takes the total minus what was given, 201. When the sum is 0, every group but the last gets
    // 0 and the last gets the whole total.
    qint64 sum = 0;
    for (const WeightGroup& g : groups)
        sum += g.hundredths;
    if (sum == total || groups.isEmpty())
        return;
    qint64 running = 0, given = 0;
    for (qsizetype i = 0; i < groups.size(); ++i) {
        running += groups[i].hundredths;
        const qint64 upTo = i + 1 == groups.size() ? total
                            : sum != 0 ? std::llround(double(total) * (double(running) / double(sum)))
                                       : 0;
        // Each group gets the difference between consecutive rounded cumulative targets, so
        // rounding never builds up across groups.
        groups[i].hundredths = upTo - given;
        given = upTo;
    }
}

// Hundredths of a kilogram, shown as kilograms with two decimals.
QString kg(qint64 hundredths) {
    return formatNumber(double(hundredths) / 100.0, u"#####0.00");
}

} // namespace

// Returns an empty name for a value outside the five enumerators.
QString memberKindName(MemberKind kind) {
    switch (kind) {
    case MemberKind::Column:
        return QStringLiteral("柱");
    case MemberKind::Girder:
        return QStringLiteral("大梁");
    case MemberKind::SecondaryBeam:
        return QStringLiteral("小梁");
    case MemberKind::Secondary:
        return QStringLiteral("副部材");
    case MemberKind::JointPlate:
        return QStringLiteral("継手プレート");
    }
    return {};
}

// Case-insensitive substring test, so "f10t" and any kind containing "TCB" also count.
bool isHighStrengthBolt(const QString& kind) {
    for (const QStringView sign : {u"HTB", u"F8T", u"F10T", u"F11T", u"S10T", u"TCB"})
        if (kind.contains(sign, Qt::CaseInsensitive))
            return true;
    return false;
}

// Marks are compared in half-width form and deleted entries are ignored. Any live matching entry
// on another floor answers false at once. A mark with no live entry at all is also not a secondary
// beam.
bool isSecondaryBeamMark(const lists::MemberLists& lists, const QString& mark) {
    const QString wanted = services::HalfWidthIdentifier(mark);
    bool secondary = false;
    for (const lists::HariListEntry& entry : lists.HariList) {
        if (entry.isDeleted() || services::HalfWidthIdentifier(entry.Mark) != wanted)
            continue;
        if (entry.Floor != lists::kSecondaryBeamFloor)
            return false;
        secondary = true;
    }
    return secondary;
}

TotalsSummary summarize(const TotalsTables& tables, const lists::MemberLists& lists,
                        const shell::BukkenInfo& info) {
    TotalsSummary summary;
    summary.floorArea = info.floorArea;
    summary.structure = info.structure;

    // Maps each source number to the floor, sheet and mark of its work-file row.
    const SourceIndex index(tables.provenance().sources());
    const TextGrid& steel = tables.table(TableId::Steel);
    // The total row has contributions of its own only if adds wrote to it. Skipping it keeps the
    // per-row shares from being counted twice.
    const int steelTotal = totalRow(steel);
    QHash<QString, qint64> floors;
    std::array<qint64, kMemberKinds> kinds{};
    QHash<QString, bool> secondaryBeams;
    for (int row = 1; row < steel.rowCount(); ++row) {
        if (row == steelTotal)
            continue;
        const auto contributions = tables.provenance().contributionsOf(TableId::Steel, row);
        // shares[i] is the weight in hundredths that contributions[i] gave to this row, as the
        // loop indexes both in step.
        const std::vector<qint64> shares = contributionShares(tables, TableId::Steel, row, contributions);
        for (std::size_t i = 0; i < shares.size(); ++i) {
            const int source = contributions[i]->source;
            // A contribution recorded before any source was set carries -1 and joins neither list.
            // The reconcile step below still stretches both lists to the table's total.
            if (source < 0)
                continue;
            floors[index.floor(source)] += shares[i];
            MemberKind kind = MemberKind::Secondary;
            // Joint origin wins over the sheet. Column-sheet rows are columns, beam-sheet rows are
            // split by their mark, and everything else (the secondary rows) stays Secondary.
            if (contributions[i]->origin == ContributionOrigin::Joint) {
                kind = MemberKind::JointPlate;
            } else if (index.sheet(source) == SourceSheet::Column) {
                kind = MemberKind::Column;
            } else if (index.sheet(source) == SourceSheet::Beam) {
                const QString mark = index.mark(source);
                // Each mark's answer is cached, so the beam list is scanned once per distinct mark
                // rather than once per contribution.
                auto found = secondaryBeams.constFind(mark);
                if (found == secondaryBeams.cend())
                    found = secondaryBeams.insert(mark, isSecondaryBeamMark(lists, mark));
                kind = *found ? MemberKind::SecondaryBeam : MemberKind::Girder;
            }
            kinds[size_t(kind)] += shares[i];
        }
    }
    // The steel weight is taken from the total row's column 8 text, so the summary matches the
    // table exactly as displayed.
    summary.steelHundredths = std::llround(Num(totalText(steel, 8)) * 100.0);

    QStringList floorNames = floors.keys();
    // Stable sort: floors with an empty name go last, and the rest follow the grid's own cell
    // comparison.
    std::stable_sort(floorNames.begin(), floorNames.end(), [](const QString& a, const QString& b) {
        if (a.isEmpty() != b.isEmpty())
            return b.isEmpty(); // rows without a floor last
        return services::compareGridCells(a, b) < 0;
    });
    for (const QString& floor : floorNames)
        summary.byFloor.append({floor.isEmpty() ? QStringLiteral("(階なし)") : floor, floors.value(floor)});
    for (int k = 0; k < kMemberKinds; ++k)
        summary.byKind.append({memberKindName(MemberKind(k)), kinds[size_t(k)]});
    // Both lists are reconciled to the same total, so the by-floor and by-kind breakdowns each add
    // up to the steel total.
    reconcile(summary.byFloor, summary.steelHundredths);
    reconcile(summary.byKind, summary.steelHundredths);

    // Bolts are grouped by kind alone (column 1), across all diameters and lengths, in the order
    // each kind is first met. Counts add up as text in count mode; high-strength bolts are summed
    // as numbers.
    const TextGrid& bolts = tables.table(TableId::Bolt);
    for (int row = 1; row < bolts.rowCount(); ++row) {
        const QString& kind = bolts.text(row, 1);
        auto found = std::find_if(summary.bolts.begin(), summary.bolts.end(),
                                  [&](const BoltCount& b) { return b.kind == kind; });
        if (found == summary.bolts.end())
            found = summary.bolts.insert(summary.bolts.end(), {kind, QString()});
        found->count = AddQuantityText(found->count, bolts.text(row, 4), QuantityModeCount);
        if (isHighStrengthBolt(kind))
            summary.highStrengthBolts += Num(bolts.text(row, 4));
    }
    summary.weld = totalText(tables.table(TableId::Weld), 5);
    const TextGrid& coating = tables.table(TableId::Coating);
    for (int row = 1; row < coating.rowCount(); ++row) {
        // Only rows classed さび止塗装 count as painted; every other coating row adds to the coated
        // area.
        QString& sum = coating.text(row, 1) == u"さび止塗装" ? summary.painted : summary.coated;
        sum = AddQuantityText(sum, coating.text(row, 3), QuantityModeDecimal);
    }
    summary.galvanized = totalText(tables.table(TableId::Galv), 7);
    return summary;
}

double steelPerArea(const TotalsSummary& summary) {
    const double area = shell::positiveValue(summary.floorArea);
    return area > 0 ? summary.steelTons() / area : 0;
}

double highStrengthBoltsPerTon(const TotalsSummary& summary) {
    return summary.steelTons() > 0 ? summary.highStrengthBolts / summary.steelTons() : 0;
}

// Rows come in a fixed order: the header, floors, kinds, totals, building and ratios. The area
// ratio is added only for a positive floor area, and the steel ratios only for positive steel.
TextGrid summaryGrid(const TotalsSummary& s) {
    QList<QStringList> rows;
    rows.append(
        {QStringLiteral("区分"), QStringLiteral("項目"), QStringLiteral("数量"), QStringLiteral("単位")});
    for (const WeightGroup& g : s.byFloor)
        rows.append({QStringLiteral("階別鋼材"), g.name, kg(g.hundredths), QStringLiteral("kg")});
    for (const WeightGroup& g : s.byKind)
        rows.append({QStringLiteral("部材別鋼材"), g.name, kg(g.hundredths), QStringLiteral("kg")});
    const QString total = QStringLiteral("合計");
    rows.append(
        {total, QStringLiteral("鋼材"), formatNumber(s.steelTons(), u"####0.000"), QStringLiteral("t")});
    for (const BoltCount& b : s.bolts)
        rows.append({total, QStringLiteral("ボルト ") + b.kind, b.count, QStringLiteral("本")});
    rows.append({total, QStringLiteral("隅肉6㍉換算"), s.weld, QStringLiteral("m")});
    rows.append({total, QStringLiteral("さび止塗装"), s.painted, QStringLiteral("m2")});
    rows.append({total, QStringLiteral("耐火被覆"), s.coated, QStringLiteral("m2")});
    rows.append({total, QStringLiteral("溶融亜鉛"), s.galvanized, QStringLiteral("kg")});
    const QString building = QStringLiteral("物件");
    rows.append({building, shell::floorAreaLabel(), s.floorArea, QStringLiteral("m2")});
    rows.append({building, shell::structureLabel(), s.structure, QString()});
    const QString ratio = QStringLiteral("比率");
    const double area = shell::positiveValue(s.floorArea);
    if (area > 0)
        rows.append({ratio, QStringLiteral("鋼材量/延床面積"), formatNumber(steelPerArea(s), u"###0.000"),
                     QStringLiteral("t/m2")});
    if (s.steelTons() > 0) {
        const double tons = s.steelTons();
        double allBolts = 0;
        // Every bolt kind counts here; the high-strength ratio below uses the separate numeric
        // sum.
        for (const BoltCount& b : s.bolts)
            allBolts += Num(b.count);
        rows.append({ratio, QStringLiteral("ボルト/鋼材量"), formatNumber(allBolts / tons, u"#####0.0"),
                     QStringLiteral("本/t")});
        rows.append({ratio, QStringLiteral("高力ボルト/鋼材量"),
                     formatNumber(highStrengthBoltsPerTon(s), u"#####0.0"), QStringLiteral("本/t")});
        rows.append({ratio, QStringLiteral("溶接/鋼材量"), formatNumber(Num(s.weld) / tons, u"####0.00"),
                     QStringLiteral("m/t")});
        rows.append({ratio, QStringLiteral("塗装面積/鋼材量"),
                     formatNumber(Num(s.painted) / tons, u"####0.00"), QStringLiteral("m2/t")});
    }
    // The grid is sized to the rows built above with four columns, and only the header row is
    // fixed.
    TextGrid grid;
    grid.resize(int(rows.size()), 4);
    for (int r = 0; r < rows.size(); ++r)
        grid.setRowTexts(r, rows[r]);
    grid.setFixedRows(1);
    const std::array<int, 4> widths{1300, 2200, 1400, 700};
    const std::array<services::CellAlignment, 4> alignments{
        services::CellAlignment::Center, services::CellAlignment::Left, services::CellAlignment::Right,
        services::CellAlignment::Left};
    for (int c = 0; c < 4; ++c) {
        grid.setColumnWidth(c, widths[size_t(c)]);
        grid.setAlignment(c, alignments[size_t(c)]);
    }
    return grid;
}

} // namespace tv::totals
