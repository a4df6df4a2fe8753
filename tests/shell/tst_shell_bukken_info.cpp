// The project figures in set/BukkenInfo.ini: carried by the bundle through save, open and New,
// absent from older bundles, and refused when a number is not a positive number.
#include "shell/bukken_info.h"
#include "shell/project_bundle.h"
#include "shell/record_file.h"
#include "support/test_files.h"

#include <QTemporaryDir>
#include <QTest>

using namespace tv::shell;
using namespace tv::test;
using namespace Qt::StringLiterals;

namespace {

BukkenInfo withArea(const QString& area, const QString& structure = {}) {
    BukkenInfo info;
    info.floorArea = area;
    info.structure = structure;
    return info;
}

} // namespace

class TestBukkenInfo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void travelsWithTheBundle();
    void olderBundlesAndMissingFilesMeanNothingEntered();
    void refusesNumbersThatAreNotPositive_data();
    void refusesNumbersThatAreNotPositive();

private:
    QString bundle(const QString& name) const { return m_root.file(kDataFolder, name); }

    std::unique_ptr<QTemporaryDir> m_dir;
    DataRoot m_root;
};

void TestBukkenInfo::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    makeDataFolders(m_dir->path());
    m_root = DataRoot(m_dir->path());
    for (const WorkingFile& file : kWorkingFiles)
        if (!file.mayBeMissing)
            writeCp932Lines(workingFilePath(m_root, file), {});
    writeCp932Lines(workingFilePath(m_root, kWorkingFiles[6]), {u"ZZ01'柱'1'C1"_s});
}

void TestBukkenInfo::travelsWithTheBundle() {
    BukkenInfo figures = withArea(u"1250.5"_s, u"S造 3階建て 'A'"_s);
    figures.steelPerAreaHigh = u"0.2"_s;
    figures.boltsPerTonLow = u"30"_s;
    QVERIFY(writeBukkenInfo(m_root, figures).ok());
    QVERIFY(ProjectBundle::save(m_root, bundle(u"A.tkd"_s)).ok());
    QVERIFY(readBytes(bundle(u"A.tkd"_s)).contains(cp932Lines({u"ZZBI'延床面積'1250.5"_s})));

    QVERIFY(writeBukkenInfo(m_root, withArea(u"99"_s)).ok());
    QVERIFY(ProjectBundle::open(m_root, ProjectBundle::read(bundle(u"A.tkd"_s)), u"A"_s, bundle(u"A.tkd"_s))
                .ok());
    BukkenInfoRead read = readBukkenInfo(m_root);
    QVERIFY(read.error.isEmpty() && read.problems.isEmpty());
    BukkenInfo stored = figures;
    stored.structure = u"S造 3階建て ’A’"_s; // the record separator is kept as its look-alike
    QCOMPARE(read.info, stored);

    // New describes another building: its figures start empty, and carrying the input over keeps them.
    QVERIFY(ProjectBundle::createNew(m_root, u"B"_s, bundle(u"B.tkd"_s)).ok());
    QCOMPARE(readBukkenInfo(m_root).info, BukkenInfo{});
    QVERIFY(writeBukkenInfo(m_root, figures).ok());
    QVERIFY(ProjectBundle::createNew(m_root, u"C"_s, bundle(u"C.tkd"_s), true).ok());
    QCOMPARE(readBukkenInfo(m_root).info.floorArea, u"1250.5"_s);
}

void TestBukkenInfo::olderBundlesAndMissingFilesMeanNothingEntered() {
    // Saved without the file: nothing is refused, and the bundle holds no ZZBI line.
    QVERIFY(!QFile::exists(bukkenInfoPath(m_root)));
    QVERIFY(ProjectBundle::save(m_root, bundle(u"old.tkd"_s)).ok());
    QVERIFY(!readBytes(bundle(u"old.tkd"_s)).contains("ZZBI"));
    QCOMPARE(readBukkenInfo(m_root).info, BukkenInfo{});

    // Opening a bundle from before the figures empties the figures of the project left behind.
    QVERIFY(writeBukkenInfo(m_root, withArea(u"500"_s, u"RC造"_s)).ok());
    const ProjectBundle::Reading reading = ProjectBundle::read(bundle(u"old.tkd"_s));
    QVERIFY(reading.refusal.isEmpty() && reading.doubts.isEmpty());
    QVERIFY(ProjectBundle::open(m_root, reading, u"old"_s, bundle(u"old.tkd"_s)).ok());
    const BukkenInfoRead read = readBukkenInfo(m_root);
    QVERIFY(read.error.isEmpty() && read.problems.isEmpty());
    QCOMPARE(read.info, BukkenInfo{});

    // A copy of the figures file is no bundle.
    writeCp932Lines(bundle(u"copy.tkd"_s), {u"ZZBI'延床面積'500"_s});
    QVERIFY(ProjectBundle::read(bundle(u"copy.tkd"_s)).refusal.contains(u"BukkenInfo.ini"_s));
}

void TestBukkenInfo::refusesNumbersThatAreNotPositive_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("problem");
    QTest::newRow("letters") << u"ZZBI'延床面積'abc"_s << u"延床面積「abc」は正の数ではありません。"_s;
    QTest::newRow("zero") << u"ZZBI'延床面積'0"_s << u"延床面積「0」は正の数ではありません。"_s;
    QTest::newRow("negative") << u"ZZBI'延床面積'-120"_s << u"延床面積「-120」は正の数ではありません。"_s;
    QTest::newRow("number then text")
        << u"ZZBI'延床面積'120m2"_s << u"延床面積「120m2」は正の数ではありません。"_s;
    QTest::newRow("range end") << u"ZZBI'高力ボルト上限(本/t)'x"_s
                               << u"高力ボルト上限(本/t)「x」は正の数ではありません。"_s;
}

void TestBukkenInfo::refusesNumbersThatAreNotPositive() {
    QFETCH(QString, line);
    QFETCH(QString, problem);
    writeCp932Lines(bukkenInfoPath(m_root), {line, u"ZZBI'構造種別'S造"_s});
    const BukkenInfoRead read = readBukkenInfo(m_root);
    QCOMPARE(read.problems, QStringList{problem + u"(BukkenInfo.iniの値は使いません)"_s});
    QCOMPARE(read.info, withArea(QString(), u"S造"_s));

    // The window checks what is typed with the same rule.
    BukkenInfo typed;
    (line.contains(u"上限"_s) ? typed.boltsPerTonHigh : typed.floorArea) = line.section(u'\'', 2);
    QCOMPARE(bukkenInfoProblems(typed), QStringList{problem});
}

QTEST_MAIN(TestBukkenInfo)
#include "tst_shell_bukken_info.moc"
