// TAB text of the quotation.
#include "quote/quote_text.h"

#include "services/format_number.h"

namespace tv::quote {

using services::formatThousandths;
using services::formatYen;

// Unknown quantities print "?". Known ones always show the line's own number of decimals.
QString quantityText(const QuoteLine& line) {
    return line.quantity ? formatThousandths(*line.quantity, line.decimals) : QStringLiteral("?");
}

// An unset price gives empty text here. quotationRows shows 未設定 instead.
QString priceText(const QuoteLine& line) {
    return line.price ? formatYen(*line.price) : QString();
}

QString amountText(const std::optional<qint64>& amount) {
    return amount ? formatYen(*amount) : QStringLiteral("?");
}

// Hundredths of a percent times 10 gives the thousandths that formatThousandths takes, e.g. 1000 →
// 10000 for 10 %. Separators are removed so the rate reads as typed.
QString rateText(qint64 hundredths) {
    return formatThousandths(hundredths * 10, 0).remove(u',') + u'%';
}

// Lines use the price key, not the printed name, so each one can be matched to its price entry.
// The rate is its own field before the amount.
QStringList quotationText(const Quotation& q) {
    QStringList lines;
    for (const QuoteLine& line : q.lines) {
        lines.append(QStringList{groupName(line.group), line.key, quantityText(line), line.unit,
                                 priceText(line), amountText(line.amount)}
                         .join(u'\t'));
    }
    lines.append(QStringLiteral("小計\t") + amountText(q.subtotal));
    lines.append(QStringLiteral("諸経費\t") + rateText(q.overheadRate) + u'\t' + amountText(q.overhead));
    lines.append(QStringLiteral("合計\t") + amountText(q.total));
    lines.append(QStringLiteral("消費税\t") + rateText(q.taxRate) + u'\t' + amountText(q.tax));
    lines.append(QStringLiteral("総額\t") + amountText(q.grandTotal));
    return lines;
}

// No remark when there is no factor, a factor of 0 or an unknown design. Example: design 1500, 3
// decimals, unit t, factor 500 gives "設計 1.500t 割増5%".
QString remarkText(const QuoteLine& line) {
    if (!line.factor || !line.design || *line.factor == 0)
        return {};
    return QStringLiteral("設計 %1%2 割増%3")
        .arg(formatThousandths(*line.design, line.decimals), line.unit, rateText(*line.factor));
}

// Row 0 is the captions and rows 1 to lines.size() are the lines in order, so totalsRowStart and
// the workbook's body[i + 1] index into this list.
QList<QStringList> quotationRows(const Quotation& q) {
    QList<QStringList> rows{{QStringLiteral("区分"), QStringLiteral("名称・規格"), QStringLiteral("数量"),
                             QStringLiteral("単位"), QStringLiteral("単価"), QStringLiteral("金額"),
                             QStringLiteral("備考")}};
    std::optional<Group> previous;
    for (const QuoteLine& line : q.lines) {
        // The group name is printed only when it differs from the previous line's, so a group
        // split by another group is named again.
        const QString group = previous == line.group ? QString() : groupName(line.group);
        previous = line.group;
        rows.append({group, line.name, quantityText(line), line.unit,
                     line.price ? priceText(line) : QStringLiteral("未設定"), amountText(line.amount),
                     remarkText(line)});
    }
    const auto total = [&](const QString& name, const std::optional<qint64>& amount,
                           const QString& remark = {}) {
        rows.append({name, QString(), QString(), QString(), QString(), amountText(amount), remark});
    };
    total(QStringLiteral("小計"), q.subtotal);
    total(QStringLiteral("諸経費"), q.overhead, QStringLiteral("小計の") + rateText(q.overheadRate));
    total(QStringLiteral("合計(税抜)"), q.total);
    total(QStringLiteral("消費税"), q.tax,
          rateText(q.taxRate) + QStringLiteral(" 端数") + taxRoundingName(q.taxRounding));
    // The five totals rows are appended in the same order the workbook's totals array assumes.
    total(QStringLiteral("総額"), q.grandTotal);
    return rows;
}

// Header texts come from the price table. An empty 件名 falls back to the project name, and an empty
// 日付 to `today` without zero padding (e.g. 2024年5月3日 style); an invalid `today` leaves it empty.
QuoteHeader quoteHeader(const PriceTable& prices, const QString& projectName, const QDate& today) {
    QuoteHeader h;
    h.addressee = prices.headerText(kAddressee);
    h.subject = prices.headerText(kSubject);
    if (h.subject.isEmpty())
        h.subject = projectName;
    h.date = prices.headerText(kDate);
    if (h.date.isEmpty() && today.isValid())
        h.date = QStringLiteral("%1年%2月%3日").arg(today.year()).arg(today.month()).arg(today.day());
    h.validity = prices.headerText(kValidity);
    h.conditions = prices.headerText(kConditions);
    h.exclusions = prices.headerText(kExclusions);
    return h;
}

} // namespace tv::quote
