// The plausibility findings of a run, one case per kind of finding on a one-entry project, and none
// on the clean project.
#include "shell/bukken_info.h"
#include "support/test_files.h"
#include "totals/summary_print.h"
#include "totals/totals_findings.h"
#include "totals/totals_run.h"
#include "totals_fixtures.h"

#include <QTemporaryDir>
#include <QTest>

using namespace tv::test;
using namespace tv::totals;
using namespace Qt::StringLiterals;
using tv::shell::BukkenInfo;
using tv::shell::DataRoot;

namespace {

// One column of 7 m (462 kg) with 16 high-strength bolts: 34.6 bolts per tonne.
QMap<int, QString> cleanColumn() {
    // Keys are cell numbers for sheetRecord. Cells 8 and 9 (3500 and 2) give 7 m, and the 66
    // registered for this size in BuzaiWeight.ini gives 462 kg. The 16 bolts in cell 23 over 0.462
    // t give 34.6 per tonne.
    return {{1, u"柱"_s},     {2, u"1"_s},         {3, u"C1"_s},
            {5, u"SN490B"_s}, {6, u"H鋼"_s},       {7, u"H-400×200×8×13"_s},
            {8, u"3500"_s},   {9, u"2"_s},         {12, u"H"_s},
            {13, u"T"_s},     {14, u"2"_s},        {15, u"9"_s},
            {16, u"1.5"_s},   {20, u"HTB-F10T"_s}, {21, u"M20"_s},
            {22, u"75"_s},    {23, u"16"_s}};
}

using Change = QMap<int, QString>;

BukkenInfo figures(const QString& area, const QString& steelHigh = {}, const QString& boltsHigh = {}) {
    BukkenInfo info;
    info.floorArea = area;
    info.steelPerAreaHigh = steelHigh;
    info.boltsPerTonHigh = boltsHigh;
    return info;
}

} // namespace

// Lets BukkenInfo be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(tv::shell::BukkenInfo)

class TestTotalsFindings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void findings_data();
    void findings();
    void printsSummaryAndFindings();
};

void TestTotalsFindings::findings_data() {
    QTest::addColumn<Change>("change"); // cells of the column row changed from the clean one
    QTest::addColumn<BukkenInfo>("info");
    QTest::addColumn<QStringList>("expected"); // the findings' rows: kind, text, sheet, page, row

    // 462 kg over 4 m2 lies inside the default 0.050–0.250, so this gives no finding. Over 10 m2
    // it gives 0.0462, shown as 0.046 and below the range.
    const BukkenInfo area = figures(u"4"_s); // 0.1155 t/m2
    // With no floor area there is no steel per area ratio to judge. The 34.6 bolts per tonne lies
    // inside 20.0–150.0, so the clean entry yields no findings at all.
    QTest::newRow("clean") << Change{} << BukkenInfo{} << QStringList{};
    QTest::newRow("clean with floor area") << Change{} << area << QStringList{};
    // Only 400*200*8*13 has a unit weight in BuzaiWeight.ini, so this other H section has none.
    QTest::newRow("no unit weight")
        << Change{{7, u"H-300×300×10×15"_s}} << BukkenInfo{}
        << QStringList{u"単位重量なし\t単位重量が未登録です:「H鋼 SN490B H-300×300×10×15」\t柱積算\t1\t1"_s};
    // Kansan.ini registers HT2 at 9 only, the clean weld cells, so a value of 40 in cell 15 has no
    // rate.
    QTest::newRow("no weld rate") << Change{{15, u"40"_s}} << BukkenInfo{}
                                  << QStringList{
                                         u"換算率なし\t溶接換算率が未登録です:「HT2 40」\t柱積算\t1\t1"_s};
    QTest::newRow("mark not listed")
        << Change{{3, u"C7"_s}} << BukkenInfo{}
        << QStringList{u"リストにない符号\t符号「C7」が柱リストにありません。\t柱積算\t1\t1"_s};
    // JointListData.ini is written empty, so any joint mark is unlisted, and the finding says the
    // joint is not totalled.
    QTest::newRow("joint mark not listed")
        << Change{{10, u"J5"_s}, {11, u"1"_s}} << BukkenInfo{}
        << QStringList{
               u"リストにないジョイント\tジョイント符号「J5」がジョイントリストにありません(集計されません)。"
               u"\t柱積算\t1\t1"_s};
    QTest::newRow("zero length") << Change{{8, u"0"_s}} << BukkenInfo{}
                                 << QStringList{u"数量0\t長さまたは本数が0です。\t柱積算\t1\t1"_s};
    // An empty bolt count gives two findings. One is the row's zero quantity. The other is the
    // run-wide ratio of 0.0 bolts per tonne, which carries no sheet, page or row.
    QTest::newRow("no bolt count")
        << Change{{23, QString()}} << BukkenInfo{}
        << QStringList{u"数量0\tボルト本数が0です。\t柱積算\t1\t1"_s,
                       u"目安外\t高力ボルト/鋼材量が0.0 本/tです(目安 20.0～150.0 本/t)。\t\t\t"_s};
    QTest::newRow("steel per area below")
        << Change{} << figures(u"10"_s)
        << QStringList{u"目安外\t鋼材量/延床面積が0.046 t/m2です(目安 0.050～0.250 t/m2)。\t\t\t"_s};
    // 0.462 / 4 = 0.1155, printed as 0.116, is above the user's upper bound of 0.1. The lower
    // bound stays at the default 0.050.
    QTest::newRow("steel per area above the user's range")
        << Change{} << figures(u"4"_s, u"0.1"_s)
        << QStringList{u"目安外\t鋼材量/延床面積が0.116 t/m2です(目安 0.050～0.100 t/m2)。\t\t\t"_s};
    // 34.6 is above the user's upper bound of 30, while the lower bound stays at the default 20.0.
    QTest::newRow("bolts per tonne above the user's range")
        << Change{} << figures({}, {}, u"30"_s)
        << QStringList{u"目安外\t高力ボルト/鋼材量が34.6 本/tです(目安 20.0～30.0 本/t)。\t\t\t"_s};
}

