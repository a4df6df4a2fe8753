// 集計 on screen: option buttons choose the shown frame; the view only draws the model's tables.
#include "ui/totals/syukei_form_view.h"

#include "ui/common/qt_clipboard.h"
#include "ui/common/qt_file_chooser.h"
#include "ui/common/qt_printer.h"
#include "ui/common/qt_prompter.h"
#include "ui/common/text_grid_view.h"
#include "ui/common/window_look.h"
#include "ui/quote/tanka_form_view.h"
#include "ui/totals/compare_form_view.h"
#include "ui/totals/qt_source_opener.h"
#include "ui/totals/totals_check_panel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace tv::ui {

using totals::SyukeiForm;

// Both side panels are built over the same model.check(). Double clicks in the table grids fill
// the explanation panel, and the summary panel shows that check's figures and findings.
SyukeiFormView::SyukeiFormView(SyukeiForm& model, QWidget* parent)
    : QDialog(parent), m_model(model), m_options(new QButtonGroup(this)),
      m_bnameCh(new QCheckBox(SyukeiForm::bnameCaption(), this)), m_frames(new QStackedWidget(this)),
      m_check(new TotalsCheckPanel(model.check(), this)),
      m_explanation(new ExplanationPanel(model.check(), this)) {
    setWindowTitle(SyukeiForm::title());
    setModal(true);
    paintRegistryBackground(this);

    auto* side = new QVBoxLayout;
    side->addWidget(new QLabel(SyukeiForm::displayLabel(), this));
    // Each radio button's id is its table index. idClicked hands that id to selectTable, and
    // showTable uses the model's index to find the button and the stack page. The buttons and the
    // pages added below must therefore follow the same order, 0 to kTableCount-1.
    for (int i = 0; i < totals::kTableCount; ++i) {
        auto* option = new QRadioButton(SyukeiForm::optionCaption(i), this);
        option->setObjectName(QStringLiteral("HyojiOp_%1").arg(i));
        m_options->addButton(option, i);
        side->addWidget(option);
    }
    side->addSpacing(12);
    m_bnameCh->setObjectName(QStringLiteral("BnameCh"));
    side->addWidget(m_bnameCh);
    side->addSpacing(12);
    // Command 0 is added last, so it ends the list. Each label's clicked signal goes straight to
    // SyukeiForm::command.
    for (const int index : {1, 2, 3, 4, 0}) {
        auto* command = makeRegistryCommand(index, SyukeiForm::commandCaption(index), this);
        side->addWidget(command);
        connect(command, &CommandLabel::clicked, &m_model, &SyukeiForm::command);
    }
    auto* compare = makeRegistryCommand(5, compareCaption(), this);
    // At this point the last item in the layout is command 0. Inserting at count()-1 puts the
    // comparison just above it, and the quote command below lands between the two.
    side->insertWidget(side->count() - 1, compare); // above 終了
    // An unset m_compare is an empty std::function, so the click then does nothing.
    connect(compare, &CommandLabel::clicked, this, [this] {
        if (m_compare)
            m_compare();
    });
    auto* quote = makeRegistryCommand(6, quoteCaption(), this);
    quote->setObjectName(QStringLiteral("QuoteCommand"));
    side->insertWidget(side->count() - 1, quote); // above 終了
    connect(quote, &CommandLabel::clicked, this, [this] {
        // hasRun is checked again at click time, in addition to the label's enabled state.
        if (m_quoteCommand && m_model.hasRun())
            m_quoteCommand();
    });
    // The label is kept so refreshTables can enable it once a run has happened.
    m_quote = quote;
    side->addStretch(1);

    // Each table gets its own framed page. Capturing `i` sends a double-clicked row to explain
    // with that page's TableId.
    for (int i = 0; i < totals::kTableCount; ++i) {
        auto* frame = new QGroupBox(SyukeiForm::optionCaption(i), m_frames);
        auto* grid = new TextGridView(m_model.gridForView(i), frame);
        grid->setObjectName(QStringLiteral("SyukeiGrid_%1").arg(i));
        grid->setWidenToTexts(true);
        m_grids.append(grid);
        connect(grid, &TextGridView::cellDoubleClicked, this,
                [this, i](int row, int) { m_model.check().explain(totals::TableId(i), row); });
        auto* frameLayout = new QVBoxLayout(frame);
        frameLayout->addWidget(grid, 1);
        if (!SyukeiForm::note(i).isEmpty()) {
            auto* note = new QLabel(SyukeiForm::note(i), frame);
            note->setWordWrap(true);
            frameLayout->addWidget(note);
        }
        m_frames->addWidget(frame);
    }

    // The tables over the rows behind one of their rows, and the summary beside them.
    auto* tables = new QSplitter(Qt::Vertical, this);
    tables->addWidget(m_frames);
    tables->addWidget(m_explanation);
    tables->setStretchFactor(0, 3);
    tables->setStretchFactor(1, 1);
    auto* split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(tables);
    split->addWidget(m_check);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(side);
    layout->addWidget(split, 1);

    // The view never switches pages on its own. A radio click only asks the model, and the model's
    // shownTableChanged drives showTable. closeRequested closes the dialog as accepted.
    connect(m_options, &QButtonGroup::idClicked, &m_model, &SyukeiForm::selectTable);
    connect(m_bnameCh, &QCheckBox::toggled, this, [this](bool ticked) { m_model.setBnameCh(ticked); });
    connect(&m_model, &SyukeiForm::shownTableChanged, this, &SyukeiFormView::showTable);
    connect(&m_model, &SyukeiForm::tablesChanged, this, &SyukeiFormView::refreshTables);
    connect(&m_model, &SyukeiForm::closeRequested, this, &QDialog::accept);

    showTable();
    m_quote->setEnabled(m_model.hasRun());
    // Wide enough for the widest table without scrolling, within the screen.
    QSize size(twipsToPixels(this, 20000), twipsToPixels(this, 10000));
    if (const QScreen* s = screen())
        size = size.boundedTo(s->availableGeometry().size() - QSize(16, 64));
    resize(size.expandedTo(minimumSizeHint()));
}

