// The checking side of the totals window: the project figures typed into it, the summary and the
// findings of the last run, the rows behind a chosen table row, and opening a sheet at one of those
// rows or at a finding's row.
//
// Invariants: the summary and findings grids describe the last complete run (header rows only before
// one); the explanation grid lists the rows behind the table row chosen last, and is emptied by a run.
#pragma once

#include "lists/member_lists.h"
#include "services/printer_port.h"
#include "services/prompter.h"
#include "services/text_grid.h"
#include "shell/bukken_info.h"
#include "shell/data_root.h"
#include "totals/source_opener.h"
#include "totals/totals_explain.h"
#include "totals/totals_findings.h"
#include "totals/totals_summary.h"

#include <QObject>

namespace tv::totals {

class TotalsCheck : public QObject {
    Q_OBJECT
public:
    enum Figure { FloorArea, Structure, SteelPerAreaLow, SteelPerAreaHigh, BoltsPerTonLow, BoltsPerTonHigh };
    static constexpr int kFigureCount = 6;
    static QString figureLabel(Figure figure);

    TotalsCheck(const shell::DataRoot& root, const QString& projectName, const lists::MemberLists& lists,
                const TotalsTables& tables, services::Prompter& prompter, services::PrinterPort& printer,
                QObject* parent = nullptr);

    // Reads the project figures; false after a message when their file cannot be read (the window
    // then stays shut, so that nothing typed can overwrite it). Figures refused as numbers are kept
    // for the findings.
    bool load();

    QString figure(Figure figure) const;
    // Takes a typed figure: a number that is not positive is refused with a message and false; else
    // the figures are written and the summary of the last run recomputed. False also when the write
    // fails (after its message): the figure then stays as it was.
    bool setFigure(Figure figure, const QString& text);

    // After a complete run of the tables.
    void update();
    bool hasRun() const { return m_hasRun; }

    services::TextGrid* summaryGridForView() { return &m_summaryGrid; }
    services::TextGrid* findingsGridForView() { return &m_findingsGrid; }
    services::TextGrid* explanationGridForView() { return &m_explanationGrid; }
    const QList<Finding>& findings() const { return m_findings; }
    const QList<SourceLine>& explanation() const { return m_explanation; }

    // Lists the rows behind grid row `row` of a table; a header row lists nothing.
    void explain(TableId id, int row);
    // Opens the sheet at the row listed on grid row `row` of the explanation or the findings; a row
    // without a sheet row does nothing.
    void openExplained(int row);
    void openFinding(int row);
    void setSourceOpener(SourceOpener* opener) { m_opener = opener; }

    // Prints the summary and the findings on A4, after the same question as the tables' printout.
    void print();

Q_SIGNALS:
    void summaryChanged();
    void explanationChanged();
    void figuresChanged();

private:
    void refresh();

    shell::DataRoot m_root;
    QString m_projectName;
    const lists::MemberLists& m_lists;
    const TotalsTables& m_tables;
    services::Prompter& m_prompter;
    services::PrinterPort& m_printer;
    SourceOpener* m_opener = nullptr;
    shell::BukkenInfo m_info;
    QStringList m_refused;
    bool m_hasRun = false;
    TotalsSummary m_summary;
    QList<Finding> m_findings;
    QList<SourceLine> m_explanation;
    services::TextGrid m_summaryGrid;
    services::TextGrid m_findingsGrid;
    services::TextGrid m_explanationGrid;
};

} // namespace tv::totals
