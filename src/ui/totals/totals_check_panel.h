// 集計サマリー beside the totals tables: the project figures as typed fields, the summary and the
// findings of the last run (a double click on a finding opens its sheet at the row), and the
// printout of both.
#pragma once

#include "totals/totals_check.h"

#include <QGroupBox>
#include <QList>

class QLineEdit;

namespace tv::ui {

class TextGridView;

class TotalsCheckPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit TotalsCheckPanel(totals::TotalsCheck& check, QWidget* parent = nullptr);

    TextGridView* summaryView() const { return m_summary; }
    TextGridView* findingsView() const { return m_findings; }
    QLineEdit* figureEdit(totals::TotalsCheck::Figure figure) const { return m_figures[figure]; }
    static QString title() { return QStringLiteral("集計サマリー"); }

private:
    void showFigures();

    totals::TotalsCheck& m_check;
    QList<QLineEdit*> m_figures;
    TextGridView* m_summary;
    TextGridView* m_findings;
};

// 内訳: the sheet rows behind the table row double-clicked last; a double click on one opens its
// sheet at the row.
class ExplanationPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit ExplanationPanel(totals::TotalsCheck& check, QWidget* parent = nullptr);
    TextGridView* view() const { return m_view; }

private:
    TextGridView* m_view;
};

} // namespace tv::ui
