// `torvanel quote`, `quote --xlsx` and `prices export / import` on the shipped office sample: the
// quotation's TAB text, the exit codes, and a bad import refused with nothing changed.
#include "../totals/workbook_reader.h"
#include "support/test_files.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct Run {
    int exitCode;
    QString out;
    QString err;
};

// Unlike the import tests, `args` is the whole command after `--data-root <root>`.
Run torvanel(const QString& root, const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(TV_EXECUTABLE), QStringList{u"--data-root"_s, root} + args);
    p.waitForFinished(60000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// A missing file reads as empty bytes, so before-and-after comparisons still work when the file is
// absent.
QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeUtf8(const QString& path, const QString& text) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text.toUtf8());
}

// The amount column of a line, as a number.
qint64 amountOf(const QString& line) {
    // Takes the last TAB field and strips its commas, so "150,000" gives 150000. A non-number such
    // as "?" gives 0.
    return line.section(u'\t', -1).remove(u',').toLongLong();
}

} // namespace

class TestQuoteCommandLine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void missingPricesExitOne();
    void pricedQuotationAddsUp();
    void badImportChangesNothing();
    void workbookHasAQuoteSheet();

private:
    QTemporaryDir m_dir;
    QString m_root;
    QString prices() const { return QDir(m_root).filePath(u"set/Tanka.ini"_s); }
};

// Qt runs the test slots in declaration order over this one root. So the prices imported by
// pricedQuotationAddsUp are still present for the later tests.
void TestQuoteCommandLine::initTestCase() {
    m_root = m_dir.filePath(u"root"_s);
    QCOMPARE(torvanel(m_root, {u"init"_s}).exitCode, 0);
    QVERIFY(QFile::exists(prices()));
    QCOMPARE(
        torvanel(m_root, {u"project"_s, u"open"_s, QDir(m_root).filePath(u"Data/サンプル事務所棟.tkd"_s)})
            .exitCode,
        0);
}

// A fresh installation has the default factors and no price: every line is listed as missing.
void TestQuoteCommandLine::missingPricesExitOne() {
    const Run run = torvanel(m_root, {u"quote"_s});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(u"単価が未設定です: 鋼材/H鋼/SN400B、"_s), qPrintable(run.err));
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    // 7.685 t × 1.05 = 8.06925, shown as 8.069. The empty price shows as "?".
    QVERIFY(lines.contains(u"材料費\t鋼材/H鋼/SN400B\t8.069\tt\t\t?"_s)); // 7.685 t designed + 5 %
    QCOMPARE(lines.last(), u"総額\t?"_s);

    const QString exported = m_dir.filePath(u"prices.txt"_s);
    QCOMPARE(torvanel(m_root, {u"prices"_s, u"export"_s, exported}).exitCode, 0);
    // The export's first line is the same steel key, with unit t, an empty price and the 5 that
    // gives the 5 % above.
    QVERIFY(bytesOf(exported).startsWith(u"鋼材/H鋼\tt\t\t5\n"_s.toUtf8()));
}

// Priced through an import of every key the quotation lists, the lines add up to 小計 and on.
void TestQuoteCommandLine::pricedQuotationAddsUp() {
    // Every six-field quotation line becomes an import line: its key (field 1), its unit (field
    // 3), a price of 1000 and an empty last field. Three fixed lines are then added after them.
    QString table;
    for (const QString& line : torvanel(m_root, {u"quote"_s}).out.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList f = line.split(u'\t');
        if (f.size() == 6)
            table += f[1] + u'\t' + f[3] + u"\t1000\t\n"_s;
    }
    table += u"自由/工作図 一式\t式\t150000\t1\n出精値引\t式\t-10000\t\n諸経費\t%\t\t5\n"_s;
    const QString file = m_dir.filePath(u"import.txt"_s);
    writeUtf8(file, table);
    QCOMPARE(torvanel(m_root, {u"prices"_s, u"import"_s, file}).exitCode, 0);

    const Run run = torvanel(m_root, {u"quote"_s});
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    qint64 sum = 0;
    // The last five lines are 小計, the overhead, the sum with overhead, the tax and the total.
    // Every line before them is summed.
    for (const QString& line : lines.first(lines.size() - 5))
        sum += amountOf(line);
    QVERIFY(lines.contains(u"その他\t自由/工作図 一式\t1\t式\t150,000\t150,000"_s));
    QCOMPARE(lines[lines.size() - 5].section(u'\t', 0, 0), u"小計"_s);
    QCOMPARE(amountOf(lines[lines.size() - 5]), sum);
    const qint64 overhead = amountOf(lines[lines.size() - 4]);
    // The 5 % overhead rounds half up. For sum = 1,000,010: (5,000,050 + 50) / 100 = 50,001,
    // against an exact 50,000.5.
    QCOMPARE(overhead, (sum * 5 + 50) / 100);
    QCOMPARE(amountOf(lines[lines.size() - 3]), sum + overhead);
    // The tax is a tenth of the sum with overhead, cut down by integer division.
    QCOMPARE(amountOf(lines[lines.size() - 2]), (sum + overhead) / 10);
    QCOMPARE(amountOf(lines.last()), sum + overhead + (sum + overhead) / 10);
}

void TestQuoteCommandLine::badImportChangesNothing() {
    const QByteArray before = bytesOf(prices());
    const QString file = m_dir.filePath(u"bad.txt"_s);
    writeUtf8(file, u"加工\tt\t120000\t\n運搬\tt\t12,5\t\n"_s);
    const Run run = torvanel(m_root, {u"prices"_s, u"import"_s, file, u"--replace"_s});
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(u"2行目: 「運搬」の単価「12,5」が円単位の整数ではありません。"_s),
             qPrintable(run.err));
    QCOMPARE(bytesOf(prices()), before);
    // An import file that does not exist is refused with the same exit code, 2.
    QCOMPARE(torvanel(m_root, {u"prices"_s, u"import"_s, m_dir.filePath(u"none.txt"_s)}).exitCode, 2);
}

void TestQuoteCommandLine::workbookHasAQuoteSheet() {
    const QString book = m_dir.filePath(u"見積.xlsx"_s);
    QCOMPARE(torvanel(m_root, {u"quote"_s, u"--xlsx"_s, book}).exitCode, 0);
    const tv::test::Workbook read = tv::test::readWorkbook(book);
    // The quotation sheet is the last of the seven sheets.
    QCOMPARE(read.sheets.size(), 7);
    const tv::test::WorkbookSheet& sheet = read.sheets.last();
    QCOMPARE(sheet.name, u"見積"_s);
    QCOMPARE(sheet.cells.value({0, 0}).value, u"御見積書"_s);
    // The project name comes from the sample project opened in initTestCase.
    QCOMPARE(sheet.cells.value({2, 1}).value, u"サンプル事務所棟"_s); // 件名: the project's name
    QVERIFY(sheet.cells.value({4, 1}).number);                        // 見積金額 (税込)
    QCOMPARE(sheet.cells.value({7, 5}).value, u"金額"_s);
    QCOMPARE(sheet.cells.value({8, 5}).numberFormat, u"#,##0"_s);
}

QTEST_GUILESS_MAIN(TestQuoteCommandLine)
#include "tst_quote_command_line.moc"
