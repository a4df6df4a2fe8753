// The price file: stored and read back, carried by the project bundle, exchanged as TAB text, and
// refused line by line when a line is bad.
#include "quote/price_table.h"
#include "quote/quotation.h"
#include "quote_fixtures.h"
#include "shell/project_bundle.h"
#include "shell/record_file.h"
#include "support/test_files.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace tv;
using namespace tv::quote;

namespace {

PriceTable sampleTable() {
    PriceTable t{{{u"鋼材/H鋼"_s, u"t"_s, u"98000"_s, u"5"_s},
                  {u"鋼材/普通鋼板/SN490B"_s, u"t"_s, u"1,120,000"_s, u"3.25"_s},
                  {u"ボルト/S10T/M20/60"_s, u"本"_s, u"95"_s, u""_s},
                  {u"自由/工作図 一式"_s, u"式"_s, u"150000"_s, u"1"_s},
                  {u"出精値引"_s, u"式"_s, u"-20000"_s, u""_s},
                  {u"諸経費"_s, u"%"_s, u""_s, u"5"_s}}};
    t.setHeaderText(kAddressee, u"○○建設株式会社"_s);
    t.setHeaderText(kConditions, u"1. 現場溶接は含みません。\n2. 有効期限後は再見積とします。"_s);
    return t;
}

} // namespace

class TestQuotePrices : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fileRoundTrip();
    void badFileLineRefused_data();
    void badFileLineRefused();
    void exportImportRoundTrip();
    void badImportLineRefused_data();
    void badImportLineRefused();
    void nonUtf8ImportRefused();
    void importMergesOrReplaces();
    void bundleCarriesPrices();
    void bundleWithoutPricesUsesDefaults();
};

void TestQuotePrices::fileRoundTrip() {
    QTemporaryDir dir;
    test::makeDataRoot(dir.path());
    const shell::DataRoot root(dir.path());
    QCOMPARE(readPriceFile(root).table, PriceTable()); // missing: empty, no error
    QVERIFY(readPriceFile(root).error.isEmpty());
    const PriceTable table = sampleTable();
    QVERIFY(writePriceFile(root, table).ok());
    const PriceFileRead read = readPriceFile(root);
    QCOMPARE(read.error, QString());
    QCOMPARE(read.table, table);
    QCOMPARE(read.table.headerText(kConditions),
             u"1. 現場溶接は含みません。\n2. 有効期限後は再見積とします。"_s);
    QCOMPARE(read.table.price(u"鋼材/普通鋼板/SN490B"), 1120000);
    QCOMPARE(read.table.factor(u"鋼材/普通鋼板/SN490B"), 325);
    // Stored as CP932 records.
    QCOMPARE(shell::readLines(priceFilePath(root)).lines.first(), u"ZZTK'鋼材/H鋼't'98000'5"_s);

    // A table with a bad entry is refused and the file stays as it was.
    PriceTable bad = table;
    bad.entries.append({u"加工"_s, u"t"_s, u"-1"_s, u""_s});
    QVERIFY(!writePriceFile(root, bad).ok());
    QCOMPARE(readPriceFile(root).table, table);
}

void TestQuotePrices::badFileLineRefused_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("reason");
    QTest::newRow("price not a number") << u"ZZTK'加工't'12万'"_s << u"整数ではありません"_s;
    QTest::newRow("price with decimals") << u"ZZTK'加工't'1200.5'"_s << u"整数ではありません"_s;
    QTest::newRow("negative price") << u"ZZTK'加工't'-1200'"_s << u"負の単価は出精値引だけ"_s;
    QTest::newRow("positive discount") << u"ZZTK'出精値引'式'1200'"_s << u"負の数で入力"_s;
    QTest::newRow("factor not a number") << u"ZZTK'鋼材/BH鋼't''five"_s << u"数ではありません"_s;
    QTest::newRow("negative factor") << u"ZZTK'鋼材/BH鋼't''-5"_s << u"負の数"_s;
    QTest::newRow("unknown unit") << u"ZZTK'加工'kg'1200'"_s << u"単位「kg」"_s;
    QTest::newRow("duplicate key") << u"ZZTK'鋼材/H鋼't'1'"_s << u"2回"_s;
    QTest::newRow("extra fields") << u"ZZTK'加工't'1'2'3"_s << u"多すぎ"_s;
}

