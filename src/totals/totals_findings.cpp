// Finding what in a finished run looks wrong.
#include "totals/totals_findings.h"

#include "services/format_number.h"
#include "services/num.h"
#include "services/text.h"

#include <QSet>

#include <array>

namespace tv::totals {

using services::Num;

namespace {

// Rows can be shorter than the column asked for. A missing cell reads as a static empty string, so
// callers get a reference that stays valid without a copy.
const QString& cellOf(const WorkRow& row, int k) {
    static const QString missing;
    return k < row.size() ? row[k] : missing;
}

// The sheet, page and row come from the index, so the finding points at the same place the sheets
// show for that work-file row.
Finding at(const SourceIndex& index, FindingKind kind, const QString& text, int source) {
    return {kind, text, source, index.place(source)};
}

// Rows of a table left with "?" in `column`, each sheet row behind them once.
void unregistered(const TotalsTables& tables, const SourceIndex& index, TableId id, int column,
                  FindingKind kind, QList<Finding>& out) {
    const services::TextGrid& grid = tables.table(id);
    // Row 0 is the header. Every later row whose given column holds exactly "?" is reported.
    for (int row = 1; row < grid.rowCount(); ++row) {
        if (grid.text(row, column) != u"?")
            continue;
        // The label is built from the name and size cells. simplified() then removes the doubled
        // or trailing spaces that empty cells leave behind.
        QString what = grid.text(row, 1) + u' ' + grid.text(row, 2);
        if (id != TableId::Weld)
            what += u' ' + grid.text(row, id == TableId::Galv ? 2 : 3);
        what = what.simplified();
        // `seen` is reset for each table row. A sheet row that adds several contributions to one
        // "?" row is reported once, but it is reported again for each other "?" row it feeds.
        QSet<int> seen;
        for (const Contribution* c : tables.provenance().contributionsOf(id, row)) {
            // Contributions with no work-file row (source < 0) have no place to point at, so they
            // are skipped.
            if (c->source < 0 || seen.contains(c->source))
                continue;
            seen.insert(c->source);
            out.append(at(index, kind,
                          QStringLiteral("%1「%2」")
                              .arg(kind == FindingKind::NoWeldRate ? QStringLiteral("溶接換算率が未登録です:")
                                                                   : QStringLiteral("単位重量が未登録です:"),
                                   what),
                          c->source));
        }
    }
}

// Deleted entries are left out. Each mark goes through HalfWidthIdentifier, the same call applied
// to the sheet marks below, so both sides compare in the same form.
template <typename Entry> QSet<QString> marksOf(const QList<Entry>& list) {
    QSet<QString> marks;
    for (const Entry& e : list)
        if (!e.isDeleted())
            marks.insert(services::HalfWidthIdentifier(e.Mark));
    return marks;
}

void unknownMarks(const SourceIndex& index, const lists::MemberLists& lists, QList<Finding>& out) {
    const QSet<QString> columns = marksOf(lists.HasiraList);
    const QSet<QString> beams = marksOf(lists.HariList);
    const QSet<QString> joints = marksOf(lists.JointList);
    // The position in sheetRows is the source number that SourceIndex and the findings use.
    const QList<WorkRow>& rows = index.sources().rows.sheetRows;
    for (int i = 0; i < rows.size(); ++i) {
        const WorkRow& row = rows[i];
        // Only column-sheet rows are checked against the column list; rows from any other sheet
        // are checked against the beam list.
        const bool column = index.sheet(i) == SourceSheet::Column;
        const QString& mark = cellOf(row, 3);
        // A mark is checked only when column 1 and the mark cell are both filled. Continuation
        // rows of an entry leave these empty, so each entry is reported at most once.
        if (!cellOf(row, 1).isEmpty() && !mark.isEmpty() &&
            !(column ? columns : beams).contains(services::HalfWidthIdentifier(mark)))
            out.append(at(index, FindingKind::UnknownMark,
                          QStringLiteral("符号「%1」が%2リストにありません。")
                              .arg(mark, column ? QStringLiteral("柱") : QStringLiteral("梁")),
                          i));
        // The joint mark in column 10 is checked on every row, whatever its sheet, against the
        // joint list.
        const QString& joint = cellOf(row, 10);
        if (!joint.isEmpty() && !joints.contains(services::HalfWidthIdentifier(joint)))
            out.append(
                at(index, FindingKind::UnknownJointMark,
                   QStringLiteral("ジョイント符号「%1」がジョイントリストにありません(集計されません)。")
                       .arg(joint),
                   i));
    }
}

// Member and bolt contributions whose quantity reads 0, once per sheet row.
void zeroQuantities(const TotalsTables& tables, const SourceIndex& index, QList<Finding>& out) {
    // `seen` is shared by both tables. A sheet row with a zero in steel and in bolts is reported
    // once, under steel, because steel is scanned first.
    QSet<int> seen;
    for (const TableId id : {TableId::Steel, TableId::Bolt}) {
        for (const Contribution& c : tables.provenance().contributions(id)) {
            // Only contributions of Member origin whose quantity Num reads as 0 are reported.
            if (c.source < 0 || c.origin != ContributionOrigin::Member || Num(c.quantity) != 0 ||
                seen.contains(c.source))
                continue;
            seen.insert(c.source);
            const QString what =
                id == TableId::Bolt ? QStringLiteral("ボルト本数") : QStringLiteral("長さまたは本数");
            out.append(
                at(index, FindingKind::ZeroQuantity, QStringLiteral("%1が0です。").arg(what), c.source));
        }
    }
}

// A project limit is used only when positiveValue reads it as positive; otherwise the default
// applies. Both ends are inclusive, so a value exactly on a limit passes.
void outOfRange(const QString& what, double value, const QString& low, const QString& high, double lowDefault,
                double highDefault, const QString& unit, const QString& pattern, QList<Finding>& out) {
    const double l = shell::positiveValue(low) > 0 ? shell::positiveValue(low) : lowDefault;
    const double h = shell::positiveValue(high) > 0 ? shell::positiveValue(high) : highDefault;
    if (value >= l && value <= h)
        return;
    // A ratio belongs to no sheet row. Source -1 and an empty place leave the grid's sheet, page
    // and row cells blank.
    out.append({FindingKind::RatioOutOfRange,
                QStringLiteral("%1が%2 %3です(目安 %4～%5 %3)。")
                    .arg(what, services::formatNumber(value, pattern), unit,
                         services::formatNumber(l, pattern), services::formatNumber(h, pattern)),
                -1,
                {}});
}

} // namespace

QString findingKindName(FindingKind kind) {
    switch (kind) {
    case FindingKind::NoUnitWeight:
        return QStringLiteral("単位重量なし");
    case FindingKind::NoWeldRate:
        return QStringLiteral("換算率なし");
    case FindingKind::UnknownMark:
        return QStringLiteral("リストにない符号");
    case FindingKind::UnknownJointMark:
        return QStringLiteral("リストにないジョイント");
    case FindingKind::ZeroQuantity:
        return QStringLiteral("数量0");
    case FindingKind::RatioOutOfRange:
        return QStringLiteral("目安外");
    case FindingKind::RefusedFigure:
        return QStringLiteral("物件情報");
    }
    // Reached only for a value outside the listed kinds; it gives an empty name.
    return {};
}

QList<Finding> findPlausibilityProblems(const TotalsTables& tables, const lists::MemberLists& lists,
                                        const TotalsSummary& summary, const shell::BukkenInfo& info,
                                        const QStringList& refusedFigures) {
    // Findings are appended in a fixed order, and the grid shows them in that order: refused
    // figures, "?" rows, unknown marks, zero quantities, then ratios.
    QList<Finding> out;
    for (const QString& refused : refusedFigures)
        out.append({FindingKind::RefusedFigure, refused, -1, {}});
    // One index, built from the provenance's sources, serves every check below.
    const SourceIndex index(tables.provenance().sources());
    // The columns checked are the value columns that finishTables fills: unit weight at 6, 5 and 6
    // for steel, galv and joint, and the weld rate at 4.
    unregistered(tables, index, TableId::Steel, 6, FindingKind::NoUnitWeight, out);
    unregistered(tables, index, TableId::Galv, 5, FindingKind::NoUnitWeight, out);
    unregistered(tables, index, TableId::Joint, 6, FindingKind::NoUnitWeight, out);
    unregistered(tables, index, TableId::Weld, 4, FindingKind::NoWeldRate, out);
    unknownMarks(index, lists, out);
    zeroQuantities(tables, index, out);
    // The steel-per-area ratio is checked only when the floor area reads as positive. The bolt
    // ratio below is likewise checked only when the steel tonnage is positive.
    if (shell::positiveValue(summary.floorArea) > 0)
        outOfRange(QStringLiteral("鋼材量/延床面積"), steelPerArea(summary), info.steelPerAreaLow,
                   info.steelPerAreaHigh, shell::kDefaultSteelPerAreaLow, shell::kDefaultSteelPerAreaHigh,
                   QStringLiteral("t/m2"), QStringLiteral("##0.000"), out);
    if (summary.steelTons() > 0)
        outOfRange(QStringLiteral("高力ボルト/鋼材量"), highStrengthBoltsPerTon(summary), info.boltsPerTonLow,
                   info.boltsPerTonHigh, shell::kDefaultBoltsPerTonLow, shell::kDefaultBoltsPerTonHigh,
                   QStringLiteral("本/t"), QStringLiteral("####0.0"), out);
    return out;
}

services::TextGrid findingsGrid(const QList<Finding>& findings) {
    services::TextGrid grid;
    // One row per finding, plus the header row.
    grid.resize(int(findings.size()) + 1, 5);
    grid.setRowTexts(0, {QStringLiteral("種類"), QStringLiteral("内容"), QStringLiteral("シート"),
                         QStringLiteral("頁"), QStringLiteral("行")});
    for (int i = 0; i < findings.size(); ++i) {
        const Finding& f = findings[i];
        // Refused figures and ratio findings carry source -1, so their sheet, page and row cells
        // stay empty.
        const bool placed = f.source >= 0;
        grid.setRowTexts(i + 1, {findingKindName(f.kind), f.text,
                                 placed ? sourceSheetName(f.place.sheet) : QString(),
                                 placed ? QString::number(f.place.page) : QString(),
                                 placed ? QString::number(f.place.row) : QString()});
    }
    grid.setFixedRows(1);
    const std::array<int, 5> widths{1600, 6000, 1100, 500, 600};
    for (int c = 0; c < 5; ++c)
        grid.setColumnWidth(c, widths[size_t(c)]);
    // Column 1 holds the finding's text.
    grid.setAlignment(1, services::CellAlignment::Left);
    return grid;
}

} // namespace tv::totals
