// The 単価・見積 window: header fields above, the price grid and the quotation side by side, the
// missing prices below them, the commands at the top.
#include "ui/quote/tanka_form_view.h"

#include "ui/common/command_label.h"
#include "ui/common/text_grid_view.h"
#include "ui/common/undo_actions.h"
#include "ui/common/window_look.h"

#include <QComboBox>
#include <QCursor>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSplitter>
#include <QVBoxLayout>

namespace tv::ui {

using quote::TankaForm;

// Both grid views draw grid objects owned by the model, so the model must outlive the view.
TankaFormView::TankaFormView(TankaForm& model, QWidget* parent)
    : QDialog(parent), m_model(model), m_prices(new TextGridView(model.priceGridForView(), this)),
      m_quote(new TextGridView(model.quoteGridForView(), this)), m_missing(new QListWidget(this)),
      m_rounding(new QComboBox(this)) {
    setWindowTitle(TankaForm::title());
    setModal(true);
    paintRegistryBackground(this);
    m_prices->setObjectName(QStringLiteral("PriceGrid"));
    m_quote->setObjectName(QStringLiteral("QuoteGrid"));
    m_missing->setObjectName(QStringLiteral("MissingList"));
    m_quote->setSelectionMode(QAbstractItemView::NoSelection);
    m_prices->setWidenToTexts(true);
    m_quote->setWidenToTexts(true);

    auto* commands = new QHBoxLayout;
    for (int index = 0; index < 4; ++index) {
        auto* command = makeRegistryCommand(index, TankaForm::commandCaption(index), this);
        commands->addWidget(command);
        connect(command, &CommandLabel::clicked, this, [this](int i) {
            // An open price editor is committed first. If that fails, the command is not run.
            if (m_prices->isEditing() && !m_prices->commitEditor())
                return;
            m_model.command(i);
        });
    }
    commands->addStretch(1);

    // The header texts: each edit is handed over as typed; the model keeps them as one step per field.
    auto* header = new QFormLayout;
    for (const QStringView item : {quote::kAddressee, quote::kSubject, quote::kDate, quote::kValidity}) {
        auto* field = new QLineEdit(this);
        field->setObjectName(item.toString());
        header->addRow(item.toString(), field);
        m_fields.append({item.toString(), field});
        // textEdited is used because it fires only for the user's typing, not for setText, so
        // showState's updates are not sent back to the model.
        connect(field, &QLineEdit::textEdited, this,
                [this, key = item.toString()](const QString& text) { m_model.setHeaderText(key, text); });
    }
    auto* texts = new QHBoxLayout;
    for (const QStringView item : {quote::kConditions, quote::kExclusions}) {
        auto* box = new QVBoxLayout;
        auto* edit = new QPlainTextEdit(this);
        edit->setObjectName(item.toString());
        edit->setMaximumHeight(twipsToPixels(this, 1000));
        box->addWidget(new QLabel(item.toString(), this));
        box->addWidget(edit);
        texts->addLayout(box);
        m_texts.append({item.toString(), edit});
        // QPlainTextEdit has only textChanged, which also fires for setPlainText in showState. The
        // comparison stops that echo from storing the same text again.
        connect(edit, &QPlainTextEdit::textChanged, this, [this, edit, key = item.toString()] {
            if (edit->toPlainText() != m_model.headerText(key))
                m_model.setHeaderText(key, edit->toPlainText());
        });
    }
    // showState picks the item at int(taxRounding), so these items must stay in the enum's order.
    for (const quote::TaxRounding r :
         {quote::TaxRounding::Down, quote::TaxRounding::HalfUp, quote::TaxRounding::Up})
        m_rounding->addItem(quote::taxRoundingName(r));
    header->addRow(QStringLiteral("消費税の端数"), m_rounding);
    connect(m_rounding, &QComboBox::activated, this, [this](int index) {
        // The first item is stored as an empty text rather than by its name.
        m_model.setHeaderText(quote::kTaxRoundingItem, index == 0 ? QString() : m_rounding->itemText(index));
    });
    auto* top = new QHBoxLayout;
    top->addLayout(header, 1);
    top->addLayout(texts, 2);

    m_prices->setOfferCallback([this](int row, int column) { return m_model.clickCell(row, column); });
    m_prices->setCommitCallback(
        [this](int row, int column, const QString& text) { m_model.commitCell(row, column, text); });
    // Undo and redo first drop the price editor without committing it, then step the model.
    const auto leaveEditor = [this] { m_prices->cancelEditor(); };
    const UndoActions undo = addUndoActions(
        this, m_model.history(),
        [this, leaveEditor] {
            leaveEditor();
            m_model.undo();
        },
        [this, leaveEditor] {
            leaveEditor();
            m_model.redo();
        });
    // The price editor handles Ctrl+Z for its own typing before the window does.
    passSpentUndoKeys(m_prices->lineEditor());
    connect(m_prices, &TextGridView::cellRightClicked, this, [undo] { showUndoMenu(undo, QCursor::pos()); });

    auto* grids = new QSplitter(Qt::Horizontal, this);
    auto* left = new QWidget(grids);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(m_prices, 3);
    leftLayout->addWidget(new QLabel(QStringLiteral("単価が未設定の項目"), left));
    leftLayout->addWidget(m_missing, 1);
    grids->addWidget(left);
    grids->addWidget(m_quote);
    grids->setStretchFactor(0, 2);
    grids->setStretchFactor(1, 3);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(commands);
    layout->addLayout(top);
    layout->addWidget(grids, 1);

    connect(&m_model, &TankaForm::changed, this, &TankaFormView::showState);
    connect(&m_model, &TankaForm::closeRequested, this, [this] {
        m_closing = true;
        QDialog::reject();
    });
    showState();
    // Below 20000×12000 twips, the size is bounded by the screen's free area less 16×64 px. A
    // 1280×720 area allows at most 1264×656.
    QSize size(twipsToPixels(this, 20000), twipsToPixels(this, 12000));
    if (const QScreen* s = screen())
        size = size.boundedTo(s->availableGeometry().size() - QSize(16, 64));
    resize(size);
    // The price table wide enough for its keys and figures; the quotation takes the rest.
    grids->setSizes({size.width() * 2 / 5, size.width() * 3 / 5});
}

void TankaFormView::showState() {
    // Fields already showing the model's text are left alone, so that the cursor stays where the user
    // types.
    const quote::QuoteHeader shown = m_model.header();
    for (const auto& [key, field] : m_fields) {
        const QString text = m_model.headerText(key);
        if (field->text() != text)
            field->setText(text);
        // The placeholders show the model's subject and date, which are seen whenever those fields
        // are empty.
        if (key == quote::kSubject)
            field->setPlaceholderText(shown.subject);
        if (key == quote::kDate)
            field->setPlaceholderText(shown.date);
    }
    for (const auto& [key, edit] : m_texts) {
        const QString text = m_model.headerText(key);
        if (edit->toPlainText() != text)
            edit->setPlainText(text);
    }
    m_rounding->setCurrentIndex(int(m_model.quotation().taxRounding));
    m_prices->refresh();
    m_quote->refresh();
    // The missing list is always rebuilt, with no comparison.
    m_missing->clear();
    m_missing->addItems(m_model.missingPrices());
}

void TankaFormView::reject() {
    // m_closing is set only by the model's closeRequested, so every other close goes through the
    // model's close, which may refuse.
    if (m_closing)
        QDialog::reject();
    else
        m_model.close();
}

void showTankaForm(QWidget* parent, const shell::DataRoot& root, const totals::TotalsTables& tables,
                   const QString& projectName, TankaPorts ports) {
    TankaForm model(root, tables, projectName, ports.prompter, ports.chooser, ports.printer);
    // If open fails, no window is shown. The model is declared before the view, so it outlives it.
    if (!model.open())
        return;
    TankaFormView view(model, parent);
    view.exec();
}

} // namespace tv::ui