// A bad line names the file and its line number, and nothing of the file is taken.
void TestQuotePrices::badFileLineRefused() {
    QFETCH(QString, line);
    QFETCH(QString, reason);
    const PriceFileRead read = parsePriceLines({u"ZZTK'鋼材/H鋼't'98000'5"_s, u""_s, line}, u"Tanka.ini"_s);
    QVERIFY2(read.error.contains(u"「Tanka.ini」の3行目"_s), qPrintable(read.error));
    QVERIFY2(read.error.contains(reason), qPrintable(read.error));
    QVERIFY(read.table.entries.isEmpty());
}

void TestQuotePrices::exportImportRoundTrip() {
    const PriceTable table = sampleTable();
    const QByteArray text = exportText(table);
    QVERIFY(text.startsWith(u"鋼材/H鋼\tt\t98000\t5\n"_s.toUtf8()));
    QVERIFY(!text.contains(u"見積/"_s.toUtf8())); // the header texts are not prices
    const PriceFileRead read = parseImportText(text);
    QCOMPARE(read.error, QString());
    PriceTable pricesOnly = table;
    pricesOnly.entries.removeIf([](const PriceEntry& e) { return isHeaderKey(e.key); });
    QCOMPARE(read.table, pricesOnly);
    // A spreadsheet's CR LF and byte order mark read the same.
    QCOMPARE(parseImportText("\xEF\xBB\xBF" + QByteArray(text).replace("\n", "\r\n")).table, pricesOnly);
}

void TestQuotePrices::badImportLineRefused_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("reason");
    QTest::newRow("price not a number") << u"加工\tt\tabc\t"_s.toUtf8() << u"整数ではありません"_s;
    QTest::newRow("negative price") << u"運搬\tt\t-5\t"_s.toUtf8() << u"負の単価"_s;
    QTest::newRow("factor not a number") << u"鋼材/H鋼\tt\t\t5%"_s.toUtf8() << u"数ではありません"_s;
    QTest::newRow("unknown unit") << u"加工\tton\t1\t"_s.toUtf8() << u"単位「ton」"_s;
    QTest::newRow("duplicate key") << u"溶接\tm\t700\t"_s.toUtf8() << u"2回"_s;
    QTest::newRow("three fields") << u"加工\tt\t1"_s.toUtf8() << u"3個"_s;
    QTest::newRow("header text") << u"見積/宛先\t\t\tA社"_s.toUtf8() << u"単価の行ではありません"_s;
}

void TestQuotePrices::badImportLineRefused() {
    QFETCH(QByteArray, line);
    QFETCH(QString, reason);
    const PriceFileRead read =
        parseImportText(u"溶接\tm\t700\t\n出精値引\t式\t-5000\t\n"_s.toUtf8() + line + "\n");
    QVERIFY2(read.error.startsWith(u"3行目: "_s), qPrintable(read.error));
    QVERIFY2(read.error.contains(reason), qPrintable(read.error));
    QVERIFY(read.table.entries.isEmpty());
}

// A file a spreadsheet saved in Shift-JIS is refused as a whole, not read as garbled keys.
void TestQuotePrices::nonUtf8ImportRefused() {
    const PriceFileRead read = parseImportText(QByteArray("\x89\xc1\x8d\x48\tt\t1000\t\n"));
    QVERIFY2(read.error.contains(u"UTF-8の文字として読めません"_s), qPrintable(read.error));
    QVERIFY(read.table.entries.isEmpty());
}

