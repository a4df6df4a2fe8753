// An ST-Bridge import taken into a project: the list files and the draft entries of the sheets as
// written, the collision choices, and the files switched in together or not at all.
#include "lists/list_files.h"
#include "sheets/sheet_layout.h"
#include "sheets/work_file.h"
#include "shell/durable_file.h"
#include "stb_import/stb_apply.h"
#include "stb_import/stb_mapping.h"
#include "stb_import/stb_reader.h"
#include "support/test_files.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace tv::stb_import;
using namespace tv::test;
using namespace Qt::StringLiterals;

namespace {

ImportPlan framePlan() {
    const StbReadResult read = readStbFile(QStringLiteral(TV_TEST_DATA_DIR "/stb/frame_2_0_2_utf8.stb"));
    if (!read.ok())
        qWarning() << read.refusal;
    return planImport(read.document);
}

// Every file under the data root with its bytes.
QMap<QString, QByteArray> snapshot(const QString& root) {
    QMap<QString, QByteArray> files;
    QDir dir(root);
    for (const QString& folder : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        for (const QString& name : QDir(dir.filePath(folder)).entryList(QDir::Files | QDir::Hidden))
            files.insert(folder + u'/' + name, readBytes(dir.filePath(folder + u'/' + name)));
    return files;
}

// Cells 1 to 9 (kind, floor, mark, comment, grade, name, size, length, count) of the entries' first rows.
QStringList entryHeads(const QString& path, tv::sheets::SheetKind kind) {
    tv::services::TextGrid grid;
    tv::sheets::setUpSheetGrid(grid, kind);
    if (!tv::sheets::loadSheet(grid, path).ok())
        return {u"unreadable"_s};
    QStringList heads;
    for (int row = tv::sheets::kFirstDataRow; row < grid.rowCount(); ++row)
        if (tv::sheets::startsEntry(grid, row)) {
            QStringList cells;
            for (int c = 1; c <= 9; ++c)
                cells.append(grid.text(row, c));
            heads.append(cells.join(u'|'));
        }
    return heads;
}

} // namespace

class TestStbApply : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void importWritesListsAndDrafts();
    void collisionsKeptOrReplacedPerLine();
    void failureAtAnyStepChangesNothing();
};

void TestStbApply::importWritesListsAndDrafts() {
    QTemporaryDir dir;
    makeDataRoot(dir.path());
    const tv::shell::DataRoot root(dir.path());
    // An entry the project had: it stays where the sort puts it.
    writeCp932Lines(root.file(tv::shell::kListFolder, tv::lists::kHasiraListFile),
                    {u"ZZLH'1'C0'H鋼'SS400･H･200･100･5.5･8'････'････''"_s});
    const ImportPlan plan = framePlan();
    ImportChoices choices;
    const ImportOutcome outcome = applyImport(root, plan, choices);
    QVERIFY2(outcome.status.ok(), qPrintable(outcome.status.error));
    QCOMPARE(outcome.counts.added, 8);
    QCOMPARE(outcome.draftsAdded, 9);

    tv::lists::MemberLists lists;
    QVERIFY(tv::lists::LoadLists(root, lists).ok());
    QStringList hasira, hari;
    for (const auto& e : lists.HasiraList)
        if (!e.isDeleted())
            hasira.append(tv::lists::hasiraLine(e));
    for (const auto& e : lists.HariList)
        if (!e.isDeleted())
            hari.append(tv::lists::hariLine(e));
    QCOMPARE(hasira, QStringList({u"ZZLH'1'C0'H鋼'SS400･H･200･100･5.5･8'････'････''"_s,
                                  u"ZZLH'1'C1'H鋼'SN490B･H･400･200･8･13'････'････''"_s,
                                  u"ZZLH'1'C2'鋼管(角)'BCR295･400･400･16･･'････'････''"_s,
                                  u"ZZLH'2'C1'H鋼'SN490B･H･400･200･8･13'････'････''"_s,
                                  u"ZZLH'2'C2'鋼管(角)'BCR295･400･400･16･･'････'････''"_s}));
    QCOMPARE(hari, QStringList({u"ZZLB'2'G1'SN490B･H･500･200･9･14'SN490B･H･500･200･10･16"_s,
                                u"ZZLB'2'G2'SN400B･SH･450･200･9･14'･････"_s,
                                u"ZZLB'R'G1'SN490B･BH･450･200･9･19'･････"_s,
                                u"ZZLB'小梁'B1'SS400･H･300･150･6.5･9'･････"_s}));

    // The drafts as the dialogs' OK makes them: columns with their length and count, girders with
    // welded ends and the centre section first (its length without the end parts), small beams joined by
    // plates to the G1 girders.
    QCOMPARE(
        entryHeads(root.file(tv::shell::kWorkDataFolder, u"WorkData-1.ini"), tv::sheets::SheetKind::Column),
        QStringList({u"柱|1|C1||SN490B|H鋼|H-400×200×8×13|4000|2"_s,
                     u"柱|1|C2||BCR295|鋼管(角)|□-400×400×16|4000|2"_s,
                     u"柱|2|C1||SN490B|H鋼|H-400×200×8×13|3500|2"_s,
                     u"柱|2|C2||BCR295|鋼管(角)|□-400×400×16|3500|2"_s}));
    QCOMPARE(
        entryHeads(root.file(tv::shell::kWorkDataFolder, u"WorkData-2.ini"), tv::sheets::SheetKind::Beam),
        QStringList(
            {u"梁|2|G1||SN490B|H鋼|H-500×200×9×14|4400|2"_s, u"梁|2|G2||SN400B|SH鋼|SH-450×200×9×14|5000|2"_s,
             u"梁|R|G1||SN490B|BH鋼|BH-450×200×9×19|6000|2"_s, u"梁|2|B1||SS400|H鋼|H-300×150×6.5×9|4800|1"_s,
             u"梁|R|B1||SS400|H鋼|H-300×150×6.5×9|4800|1"_s}));
    // 2 G1's end sections run out to the splices 800 mm from each end (joint_start, joint_end).
    tv::services::TextGrid beams;
    tv::sheets::setUpSheetGrid(beams, tv::sheets::SheetKind::Beam);
    QVERIFY(tv::sheets::loadSheet(beams, root.file(tv::shell::kWorkDataFolder, u"WorkData-2.ini")).ok());
    QCOMPARE(beams.text(tv::sheets::kFirstDataRow + 1, 7), u"H-500×200×10×16"_s);
    QCOMPARE(beams.text(tv::sheets::kFirstDataRow + 1, 8), u"1600"_s);
    QCOMPARE(outcome.draftProblems.size(), 1); // the note on the ロ部 welds of the column drafts
}

