// Layout of the printed quotation, in millimetres from the paper's corner.
#include "quote/quote_print.h"

#include "services/print_cell.h"

namespace tv::quote {

using services::PrintAlign;
using services::PrintDocument;
using services::PrintLine;
using services::PrintPage;
using services::PrintText;

namespace {

// One font for every printed text and cell.
const QString kFont = QStringLiteral("ＭＳ Ｐ明朝");

// Measured in mm from the paper's corner. kRight - kLeft is 180, which equals the sum of kWidths,
// so the right rule of the last column falls on kRight.
constexpr double kLeft = 15;
constexpr double kRight = 195;
// Top of the caption row. Each table row below it is kRowHeight high.
constexpr double kTableTop = 78;
constexpr double kRowHeight = 6.5;
// The last y a table row or note may reach. It sets the number of rows per page.
constexpr double kBottom = 280;
// Column widths of 区分, 名称・規格, 数量, 単位, 単価, 金額, 備考 (180 mm).
constexpr double kWidths[kQuoteColumns] = {20, 50, 22, 11, 22, 27, 28};
// One alignment per column in kWidths order: quantities, prices and amounts right, unit centred.
const PrintAlign kAligns[kQuoteColumns] = {PrintAlign::Left,   PrintAlign::Left,  PrintAlign::Right,
                                           PrintAlign::Centre, PrintAlign::Right, PrintAlign::Right,
                                           PrintAlign::Left};

// Converts both ends to twips. A width of 2 is used for the outer box and the rule under the
// captions.
void line(PrintPage& page, double x1, double y1, double x2, double y2, int width = 1) {
    page.lines.append({services::mmToTwips(x1), services::mmToTwips(y1), services::mmToTwips(x2),
                       services::mmToTwips(y2), width});
}

// The right edge is passed on to keepInLine. Header texts pass 120 or 140 so they stay clear of
// the date on the right.
void text(PrintPage& page, const QString& t, double x, double y, double points, bool bold = false,
          double right = kRight) {
    PrintText item;
    item.x = services::mmToTwips(x);
    item.y = services::mmToTwips(y);
    item.font = kFont;
    item.pointSize = points;
    item.bold = bold;
    item.text = t;
    services::keepInLine(item, right);
    page.texts.append(item);
}

// An empty text appends nothing. Because all seven captions are non-empty, pageHeader always ends
// with exactly kQuoteColumns texts.
void cell(PrintPage& page, const QString& t, double left, double top, double right, PrintAlign align,
          double points = 9, bool bold = false) {
    if (t.isEmpty())
        return;
    // A millimetre clear of the column rules, so that figures never touch them.
    PrintText item = services::textInCell(
        t, kFont, points, services::boxFromMm(left + 1, top, right - 1, top + kRowHeight), align);
    item.bold = bold;
    page.texts.append(item);
}

// The part every page repeats: title, header texts and the column captions.
void pageHeader(PrintPage& page, const Quotation& q, const QuoteHeader& h) {
    // The title, date, addressee, subject, amount and validity are placed at fixed mm positions,
    // identical on every page.
    text(page, QStringLiteral("御　見　積　書"), 80, 14, 18, true);
    line(page, 78, 24, 132, 24, 2);
    text(page, h.date, 150, 30, 10);
    // With no addressee, a run of full-width spaces keeps 御中 at the same place.
    text(page,
         (h.addressee.isEmpty() ? QStringLiteral("　　　　　　　　") : h.addressee) +
             QStringLiteral("　御中"),
         kLeft, 32, 14, false, 120);
    line(page, kLeft, 40, 120, 40);
    text(page, QStringLiteral("件名：") + h.subject, kLeft, 45, 11, false, 140);
    text(page, QStringLiteral("見積金額(税込)"), kLeft, 55, 11);
    // An unknown 総額 prints as "?" after ￥.
    text(page, QStringLiteral("￥") + amountText(q.grandTotal) + QStringLiteral("－"), 50, 53.5, 16, true,
         140);
    line(page, kLeft, 62, 120, 62, 2);
    if (!h.validity.isEmpty())
        text(page, QStringLiteral("有効期限：") + h.validity, kLeft, 66, 10, false, 140);
    // Only the caption row of these rows is used here. The captions are added last, which the
    // notes page relies on when it removes them.
    const QList<QStringList> rows = quotationRows(q);
    double x = kLeft;
    for (int c = 0; c < kQuoteColumns; ++c) {
        cell(page, rows.first()[c], x, kTableTop, x + kWidths[c], PrintAlign::Centre, 9, true);
        x += kWidths[c];
    }
}

// The frame around rows from kTableTop to `bottom`: outer box, a rule under each row and between
// the columns.
void frame(PrintPage& page, int rowCount) {
    // rowCount includes the caption row. The rule under row 1, i.e. under the captions, is heavy
    // like the outer box.
    const double bottom = kTableTop + kRowHeight * rowCount;
    line(page, kLeft, kTableTop, kRight, kTableTop, 2);
    line(page, kLeft, bottom, kRight, bottom, 2);
    for (int r = 1; r < rowCount; ++r)
        line(page, kLeft, kTableTop + kRowHeight * r, kRight, kTableTop + kRowHeight * r, r == 1 ? 2 : 1);
    double x = kLeft;
    for (int c = 0; c <= kQuoteColumns; ++c) {
        line(page, x, kTableTop, x, bottom, c == 0 || c == kQuoteColumns ? 2 : 1);
        if (c < kQuoteColumns)
            x += kWidths[c];
    }
}

} // namespace

PrintDocument printQuotation(const Quotation& q, const QuoteHeader& h) {
    PrintDocument document;
    document.title = QStringLiteral("御見積書");
    const QList<QStringList> rows = quotationRows(q);
    // (280 - 78) / 6.5 is 31.07, which truncates to 31. Less one row for the captions leaves 30
    // rows per page.
    const int perPage = int((kBottom - kTableTop) / kRowHeight) - 1; // rows under the captions
    const qsizetype totalsFrom = totalsRowStart(q);
    // Row 0 is the captions, which pageHeader prints on every page.
    qsizetype next = 1;
    int lastUsed = 0;
    // The second condition guarantees at least one page.
    while (next < rows.size() || document.pages.isEmpty()) {
        PrintPage page;
        pageHeader(page, q, h);
        int used = 0;
        for (; next < rows.size() && used < perPage; ++next, ++used) {
            const double top = kTableTop + kRowHeight * (used + 1);
            // Rows from totalsRowStart on are the totals. Their name and amount, columns 0 and 5,
            // are bold.
            const bool total = next >= totalsFrom;
            double x = kLeft;
            for (int c = 0; c < kQuoteColumns; ++c) {
                cell(page, rows[next][c], x, top, x + kWidths[c], kAligns[c], 9, total && (c == 0 || c == 5));
                x += kWidths[c];
            }
        }
        // Framed down to the last used row only, so a short last page has a short frame.
        frame(page, used + 1);
        lastUsed = used;
        document.pages.append(page);
    }

    // 見積条件 and 別途 under the table, on a page of their own when they do not fit.
    QStringList notes;
    for (const auto& [caption, value] : {std::pair{QStringLiteral("見積条件"), h.conditions},
                                         std::pair{QStringLiteral("別途"), h.exclusions}}) {
        if (value.isEmpty())
            continue;
        notes.append(QStringLiteral("【%1】").arg(caption));
        notes.append(value.split(u'\n'));
    }
    // Notes start 8 mm below the last page's table and move to fresh pages, without a table, as
    // they run past kBottom.
    double y = kTableTop + kRowHeight * (lastUsed + 1) + 8;
    for (const QString& note : std::as_const(notes)) {
        if (y + 6 > kBottom) {
            PrintPage page;
            pageHeader(page, q, h);
            // Removes the seven caption texts pageHeader appended last, keeping the title and
            // header.
            page.texts.erase(page.texts.end() - kQuoteColumns, page.texts.end()); // no table on it
            document.pages.append(page);
            y = kTableTop;
        }
        text(document.pages.last(), note, kLeft, y, 10, note.startsWith(u'【'));
        y += 5.5;
    }

    // Numbered only after every page exists, so the page count in "p / n" is final.
    for (qsizetype p = 0; p < document.pages.size(); ++p)
        text(document.pages[p], QStringLiteral("%1 / %2").arg(p + 1).arg(document.pages.size()), 100, 285, 9);
    return document;
}

} // namespace tv::quote
