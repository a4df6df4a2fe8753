// The summary and explanation panels of the totals window: they only draw the check's grids and
// hand typed figures and double clicks to it.
#include "ui/totals/totals_check_panel.h"

#include "ui/common/text_grid_view.h"
#include "ui/common/window_look.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tv::ui {

using totals::TotalsCheck;

// The panel shows the check's summary and findings grids and an editable field for each figure.
TotalsCheckPanel::TotalsCheckPanel(TotalsCheck& check, QWidget* parent)
    : QGroupBox(title(), parent), m_check(check),
      m_summary(new TextGridView(check.summaryGridForView(), this)),
      m_findings(new TextGridView(check.findingsGridForView(), this)) {
    auto* form = new QFormLayout;
    // The loop index doubles as the Figure value. So m_figures[figure] in figureEdit and Figure(i)
    // in showFigures both address the same field.
    for (int i = 0; i < TotalsCheck::kFigureCount; ++i) {
        const auto figure = TotalsCheck::Figure(i);
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("Figure_%1").arg(i));
        form->addRow(TotalsCheck::figureLabel(figure), edit);
        m_figures.append(edit);
        connect(edit, &QLineEdit::editingFinished, this, [this, figure, edit] {
            // editingFinished also fires when focus leaves an untouched field. isModified lets
            // only typed changes reach setFigure. The flag is cleared first, so a showFigures
            // triggered by setFigure leaves a clean state.
            if (edit->isModified()) {
                edit->setModified(false);
                m_check.setFigure(figure, edit->text());
            }
        });
    }
    m_summary->setObjectName(QStringLiteral("SummaryGrid"));
    m_summary->setWidenToTexts(true);
    m_findings->setObjectName(QStringLiteral("FindingsGrid"));
    m_findings->setWidenToTexts(true);
    auto* print = makeRegistryCommand(6, QStringLiteral("サマリー印刷"), this);
    print->setObjectName(QStringLiteral("PrintSummary"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_summary, 3);
    layout->addWidget(new QLabel(QStringLiteral("確認事項(ダブルクリックでシートを開きます)"), this));
    layout->addWidget(m_findings, 2);
    layout->addWidget(print);

    connect(print, &CommandLabel::clicked, this, [this] { m_check.print(); });
    connect(m_findings, &TextGridView::cellDoubleClicked, this,
            [this](int row, int) { m_check.openFinding(row); });
    connect(&m_check, &TotalsCheck::figuresChanged, this, &TotalsCheckPanel::showFigures);
    connect(&m_check, &TotalsCheck::summaryChanged, this, [this] {
        m_summary->refresh();
        m_findings->refresh();
    });
    showFigures();
}

// Text written from the check counts as unmodified. Leaving such a field without typing therefore
// sends nothing back to the check.
void TotalsCheckPanel::showFigures() {
    for (int i = 0; i < m_figures.size(); ++i) {
        m_figures[i]->setText(m_check.figure(TotalsCheck::Figure(i)));
        m_figures[i]->setModified(false);
    }
}

// The connection's context is `check`. A double click hands the explanation row to openExplained,
// which opens its sheet through the opener set on the check. The grid redraws on
// explanationChanged.
ExplanationPanel::ExplanationPanel(TotalsCheck& check, QWidget* parent)
    : QGroupBox(QStringLiteral("内訳(表の行をダブルクリック。行をダブルクリックでシートを開きます)"), parent),
      m_view(new TextGridView(check.explanationGridForView(), this)) {
    m_view->setObjectName(QStringLiteral("ExplanationGrid"));
    m_view->setWidenToTexts(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_view);
    connect(m_view, &TextGridView::cellDoubleClicked, &check,
            [&check](int row, int) { check.openExplained(row); });
    connect(&check, &TotalsCheck::explanationChanged, m_view, &TextGridView::refresh);
}

} // namespace tv::ui
