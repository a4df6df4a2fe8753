// `torvanel totals` and `torvanel print totals-NAME` on the prepared project: the tables as TAB text,
// the run's messages on standard error and the exit codes.
#include "totals/totals_print.h"
#include "totals/totals_tables.h"
#include "totals_project.h"
#include "workbook_reader.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace tv::test;
using namespace Qt::StringLiterals;

namespace {

// The exit code and the UTF-8 decoded standard output and standard error of one child run.
struct Run {
    int exitCode;
    QString out;
    QString err;
};

Run torvanel(const QString& root, const QStringList& args) {
    QProcess p;
    // --data-root always comes first, so every run reads the temporary project and not a user's
    // data.
    p.start(QStringLiteral(TV_EXECUTABLE), QStringList{u"--data-root"_s, root} + args);
    // Waits up to 60 s; the output is read only after the process has ended.
    p.waitForFinished(60000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// The header texts of the table with id index, then each expected row, all joined by TAB and ended
// by a newline.
QString tableLines(int index) {
    QString text = tv::totals::headerTexts(tv::totals::TableId(index)).join(u'\t') + u'\n';
    const QList<QList<QStringList>> tables = expectedTables();
    for (const QStringList& row : tables[index])
        text += row.join(u'\t') + u'\n';
    return text;
}

// The standard error of a run in which a unit weight is missing, ending in its completion line.
const QString kMessages =
    u"単位重量が登録されていない部材があります。 / 登録後再度集計してください。\n終了しました。\n"_s;

} // namespace

class TestTotalsCommandLine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void printsEveryTable();
    void printsOneTable();
    void unreadableWorkFileExitsTwo();
    void printsATableAsPdf();
    void writesTheTablesAsAWorkbook();
    void explainsARowAndPrintsTheSummary();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_root;
};

// Runs before each slot; reassigning the unique_ptr deletes the previous directory, so every slot
// starts from a freshly written project.
void TestTotalsCommandLine::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_root = m_dir->path();
    makeDataFolders(m_root);
    writeTotalsProject(tv::shell::DataRoot(m_root));
}

void TestTotalsCommandLine::printsEveryTable() {
    const Run run = torvanel(m_root, {u"totals"_s});
    QString expected;
    const QStringList names{u"steel"_s, u"weld"_s, u"bolt"_s, u"coating"_s, u"galv"_s, u"joint"_s};
    for (int i = 0; i < 6; ++i)
        expected += u"# "_s + names[i] + u'\n' + tableLines(i) + u'\n';
    QCOMPARE(run.out, expected);
    QCOMPARE(run.err, kMessages);
    QCOMPARE(run.exitCode, 1); // a unit weight is missing
}

void TestTotalsCommandLine::printsOneTable() {
    const Run run = torvanel(m_root, {u"totals"_s, u"--table"_s, u"weld"_s});
    QCOMPARE(run.out, tableLines(1));
    QVERIFY(run.out.startsWith(u"\t分類\t厚\t数量\t換算率\t隅肉6㍉換算(m)\n"_s)); // 6 mm fillet
    QCOMPARE(run.exitCode, 1);
    // Registered, the run is complete.
    const QString weights = tv::shell::DataRoot(m_root).file(tv::shell::kSetFolder, u"BuzaiWeight.ini"_s);
    // Appending the missing unit weight, in CP932, leaves only the completion message and exit
    // code 0.
    writeBytes(weights, readBytes(weights) + cp932Lines({u"ZZBW'C形鋼'100*50*5*7.5'9.36'"_s}));
    const Run complete = torvanel(m_root, {u"totals"_s, u"--table"_s, u"coating"_s});
    QCOMPARE(complete.out, tableLines(3));
    QCOMPARE(complete.err, u"終了しました。\n"_s);
    QCOMPARE(complete.exitCode, 0);
    // An unknown table name is a usage error and exits with 2.
    QCOMPARE(torvanel(m_root, {u"totals"_s, u"--table"_s, u"paint"_s}).exitCode, 2);
}

void TestTotalsCommandLine::unreadableWorkFileExitsTwo() {
    const QString file = tv::shell::DataRoot(m_root).file(tv::shell::kWorkDataFolder, u"WorkData-2.ini"_s);
    // Writes a line that CP932 cannot decode, which makes the whole run fail before printing
    // anything.
    writeBytes(file, QByteArray("ZZ02'\x81\x20'\r\n"));
    const Run run = torvanel(m_root, {u"totals"_s});
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.out.isEmpty());
    QVERIFY2(run.err.contains(u"WorkData-2.ini"_s), qPrintable(run.err));
    // A lost work file is reported, never laid down again as an empty one.
    writeCp932Lines(file, {});
    const QString secondary =
        tv::shell::DataRoot(m_root).file(tv::shell::kWorkDataFolder, u"WorkData-3.ini"_s);
    QVERIFY(QFile::remove(secondary));
    const Run lost =
        torvanel(m_root, {u"print"_s, u"totals-steel"_s, u"--pdf"_s, m_dir->filePath(u"s.pdf"_s)});
    QCOMPARE(lost.exitCode, 2);
    QVERIFY2(lost.err.contains(u"WorkData-3.ini」がありません。"_s), qPrintable(lost.err));
    // The missing file stays missing and no PDF is written.
    QVERIFY(!QFile::exists(secondary));
    QVERIFY(!QFile::exists(m_dir->filePath(u"s.pdf"_s)));
}

