// The totals window's figures, summary, findings and rows behind a table row.
#include "totals/totals_check.h"

#include "services/text.h"
#include "totals/summary_print.h"

#include <QDate>

namespace tv::totals {

using services::PromptAnswer;
using services::PromptButtons;
using services::TextGrid;

namespace {

// The figure's text in `info` (const or not).
template <typename Info> auto& field(Info& info, TotalsCheck::Figure figure) {
    // Being a template, this gives a const reference for a const BukkenInfo, which figure reads,
    // and a writable one for the copy that setFigure changes. BoltsPerTonHigh falls out of the
    // switch, as would any value outside the enum, so every path returns a reference.
    switch (figure) {
    case TotalsCheck::FloorArea:
        return info.floorArea;
    case TotalsCheck::Structure:
        return info.structure;
    case TotalsCheck::SteelPerAreaLow:
        return info.steelPerAreaLow;
    case TotalsCheck::SteelPerAreaHigh:
        return info.steelPerAreaHigh;
    case TotalsCheck::BoltsPerTonLow:
        return info.boltsPerTonLow;
    case TotalsCheck::BoltsPerTonHigh:
        break;
    }
    return info.boltsPerTonHigh;
}

// One header row and then one row per line; an empty list gives the header row alone. The eight
// widths follow the eight columns of explainHeader, in the same order as the cells set below.
TextGrid linesGrid(const QList<SourceLine>& lines) {
    TextGrid grid;
    grid.resize(int(lines.size()) + 1, int(explainHeader().size()));
    grid.setRowTexts(0, explainHeader());
    for (int i = 0; i < lines.size(); ++i) {
        const SourceLine& l = lines[i];
        grid.setRowTexts(i + 1,
                         {sourceSheetName(l.place.sheet), QString::number(l.place.page),
                          QString::number(l.place.row), l.floor, l.mark, l.content, l.quantity, l.weight});
    }
    grid.setFixedRows(1);
    const int widths[] = {1100, 400, 500, 400, 700, 3200, 1000, 1100};
    for (int c = 0; c < grid.columnCount(); ++c)
        grid.setColumnWidth(c, widths[c]);
    // 内容 is left-aligned; 数量 and 重量 are right-aligned as numbers.
    grid.setAlignment(5, services::CellAlignment::Left);
    grid.setAlignment(6, services::CellAlignment::Right);
    grid.setAlignment(7, services::CellAlignment::Right);
    return grid;
}

} // namespace

QString TotalsCheck::figureLabel(Figure figure) {
    switch (figure) {
    case FloorArea:
        return shell::floorAreaLabel() + QStringLiteral("(m2)");
    case Structure:
        return shell::structureLabel();
    case SteelPerAreaLow:
        return shell::steelPerAreaLabel(false);
    case SteelPerAreaHigh:
        return shell::steelPerAreaLabel(true);
    case BoltsPerTonLow:
        return shell::boltsPerTonLabel(false);
    case BoltsPerTonHigh:
        return shell::boltsPerTonLabel(true);
    }
    return {};
}

TotalsCheck::TotalsCheck(const shell::DataRoot& root, const QString& projectName,
                         const lists::MemberLists& lists, const TotalsTables& tables,
                         services::Prompter& prompter, services::PrinterPort& printer, QObject* parent)
    : QObject(parent), m_root(root), m_projectName(projectName), m_lists(lists), m_tables(tables),
      m_prompter(prompter), m_printer(printer) {
    // Before any run refresh leaves the summary and findings grids as header rows only; the
    // explanation grid starts as its header row alone.
    refresh();
    m_explanationGrid = linesGrid({});
}

bool TotalsCheck::load() {
    const shell::BukkenInfoRead read = shell::readBukkenInfo(m_root);
    // On a read failure m_info and m_refused keep their former values. The figures refused on
    // reading are kept in m_refused, which the findings receive.
    if (!read.error.isEmpty()) {
        m_prompter.tellFailure(read.error);
        return false;
    }
    m_info = read.info;
    m_refused = read.problems;
    Q_EMIT figuresChanged();
    return true;
}

QString TotalsCheck::figure(Figure figure) const {
    return field(m_info, figure);
}

bool TotalsCheck::setFigure(Figure figure, const QString& text) {
    // The change is made on a copy, so m_info is replaced only after the checks and the write both
    // succeed. Structure is only trimmed; the numeric figures are also converted by
    // HalfWidthIdentifier before trimming.
    shell::BukkenInfo changed = m_info;
    // Numbers typed with an input method are kept in their half-width form.
    field(changed, figure) =
        figure == Structure ? text.trimmed() : services::HalfWidthIdentifier(text).trimmed();
    // An unchanged value succeeds without writing or emitting a signal.
    if (changed == m_info)
        return true;
    const QStringList problems = shell::bukkenInfoProblems(changed);
    if (!problems.isEmpty()) {
        m_prompter.tell(problems.join(u'\n'), QStringLiteral("確認"));
        // figuresChanged is emitted while m_info still holds the old value, so a view showing the
        // refused text reloads the stored figure.
        Q_EMIT figuresChanged();
        return false;
    }
    const services::Status written = shell::writeBukkenInfo(m_root, changed);
    if (!written.ok()) {
        m_prompter.tellFailure(written.error);
        Q_EMIT figuresChanged();
        return false;
    }
    m_info = changed;
    m_refused.clear(); // the file now holds only figures that were checked
    Q_EMIT figuresChanged();
    // The summary is recomputed only once a run has happened; before that the grids stay
    // header-only.
    if (m_hasRun)
        refresh();
    return true;
}

// The explanation is cleared because it lists rows behind table rows of the previous run, which
// need not match the new tables.
void TotalsCheck::update() {
    m_hasRun = true;
    m_explanation.clear();
    m_explanationGrid = linesGrid({});
    Q_EMIT explanationChanged();
    refresh();
}

void TotalsCheck::refresh() {
    if (m_hasRun) {
        // The findings are built from the summary, so the summary must be computed first.
        m_summary = summarize(m_tables, m_lists, m_info);
        m_findings = findPlausibilityProblems(m_tables, m_lists, m_summary, m_info, m_refused);
        m_summaryGrid = summaryGrid(m_summary);
        m_findingsGrid = findingsGrid(m_findings);
    } else {
        m_summaryGrid = summaryGrid({});
        // Before a run, summaryGrid may give more than its header row, so it is cut to the header
        // row alone.
        m_summaryGrid.resize(1, m_summaryGrid.columnCount());
        m_findingsGrid = findingsGrid({});
    }
    Q_EMIT summaryChanged();
}

void TotalsCheck::explain(TableId id, int row) {
    // Ignored before any run and for the header row 0.
    if (!m_hasRun || row < 1)
        return;
    m_explanation = explainRow(m_tables, id, row);
    m_explanationGrid = linesGrid(m_explanation);
    Q_EMIT explanationChanged();
}

void TotalsCheck::openExplained(int row) {
    // Grid row 1 is m_explanation[0] because row 0 is the header; nothing happens while no opener
    // is set.
    if (m_opener && row >= 1 && row <= m_explanation.size())
        m_opener->openAt(m_explanation[row - 1].place);
}

void TotalsCheck::openFinding(int row) {
    // A finding whose source is negative has no sheet row to open.
    if (m_opener && row >= 1 && row <= m_findings.size() && m_findings[row - 1].source >= 0)
        m_opener->openAt(m_findings[row - 1].place);
}

void TotalsCheck::print() {
    const PromptAnswer answer = m_prompter.ask(
        QStringLiteral(
            "「集計サマリー」を印刷します。\nプリンターの電源を入れA4用紙をセット後OKしてください。\n"
            "(通常使うプリンターに出力されます)"),
        QStringLiteral("確認"), PromptButtons::OkCancel);
    if (answer != PromptAnswer::Ok)
        return;
    // The grids are printed as they stand, so before a run this prints header rows only; the date
    // is today's.
    const services::Status printed =
        m_printer.print(PrintSummary(m_summaryGrid, m_findingsGrid, m_projectName, QDate::currentDate()));
    if (!printed.ok()) {
        m_prompter.tell(printed.error, QStringLiteral("印刷"));
        return;
    }
    m_prompter.tell(QStringLiteral("終了しました。"), QStringLiteral("印刷"));
}

} // namespace tv::totals
