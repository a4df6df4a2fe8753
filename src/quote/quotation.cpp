// The quotation's lines and totals from the totals tables.
#include "quote/quotation.h"

#include "quote/loss_factors.h"
#include "services/num.h"
#include "totals/totals_finish.h"

#include <QHash>

namespace tv::quote {

using services::NumThousandths;
using services::readFixedDecimal;
using services::TextGrid;
using totals::TableId;

// Maps each group to the name printed in the 区分 column; the trailing empty return is reached only
// for a value outside the enumeration.
QString groupName(Group group) {
    switch (group) {
    case Group::Material:
        return QStringLiteral("材料費");
    case Group::Fabrication:
        return QStringLiteral("加工費");
    case Group::Weld:
        return QStringLiteral("溶接");
    case Group::Bolt:
        return QStringLiteral("ボルト");
    case Group::Surface:
        return QStringLiteral("表面処理");
    case Group::Site:
        return QStringLiteral("運搬・建方");
    case Group::Free:
        return QStringLiteral("その他");
    case Group::Discount:
        return QStringLiteral("出精値引");
    }
    return {};
}

// Down and any value not listed fall through to 切り捨て. totals() compares the stored header text
// against these same strings to choose the rounding, so each name must stay distinct.
QString taxRoundingName(TaxRounding rounding) {
    switch (rounding) {
    case TaxRounding::HalfUp:
        return QStringLiteral("四捨五入");
    case TaxRounding::Up:
        return QStringLiteral("切り上げ");
    case TaxRounding::Down:
        break;
    }
    return QStringLiteral("切り捨て");
}

// Integer division truncates toward zero and the remainder takes the numerator's sign, so the
// remainder's magnitude decides the step away from zero: 2500/1000 gives q 2, r 500, 2×500 ≥ 1000,
// result 3; -2500/1000 gives -3; 2499/1000 stays 2.
qint64 divideRounded(qint64 numerator, qint64 denominator) {
    const qint64 q = numerator / denominator;
    const qint64 r = numerator % denominator;
    if (2 * (r < 0 ? -r : r) >= denominator)
        return numerator < 0 ? q - 1 : q + 1;
    return q;
}

namespace {

// A product of two integers that may leave 64 bits before it is divided again.
qint64 productRounded(qint64 a, qint64 b, qint64 denominator) {
    // The product is held in 128 bits, so quantity thousandths times yen, or a yen total times a
    // rate, cannot overflow before the division. Example: 1234 × 10500 / 10000 = 12957000 / 10000
    // gives q 1295, r 7000, 2×7000 ≥ 10000, result 1296.
    const __int128 p = static_cast<__int128>(a) * b;
    const __int128 q = p / denominator;
    const __int128 r = p % denominator;
    const __int128 absR = r < 0 ? -r : r;
    if (2 * absR >= denominator)
        return qint64(p < 0 ? q - 1 : q + 1);
    return qint64(q);
}

// Rounds toward positive infinity. For a negative product, truncation toward zero already gives
// the ceiling, so only a positive remainder adds one: 101 × 10300 / 10000 = 104.03 gives 105.
qint64 productRoundedUp(qint64 a, qint64 b, qint64 denominator) {
    const __int128 p = static_cast<__int128>(a) * b;
    __int128 q = p / denominator;
    if (p % denominator > 0)
        ++q;
    return qint64(q);
}

// Truncates toward zero, which is rounding down for the non-negative totals that tax is taken on.
qint64 productTruncated(qint64 a, qint64 b, qint64 denominator) {
    return qint64(static_cast<__int128>(a) * b / denominator);
}

// A running sum of row quantities that turns unknown once a row is "?".
struct Sum {
    // Sum of the parsed cells in thousandths. After a "?" it may keep growing, but result() no
    // longer reports it.
    qint64 value = 0;
    bool unknown = false;
    // Set by any row, known or not, so callers can drop a line for a table with no data rows
    // instead of printing a zero.
    bool any = false;

