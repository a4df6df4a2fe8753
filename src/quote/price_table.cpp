// Reading, checking and writing the price file and its TAB text.
#include "quote/price_table.h"

#include "services/num.h"
#include "shell/durable_file.h"
#include "shell/record_file.h"

#include <QSet>
#include <QStringDecoder>

#include <algorithm>

namespace tv::quote {

using services::readFixedDecimal;
using services::Status;

// The membership check in entryProblem compares exactly, so "T" or "M2" is refused.
const QStringList& priceUnits() {
    static const QStringList units{QStringLiteral("t"),  QStringLiteral("m"), QStringLiteral("m2"),
                                   QStringLiteral("本"), QStringLiteral("%"), QStringLiteral("式")};
    return units;
}

bool isHeaderKey(QStringView key) {
    return key.startsWith(kHeaderPrefix);
}

bool isFreeKey(QStringView key) {
    return key.startsWith(kFreePrefix);
}

// The checks run in a fixed order and the first failure is the one reported. A ', tab or line
// break in any part would split the stored record or a TAB line.
QString entryProblem(const PriceEntry& e) {
    if (e.key.trimmed().isEmpty())
        return QStringLiteral("項目(キー)がありません。");
    for (const QString* field : {&e.key, &e.unit, &e.price, &e.factor}) {
        if (field->contains(u'\'') || field->contains(u'\t') || field->contains(u'\n') ||
            field->contains(u'\r'))
            return QStringLiteral("「%1」に使えない文字(' やタブ、改行)があります。").arg(e.key);
    }
    // A header text returns before the unit check, because it is the only kind of record allowed
    // an empty unit.
    if (isHeaderKey(e.key)) {
        if (!e.unit.isEmpty() || !e.price.isEmpty())
            return QStringLiteral("「%1」は見積書の文字で、単位と単価は持てません。").arg(e.key);
        return {};
    }
    // The key is exactly "自由/", with no name after the prefix.
    if (isFreeKey(e.key) && e.key.size() == kFreePrefix.size())
        return QStringLiteral("自由行「%1」に名称がありません。").arg(e.key);
    // This check also covers free lines, and it refuses an empty unit on every record that is not
    // a header.
    if (!priceUnits().contains(e.unit))
        return QStringLiteral("「%1」の単位「%2」は使えません(t、m、m2、本、%、式のどれかです)。")
            .arg(e.key, e.unit);
    // An empty price means not set and is accepted. A price is read with no decimals, so "1500" is
    // accepted. Zero is allowed for every key, 出精値引 included; only that key may go below zero.
    if (!e.price.isEmpty()) {
        const std::optional<qint64> price = readFixedDecimal(e.price, 0);
        if (!price)
            return QStringLiteral("「%1」の単価「%2」が円単位の整数ではありません。").arg(e.key, e.price);
        if (*price < 0 && e.key != kDiscountKey)
            return QStringLiteral("「%1」の単価が負の数です(負の単価は出精値引だけです)。").arg(e.key);
        if (*price > 0 && e.key == kDiscountKey)
            return QStringLiteral("出精値引は値引きする金額を負の数で入力してください。");
    }
    if (!e.factor.isEmpty()) {
        // A free line keeps its quantity in the factor's place with three decimals; any other line
        // keeps a rate with two, so "5.25" is 5.25 %.
        const int decimals = isFreeKey(e.key) ? kQuantityDecimals : kFactorDecimals;
        const std::optional<qint64> value = readFixedDecimal(e.factor, decimals);
        const QString what = isFreeKey(e.key) ? QStringLiteral("数量") : QStringLiteral("率(%)");
        if (!value)
            return QStringLiteral("「%1」の%2「%3」が数ではありません(小数は%4桁まで)。")
                .arg(e.key, what, e.factor)
                .arg(decimals);
        // Zero is accepted; only a negative value is refused.
        if (*value < 0)
            return QStringLiteral("「%1」の%2が負の数です。").arg(e.key, what);
    }
    return {};
}

// A header key returns nullptr even when records hold it, because such a key may appear on several
// records. For any other key, the first record in file order wins.
const PriceEntry* PriceTable::find(QStringView key) const {
    if (isHeaderKey(key))
        return nullptr;
    for (const PriceEntry& e : entries)
        if (e.key == key)
            return &e;
    return nullptr;
}

std::optional<qint64> PriceTable::price(QStringView key) const {
    const PriceEntry* e = find(key);
    // An empty price and a text that readFixedDecimal cannot read both give nullopt.
    return e && !e->price.isEmpty() ? readFixedDecimal(e->price, 0) : std::nullopt;
}

std::optional<qint64> PriceTable::factor(QStringView key) const {
    const PriceEntry* e = find(key);
    return e && !e->factor.isEmpty() ? readFixedDecimal(e->factor, kFactorDecimals) : std::nullopt;
}

// Collects the factor text of every record with this key, in file order. With no such record, the
// join of an empty list is the empty text.
QString PriceTable::headerText(QStringView item) const {
    const QString key = kHeaderPrefix.toString() + item.toString();
    QStringList lines;
    for (const PriceEntry& e : entries)
        if (e.key == key)
            lines.append(e.factor);
    return lines.join(u'\n');
}

void PriceTable::setHeaderText(QStringView item, const QString& text) {
    const QString key = kHeaderPrefix.toString() + item.toString();
    qsizetype at = -1;
    // Removing from the back keeps the indices still to be visited valid. `at` ends at the lowest
    // index removed, so the new lines go where the first old record stood. Example: with records
    // [A, 見積/宛先, B, 見積/宛先], `at` ends at 1 and B moves to index 1.
    for (qsizetype i = entries.size() - 1; i >= 0; --i) {
        if (entries[i].key == key) {
            entries.removeAt(i);
            at = i;
        }
    }
    // An item not held before is appended at the end of the table.
    if (at < 0)
        at = entries.size();
    if (text.isEmpty())
        return;
    // The text is split on LF and each CR is removed, so "a\r\nb" gives the records "a" and "b".
    // Empty lines are kept as records with an empty factor, and headerText joins them back as they
    // were.
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        line.remove(u'\r');
        entries.insert(at + i, {key, QString(), QString(), line});
    }
}

