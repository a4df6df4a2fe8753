// Layout of the summary printout: a title line, then one ruled band per row of the two grids, each
// grid starting with its header row; a page is started only for rows that need it.
#include "totals/summary_print.h"

#include "services/print_cell.h"

#include <array>

namespace tv::totals {

using services::mmToTwips;
using services::PrintAlign;
using services::PrintDocument;
using services::PrintPage;

namespace {

// Page measures in millimetres: bands span 16 to 190 mm across (16 + 174), and the first band
// starts 24 mm down, so the 42nd band ends at 24 + 6 × 42 = 276 mm.
constexpr double kLeft = 16;
constexpr double kTop = 24;
constexpr double kWidth = 174;
constexpr double kBand = 6;
constexpr int kBandsPerPage = 42;
constexpr double kPoints = 10;
const QString kFont = QStringLiteral("ＭＳ Ｐ明朝");

// Width in millimetres and text alignment of one column of a band.
struct Column {
    double width;
    PrintAlign align;
};

// The widths of each set add up to kWidth: 30 + 70 + 44 + 30 = 174 and 30 + 98 + 22 + 10 + 14 =
// 174, so every band and its rule end at the same right edge.
constexpr std::array<Column, 4> kSummaryColumns{
    {{30, PrintAlign::Centre}, {70, PrintAlign::Left}, {44, PrintAlign::Right}, {30, PrintAlign::Left}}};
constexpr std::array<Column, 5> kFindingColumns{{{30, PrintAlign::Centre},
                                                 {98, PrintAlign::Left},
                                                 {22, PrintAlign::Centre},
                                                 {10, PrintAlign::Right},
                                                 {14, PrintAlign::Right}}};

// Appends bands to the last page of the document and counts them in m_band. A new page is made
// only when a band is about to be placed and no page exists yet or the page already holds
// kBandsPerPage bands.
class Layout {
public:
    Layout(PrintDocument& document, QString title) : m_document(document), m_title(std::move(title)) {}

    // Texts fill the columns from the left, each inset by the cell gap; a missing or empty text
    // leaves its cell blank. A 1-thick rule is drawn under the band. Example: the fourth band on a
    // page (m_band 3) has top 24 + 6 × 3 = 42 mm and its rule at 48 mm.
    template <std::size_t N> void band(const QStringList& texts, const std::array<Column, N>& columns) {
        // Checking for no page here makes the first band also make the first page, so the title is
        // only printed on pages that hold a band.
        if (m_band == kBandsPerPage || m_document.pages.isEmpty())
            newPage();
        PrintPage& page = m_document.pages.last();
        const double top = kTop + kBand * m_band;
        double left = kLeft;
        for (std::size_t c = 0; c < N; ++c) {
            const QString text = texts.value(qsizetype(c));
            if (!text.isEmpty())
                page.texts.append(services::textInCell(
                    text, kFont, kPoints,
                    services::boxFromMm(left + services::kCellGapMm, top + services::kCellGapMm,
                                        left + columns[c].width - services::kCellGapMm,
                                        top + kBand - services::kCellGapMm),
                    columns[c].align));
            left += columns[c].width;
        }
        page.lines.append(
            {mmToTwips(kLeft), mmToTwips(top + kBand), mmToTwips(kLeft + kWidth), mmToTwips(top + kBand), 1});
        ++m_band;
    }
    // Leaves one band blank, but only between bands of one page: it does nothing before the first
    // band, and nothing on a full page, so a new page never starts blank.
    void gap() {
        if (m_band > 0 && m_band < kBandsPerPage)
            ++m_band;
    }

private:
    // Puts the title in 12 points in a box from 14 to 22 mm down, with a 7-thick rule at kTop
    // under it, which is also the top edge of the first band. The band count then restarts at 0.
    void newPage() {
        PrintPage page;
        page.texts.append(services::textInCell(
            m_title, kFont, 12, services::boxFromMm(kLeft, kTop - 10, kLeft + kWidth, kTop - 2),
            PrintAlign::Left));
        page.lines.append({mmToTwips(kLeft), mmToTwips(kTop), mmToTwips(kLeft + kWidth), mmToTwips(kTop), 7});
        m_document.pages.append(page);
        m_band = 0;
    }

    PrintDocument& m_document;
    QString m_title;
    int m_band = 0;
};

} // namespace

PrintDocument PrintSummary(const services::TextGrid& summary, const services::TextGrid& findings,
                           const QString& projectName, const QDate& date) {
    PrintDocument document;
    document.title = QStringLiteral("集計サマリー");
    QString title = document.title;
    if (!projectName.isEmpty())
        title += u'：' + projectName;
    title += QStringLiteral("　") + date.toString(QStringLiteral("yyyy年M月d日"));
    Layout layout(document, title);
    for (int row = 0; row < summary.rowCount(); ++row)
        layout.band(summary.rowTexts(row), kSummaryColumns);
    layout.gap();
    // A findings grid with no more than its header row prints "なし" on the 確認事項 band and no
    // findings rows. Otherwise that cell is left blank and every findings row, the header
    // included, follows in the findings columns.
    layout.band({QStringLiteral("確認事項"), findings.rowCount() > 1 ? QString() : QStringLiteral("なし")},
                kSummaryColumns);
    for (int row = 0; row < findings.rowCount() && findings.rowCount() > 1; ++row)
        layout.band(findings.rowTexts(row), kFindingColumns);
    return document;
}

} // namespace tv::totals