    // A lone "?" cell makes the whole sum unknown; any other text is parsed as thousandths and
    // added.
    void add(const QString& text) {
        any = true;
        if (text == u"?")
            unknown = true;
        else
            value += NumThousandths(text);
    }
    void markUnknown() {
        any = true;
        unknown = true;
    }
    // Unknown takes precedence over the accumulated value, so one "?" row makes the whole line
    // "?".
    std::optional<qint64> result() const { return unknown ? std::nullopt : std::optional<qint64>(value); }
};

// Column 0 is skipped. A "?" in any later column marks the row unknown even when the summed column
// itself holds a number.
bool rowHasQuestion(const TextGrid& grid, int row) {
    for (int column = 1; column < grid.columnCount(); ++column)
        if (grid.text(row, column) == u"?")
            return true;
    return false;
}

// The first price set among `keys`.
std::optional<qint64> firstPrice(const PriceTable& prices, std::initializer_list<QString> keys) {
    for (const QString& key : keys)
        if (const auto price = prices.price(key))
            return price;
    return std::nullopt;
}

// The same order applies to loss factors: a factor on the exact key wins over one on the broader
// key.
std::optional<qint64> firstFactor(const PriceTable& prices, std::initializer_list<QString> keys) {
    for (const QString& key : keys)
        if (const auto factor = prices.factor(key))
            return factor;
    return std::nullopt;
}

// Quantity with its loss factor, rounded half away from zero to thousandths.
std::optional<qint64> withFactor(std::optional<qint64> design, qint64 factor) {
    if (!design)
        return std::nullopt;
    return productRounded(*design, 10000 + factor, 10000);
}

// Assembles the lines group by group. The call order in build() fixes the printed line order.
// steel() must run before both shopAndSite calls because it fills m_steelWeight, and totals() must
// come last because it reads every line's amount.
class Builder {
public:
    Builder(const totals::TotalsTables& tables, const PriceTable& prices)
        : m_tables(tables), m_prices(prices) {}

    Quotation build() {
        steel();
        shopAndSite(Group::Fabrication, {QStringLiteral("加工")});
        weld();
        bolts();
        coating();
        galvanizing();
        shopAndSite(Group::Site, {QStringLiteral("運搬"), QStringLiteral("建方")});
        freeLines();
        discount();
        totals();
        return std::move(m_quote);
    }

private:
    // Every line is appended, even without a price or quantity. A missing price is recorded by
    // key, and an unknown quantity raises the quotation's flag. The amount is thousandths × yen /
    // 1000: 1575 × 120000 / 1000 = 189000 yen.
    void add(QuoteLine line, std::optional<qint64> price) {
        line.price = price;
        if (!price)
            m_quote.missingPrices.append(line.key);
        if (!line.quantity)
            m_quote.unknownQuantities = true;
        if (line.quantity && price)
            line.amount = productRounded(*line.quantity, *price, 1000);
        m_quote.lines.append(std::move(line));
    }

    // One line per 名称 and 規格 of the steel table, in the table's order; decks priced by area.
    void steel() {
        // Row 0 is the header, so data starts at row 1. Rows are grouped by column 1 and column 2.
        const TextGrid& grid = m_tables.table(TableId::Steel);
        QList<QPair<QString, QString>> order;
        QHash<QPair<QString, QString>, Sum> sums;
        for (int row = 1; row < grid.rowCount(); ++row) {
            if (!isDataRow(grid, row))
                continue;
            const QPair<QString, QString> id{grid.text(row, 1), grid.text(row, 2)};
            // The hash cannot keep order, so the first appearance of each pair is recorded here,
            // and the lines follow the table's order.
            if (!sums.contains(id))
                order.append(id);
            // operator[] inserts an empty Sum for a new pair.
            Sum& sum = sums[id];
            // Deck rows sum column 4 instead of the weight column 8, and they are kept out of the
            // frame weight below.
            const bool deck = id.first == u"床版";
            if (rowHasQuestion(grid, row))
                sum.markUnknown();
            else
                sum.add(grid.text(row, deck ? 4 : 8));
            // Design weight of the whole frame, on which shop work and site work are priced.
            if (!deck) {
                if (rowHasQuestion(grid, row))
                    m_steelWeight.markUnknown();
                else
                    m_steelWeight.add(grid.text(row, 8));
            }
        }
        for (const auto& id : std::as_const(order)) {
            const bool deck = id.first == u"床版";
            const QString nameKey = QStringLiteral("鋼材/") + id.first;
            QuoteLine line;
            line.group = Group::Material;
            line.key = nameKey + u'/' + id.second;
            line.name = id.second.isEmpty() ? id.first : id.first + u' ' + id.second;
            // For steel the sum is kg in thousandths, so dividing by 1000 gives tons in
            // thousandths: 1234567 (1234.567 kg) becomes 1235 (1.235 t). Deck area is kept as
            // summed.
            const std::optional<qint64> measured = sums[id].result();
            line.design =
                deck || !measured ? measured : std::optional<qint64>(divideRounded(*measured, 1000));
            // Falls back to defaultSteelFactor for the name when neither key has a factor, so a
            // steel line always carries a factor and a 備考 can show it.
            line.factor = firstFactor(m_prices, {line.key, nameKey}).value_or(defaultSteelFactor(id.first));
            line.quantity = withFactor(line.design, *line.factor);
            line.unit = deck ? QStringLiteral("m2") : QStringLiteral("t");
            line.decimals = deck ? 2 : 3;
            add(line, firstPrice(m_prices, {line.key, nameKey}));
        }
    }

