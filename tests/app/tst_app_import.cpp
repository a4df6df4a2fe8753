// `torvanel import stb`: the dry-run text, the import itself and its exit codes.
#include "support/test_files.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace tv::test;
using namespace Qt::StringLiterals;

namespace {

// Holds one run of the executable: its exit code and both output streams decoded as UTF-8.
struct Result {
    int exitCode;
    QString out;
    QString err;
};

// Every call starts with `--data-root <root> import stb`, followed by `args`. The run gets up to
// 60 seconds to finish.
Result run(const QString& root, const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(TV_EXECUTABLE), QStringList{u"--data-root"_s, root, u"import"_s, u"stb"_s} + args);
    p.waitForFinished(60000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// The ST-Bridge file that the dry-run and import tests read.
const QString kFrame = QStringLiteral(TV_TEST_DATA_DIR "/stb/frame_1_4_sjis.stb");

} // namespace

class TestAppImport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void dryRunPrintsWhatWouldBeImported_data();
    void dryRunPrintsWhatWouldBeImported();
    void importKeepsOrReplaces();
    void refusals_data();
    void refusals();
};

void TestAppImport::dryRunPrintsWhatWouldBeImported_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("count");
    QTest::newRow("both") << QStringList() << 0 << 17;
    QTest::newRow("lists") << QStringList{u"--lists"_s} << 0 << 8;
    QTest::newRow("entries") << QStringList{u"--entries"_s} << 8 << 9;
    QTest::newRow("lists and entries") << QStringList{u"--entries"_s, u"--lists"_s} << 0 << 17;
}

void TestAppImport::dryRunPrintsWhatWouldBeImported() {
    QFETCH(QStringList, options);
    QFETCH(int, first);
    QFETCH(int, count);
    // List lines hold kind, floor, name and section. Entry lines hold kind, floor, name and two
    // numbers. The fields are separated by TABs.
    const QStringList all{u"柱\t1\tC1\tSN490B H-400×200×8×13"_s,
                          u"柱\t1\tC2\tBCR295 400×400×16"_s,
                          u"柱\t2\tC1\tSN490B H-400×200×8×13"_s,
                          u"柱\t2\tC2\tBCR295 400×400×16"_s,
                          u"大梁\t2\tG1\t[中央部] SN490B H-500×200×9×14 [端部] SN490B H-500×200×10×16"_s,
                          u"大梁\t2\tG2\tSN400B SH-450×200×9×14"_s,
                          u"大梁\tR\tG1\tSN490B BH-450×200×9×19"_s,
                          u"小梁\t小梁\tB1\tSS400 H-300×150×6.5×9"_s,
                          u"柱\t1\tC1\t4000\t2"_s,
                          u"柱\t1\tC2\t4000\t2"_s,
                          u"柱\t2\tC1\t3500\t2"_s,
                          u"柱\t2\tC2\t3500\t2"_s,
                          u"大梁\t2\tG1\t6000\t2"_s,
                          u"大梁\t2\tG2\t5000\t2"_s,
                          u"大梁\tR\tG1\t6000\t2"_s,
                          u"小梁\t2\tB1\t5000\t1"_s,
                          u"小梁\tR\tB1\t5000\t1"_s};
    QTemporaryDir dir;
    const Result r = run(dir.path(), QStringList{kFrame, u"--dry-run"_s} + options);
    QCOMPARE(r.exitCode, 0);
    // Standard output must match exactly, with every line ending in a newline. For "entries" that
    // means all.mid(8, 9) joined by newlines, plus one final newline.
    QCOMPARE(r.out, all.mid(first, count).join(u'\n') + u'\n');
    // What is not imported is reported on standard error, not standard output.
    QVERIFY2(r.err.contains(u"StbBrace 1本"_s), qPrintable(r.err));
    // No makeDataRoot is called here, so the folder starts empty and must still be empty after the
    // dry run.
    QVERIFY(QDir(dir.path()).isEmpty()); // a dry run does not even lay down the data folder
}

void TestAppImport::importKeepsOrReplaces() {
    QTemporaryDir dir;
    makeDataRoot(dir.path());
    const QString hasira = dir.filePath(u"List/HasiraListData.ini"_s);
    writeCp932Lines(hasira, {u"ZZLH'1'C1'H鋼'SS400･H･200･100･5.5･8'････'････''"_s});

    // The existing C1 on floor 1 is kept without --replace, giving 7 added, 0 replaced and 1 kept.
    // With --lists alone, the work file stays empty.
    Result r = run(dir.path(), {kFrame, u"--lists"_s});
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(r.err.contains(u"リストに追加 7件、置き換え 0件、既存のまま 1件"_s), qPrintable(r.err));
    QVERIFY(readBytes(hasira).startsWith(cp932Lines({u"ZZLH'1'C1'H鋼'SS400･H･200･100･5.5･8'････'････''"_s})));
    QVERIFY(readBytes(dir.filePath(u"WorkData/WorkData-1.ini"_s)).isEmpty());

    // A second run with --replace swaps all 8 list lines and writes 9 drafts. C1 now carries the
    // fixture's SN490B H-400×200×8×13 section.
    r = run(dir.path(), {kFrame, u"--replace"_s});
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(r.err.contains(u"リストに追加 0件、置き換え 8件、既存のまま 0件、積算の下書き 9件"_s),
             qPrintable(r.err));
    QVERIFY(readBytes(hasira).startsWith(cp932Lines({u"ZZLH'1'C1'H鋼'SN490B･H･400･200･8･13'････'････''"_s})));
}

void TestAppImport::refusals_data() {
    QTest::addColumn<QByteArray>("bytes"); // the file to import; empty: a missing file
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::newRow("not ST-Bridge") << QByteArray("<?xml version=\"1.0\"?><html/>") << 2
                                   << u"ST-Bridgeファイルではありません"_s;
    QTest::newRow("unknown version") << QByteArray("<ST_BRIDGE version=\"3.0\"/>") << 2 << u"版「3.0」"_s;
    // The empty byte array means in.stb is never written, so the command is given a path that does
    // not exist.
    QTest::newRow("missing file") << QByteArray() << 2 << u"取り込めません"_s;
}

void TestAppImport::refusals() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QTemporaryDir dir;
    makeDataRoot(dir.path());
    const QString file = dir.filePath(u"in.stb"_s);
    if (!bytes.isEmpty())
        writeBytes(file, bytes);
    // The list file is read before the run and compared afterwards, so a refused import must leave
    // it byte for byte unchanged.
    const QByteArray lists = readBytes(dir.filePath(u"List/HasiraListData.ini"_s));
    const Result r = run(dir.path(), {file});
    QCOMPARE(r.exitCode, exitCode);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    QCOMPARE(readBytes(dir.filePath(u"List/HasiraListData.ini"_s)), lists);
}

QTEST_GUILESS_MAIN(TestAppImport)
#include "tst_app_import.moc"