void SyukeiFormView::showTable() {
    const int shown = m_model.HyojiOp();
    m_options->button(shown)->setChecked(true);
    m_frames->setCurrentIndex(shown);
}

// Every grid is refreshed, not only the page on show, since tablesChanged covers all of them.
void SyukeiFormView::refreshTables() {
    for (TextGridView* grid : m_grids)
        grid->refresh();
    m_quote->setEnabled(m_model.hasRun());
}

// A model that fails to open returns before any window exists. The prompter, chooser and printer
// start parented to `parent` for open's messages, then are moved to the view.
void showSyukeiForm(QWidget* parent, AppState& state) {
    QtPrompter prompter(parent);
    QtFileChooser chooser(parent);
    QtPrinter printer(prompter, chooser, pdfPlace(state));
    QtClipboard clipboard;
    SyukeiForm model(state.shell.dataRoot, state.shell.project.projectName, state.lists, prompter, printer,
                     clipboard, chooser);
    if (!model.open())
        return;
    SyukeiFormView view(model, parent);
    prompter.setParentWidget(&view);
    chooser.setParentWidget(&view);
    printer.setParentWidget(&view);
    QtSourceOpener sources(&view, state);
    model.check().setSourceOpener(&sources);
    // The lambdas capture locals by reference. They stay valid because they only run inside
    // view.exec(), before those locals go out of scope.
    view.setCompareCommand([&] {
        showCompareForm(&view, state.shell.dataRoot, {prompter, printer, clipboard, chooser});
    });
    view.setQuoteCommand([&] {
        showTankaForm(&view, state.shell.dataRoot, model.tables(), state.shell.project.projectName,
                      {prompter, chooser, printer});
    });
    view.exec();
}

} // namespace tv::ui