void TestStbApply::collisionsKeptOrReplacedPerLine() {
    const ImportPlan plan = framePlan();
    tv::lists::MemberLists lists;
    tv::lists::appendEntry(
        lists.HasiraList,
        tv::lists::HasiraListEntry{
            u"１"_s, u"C1"_s, u"H鋼"_s, u"SS400･H･300･150･6.5･9"_s, u"････"_s, u"････"_s, {}, {}});
    tv::lists::appendEntry(
        lists.HariList, tv::lists::HariListEntry{u"2"_s, u"Ｇ1"_s, u"SS400･H･300･150･6.5･9"_s, u"･････"_s});
    tv::lists::appendEntry(lists.HariList,
                           tv::lists::HariListEntry{u"3"_s, u"G1"_s, u"SS400･H･300･150･6.5･9"_s, u"･････"_s});
    const QList<bool> collisions = findCollisions(plan, lists);
    // 柱 1 C1 (typed full-width "１") and 大梁 2 G1 ("Ｇ1") collide; nothing else does.
    QCOMPARE(collisions, QList<bool>({true, false, false, false, true, false, false, false}));

    QList<bool> replace(plan.entries.size(), false);
    replace[4] = true; // replace 2 G1, keep 1 C1
    const MergeCounts counts = mergeEntries(lists, plan, replace);
    QCOMPARE(counts.added, 6);
    QCOMPARE(counts.replaced, 1);
    QCOMPARE(counts.kept, 1);
    // The kept 1 C1 is the project's, as typed; no second 1 C1 was added.
    int ones = 0;
    for (const auto& e : lists.HasiraList)
        if (e.Mark == u"C1" && (e.Floor == u"1" || e.Floor == u"１")) {
            ++ones;
            QCOMPARE(e.Spec1, u"SS400･H･300･150･6.5･9"_s);
        }
    QCOMPARE(ones, 1);
    QCOMPARE(lists.HariList[0].Mark, u"G1"_s);
    QCOMPARE(lists.HariList[0].Centre, u"SN490B･H･500･200･9･14"_s);
    QCOMPARE(lists.HariList[2].Floor, u"3"_s); // 3 G1 untouched, ordered by floor
    QVERIFY(lists.HariList.last().isDeleted());
}

// Whatever write, sync or rename fails (a failure after the lists are staged among them), every file
// of the data root is as it was.
void TestStbApply::failureAtAnyStepChangesNothing() {
    QTemporaryDir dir;
    makeDataRoot(dir.path());
    const tv::shell::DataRoot root(dir.path());
    const QMap<QString, QByteArray> before = snapshot(dir.path());
    const ImportPlan plan = framePlan();

    // A clean run in a copy counts the steps.
    QTemporaryDir probeDir;
    makeDataRoot(probeDir.path());
    tv::shell::setWriteFaults({});
    QVERIFY(applyImport(tv::shell::DataRoot(probeDir.path()), plan, {}).status.ok());
    const tv::shell::WriteCounts steps = tv::shell::writeCounts();
    QVERIFY(steps.renames > 5);

    for (int failAt = 0; failAt < steps.renames; ++failAt) {
        const tv::shell::ScopedWriteFaults faults({-1, -1, failAt, -1});
        const ImportOutcome outcome = applyImport(root, plan, {});
        if (outcome.status.ok())
            continue; // a failing rename of a file that is thrown away afterwards
        QCOMPARE(snapshot(dir.path()), before);
    }
    for (int failAt = 0; failAt < steps.syncs; failAt += 3) {
        const tv::shell::ScopedWriteFaults faults({-1, failAt, -1, -1});
        if (!applyImport(root, plan, {}).status.ok())
            QCOMPARE(snapshot(dir.path()), before);
    }
    {
        // The disk fills up while the work files are staged, after the lists.
        const tv::shell::ScopedWriteFaults faults({steps.bytes - 10, -1, -1, -1});
        QVERIFY(!applyImport(root, plan, {}).status.ok());
        QCOMPARE(snapshot(dir.path()), before);
    }
}

QTEST_GUILESS_MAIN(TestStbApply)
#include "tst_stb_import_apply.moc"
