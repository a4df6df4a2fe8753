// Finding and describing the work-file rows behind a totals row.
#include "totals/totals_explain.h"

#include "services/format_number.h"
#include "services/num.h"

#include <QHash>

#include <cmath>
#include <map>

namespace tv::totals {

namespace {

// Rows a paging command of the sheets moves: the rows of one screen page.
constexpr int kSheetPageRows = 38;

// A line cut short reads its missing cells as empty, as in sources::cell.
const QString& cellOf(const WorkRow& row, int k) {
    static const QString missing;
    return k < row.size() ? row[k] : missing;
}

// Only non-empty cells are kept, so no double separators appear: cells "a", "", "b" give "a b".
QString joined(const WorkRow& row, std::initializer_list<int> cells, QStringView separator = u" ") {
    QStringList parts;
    for (const int k : cells)
        if (!cellOf(row, k).isEmpty())
            parts.append(cellOf(row, k));
    return parts.join(separator);
}

// What a row holds for a table, in the cells of its sheet.
QString contentOf(TableId id, ContributionOrigin origin, SourceSheet sheet, const WorkRow& row) {
    // Joint contributions are always described by cells 10 and 11 with "×" between them, whatever
    // the table. Otherwise secondary rows use cells placed earlier than those of column and beam
    // rows (weld 10–13 against 12–15, bolt 4–6 against 20–22, others 4–6 against 5–7); coating
    // uses cell 17 on every sheet.
    const bool secondary = sheet == SourceSheet::Secondary;
    if (origin == ContributionOrigin::Joint)
        return QStringLiteral("JOINT %1×%2").arg(cellOf(row, 10), cellOf(row, 11));
    switch (id) {
    case TableId::Weld:
        return secondary ? cellOf(row, 10) + cellOf(row, 11) + cellOf(row, 12) + u' ' + cellOf(row, 13)
                         : cellOf(row, 12) + cellOf(row, 13) + cellOf(row, 14) + u' ' + cellOf(row, 15);
    case TableId::Bolt:
        return secondary ? joined(row, {4, 5, 6}) : joined(row, {20, 21, 22});
    case TableId::Coating:
        return cellOf(row, 17);
    default:
        return secondary ? joined(row, {4, 5, 6}) : joined(row, {5, 6, 7});
    }
}

// Bolt rows, and Joint rows whose kind is BOLT, count pieces; every other row sums decimal
// quantities.
bool countsPieces(const TotalsTables& tables, TableId id, int row) {
    return id == TableId::Bolt || (id == TableId::Joint && tables.table(id).text(row, 1) == u"BOLT");
}

// Only the last row can be the total, and only when its column 1 reads 合計.
bool isTotalRow(const TotalsTables& tables, TableId id, int row) {
    const services::TextGrid& grid = tables.table(id);
    return row == grid.rowCount() - 1 && grid.text(row, 1) == u"合計";
}

} // namespace

QString sourceSheetName(SourceSheet sheet) {
    switch (sheet) {
    case SourceSheet::Column:
        return QStringLiteral("柱積算");
    case SourceSheet::Beam:
        return QStringLiteral("梁積算");
    case SourceSheet::Secondary:
        return QStringLiteral("副部材積算");
    }
    return {};
}

// sheetRows holds the column rows first (columnRows of them), then the beam rows; secondary rows
// have indices past sheetRows. m_entryStart maps each row to the first row of its entry, i.e. the
// row that begins the entry or the beam sheet. Example: rows 0 (kind set), 1, 2 (kind empty), 3
// (kind set) map to 0, 0, 0, 3.
SourceIndex::SourceIndex(const SourceRows& sources) : m_sources(sources) {
    const QList<WorkRow>& rows = sources.rows.sheetRows;
    m_entryStart.resize(size_t(rows.size()));
    int start = 0;
    for (int i = 0; i < rows.size(); ++i) {
        // An entry starts at a row with its kind; each sheet starts afresh.
        if (i == 0 || i == sources.rows.columnRows || !cellOf(rows[i], 1).isEmpty())
            start = i;
        m_entryStart[size_t(i)] = start;
    }
}

SourceSheet SourceIndex::sheet(int source) const {
    if (source >= m_sources.rows.sheetRows.size())
        return SourceSheet::Secondary;
    return source < m_sources.rows.columnRows ? SourceSheet::Column : SourceSheet::Beam;
}

// Rows are numbered from 1 within each sheet. Example: with 50 column rows, source 60 is beam row
// 11 on page 1, and column row 39 is on page (39 − 1) / 38 + 1 = 2.
SourcePlace SourceIndex::place(int source) const {
    SourcePlace place;
    place.sheet = sheet(source);
    switch (place.sheet) {
    case SourceSheet::Column:
        place.row = source + 1;
        break;
    case SourceSheet::Beam:
        place.row = source - int(m_sources.rows.columnRows) + 1;
        break;
    case SourceSheet::Secondary:
        place.row = source - int(m_sources.rows.sheetRows.size()) + 1;
        break;
    }
    place.page = (place.row - 1) / kSheetPageRows + 1;
    return place;
}

// Sheet rows take floor and mark from the first row of their entry (cells 2 and 3), since later
// rows of an entry may leave them empty; secondary rows use their own cells 2 and 1.
QString SourceIndex::floor(int source) const {
    if (sheet(source) == SourceSheet::Secondary)
        return cellOf(m_sources.at(source), 2);
    return cellOf(m_sources.rows.sheetRows[m_entryStart[size_t(source)]], 2);
}

QString SourceIndex::mark(int source) const {
    if (sheet(source) == SourceSheet::Secondary)
        return cellOf(m_sources.at(source), 1);
    return cellOf(m_sources.rows.sheetRows[m_entryStart[size_t(source)]], 3);
}

// The grid column holding a row's quantity; -1 for an id not listed.
int quantityColumn(TableId id) {
    switch (id) {
    case TableId::Steel:
    case TableId::Bolt:
    case TableId::Joint:
        return 4;
    case TableId::Weld:
    case TableId::Coating:
    case TableId::Galv:
        return 3;
    }
    return -1;
}

// The grid column of the weight spread over source rows and its number of decimals; Bolt and
// Coating have none and get the default value.
ShareColumn shareColumn(TableId id) {
    switch (id) {
    case TableId::Steel:
    case TableId::Joint:
        return {8, 2};
    case TableId::Galv:
        return {7, 2};
    case TableId::Weld:
        return {5, 3};
    default:
        return {};
    }
}

// Splits a row's figure, as an integer count of its last decimal place, among the contributions in
// proportion to their quantities. Cumulative rounding makes the shares add up exactly to the
// figure. Example: "1.00" at 2 decimals is 100 units; quantities 1, 1, 1 give running targets 33,
// 67, 100, so shares 33, 34, 33. With a zero quantity total the last contribution takes
// everything.
std::vector<qint64> contributionShares(const TotalsTables& tables, TableId id, int row,
                                       const std::vector<const Contribution*>& contributions) {
    const ShareColumn column = shareColumn(id);
    // No share column, no contributions or an empty figure give no shares, and the lines then show
    // no weight.
    if (column.column < 0 || contributions.empty())
        return {};
    const QString& figure = tables.table(id).text(row, column.column);
    if (figure.isEmpty())
        return {};
    const double scale = std::pow(10.0, column.decimals);
    const qint64 units = std::llround(services::Num(figure) * scale);
    double total = 0;
    for (const Contribution* c : contributions)
        total += services::Num(c->quantity);
    std::vector<qint64> shares;
    shares.reserve(contributions.size());
    double running = 0;
    qint64 given = 0;
    for (std::size_t i = 0; i < contributions.size(); ++i) {
        running += services::Num(contributions[i]->quantity);
        const qint64 upTo = i + 1 == contributions.size() ? units
                            : total != 0                  ? std::llround(double(units) * (running / total))
                                                          : 0;
        shares.push_back(upTo - given);
        given = upTo;
    }
    return shares;
}

// Units go back to the figure's own decimals: 1234 weld units print as 1.234, 1234 units elsewhere
// as 12.34.
QString shareText(TableId id, qint64 units) {
    const ShareColumn column = shareColumn(id);
    if (column.decimals == 3)
        return services::formatNumber(double(units) / 1000.0, u"##0.##0");
    return services::formatNumber(double(units) / 100.0, u"#####0.00");
}

namespace {

// Contributions without a work-file row (negative source) are skipped. Contributions from one
// source merge into one line, adding quantities as piece counts or decimals, and adding shares in
// whole units so rounding happens once per line.
void explainDataRow(const TotalsTables& tables, const SourceIndex& index, TableId id, int row,
                    QList<SourceLine>& out) {
    const std::vector<const Contribution*> contributions = tables.provenance().contributionsOf(id, row);
    const std::vector<qint64> shares = contributionShares(tables, id, row, contributions);
    const int mode = countsPieces(tables, id, row) ? QuantityModeCount : QuantityModeDecimal;
    // One line per work-file row, in sheet order.
    std::map<int, qsizetype> lineOf;
    QList<SourceLine> lines;
    for (std::size_t i = 0; i < contributions.size(); ++i) {
        const Contribution& c = *contributions[i];
        if (c.source < 0)
            continue;
        auto found = lineOf.find(c.source);
        if (found == lineOf.end()) {
            SourceLine line;
            line.source = c.source;
            line.place = index.place(c.source);
            line.floor = index.floor(c.source);
            line.mark = index.mark(c.source);
            line.content = contentOf(id, c.origin, line.place.sheet, index.sources().at(c.source));
            found = lineOf.emplace(c.source, lines.size()).first;
            lines.append(line);
        }
        SourceLine& line = lines[found->second];
        line.quantity = AddQuantityText(line.quantity, c.quantity, mode);
        if (!shares.empty())
            line.shareUnits += shares[i];
    }
    // A std::map walks sources in ascending index, so lines come in sheet order (column, beam,
    // secondary) whatever order the contributions had.
    for (const auto& [source, at] : lineOf) {
        SourceLine& line = lines[at];
        if (!shares.empty())
            line.weight = shareText(id, line.shareUnits);
        out.append(line);
    }
}

} // namespace

// A row out of range or the header row gives no lines. The total row lists every data row in turn,
// so a source that feeds several rows appears once under each.
QList<SourceLine> explainRow(const TotalsTables& tables, TableId id, int row) {
    QList<SourceLine> out;
    const services::TextGrid& grid = tables.table(id);
    if (row < 1 || row >= grid.rowCount())
        return out;
    // The index is built once per call and shared by every row a total explains.
    const SourceIndex index(tables.provenance().sources());
    if (isTotalRow(tables, id, row)) {
        for (int r = 1; r < row; ++r)
            explainDataRow(tables, index, id, r, out);
    } else {
        explainDataRow(tables, index, id, row, out);
    }
    return out;
}

// Eight columns, in the same order as the cells of linesGrid and explainText.
QStringList explainHeader() {
    return {QStringLiteral("シート"), QStringLiteral("頁"),   QStringLiteral("行"),   QStringLiteral("階"),
            QStringLiteral("符号"),   QStringLiteral("内容"), QStringLiteral("数量"), QStringLiteral("重量")};
}

// Each line becomes its cells joined by tabs in header order, and lines are joined by
// rowSeparator; no header row is included.
QString explainText(const QList<SourceLine>& lines, QStringView rowSeparator) {
    QStringList texts;
    for (const SourceLine& line : lines)
        texts.append(QStringList{sourceSheetName(line.place.sheet), QString::number(line.place.page),
                                 QString::number(line.place.row), line.floor, line.mark, line.content,
                                 line.quantity, line.weight}
                         .join(u'\t'));
    return texts.join(rowSeparator);
}

} // namespace tv::totals