void TestTotalsFindings::findings() {
    // The Change alias is needed here: QFETCH takes the type as a macro argument, and the comma in
    // QMap<int, QString> would split it.
    QFETCH(Change, change);
    QFETCH(BukkenInfo, info);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    makeDataFolders(dir.path());
    const DataRoot root(dir.path());
    QMap<int, QString> column = cleanColumn();
    // QMap::insert of a whole map overwrites the clean cells with the changed ones and adds new
    // keys such as 10 and 11.
    column.insert(change);
    // Only the column sheet gets a row. The other sheets and lists exist but are empty, so the run
    // sees one entry, reported as page 1, row 1.
    writeCp932Lines(root.file(tv::shell::kWorkDataFolder, u"WorkData-1.ini"_s), {line(sheetRecord(column))});
    writeCp932Lines(root.file(tv::shell::kWorkDataFolder, u"WorkData-2.ini"_s), {});
    writeCp932Lines(root.file(tv::shell::kWorkDataFolder, u"WorkData-3.ini"_s), {});
    // Registers C1 in the column list, so the clean mark is listed and C7 is not.
    writeCp932Lines(root.file(tv::shell::kListFolder, u"HasiraListData.ini"_s),
                    {u"ZZLH'1'C1'H鋼'SN490B･H･400･200･8･13'････'････''"_s});
    writeCp932Lines(root.file(tv::shell::kListFolder, u"HariListData.ini"_s), {});
    writeCp932Lines(root.file(tv::shell::kListFolder, u"JointListData.ini"_s), {});
    writeCp932Lines(root.file(tv::shell::kSetFolder, u"BuzaiWeight.ini"_s), {u"ZZBW'H鋼'400*200*8*13'66'"_s});
    writeCp932Lines(root.file(tv::shell::kSetFolder, u"Kansan.ini"_s), {u"ZZKN'HT2'9'1.5"_s});
    TotalsRegistries registries;
    // The registries must load before the run, which takes the joint list, weights and rates from
    // them.
    QVERIFY(loadTotalsRegistries(root, registries.lists, registries.weights, registries.rates).ok());
    TotalsTables tables;
    QVERIFY(RunTotals(tables, root, registries.lists.JointList, registries.weights, registries.rates).ok());

    // The summary is built first because findPlausibilityProblems takes it together with the
    // tables, lists and figures.
    const TotalsSummary summary = summarize(tables, registries.lists, info);
    const tv::services::TextGrid grid =
        findingsGrid(findPlausibilityProblems(tables, registries.lists, summary, info));
    QStringList rows;
    // Row 0 of the findings grid is its header, so the loop starts at 1. Each row's cells are
    // joined with tabs to match the expected strings.
    for (int row = 1; row < grid.rowCount(); ++row)
        rows.append(grid.rowTexts(row).join(u'\t'));
    QCOMPARE(rows, expected);
}

// The printout titles every page with the project and the date, and carries on to a new page after
// 42 bands; the findings follow the summary under their heading.
void TestTotalsFindings::printsSummaryAndFindings() {
    tv::services::TextGrid summary;
    // A header and 40 data rows, numbered 1–40 in the second column.
    summary.resize(41, 4);
    summary.setRowTexts(0, {u"区分"_s, u"項目"_s, u"数量"_s, u"単位"_s});
    for (int row = 1; row < 41; ++row)
        summary.setRowTexts(row, {u"階別鋼材"_s, QString::number(row), u"1.00"_s, u"kg"_s});
    // A zero-quantity finding on the beam sheet. It prints as sheet 梁積算, page 1, row 7.
    QList<Finding> findings{
        {FindingKind::ZeroQuantity, u"長さまたは本数が0です。"_s, 0, {SourceSheet::Beam, 7, 1}}};
    const tv::services::PrintDocument document =
        PrintSummary(summary, findingsGrid(findings), u"A棟"_s, QDate(2026, 4, 1));
    // The 41 summary rows fill the first page, so the findings push the printout onto a second.
    QCOMPARE(document.pages.size(), 2);
    QStringList texts;
    for (const tv::services::PrintPage& page : document.pages) {
        QCOMPARE(page.texts.first().text, u"集計サマリー：A棟　2026年4月1日"_s);
        for (const tv::services::PrintText& text : page.texts)
            texts.append(text.text);
    }
    // 41 summary bands and a gap fill the first page: the heading starts the second.
    const int heading = int(texts.indexOf(u"確認事項"_s));
    // The text just before the heading is a page title, which shows that the heading opens the
    // second page.
    QCOMPARE(texts.value(heading - 1), u"集計サマリー：A棟　2026年4月1日"_s);
    // The heading also comes after the last summary row.
    QVERIFY(heading > texts.indexOf(u"40"_s));
    // After the heading come the five column titles, then the single finding's five cells.
    QCOMPARE(texts.mid(heading + 1),
             (QStringList{u"種類"_s, u"内容"_s, u"シート"_s, u"頁"_s, u"行"_s, u"数量0"_s,
                          u"長さまたは本数が0です。"_s, u"梁積算"_s, u"1"_s, u"7"_s}));
}

QTEST_MAIN(TestTotalsFindings)
#include "tst_totals_findings.moc"