QString tableProblem(const PriceTable& table) {
    QSet<QString> keys;
    for (const PriceEntry& e : table.entries) {
        if (const QString problem = entryProblem(e); !problem.isEmpty())
            return problem;
        // Header keys are left out of the duplicate check because a text of several lines repeats
        // its key.
        if (isHeaderKey(e.key))
            continue;
        if (keys.contains(e.key))
            return QStringLiteral("「%1」が2回あります。").arg(e.key);
        keys.insert(e.key);
    }
    return {};
}

QString priceFilePath(const shell::DataRoot& root) {
    return root.file(shell::kSetFolder, kPriceFileName);
}

// Lines of other tags and empty lines are skipped, but they still count in the 1-based line number
// of the message. The first bad line empties the table, so the caller gets all records or none.
PriceFileRead parsePriceLines(const QStringList& lines, const QString& source) {
    PriceFileRead result;
    QSet<QString> keys;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (!line.startsWith(kPriceTag))
            continue;
        const QStringList f = line.split(shell::kSeparator);
        // A line of this tag with more fields than a record has was not written by this program.
        const PriceEntry e{shell::fieldAt(f, 1), shell::fieldAt(f, 2), shell::fieldAt(f, 3),
                           shell::fieldAt(f, 4)};
        // The count check comes first, so a line with too many parts is refused even when its
        // first four parts are valid.
        QString problem = f.size() > 5 ? QStringLiteral("項目が多すぎます。") : entryProblem(e);
        if (problem.isEmpty() && !isHeaderKey(e.key) && keys.contains(e.key))
            problem = QStringLiteral("「%1」が2回あります。").arg(e.key);
        if (!problem.isEmpty()) {
            result.error = QStringLiteral("単価ファイル「%1」の%2行目が読めません。\n%3")
                               .arg(source)
                               .arg(i + 1)
                               .arg(problem);
            result.table = {};
            return result;
        }
        keys.insert(e.key);
        result.table.entries.append(e);
    }
    return result;
}

