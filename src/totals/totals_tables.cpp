// The six totals tables: header rows and the add operations.
#include "totals/totals_tables.h"

#include "services/format_number.h"
#include "services/num.h"

#include <initializer_list>
#include <utility>

namespace tv::totals {

using services::TextGrid;

namespace {

using Match = std::pair<int, QStringView>; // column, text it must hold

// The first data row whose columns hold the texts, or -1.
int findRow(const TextGrid& grid, std::initializer_list<Match> match) {
    // Data rows only: row 0 is the header. Every listed column must match exactly, and the first
    // such row is returned.
    for (int row = 1; row < grid.rowCount(); ++row) {
        bool equal = true;
        for (const Match& m : match) {
            if (grid.text(row, m.first) != m.second) {
                equal = false;
                break;
            }
        }
        if (equal)
            return row;
    }
    return -1;
}

// Whether the texts of `columns`, joined without separator, equal `key`; no text is built.
bool joinedEquals(const TextGrid& grid, int row, std::initializer_list<int> columns, QStringView key) {
    // Walks through `key` column by column and fails as soon as a text overruns it or differs.
    // Only the concatenation is compared, so how the text is divided among the columns does not
    // matter, and the whole key must be used up.
    qsizetype at = 0;
    for (int column : columns) {
        const QString& text = grid.text(row, column);
        if (key.size() - at < text.size() || key.sliced(at, text.size()) != text)
            return false;
        at += text.size();
    }
    return at == key.size();
}

// The first data row matching `key` joined as above (and `name` in column 1 when given), or a new row.
int joinedRowOrAppend(TextGrid& grid, std::initializer_list<int> columns, QStringView key,
                      QStringView name = {}) {
    // A null `name` lets any row match; otherwise column 1 must equal it as well.
    for (int row = 1; row < grid.rowCount(); ++row) {
        if ((name.isNull() || grid.text(row, 1) == name) && joinedEquals(grid, row, columns, key))
            return row;
    }
    // The new row is appended empty at the bottom; the caller fills in its cells.
    grid.insertRow(grid.rowCount());
    return grid.rowCount() - 1;
}

// Same as joinedRowOrAppend, but compares each column to its own text, so the split between
// columns matters here.
int rowOrAppend(TextGrid& grid, std::initializer_list<Match> match) {
    const int row = findRow(grid, match);
    if (row >= 0)
        return row;
    grid.insertRow(grid.rowCount());
    return grid.rowCount() - 1;
}

// Reads the cell's current text, adds `added`, and writes back the formatted sum. An empty cell is
// a new row's starting quantity.
void addTo(TextGrid& grid, int row, int column, const QString& added, int mode) {
    grid.setText(row, column, AddQuantityText(grid.text(row, column), added, mode));
}

} // namespace

// Both texts go through Num and the sum is reformatted: "###" in count mode, "###0.#0" otherwise.
// Folding the same texts in the same order therefore reproduces the table's text.
QString AddQuantityText(const QString& current, const QString& added, int mode) {
    const double sum = services::Num(current) + services::Num(added);
    return services::formatNumber(sum, mode == QuantityModeCount ? u"###" : u"###0.#0");
}

// AddSteel matches rows on this display name, so C鋼 and C形鋼 (and likewise 2C鋼 and 2C形鋼) add into
// one row.
QString steelDisplayName(const QString& name) {
    if (name == u"C鋼")
        return QStringLiteral("C形鋼");
    if (name == u"2C鋼")
        return QStringLiteral("2C形鋼");
    return name;
}

// Indexed by the TableId value, so the list order (steel, weld, bolt, coating, galvanizing, joint)
// must follow the enumeration. Each list's length sets its grid's column count.
const QStringList& headerTexts(TableId id) {
    static const std::array<QStringList, kTableCount> headers{{
        {QString(), QStringLiteral("名称"), QStringLiteral("規格"), QStringLiteral("サイズ"),
         QStringLiteral("数量"), QStringLiteral("数量"), QStringLiteral("単位重量"),
         QStringLiteral("単位重量"), QStringLiteral("総重量(Kg)")},
        {QString(), QStringLiteral("分類"), QStringLiteral("厚"), QStringLiteral("数量"),
         QStringLiteral("換算率"), QStringLiteral("隅肉6㍉換算(m)")},
        {QString(), QStringLiteral("規格"), QStringLiteral("径"), QStringLiteral("L"), QStringLiteral("本")},
        {QString(), QStringLiteral("分類"), QStringLiteral("厚"), QStringLiteral("数量(m2)")},
        {QString(), QStringLiteral("分類"), QStringLiteral("サイズ"), QStringLiteral("数量"),
         QStringLiteral("数量"), QStringLiteral("単位重量"), QStringLiteral("単位重量"),
         QStringLiteral("総重量(Kg)")},
        {QString(), QStringLiteral("名称"), QStringLiteral("規格"), QStringLiteral("サイズ/L"),
         QStringLiteral("数量"), QStringLiteral("数量"), QStringLiteral("単位重量"),
         QStringLiteral("単位重量"), QStringLiteral("総重量(Kg)")},
    }};
    return headers[size_t(id)];
}

namespace {

// Column widths on screen (twips) and alignments: names and codes centred, sizes left, quantities,
// unit weights and weights right; units left.
struct ColumnLook {
    int width;
    services::CellAlignment alignment;
};

// Each list has as many entries as that table's header: 9 for steel and joint, 6 for weld, 5 for
// bolts, 4 for coating and 8 for galvanizing.
QList<ColumnLook> columnLooks(TableId id) {
    constexpr auto C = services::CellAlignment::Center, L = services::CellAlignment::Left,
                   R = services::CellAlignment::Right;
    switch (id) {
    case TableId::Steel:
    case TableId::Joint:
        return {{450, C}, {1200, C}, {1100, C}, {2200, L}, {1000, R},
                {450, L}, {1000, R}, {650, L},  {1250, R}};
    case TableId::Weld:
        return {{300, C}, {1100, C}, {800, C}, {1100, R}, {900, R}, {1700, R}};
    case TableId::Bolt:
        return {{300, C}, {1500, C}, {800, C}, {800, C}, {1000, R}};
    case TableId::Coating:
        return {{300, C}, {1800, C}, {800, C}, {1200, R}};
    case TableId::Galv:
        return {{450, C}, {1200, C}, {2200, L}, {1000, R}, {450, L}, {1000, R}, {650, L}, {1250, R}};
    }
    return {};
}

} // namespace

// Every grid starts as its header row alone, with the header row and the code column fixed, then
// gets its header spans.
TotalsTables::TotalsTables() {
    for (int i = 0; i < kTableCount; ++i) {
        const QStringList& header = headerTexts(TableId(i));
        TextGrid& grid = m_tables[size_t(i)];
        grid.resize(1, int(header.size()));
        grid.setRowTexts(0, header);
        grid.setFixedRows(1);
        grid.setFixedColumns(1);
        const QList<ColumnLook> looks = columnLooks(TableId(i));
        for (int column = 0; column < looks.size(); ++column) {
            grid.setColumnWidth(column, looks[column].width);
            grid.setAlignment(column, looks[column].alignment);
        }
        addHeaderSpans(TableId(i), grid);
    }
}

// Drops every data row but keeps the column count. Spans are removed and the header spans
// re-added, and the provenance is emptied so its rows stay in step with the grids.
void TotalsTables::clear() {
    for (int i = 0; i < kTableCount; ++i) {
        TextGrid& grid = m_tables[size_t(i)];
        grid.resize(1, grid.columnCount());
        grid.clearSpans();
        addHeaderSpans(TableId(i), grid);
    }
    m_provenance.clear();
}

// The galvanizing table has no 規格 column, so its quantity pair spans columns 3–4 and its
// unit-weight pair 5–6. Steel and joint use 4–5 and 6–7.
void addHeaderSpans(TableId id, TextGrid& grid) {
    // The two "数量" and the two "単位重量" headers show as one cell each.
    const int quantity = id == TableId::Galv ? 3 : 4;
    if (id == TableId::Steel || id == TableId::Galv || id == TableId::Joint) {
        grid.addSpan({0, quantity, 1, 2});
        grid.addSpan({0, quantity + 2, 1, 2});
    }
}

void TotalsTables::AddSteel(const QString& code, const QString& name, const QString& grade,
                            const QString& size, const QString& quantity, const QString& unit) {
    TextGrid& grid = table(TableId::Steel);
    const QString display = steelDisplayName(name);
    // The unit is not part of the key: a matched row keeps adding quantities, and column 5 shows
    // the unit of the latest add.
    const int row = rowOrAppend(grid, {{1, display}, {2, grade}, {3, size}});
    grid.setText(row, 0, code);
    grid.setText(row, 1, display);
    grid.setText(row, 2, grade);
    grid.setText(row, 3, size);
    addTo(grid, row, 4, quantity, QuantityModeDecimal);
    grid.setText(row, 5, unit);
    // Recorded after the add, against the row just written, in add order. Provenance folding
    // relies on this order.
    m_provenance.record(TableId::Steel, row, quantity);
}

void TotalsTables::AddWeld(const QString& weldClass, const QString& thickness, const QString& length) {
    TextGrid& grid = table(TableId::Weld);
    // Weld rows are keyed on class and thickness; the length adds in column 3.
    const int row = rowOrAppend(grid, {{1, weldClass}, {2, thickness}});
    grid.setText(row, 1, weldClass);
    grid.setText(row, 2, thickness);
    addTo(grid, row, 3, length, QuantityModeDecimal);
    m_provenance.record(TableId::Weld, row, length);
}

void TotalsTables::AddBolt(const QString& grade, const QString& diameter, const QString& length,
                           const QString& count) {
    TextGrid& grid = table(TableId::Bolt);
    const int row = rowOrAppend(grid, {{1, grade}, {2, diameter}, {3, length}});
    grid.setText(row, 1, grade);
    grid.setText(row, 2, diameter);
    grid.setText(row, 3, length);
    // Bolt counts add in count mode, unlike the decimal quantities of the other tables.
    addTo(grid, row, 4, count, QuantityModeCount);
    m_provenance.record(TableId::Bolt, row, count);
}

void TotalsTables::AddCoating(const QString& coatingClass, const QString& thickness, const QString& area) {
    TextGrid& grid = table(TableId::Coating);
    const int row = rowOrAppend(grid, {{1, coatingClass}, {2, thickness}});
    grid.setText(row, 1, coatingClass);
    grid.setText(row, 2, thickness);
    addTo(grid, row, 3, area, QuantityModeDecimal);
    m_provenance.record(TableId::Coating, row, area);
}

void TotalsTables::AddGalvanized(const QString& code, const QString& name, const QString& size,
                                 const QString& quantity, const QString& unit) {
    TextGrid& grid = table(TableId::Galv);
    // Lengths and areas never add up into one row, whatever their names.
    const int row = rowOrAppend(grid, {{1, name}, {2, size}, {4, unit}});
    grid.setText(row, 0, code);
    grid.setText(row, 1, name);
    grid.setText(row, 2, size);
    addTo(grid, row, 3, quantity, QuantityModeDecimal);
    m_provenance.record(TableId::Galv, row, quantity);
    // The unit in column 4 is part of the match key above; a new row gets it only here, after its
    // quantity has been written.
    grid.setText(row, 4, unit);
}

void TotalsTables::AddJointPlate(const QString& grade, const QString& thickness, const QString& area) {
    TextGrid& grid = table(TableId::Joint);
    static const QString plate = QStringLiteral("普通鋼板");
    // The key "普通鋼板" + grade + thickness is matched against columns 1–3 joined. Plate rows take
    // code "1" and the unit m2.
    const int row = joinedRowOrAppend(grid, {1, 2, 3}, QString(plate + grade + thickness));
    grid.setText(row, 0, QStringLiteral("1"));
    grid.setText(row, 1, plate);
    grid.setText(row, 2, grade);
    grid.setText(row, 3, thickness);
    addTo(grid, row, 4, area, QuantityModeDecimal);
    m_provenance.record(TableId::Joint, row, area);
    grid.setText(row, 5, QStringLiteral("m2"));
}

void TotalsTables::AddJointBolt(const QString& kind, const QString& diameter, const QString& length,
                                const QString& count) {
    TextGrid& grid = table(TableId::Joint);
    static const QString bolt = QStringLiteral("BOLT");
    // Diameter and length are joined with a full-width colon: diameter "M20" and length "55" give
    // "M20：55".
    const QString size = diameter + u'：' + length;
    // Only bolt rows are candidates: a plate whose grade and thickness happen to spell the same text
    // (a grade may hold "：") must not take the bolt count.
    const int row = joinedRowOrAppend(grid, {2, 3}, QString(kind + size), bolt);
    // Code "2" marks bolt rows, against "1" for plate rows; counts add in count mode and the unit
    // is 本.
    grid.setText(row, 0, QStringLiteral("2"));
    grid.setText(row, 1, bolt);
    grid.setText(row, 2, kind);
    grid.setText(row, 3, size);
    addTo(grid, row, 4, count, QuantityModeCount);
    grid.setText(row, 5, QStringLiteral("本"));
    m_provenance.record(TableId::Joint, row, count);
}

} // namespace tv::totals