void TestTotalsCommandLine::printsATableAsPdf() {
    const QString pdf = m_dir->filePath(u"joint.pdf"_s);
    const Run run = torvanel(m_root, {u"print"_s, u"totals-joint"_s, u"--pdf"_s, pdf});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(u"PDFファイルに保存しました"_s), qPrintable(run.err));
    // One page: the title, then every row of the table with its cells in order on a line of its own.
    const QString printed = pdfText(pdf);
    // The extracted text holds exactly one form feed, which the test takes as one page.
    QCOMPARE(printed.count(u'\f'), 1);
    QList<QStringList> printedLines;
    for (const QString& text : printed.split(u'\n'))
        printedLines.append(text.split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts));
    QCOMPARE(printedLines.value(0), QStringList{u"JOINTの数量集計表"_s});
    for (QStringList row : expectedJoint()) {
        // Empty cells print nothing, so they are dropped before the row is looked for.
        row.removeAll(QString());
        QVERIFY2(printedLines.contains(row), qPrintable(row.join(u' ') + u" missing in:\n"_s + printed));
    }
}

void TestTotalsCommandLine::writesTheTablesAsAWorkbook() {
    const QString file = m_dir->filePath(u"集計.xlsx"_s);
    const Run run = torvanel(m_root, {u"totals"_s, u"--xlsx"_s, file});
    QCOMPARE(run.exitCode, 1); // written, with a unit weight missing
    QVERIFY(run.out.isEmpty());
    QCOMPARE(run.err,
             kMessages + u"Excelファイルに保存しました: "_s + QDir::toNativeSeparators(file) + u'\n');
    const Workbook book = readWorkbook(file);
    QCOMPARE(book.sheets.size(), tv::totals::kTableCount);
    for (int i = 0; i < tv::totals::kTableCount; ++i)
        QCOMPARE(book.sheets[i].name, tv::totals::tableCaption(tv::totals::TableId(i)));

    // The folder does not exist: the save fails with exit 1 and the folder is not created.
    const QString lost = m_dir->filePath(u"無い/集計.xlsx"_s);
    const Run failed = torvanel(m_root, {u"totals"_s, u"--xlsx"_s, lost});
    QCOMPARE(failed.exitCode, 1);
    QVERIFY2(failed.err.contains(u"保存先のフォルダがありません。"_s), qPrintable(failed.err));
    QVERIFY(!QFileInfo::exists(QFileInfo(lost).absolutePath()));
    // --xlsx without a file name is a usage error and exits with 2.
    QCOMPARE(torvanel(m_root, {u"totals"_s, u"--xlsx"_s}).exitCode, 2);
}

// `--explain` counts rows as the clipboard text does after its header; `--summary` prints the
// summary and the findings; both exit as the run does.
void TestTotalsCommandLine::explainsARowAndPrintsTheSummary() {
    Run run = torvanel(m_root, {u"totals"_s, u"--explain"_s, u"steel"_s, u"1"_s});
    QCOMPARE(run.out, u"柱積算\t1\t1\t1\tC1\tSN490B H鋼 H-400×200×8×13\t7.00\t462.00\n"_s);
    QCOMPARE(run.err, kMessages);
    QCOMPARE(run.exitCode, 1);

    run = torvanel(m_root, {u"totals"_s, u"--explain"_s, u"steel"_s, u"0"_s});
    QCOMPARE(run.exitCode, 2);
    // Rows are counted from 1, and row 0 is refused with the valid range, 1 to 11.
    QVERIFY(run.err.endsWith(u"表「steel」に行「0」はありません(1～11を指定してください)。\n"_s));
    QVERIFY(run.out.isEmpty());

    run = torvanel(m_root, {u"totals"_s, u"--summary"_s});
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.out.startsWith(u"# summary\n区分\t項目\t数量\t単位\n"_s));
    QVERIFY(run.out.contains(u"\n合計\t鋼材\t0.739\tt\n"_s));
    QVERIFY(run.out.contains(u"\n\n# findings\n種類\t内容\tシート\t頁\t行\n単位重量なし\t"_s));

    // The printout: titled with the date, the summary's rows, then the findings.
    const QString pdf = m_dir->filePath(u"summary.pdf"_s);
    run = torvanel(m_root, {u"print"_s, u"summary"_s, u"--pdf"_s, pdf});
    QCOMPARE(run.exitCode, 1);
    // simplified() folds the PDF's line breaks and spacing into single spaces, so the phrases can
    // be found as plain text.
    const QString printed = pdfText(pdf).simplified();
    QVERIFY2(printed.startsWith(u"集計サマリー "_s + QDate::currentDate().toString(u"yyyy年M月d日"_s)),
             qPrintable(printed));
    QVERIFY(printed.contains(u"合計 鋼材 0.739 t"_s));
    // The findings heading must follow the summary's total row.
    QVERIFY(printed.indexOf(u"確認事項"_s) > printed.indexOf(u"合計 鋼材"_s));
    QVERIFY(printed.contains(u"単位重量なし"_s));
}

QTEST_GUILESS_MAIN(TestTotalsCommandLine)
#include "tst_totals_command_line.moc"