PriceFileRead readPriceFile(const shell::DataRoot& root) {
    const QString path = priceFilePath(root);
    const shell::LinesResult read = shell::readLines(path);
    // A read error is passed through with an empty table.
    if (!read.ok())
        return {{}, read.error};
    return parsePriceLines(read.lines, shell::displayPath(path));
}

// Every entry is written, header texts included, in table order.
QStringList priceFileLines(const PriceTable& table) {
    QStringList lines;
    for (const PriceEntry& e : table.entries)
        lines.append(shell::joinRecord(kPriceTag.toString(), {e.key, e.unit, e.price, e.factor}));
    return lines;
}

Status writePriceFile(const shell::DataRoot& root, const PriceTable& table) {
    // The table is checked before anything is written, so a bad entry never reaches the file.
    if (const QString problem = tableProblem(table); !problem.isEmpty())
        return Status::failure(QStringLiteral("単価を保存できません。\n%1").arg(problem));
    return shell::writeLines(priceFilePath(root), priceFileLines(table));
}

QByteArray exportText(const PriceTable& table) {
    QString text;
    for (const PriceEntry& e : table.entries) {
        if (isHeaderKey(e.key))
            continue;
        // The four parts are joined without change. No BOM is written.
        text += QStringList{e.key, e.unit, e.price, e.factor}.join(u'\t') + u'\n';
    }
    return text.toUtf8();
}

PriceFileRead parseImportText(const QByteArray& utf8) {
    PriceFileRead result;
    QByteArray bytes = utf8;
    // A UTF-8 BOM, as some spreadsheets save it, is dropped before decoding.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    // A single bad byte anywhere refuses the whole text.
    if (decoder.hasError()) {
        result.error = QStringLiteral(
            "UTF-8の文字として読めません(表計算ソフトからはUTF-8のタブ区切りで保存してください)。");
        return result;
    }
    QStringList lines = text.split(u'\n');
    // The text ends with LF, which leaves one empty last part; it is dropped here. Other blank
    // lines are skipped below but keep their place in the line numbers.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    QSet<QString> keys;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        const QStringList f = line.split(u'\t');
        const PriceEntry e{f.value(0).trimmed(), f.value(1).trimmed(), f.value(2).trimmed(),
                           f.value(3).trimmed()};
        QString problem;
        // "a\tb\tc" has three parts and is refused with the count 3. Each part is trimmed before
        // it is checked.
        if (f.size() != 4)
            problem = QStringLiteral("項目・単位・単価・率の4つをタブで区切ってください(%1個あります)。")
                          .arg(f.size());
        else if (isHeaderKey(e.key))
            problem = QStringLiteral("「%1」は単価の行ではありません。").arg(e.key);
        else
            problem = entryProblem(e);
        if (problem.isEmpty() && keys.contains(e.key))
            problem = QStringLiteral("「%1」が2回あります。").arg(e.key);
        if (!problem.isEmpty()) {
            result.error = QStringLiteral("%1行目: %2").arg(i + 1).arg(problem);
            result.table = {};
            return result;
        }
        keys.insert(e.key);
        result.table.entries.append(e);
    }
    return result;
}

// Each imported key is matched against the first merged entry with the same key. With `replace`,
// the whole entry is overwritten, its unit included. Otherwise only empty parts are filled: a
// current price "" with factor "5", merged with an import of "1200" and "3", gives 1200 and 5.
PriceTable mergeImported(const PriceTable& current, const PriceTable& imported, bool replace) {
    PriceTable merged = current;
    for (const PriceEntry& e : imported.entries) {
        auto it = std::find_if(merged.entries.begin(), merged.entries.end(),
                               [&](const PriceEntry& m) { return m.key == e.key; });
        if (it == merged.entries.end()) {
            merged.entries.append(e);
        } else if (replace) {
            *it = e;
        } else {
            // As the registries take another project's rows: what this table leaves empty is filled,
            // what it holds stays.
            if (it->price.isEmpty())
                it->price = e.price;
            if (it->factor.isEmpty())
                it->factor = e.factor;
        }
    }
    return merged;
}

} // namespace tv::quote