void TestQuotePrices::importMergesOrReplaces() {
    const PriceTable current = sampleTable();
    const PriceTable imported{{{u"鋼材/H鋼"_s, u"t"_s, u"99000"_s, u""_s},
                               {u"諸経費"_s, u"%"_s, u"0"_s, u"8"_s},
                               {u"運搬"_s, u"t"_s, u"8000"_s, u""_s}}};
    const PriceTable merged = mergeImported(current, imported, false);
    QCOMPARE(merged.entries.size(), current.entries.size() + 1);
    QCOMPARE(merged.price(u"鋼材/H鋼"), 98000); // held: stays
    QCOMPARE(merged.factor(u"鋼材/H鋼"), 500);
    QCOMPARE(merged.price(u"諸経費"), 0); // empty: filled
    QCOMPARE(merged.factor(u"諸経費"), 500);
    QCOMPARE(merged.entries.last().key, u"運搬"_s); // new: appended

    const PriceTable replaced = mergeImported(current, imported, true);
    QCOMPARE(replaced.price(u"鋼材/H鋼"), 99000);
    QCOMPARE(replaced.factor(u"鋼材/H鋼"), std::nullopt);
    QCOMPARE(replaced.factor(u"諸経費"), 800);
    QCOMPARE(replaced.price(u"ボルト/S10T/M20/60"), 95); // not imported: stays
    QCOMPARE(replaced.headerText(kAddressee), u"○○建設株式会社"_s);
}

// Saved into the bundle and opened again on another data root, the prices come back whole; an
// installation without a price file (older than it) still saves.
void TestQuotePrices::bundleCarriesPrices() {
    QTemporaryDir dir;
    const QString first = dir.filePath(u"a"_s), second = dir.filePath(u"b"_s);
    test::makeDataRoot(first);
    test::makeDataRoot(second);
    const shell::DataRoot rootA(first), rootB(second);
    const QString bundle = dir.filePath(u"a/Data/物件.tkd"_s);
    QVERIFY(shell::ProjectBundle::save(rootA, bundle).ok()); // no Tanka.ini yet
    QVERIFY(writePriceFile(rootA, sampleTable()).ok());
    QVERIFY(shell::ProjectBundle::save(rootA, bundle).ok());
    const shell::ProjectBundle::Reading reading = shell::ProjectBundle::read(bundle);
    QCOMPARE(reading.refusal, QString());
    QCOMPARE(reading.doubts, QStringList());
    QVERIFY(shell::ProjectBundle::open(rootB, reading, u"物件"_s, bundle).ok());
    QCOMPARE(readPriceFile(rootB).table, sampleTable());
    // New keeps the prices, as it keeps the registries.
    QVERIFY(shell::ProjectBundle::createNew(rootB, u"新"_s, dir.filePath(u"b/Data/新.tkd"_s)).ok());
    QCOMPARE(readPriceFile(rootB).table, sampleTable());
}

// A bundle saved before prices existed opens with an empty price file: every factor its default
// and no price set (never zero).
void TestQuotePrices::bundleWithoutPricesUsesDefaults() {
    QTemporaryDir dir;
    test::makeDataRoot(dir.path());
    const shell::DataRoot root(dir.path());
    QVERIFY(writePriceFile(root, sampleTable()).ok());
    const QString bundle = dir.filePath(u"old.tkd"_s);
    test::writeCp932Lines(bundle, {u"ZZBW'H鋼'400*200*8*13'66'"_s, u"ZZ01'1'柱'1'C1"_s});
    const shell::ProjectBundle::Reading reading = shell::ProjectBundle::read(bundle);
    QCOMPARE(reading.refusal, QString());
    QVERIFY(shell::ProjectBundle::open(root, reading, u"old"_s, bundle).ok());
    const PriceFileRead read = readPriceFile(root);
    QCOMPARE(read.error, QString());
    QCOMPARE(read.table, PriceTable());

    totals::TotalsTables tables;
    test::addSteel(tables, u"普通鋼板"_s, u"SS400"_s, u"1000.00"_s);
    test::addRow(tables, totals::TableId::Bolt, {u""_s, u"S10T"_s, u"M20"_s, u"60"_s, u"100"_s});
    const Quotation q = computeQuotation(tables, read.table);
    QCOMPARE(*q.lines[0].quantity, 1030);   // 3 % on plates
    QCOMPARE(*q.lines[2].quantity, 104000); // after 加工
    QCOMPARE(q.missingPrices, (QStringList{u"鋼材/普通鋼板/SS400"_s, u"加工"_s, u"ボルト/S10T/M20/60"_s,
                                           u"運搬"_s, u"建方"_s}));
}

QTEST_GUILESS_MAIN(TestQuotePrices)
#include "tst_quote_prices.moc"
