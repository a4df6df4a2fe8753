// The project's unit prices, loss factors and quotation texts (set/Tanka.ini), and their TAB text for
// exchange with a spreadsheet.
//
// One record per line, `ZZTK'key'unit'price'factor`, kept as the texts stored:
// - a price line: key as the quotation names it (鋼材/H鋼/SS400, 加工, ボルト/S10T/M20/60 …), unit
//   (t, m, m2, 本, 式 or %), the price in whole yen or empty (not set), the loss factor in % or empty
//   (the default factor);
// - a free line `自由/<名称>`: its quantity stands where a price line has its factor;
// - `出精値引`: the only price that may be negative; `諸経費` and `消費税`: unit %, the rate as factor;
// - `見積/<項目>`: a text of the quotation's header (宛先, 件名, 日付 …) in the factor's place, unit
//   and price empty; a text of several lines is one record per line, in order.
#pragma once

#include "services/status.h"
#include "shell/data_root.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tv::quote {

inline constexpr QStringView kPriceTag = u"ZZTK";
inline constexpr QStringView kPriceFileName = u"Tanka.ini";

// Keys that are not price lines of a table.
inline constexpr QStringView kFreePrefix = u"自由/";
inline constexpr QStringView kHeaderPrefix = u"見積/";
inline constexpr QStringView kDiscountKey = u"出精値引";
inline constexpr QStringView kOverheadKey = u"諸経費";
inline constexpr QStringView kTaxKey = u"消費税";

// Decimals kept of a factor (or rate) and of a free line's quantity.
inline constexpr int kFactorDecimals = 2;
inline constexpr int kQuantityDecimals = 3;

struct PriceEntry {
    QString key;
    QString unit;
    QString price;
    QString factor;

    bool operator==(const PriceEntry&) const = default;
};

// The units a record may carry, as written: t, m, m2, 本, %, 式.
const QStringList& priceUnits();

bool isHeaderKey(QStringView key);
bool isFreeKey(QStringView key);

// Why `entry` cannot be stored, or empty text when it can.
QString entryProblem(const PriceEntry& entry);

struct PriceTable {
    QList<PriceEntry> entries; // file order

    // The entry of `key` (never a header text), or nullptr.
    const PriceEntry* find(QStringView key) const;
    // The price of `key` in yen; nullopt when the key has no entry or its price is empty.
    std::optional<qint64> price(QStringView key) const;
    // The factor of `key` in hundredths of a percent; nullopt when not set.
    std::optional<qint64> factor(QStringView key) const;
    // A header text (lines joined by "\n"); empty when not set.
    QString headerText(QStringView item) const;
    // Replaces the header text `item` (several records for several lines, none for empty text).
    void setHeaderText(QStringView item, const QString& text);

    bool operator==(const PriceTable&) const = default;
};

// Why a table cannot be stored (naming the first bad entry), or empty text: each entry checked, and
// no key twice but header texts.
QString tableProblem(const PriceTable& table);

QString priceFilePath(const shell::DataRoot& root);

struct PriceFileRead {
    PriceTable table;
    QString error; // the file cannot be read, or a line is bad (named): the table is then empty
};

// The records of `lines` (file lines; empty lines and other tags skipped), each checked. `source`
// names the file in messages.
PriceFileRead parsePriceLines(const QStringList& lines, const QString& source);
// The project's price file; a missing file is an empty table (every factor its default).
PriceFileRead readPriceFile(const shell::DataRoot& root);

QStringList priceFileLines(const PriceTable& table);
// Writes the whole file through the durable writer; a table with a bad entry is refused unwritten.
services::Status writePriceFile(const shell::DataRoot& root, const PriceTable& table);

// The price lines (header texts left out) as UTF-8 TAB text: key, unit, price, factor; LF after each.
QByteArray exportText(const PriceTable& table);

// Reads exported TAB text; the first bad line (not four fields, a bad number or unit, a key twice,
// a header text) is refused with its line number and nothing is returned.
PriceFileRead parseImportText(const QByteArray& utf8);

// `current` with `imported` taken over as the registries take another project's rows: a new key is
// appended, an empty price or factor filled; a price or factor that differs is replaced only with
// `replace`. Keys that `imported` lacks stay, and so do the header texts.
PriceTable mergeImported(const PriceTable& current, const PriceTable& imported, bool replace);

} // namespace tv::quote