    // Lines priced per ton of the steel table's design weight, without a loss factor.
    void shopAndSite(Group group, std::initializer_list<QString> keys) {
        // No line at all when the steel table had no non-deck rows.
        if (!m_steelWeight.any)
            return;
        const std::optional<qint64> kg = m_steelWeight.result();
        for (const QString& key : keys) {
            QuoteLine line;
            line.group = group;
            line.key = key;
            line.name = key == u"加工" ? QStringLiteral("工場加工") : key;
            // Shop and site work use the design weight, kg thousandths / 1000 rounded half away
            // from zero. No factor is set, so no 割増 remark is printed.
            line.design = kg ? std::optional<qint64>(divideRounded(*kg, 1000)) : std::nullopt;
            line.quantity = line.design;
            line.unit = QStringLiteral("t");
            line.decimals = 3;
            // The price is looked up by the exact key only, with no broader fallback.
            add(line, m_prices.price(key));
        }
    }

    // A single line for a whole table's quantity, with the key's own factor (0 % by default).
    void wholeTable(Group group, const QString& key, const QString& name, const Sum& sum, qint64 divisor,
                    const QString& unit, int decimals) {
        // No data rows means no line. A table whose rows are all "?" still gives a line, with an
        // unknown quantity.
        if (!sum.any)
            return;
        QuoteLine line;
        line.group = group;
        line.key = key;
        line.name = name;
        const std::optional<qint64> measured = sum.result();
        // The divisor converts the summed unit: 1 keeps weld metres as summed, 1000 turns
        // galvanizing kg into tons.
        line.design = measured ? std::optional<qint64>(divideRounded(*measured, divisor)) : std::nullopt;
        line.factor = m_prices.factor(key).value_or(0);
        line.quantity = withFactor(line.design, *line.factor);
        line.unit = unit;
        line.decimals = decimals;
        add(line, m_prices.price(key));
    }

    void weld() {
        const TextGrid& grid = m_tables.table(TableId::Weld);
        Sum sum;
        for (int row = 1; row < grid.rowCount(); ++row) {
            // Rows with an empty column 1 are skipped as well as the 合計 row. Column 5 holds the
            // summed length.
            if (!isDataRow(grid, row) || grid.text(row, 1).isEmpty())
                continue;
            if (rowHasQuestion(grid, row))
                sum.markUnknown();
            else
                sum.add(grid.text(row, 5));
        }
        wholeTable(Group::Weld, QStringLiteral("溶接"), QStringLiteral("溶接(隅肉6mm換算)"), sum, 1,
                   QStringLiteral("m"), 1);
    }

    // One line per data row, with no merging of equal sizes. Rows are keyed by grade and the texts
    // of columns 2 and 3.
    void bolts() {
        const TextGrid& grid = m_tables.table(TableId::Bolt);
        for (int row = 1; row < grid.rowCount(); ++row) {
            if (!isDataRow(grid, row))
                continue;
            const QString grade = grid.text(row, 1);
            const QString gradeKey = QStringLiteral("ボルト/") + grade;
            QuoteLine line;
            line.group = Group::Bolt;
            line.key = gradeKey + u'/' + grid.text(row, 2) + u'/' + grid.text(row, 3);
            line.name = QStringLiteral("%1 %2×%3").arg(grade, grid.text(row, 2), grid.text(row, 3));
            if (!rowHasQuestion(grid, row))
                line.design = NumThousandths(grid.text(row, 4));
            line.factor = firstFactor(m_prices, {line.key, gradeKey}).value_or(defaultBoltFactor(grade));
            // Whole bolts: the allowance is rounded up.
            if (line.design)
                line.quantity = productRoundedUp(*line.design / 1000, 10000 + *line.factor, 10000) * 1000;
            line.unit = QStringLiteral("本");
            line.decimals = 0;
            // Unlike the factor, the price has no grade-level fallback.
            add(line, m_prices.price(line.key));
        }
    }

    // One line per data row, keyed by columns 1 and 2, with the area in column 3 and a loss factor
    // of 0 unless one is set.
    void coating() {
        const TextGrid& grid = m_tables.table(TableId::Coating);
        for (int row = 1; row < grid.rowCount(); ++row) {
            if (!isDataRow(grid, row))
                continue;
            QuoteLine line;
            line.group = Group::Surface;
            line.key = QStringLiteral("塗装/%1/%2").arg(grid.text(row, 1), grid.text(row, 2));
            line.name = grid.text(row, 2).isEmpty() ? grid.text(row, 1)
                                                    : grid.text(row, 1) + u' ' + grid.text(row, 2);
            if (!rowHasQuestion(grid, row))
                line.design = NumThousandths(grid.text(row, 3));
            line.factor = m_prices.factor(line.key).value_or(0);
            line.quantity = withFactor(line.design, *line.factor);
            line.unit = QStringLiteral("m2");
            line.decimals = 2;
            add(line, m_prices.price(line.key));
        }
    }

