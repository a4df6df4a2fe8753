// The quotation as TAB text for the command line and the clipboard.
#pragma once

#include "quote/quotation.h"

#include <QDate>
#include <QStringList>

namespace tv::quote {

// The printed texts of a line's quantity, price and amount: "?" for an unknown quantity or amount,
// empty text for a price not set.
QString quantityText(const QuoteLine& line);
QString priceText(const QuoteLine& line);
QString amountText(const std::optional<qint64>& amount);
// A rate in hundredths of a percent as typed ("10", "2.5").
QString rateText(qint64 hundredths);

// One line per price line: group, key, quantity, unit, price, amount; then 小計, 諸経費, 合計,
// 消費税 and 総額, each its name and amount (諸経費 and 消費税 with their rate before the amount).
QStringList quotationText(const Quotation& quotation);

// The 備考 of a line with a loss factor: its quantity before the factor and the factor
// ("設計 1.500t 割増5%").
QString remarkText(const QuoteLine& line);

// The quotation's body as printed, 7 columns (区分, 名称・規格, 数量, 単位, 単価, 金額, 備考): the
// column captions, then per line its texts (the group's name on its first line only), then 小計,
// 諸経費, 合計 (税抜), 消費税 and 総額 with the amount in the 金額 column.
inline constexpr int kQuoteColumns = 7;
QList<QStringList> quotationRows(const Quotation& quotation);
// How many rows of `quotationRows` are the caption and the price lines (the totals follow).
inline qsizetype totalsRowStart(const Quotation& quotation) {
    return quotation.lines.size() + 1;
}

// The header of the quotation: the texts of the price table, 件名 the project's name and 日付
// `today` when not set.
struct QuoteHeader {
    QString addressee, subject, date, validity, conditions, exclusions;
};
QuoteHeader quoteHeader(const PriceTable& prices, const QString& projectName, const QDate& today);

} // namespace tv::quote
