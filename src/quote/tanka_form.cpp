// The 単価・見積 window's model.
#include "quote/tanka_form.h"

#include "quote/quote_print.h"
#include "services/typed_text.h"
#include "shell/durable_file.h"
#include "shell/project_bundle.h"

#include <QDir>
#include <QSet>

namespace tv::quote {

using services::CellOffer;
using services::PromptAnswer;
using services::PromptButtons;

namespace {

// The unit each kind of key is priced in, for a key the table does not hold yet.
QString unitOfKey(const QString& key) {
    // Rates (諸経費, 消費税) are in %, while the discount and every free line are one lump sum in 式; any
    // other key falls back to "t". This is used only for the three fixed rows when the table holds
    // no entry for them.
    if (key == kOverheadKey || key == kTaxKey)
        return QStringLiteral("%");
    if (key == kDiscountKey || isFreeKey(key))
        return QStringLiteral("式");
    return QStringLiteral("t");
}

// The caption row of the price grid (grid row 0), built once and shared; its four texts match the
// four Column values.
const QStringList& priceGridCaptions() {
    static const QStringList captions{QStringLiteral("項目"), QStringLiteral("単位"),
                                      QStringLiteral("単価(円)"), QStringLiteral("割増(%)・数量")};
    return captions;
}

} // namespace

// The captions follow the Command enum order (Save, Import, Print, Close); an index outside 0 to 3
// gives an empty string through QStringList::value.
QString TankaForm::commandCaption(int index) {
    static const QStringList captions{QStringLiteral("保存"), QStringLiteral("他物件から取込"),
                                      QStringLiteral("印刷"), QStringLiteral("終了")};
    return captions.value(index);
}

// Only the caption rows and the column layout are set here; the rows themselves come from open(),
// which calls recompute().
TankaForm::TankaForm(const shell::DataRoot& root, const totals::TotalsTables& tables,
                     const QString& projectName, services::Prompter& prompter, services::FileChooser& chooser,
                     services::PrinterPort& printer, QObject* parent)
    : QObject(parent), m_root(root), m_tables(tables), m_projectName(projectName), m_prompter(prompter),
      m_chooser(chooser), m_printer(printer) {
    m_priceGrid.setFixedRows(1);
    m_quoteGrid.setFixedRows(1);
    // Four widths, one per Column value; the price and factor cells are right-aligned below.
    const QList<int> priceWidths{3200, 600, 1300, 1300};
    m_priceGrid.resize(1, int(priceWidths.size()));
    for (int c = 0; c < priceWidths.size(); ++c)
        m_priceGrid.setColumnWidth(c, priceWidths[c]);
    m_priceGrid.setAlignment(PriceColumn, services::CellAlignment::Right);
    m_priceGrid.setAlignment(FactorColumn, services::CellAlignment::Right);
    const QList<int> quoteWidths{1100, 2800, 1200, 600, 1200, 1500, 2200};
    m_quoteGrid.resize(1, kQuoteColumns);
    for (int c = 0; c < quoteWidths.size(); ++c)
        m_quoteGrid.setColumnWidth(c, quoteWidths[c]);
    for (const int c : {2, 4, 5})
        m_quoteGrid.setAlignment(c, services::CellAlignment::Right);
    // Every change of the history, undo and redo included, marks the window as unsaved; only
    // open() and a successful save() clear the mark.
    connect(&m_history, &services::UndoStack::changed, this, [this] { m_dirty = true; });
}

// A read error leaves m_prices empty and the window unopened. On success the form starts
// unsaved-free even though recompute() has run.
bool TankaForm::open() {
    const PriceFileRead read = readPriceFile(m_root);
    if (!read.error.isEmpty()) {
        m_prompter.tellFailure(read.error);
        return false;
    }
    m_prices = read.table;
    recompute();
    m_dirty = false;
    return true;
}

// Rebuilds everything that depends on m_prices: the quotation, the row list behind the price grid
// and both grids. It runs after each edit, import, undo and redo, then emits changed().
void TankaForm::recompute() {
    m_quotation = computeQuotation(m_tables, m_prices);

    // Rows: the quotation's table lines, the other stored lines, the free lines, the three rates and
    // amounts of their own, then the row for a new free line.
    m_rows.clear();
    // A key is shown once, at its first place. A key both in the quotation and stored keeps the
    // quotation's position and unit, and a later loop skips it.
    QSet<QString> shown;
    const auto addRow = [&](const QString& key, const QString& unit) {
        if (shown.contains(key))
            return;
        shown.insert(key);
        m_rows.append({key, unit});
    };
    // Free and discount lines of the quotation are left out here: free lines come from the stored
    // entries below and the discount among the fixed rows.
    for (const QuoteLine& line : std::as_const(m_quotation.lines))
        if (line.group != Group::Free && line.group != Group::Discount)
            addRow(line.key, line.unit);
    for (const PriceEntry& e : std::as_const(m_prices.entries))
        if (!isHeaderKey(e.key) && !isFreeKey(e.key) && e.key != kDiscountKey && e.key != kOverheadKey &&
            e.key != kTaxKey)
            addRow(e.key, e.unit);
    for (const PriceEntry& e : std::as_const(m_prices.entries))
        if (isFreeKey(e.key))
            addRow(e.key, e.unit);
    // The three fixed rows appear even with no stored entry, then with the unit from unitOfKey,
    // unless an earlier loop already showed the key.
    for (const QStringView key : {kDiscountKey, kOverheadKey, kTaxKey})
        addRow(key.toString(), unitOfKey(key.toString()));
    // The last row has an empty key: typing a name there makes a new free line.
    m_rows.append({QString(), QString()});

    // One grid row per RowInfo plus the caption row, so m_rows[i] sits at grid row i + 1.
    // clickCell, editedEntry and commitCell rely on this through row - 1.
    m_priceGrid.resize(int(m_rows.size()) + 1, m_priceGrid.columnCount());
    m_priceGrid.setRowTexts(0, priceGridCaptions());
    for (int i = 0; i < m_rows.size(); ++i) {
        const RowInfo& row = m_rows[i];
        const PriceEntry* e = m_prices.find(row.key);
        // A stored entry's unit wins over the row's unit; a key with no entry shows empty price
        // and factor.
        m_priceGrid.setRowTexts(
            i + 1, {row.key, e ? e->unit : row.unit, e ? e->price : QString(), e ? e->factor : QString()});
    }

    const QList<QStringList> rows = quotationRows(m_quotation);
    m_quoteGrid.resize(int(rows.size()), kQuoteColumns);
    for (int r = 0; r < rows.size(); ++r)
        m_quoteGrid.setRowTexts(r, rows[r]);
    Q_EMIT changed();
}

// Every quotation line whose price is unset counts, free and discount lines included, in the
// quotation's order.
QStringList TankaForm::missingPrices() const {
    QStringList missing;
    for (const QuoteLine& line : m_quotation.lines)
        if (!line.price)
            missing.append(QStringLiteral("%1 (%2)").arg(line.key, line.unit));
    return missing;
}

// Row 0 is the caption row; it and rows past the last RowInfo offer nothing.
CellOffer TankaForm::clickCell(int row, int column) {
    if (row < 1 || row > m_rows.size())
        return {};
    const RowInfo& info = m_rows[row - 1];
    // On the new-line row only the key cell offers a text editor; on a free line the key cell
    // offers one for renaming. Every other key cell falls through to an empty offer.
    if (info.key.isEmpty() || (column == KeyColumn && isFreeKey(info.key)))
        return column == KeyColumn ? CellOffer{CellOffer::Kind::Text, {}} : CellOffer{};
    if (column == UnitColumn && isFreeKey(info.key))
        return {CellOffer::Kind::List, priceUnits()};
    // A rate (諸経費, 消費税) has no price: its percentage is its factor.
    if (column == PriceColumn && info.unit == u"%")
        return {};
    // Price and factor cells of every other row take text; the unit of a non-free row is fixed.
    if (column == PriceColumn || column == FactorColumn)
        return {CellOffer::Kind::Text, {}};
    return {};
}

// Expects a grid row from 1 to m_rows.size(), which commitCell has checked through clickCell.
std::optional<PriceEntry> TankaForm::editedEntry(int row, int column, const QString& text) const {
    const RowInfo& info = m_rows[row - 1];
    const QString typed = text.trimmed();
    if (info.key.isEmpty()) {
        if (typed.isEmpty())
            return std::nullopt;
        // A new free line: its name, one 式 until its unit and quantity are typed.
        const QString key = isFreeKey(typed) ? typed : kFreePrefix.toString() + typed;
        return PriceEntry{key, QStringLiteral("式"), QString(), QStringLiteral("1")};
    }
    const PriceEntry* stored = m_prices.find(info.key);
    // A key not stored yet starts from its row's key and unit with empty price and factor; only
    // the edited column's field is replaced.
    PriceEntry e = stored ? *stored : PriceEntry{info.key, info.unit, QString(), QString()};
    if (column == UnitColumn)
        e.unit = typed;
    else if (column == PriceColumn)
        e.price = typed;
    else if (column == FactorColumn)
        e.factor = typed;
    return e;
}

bool TankaForm::commitCell(int row, int column, const QString& text) {
    // Only cells that offer an editor take a commit, so a row's key and a rate's price are refused
    // with false and no message.
    if (clickCell(row, column).kind == CellOffer::Kind::None)
        return false;
    const QString oldKey = m_rows[row - 1].key;
    // A non-empty key can reach here only on a free line, since clickCell offers no key editor on
    // other rows.
    if (column == KeyColumn && !oldKey.isEmpty())
        return renameFreeLine(oldKey, text.trimmed());
    const std::optional<PriceEntry> edited = editedEntry(row, column, text);
    // An empty name on the new-line row changes nothing and is not a refusal.
    if (!edited)
        return true;
    QString problem = entryProblem(*edited);
    // Only a new free line can collide with an existing key; edits of other cells keep the row's
    // own key.
    const bool newLine = m_rows[row - 1].key.isEmpty();
    if (problem.isEmpty() && newLine && m_prices.find(edited->key))
        problem = QStringLiteral("「%1」はもうあります。").arg(edited->key);
    if (!problem.isEmpty()) {
        m_prompter.tell(problem, title());
        return false;
    }
    // The change is opened before m_prices is touched, so it records the table as it was before
    // the edit.
    Change change(m_states);
    auto it = std::find_if(m_prices.entries.begin(), m_prices.entries.end(),
                           [&](const PriceEntry& e) { return e.key == edited->key; });
    // A table line left without price and factor needs no record: its factor is the default again.
    const bool empty = edited->price.isEmpty() && edited->factor.isEmpty() && !isFreeKey(edited->key);
    // Not stored and empty means nothing is added; stored and emptied means the entry is removed,
    // e.g. clearing the only price of a table line. Otherwise the entry is added or replaced. A
    // free line never counts as empty, so it keeps its record.
    if (it == m_prices.entries.end()) {
        if (!empty)
            m_prices.entries.append(*edited);
    } else if (empty) {
        m_prices.entries.erase(it);
    } else {
        *it = *edited;
    }
    recompute();
    return true;
}

// A new name gets the free prefix as on the new-line row. A name that ends up unchanged returns
// true without a history step; an empty name skips the checks and deletes the line.
bool TankaForm::renameFreeLine(const QString& key, const QString& typed) {
    const PriceEntry* stored = m_prices.find(key);
    if (!stored)
        return false;
    PriceEntry renamed = *stored;
    if (!typed.isEmpty()) {
        renamed.key = isFreeKey(typed) ? typed : kFreePrefix.toString() + typed;
        if (renamed.key == key)
            return true;
        QString problem = entryProblem(renamed);
        if (problem.isEmpty() && m_prices.find(renamed.key))
            problem = QStringLiteral("「%1」はもうあります。").arg(renamed.key);
        if (!problem.isEmpty()) {
            m_prompter.tell(problem, title());
            return false;
        }
    }
    // The list is searched again once the change has taken its copy, so that writing through the
    // position changes this table only.
    Change change(m_states);
    const auto at = std::find_if(m_prices.entries.begin(), m_prices.entries.end(),
                                 [&](const PriceEntry& e) { return e.key == key; });
    if (typed.isEmpty())
        m_prices.entries.erase(at); // an emptied name takes the free line away
    else
        *at = renamed;
    recompute();
    return true;
}

bool TankaForm::setHeaderText(QStringView item, const QString& text) {
    // The file is CP932: a character it cannot hold is refused where it is typed, not at 保存.
    if (const services::StorableText storable = services::TakeOutRefused(text); storable.refused) {
        m_prompter.tell(services::refusedCharacterMessage(*storable.refused), title());
        Q_EMIT changed(); // the field shows the stored text again
        return false;
    }
    // Each line of a multi-line text is checked as the factor of a header entry, so one bad line
    // refuses the whole text.
    for (const QString& line : text.split(u'\n')) {
        if (const QString problem = entryProblem({kHeaderPrefix.toString() + item.toString(), {}, {}, line});
            !problem.isEmpty()) {
            m_prompter.tell(problem, title());
            return false;
        }
    }
    // The typing in one field is one step.
    static const QList<QStringView> items{kAddressee,  kSubject,    kDate,           kValidity,
                                          kConditions, kExclusions, kTaxRoundingItem};
    // Each field gets its own key, 1 plus its place in the list (宛先 1 up to 消費税端数 7); 件名 (2) is
    // thus kept apart from 日付 (3). An item not in the list gets 0.
    Change change(m_states, 1 + int(items.indexOf(item)));
    m_prices.setHeaderText(item, text);
    recompute();
    return true;
}

// Called by m_states on undo and redo; it opens no Change of its own, so restoring is not recorded
// again.
void TankaForm::restore(const PriceTable& table) {
    m_prices = table;
    recompute();
}

// The index is a Command value; any other index does nothing.
void TankaForm::command(int index) {
    switch (index) {
    case Save:
        save();
        break;
    case Import:
        importFromProject();
        break;
    case Print:
        print();
        break;
    case Close:
        close();
        break;
    default:
        break;
    }
}

// Writes the whole table and is not a history step; on failure the message is shown and the window
// stays marked unsaved.
bool TankaForm::save() {
    const services::Status written = writePriceFile(m_root, m_prices);
    if (!written.ok()) {
        m_prompter.tellFailure(written.error);
        return false;
    }
    m_dirty = false;
    return true;
}

void TankaForm::importFromProject() {
    const services::FileChoice choice =
        m_chooser.choose({services::FileDialogRequest::Kind::Open, QStringLiteral("単価を取り込む物件"),
                          QStringLiteral("物件データ|*.tkd"), m_root.folder(shell::kDataFolder),
                          QStringLiteral("tkd"), QString()});
    if (choice.outcome != services::FileChoice::Outcome::Chosen)
        return;
    // The chosen project is refused if its bundle has a refusal or any doubt about its files, so
    // nothing is taken from a damaged file.
    const shell::ProjectBundle::Reading reading = shell::ProjectBundle::read(choice.path);
    QString refusal = reading.refusal;
    if (refusal.isEmpty() && !reading.doubts.isEmpty())
        refusal = QStringLiteral("ファイル「%1」は壊れているおそれがあるため、取り込みません。\n%2")
                      .arg(QDir::toNativeSeparators(choice.path), reading.doubts.join(u'\n'));
    PriceFileRead source;
    if (refusal.isEmpty()) {
        std::size_t index = 0;
        // Picks the position of the working file tagged kPriceTag; if several match, the last one
        // wins.
        for (std::size_t i = 0; i < shell::kWorkingFiles.size(); ++i)
            if (shell::kWorkingFiles[i].tag == kPriceTag)
                index = i;
        source = parsePriceLines(reading.files[index], QDir::toNativeSeparators(choice.path));
        // Header entries are dropped, so an import never brings another project's 宛先, 件名 or other
        // header texts. A file holding only header texts is then refused as having no prices.
        source.table.entries.removeIf([](const PriceEntry& e) { return isHeaderKey(e.key); });
        refusal = source.error;
        if (refusal.isEmpty() && source.table.entries.isEmpty())
            refusal = QStringLiteral("ファイル「%1」には単価がありません。")
                          .arg(QDir::toNativeSeparators(choice.path));
    }
    if (!refusal.isEmpty()) {
        m_prompter.tellFailure(refusal);
        return;
    }
    // The row count shown is taken after the header entries were dropped. Yes replaces differing
    // prices, No fills only unset prices and new keys, and Cancel stops before any step is
    // recorded.
    const PromptAnswer answer = m_prompter.ask(
        QStringLiteral("「%1」の単価%2行を取り込みます。\n値が異なる単価も取り込んだ値で置き換えますか？\n"
                       "(いいえ: 未設定の単価と新しい項目だけを取り込みます)")
            .arg(choice.title)
            .arg(source.table.entries.size()),
        QStringLiteral("他物件から取込"), PromptButtons::YesNoCancel);
    if (answer == PromptAnswer::Cancel)
        return;
    Change change(m_states);
    m_prices = mergeImported(m_prices, source.table, answer == PromptAnswer::Yes);
    recompute();
}

// The date comes from m_today when the table sets none, which is how tests fix the printout.
services::PrintDocument TankaForm::printDocument() const {
    return printQuotation(m_quotation, header());
}

void TankaForm::print() {
    const services::Status printed = m_printer.print(printDocument());
    if (!printed.ok())
        m_prompter.tell(printed.error, QStringLiteral("印刷"));
}

// No closes and drops the edits, Yes closes only if the save succeeds, and Cancel keeps the window
// open.
void TankaForm::close() {
    if (m_dirty) {
        const PromptAnswer answer = m_prompter.ask(QStringLiteral("単価が変更されています。保存しますか？"),
                                                   title(), PromptButtons::YesNoCancel);
        if (answer == PromptAnswer::Cancel)
            return;
        if (answer == PromptAnswer::Yes && !save())
            return;
    }
    Q_EMIT closeRequested();
}

} // namespace tv::quote