    void galvanizing() {
        const TextGrid& grid = m_tables.table(TableId::Galv);
        Sum sum;
        for (int row = 1; row < grid.rowCount(); ++row) {
            // Rows whose column 5 shows "-" are left out of the galvanized weight. Column 7 is
            // summed in kg.
            if (!isDataRow(grid, row) || grid.text(row, 5) == u"-")
                continue;
            if (rowHasQuestion(grid, row))
                sum.markUnknown();
            else
                sum.add(grid.text(row, 7));
        }
        wholeTable(Group::Surface, QStringLiteral("溶融亜鉛めっき"), QStringLiteral("溶融亜鉛めっき"), sum,
                   1000, QStringLiteral("t"), 3);
    }

    void freeLines() {
        // Free lines come from the price table itself, in its entry order, not from a totals
        // table.
        for (const PriceEntry& e : m_prices.entries) {
            if (!isFreeKey(e.key))
                continue;
            QuoteLine line;
            line.group = Group::Free;
            line.key = e.key;
            // The printed name is the key without its free prefix.
            line.name = e.key.mid(kFreePrefix.size());
            // The quantity is read from the entry's factor text. Text that cannot be read gives a
            // quantity of 0, and so an amount of 0 once a price is set, not "?".
            line.design = readFixedDecimal(e.factor, kQuantityDecimals).value_or(0);
            line.quantity = line.design;
            line.unit = e.unit;
            line.decimals = 0;
            add(line, m_prices.price(e.key));
        }
    }

    void discount() {
        // The discount line exists only when its price is set. Its quantity is 1000, one 式, so its
        // amount equals the price.
        const std::optional<qint64> price = m_prices.price(kDiscountKey);
        if (!price)
            return;
        QuoteLine line;
        line.group = Group::Discount;
        line.key = kDiscountKey.toString();
        line.name = line.key;
        line.design = 1000;
        line.quantity = 1000;
        line.unit = QStringLiteral("式");
        add(line, price);
    }

    void totals() {
        Quotation& q = m_quote;
        // Rates and rounding are set before the line loop, so they are printed even when every
        // total stays unknown. Tax defaults to 1000, i.e. 10.00 %.
        q.overheadRate = m_prices.factor(kOverheadKey).value_or(0);
        q.taxRate = m_prices.factor(kTaxKey).value_or(1000);
        const QString rounding = m_prices.headerText(kTaxRoundingItem);
        // Any stored text other than the two names, an empty one included, means rounding down.
        q.taxRounding = rounding == taxRoundingName(TaxRounding::HalfUp) ? TaxRounding::HalfUp
                        : rounding == taxRoundingName(TaxRounding::Up)   ? TaxRounding::Up
                                                                         : TaxRounding::Down;
        qint64 subtotal = 0;
        // The first line without an amount ends the method, leaving subtotal and every later total
        // nullopt.
        for (const QuoteLine& line : std::as_const(q.lines)) {
            if (!line.amount)
                return;
            subtotal += *line.amount;
        }
        q.subtotal = subtotal;
        // The rate is in hundredths of a percent: 1000000 × 500 / 10000 = 50000 yen for 5 %.
        q.overhead = productRounded(subtotal, q.overheadRate, 10000);
        q.total = *q.subtotal + *q.overhead;
        // Example: total 1050005 at 1000 is 105000.5, which gives 105000 truncated and 105001 both
        // half up and up.
        switch (q.taxRounding) {
        case TaxRounding::Down:
            q.tax = productTruncated(*q.total, q.taxRate, 10000);
            break;
        case TaxRounding::HalfUp:
            q.tax = productRounded(*q.total, q.taxRate, 10000);
            break;
        case TaxRounding::Up:
            q.tax = productRoundedUp(*q.total, q.taxRate, 10000);
            break;
        }
        q.grandTotal = *q.total + *q.tax;
    }

    // Both references must outlive the builder. computeQuotation keeps it to a single expression.
    const totals::TotalsTables& m_tables;
    const PriceTable& m_prices;
    Quotation m_quote;
    // Filled by steel() from non-deck rows and read by shopAndSite(), so the shop and site lines
    // are priced on the same weight.
    Sum m_steelWeight;
};

} // namespace

// Out-of-range rows are not data rows. A row is dropped only when its column 1 reads 合計 and it
// also has the totals row colour, so a data row that happens to be named 合計 still counts.
bool isDataRow(const TextGrid& grid, int row) {
    if (row < 1 || row >= grid.rowCount())
        return false;
    return !(grid.text(row, 1) == u"合計" && grid.backColor(row, 1) == totals::kTotalRowColor);
}

Quotation computeQuotation(const totals::TotalsTables& tables, const PriceTable& prices) {
    return Builder(tables, prices).build();
}

} // namespace tv::quote
