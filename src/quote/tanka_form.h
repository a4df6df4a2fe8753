// 単価・見積: the price table of the latest totals run beside the quotation it gives.
//
// The price grid shows one row per price line the quotation needs (in the quotation's order), then
// the other stored lines (a name's fallback price, lines of tables not in this run), the free lines,
// 出精値引, 諸経費 and 消費税, and an empty row where a free line's name is typed. Columns: 項目, 単位,
// 単価(円), 割増(%)/数量. The quotation grid and the list of missing prices are recomputed after every
// edit. Every edit of a price, a factor or a header text is one step of history(); 保存 writes the
// whole file through the durable writer and is not a step.
#pragma once

#include "quote/price_table.h"
#include "quote/quotation.h"
#include "quote/quote_text.h"
#include "services/file_chooser.h"
#include "services/print_document.h"
#include "services/printer_port.h"
#include "services/prompter.h"
#include "services/snapshot_step.h"
#include "services/text_grid.h"
#include "shell/data_root.h"
#include "totals/totals_tables.h"

#include <QDate>
#include <QObject>

namespace tv::quote {

class TankaForm : public QObject {
    Q_OBJECT
public:
    enum Column { KeyColumn = 0, UnitColumn = 1, PriceColumn = 2, FactorColumn = 3 };
    enum Command { Save = 0, Import = 1, Print = 2, Close = 3 };

    TankaForm(const shell::DataRoot& root, const totals::TotalsTables& tables, const QString& projectName,
              services::Prompter& prompter, services::FileChooser& chooser, services::PrinterPort& printer,
              QObject* parent = nullptr);

    static QString title() { return QStringLiteral("単価・見積"); }
    static QString commandCaption(int index); // 保存, 他物件から取込, 印刷, 終了

    // Reads the price file; a file that cannot be read or holds a bad line is refused with its
    // message and false: the window does not open, so nothing can overwrite it.
    bool open();

    const services::TextGrid& PriceGrid() const { return m_priceGrid; }
    services::TextGrid* priceGridForView() { return &m_priceGrid; }
    const services::TextGrid& QuoteGrid() const { return m_quoteGrid; }
    services::TextGrid* quoteGridForView() { return &m_quoteGrid; }
    const Quotation& quotation() const { return m_quotation; }
    const PriceTable& prices() const { return m_prices; }
    // The keys without a price, each as "key (unit)".
    QStringList missingPrices() const;
    QuoteHeader header() const { return quoteHeader(m_prices, m_projectName, m_today); }
    bool hasUnsavedChanges() const { return m_dirty; }
    // The day the quotation is dated when no date is set (today; tests fix it).
    void setToday(const QDate& today) { m_today = today; }

    // What a cell of the price grid offers: the price and factor cells a text editor (a rate's price
    // nothing); a free line's unit the list of units and its name a text editor (emptied, the line
    // goes); the key of the empty last row a text editor (a new free line).
    services::CellOffer clickCell(int row, int column);
    // The editor's text for a cell. A text the price file cannot hold (not a number, a negative price,
    // an unknown unit, a name used twice) is refused with a message and false; nothing changes.
    bool commitCell(int row, int column, const QString& text);
    // 宛先, 件名, 日付, 有効期限, 見積条件, 別途 and 消費税端数 (an item of quote.h).
    QString headerText(QStringView item) const { return m_prices.headerText(item); }
    bool setHeaderText(QStringView item, const QString& text);

    void command(int index);
    // 保存: writes the price file; false when nothing was written (the reason was told).
    bool save();
    // 他物件から取込: a project file chosen, its prices taken as the registries take rows (asked
    // whether differing prices are replaced); one step of the history.
    void importFromProject();
    // The quotation on A4, its header repeated on every page.
    services::PrintDocument printDocument() const;
    // 印刷: the printout through the printer port (which shows it first).
    void print();
    // 終了 and the close box: asks whether to save unsaved edits (Yes / No / Cancel).
    void close();

    services::UndoStack& history() { return m_history; }
    bool undo() { return m_history.undo(); }
    bool redo() { return m_history.redo(); }

Q_SIGNALS:
    void changed(); // the grids, the missing prices or the header texts
    void closeRequested();

private:
    struct RowInfo {
        QString key;  // empty on the row for a new free line
        QString unit; // the unit the quotation prices the key in
    };
    using Change = services::RecordedChange<PriceTable>;

    void recompute();
    void restore(const PriceTable& table);
    // A free line's name typed anew: renamed, or taken away when emptied.
    bool renameFreeLine(const QString& key, const QString& typed);
    // The entry as it would be stored after the edit; nullopt when the key has none and gets none.
    std::optional<PriceEntry> editedEntry(int row, int column, const QString& text) const;

    shell::DataRoot m_root;
    const totals::TotalsTables& m_tables;
    QString m_projectName;
    services::Prompter& m_prompter;
    services::FileChooser& m_chooser;
    services::PrinterPort& m_printer;
    PriceTable m_prices;
    Quotation m_quotation;
    QList<RowInfo> m_rows; // per price-grid row from 1
    services::TextGrid m_priceGrid;
    services::TextGrid m_quoteGrid;
    QDate m_today = QDate::currentDate();
    bool m_dirty = false;
    services::UndoStack m_history;
    services::SnapshotHistory<PriceTable> m_states{m_history, [this] { return m_prices; },
                                                   [this](const PriceTable& table) { restore(table); }};
};

} // namespace tv::quote
