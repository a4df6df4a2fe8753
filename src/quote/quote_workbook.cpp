// The 見積 sheet of the workbook.
#include "quote/quote_workbook.h"

#include "services/format_number.h"

namespace tv::quote {

using totals::ExtraSheetCell;

namespace {

// A text cell with no number and no number format.
ExtraSheetCell text(const QString& t, bool bold = false) {
    return {t, std::nullopt, QString(), bold};
}

// A number the line holds exactly (thousandths or yen), or "?" as text.
ExtraSheetCell number(const std::optional<qint64>& value, int decimals, bool thousandths) {
    if (!value)
        return text(QStringLiteral("?"));
    const double shown = thousandths ? double(*value) / 1000.0 : double(*value);
    return {QString(), shown,
            decimals > 0 ? QStringLiteral("#,##0.") + QString(decimals, u'0') : QStringLiteral("#,##0"),
            false};
}

} // namespace

totals::ExtraSheet quoteSheet(const Quotation& q, const QuoteHeader& h) {
    totals::ExtraSheet sheet;
    sheet.name = QStringLiteral("見積");
    sheet.title = QStringLiteral("御見積書");
    sheet.widths = {12, 30, 12, 6, 12, 14, 24};
    // Seven header rows, the empty one included, come before the table, so headerRow is 7, the
    // index of the caption row.
    auto& rows = sheet.rows;
    rows.append({text(QStringLiteral("御見積書"), true)});
    rows.append({text(QStringLiteral("宛先")),
                 text(h.addressee.isEmpty() ? QString() : h.addressee + QStringLiteral(" 御中"))});
    rows.append({text(QStringLiteral("件名")), text(h.subject)});
    rows.append({text(QStringLiteral("日付")), text(h.date)});
    rows.append({text(QStringLiteral("見積金額(税込)"), true), number(q.grandTotal, 0, false)});
    rows.append({text(QStringLiteral("有効期限")), text(h.validity)});
    rows.append(QList<ExtraSheetCell>());
    const QList<QStringList> body = quotationRows(q);
    sheet.headerRow = int(rows.size());
    QList<ExtraSheetCell> caption;
    for (const QString& c : body.first())
        caption.append(text(c, true));
    rows.append(caption);
    for (qsizetype i = 0; i < q.lines.size(); ++i) {
        const QuoteLine& line = q.lines[i];
        // body row i + 1 belongs to line i because row 0 of body is the captions.
        const QStringList& shown = body[i + 1];
        // Quantities keep every decimal they are priced with.
        const int decimals = line.quantity && *line.quantity % 1000 != 0 ? 3 : line.decimals;
        rows.append({text(shown[0]), text(shown[1]), number(line.quantity, decimals, true), text(line.unit),
                     line.price ? number(line.price, 0, false) : text(shown[4]),
                     number(line.amount, 0, false), text(shown[6])});
    }
    // Same order as the totals rows of quotationRows, so i - totalsRowStart picks the matching
    // value.
    const std::optional<qint64> totals[] = {q.subtotal, q.overhead, q.total, q.tax, q.grandTotal};
    for (qsizetype i = totalsRowStart(q); i < body.size(); ++i)
        rows.append({text(body[i][0], true), text(QString()), text(QString()), text(QString()),
                     text(QString()), number(totals[i - totalsRowStart(q)], 0, false), text(body[i][6])});
    // Each non-empty note gets an empty row, its bold caption, and one row per text line in the
    // second column.
    for (const auto& [caption, value] : {std::pair{QStringLiteral("見積条件"), h.conditions},
                                         std::pair{QStringLiteral("別途"), h.exclusions}}) {
        if (value.isEmpty())
            continue;
        rows.append(QList<ExtraSheetCell>());
        rows.append({text(caption, true)});
        for (const QString& line : value.split(u'\n'))
            rows.append({text(QString()), text(line)});
    }
    return sheet;
}

// The header is dated with the current date, and the 見積 sheet is passed along as an extra sheet
// after the totals tables. writeTotalsWorkbook's status is returned unchanged.
services::Status writeQuoteWorkbook(const totals::TotalsTables& tables, const Quotation& quotation,
                                    const PriceTable& prices, const QString& projectName,
                                    const QString& path) {
    const QuoteHeader header = quoteHeader(prices, projectName, QDate::currentDate());
    return totals::writeTotalsWorkbook(tables, projectName, path, {quoteSheet(quotation, header)});
}

} // namespace tv::quote
