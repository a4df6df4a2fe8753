// The rows behind the totals on generated projects: every row's contributions add up to it as the
// table adds and rounds, every generated row shows up behind some row, and the summary's weights by
// floor and by kind add up to the steel table's total.
#include "services/num.h"
#include "shell/record_file.h"
#include "support/test_files.h"
#include "totals/totals_explain.h"
#include "totals/totals_run.h"
#include "totals/totals_summary.h"
#include "totals_fixtures.h"
#include "totals_project.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace tv::test;
using namespace tv::totals;
using namespace Qt::StringLiterals;
using tv::shell::DataRoot;

namespace {

constexpr QChar kTimes = QChar(0x00D7);

// A random project whose every row adds to at least one table: members, plates, flat bars, decks,
// welds, bolts, painting, coating, galvanizing and joint marks (some not registered), and unit
// weights and weld rates left out for some sizes and classes.
class ProjectGenerator {
public:
    // The same seed always yields the same project, so a failing seed reproduces.
    explicit ProjectGenerator(quint32 seed) : m_random(seed) {}

    // Writes every sheet, list, weight and rate file from one generator. The order of the calls
    // below fixes which draws each file gets.
    void write(const DataRoot& root) {
        const auto work = [&](const QString& name) { return root.file(tv::shell::kWorkDataFolder, name); };
        writeCp932Lines(work(u"WorkData-1.ini"_s), sheet(u"ZZ01"_s, u"柱"_s, u"C"_s));
        writeCp932Lines(work(u"WorkData-2.ini"_s), sheet(u"ZZ02"_s, u"梁"_s, u"G"_s));
        writeCp932Lines(work(u"WorkData-3.ini"_s), secondary());
        QStringList joints;
        // Six joints, J0–J5. The second field is 1 for J0 and J3 and 0 for the rest, and the third
        // cycles 9, 12, 15. Sheet rows draw J0–J7, so two marks stay unregistered.
        for (int j = 0; j < 6; ++j)
            joints.append(
                u"ZZLJ'J%1'%2'SN490B･%3･150･400･2･HTB-F10T･M20･8'SN490B･6･100･200･2･HTB-F10T･M20･4'"_s.arg(j)
                    .arg(j % 3 == 0 ? 1 : 0)
                    .arg(9 + j % 3 * 3));
        writeCp932Lines(root.file(tv::shell::kListFolder, u"JointListData.ini"_s), joints);
        writeCp932Lines(root.file(tv::shell::kListFolder, u"HasiraListData.ini"_s), {});
        // The column list stays empty. G1 is listed under 2 and G2 under 小梁 only.
        writeCp932Lines(root.file(tv::shell::kListFolder, u"HariListData.ini"_s),
                        {u"ZZLB'2'G1'SN490B･H･400･200･8･13'"_s, u"ZZLB'小梁'G2'SN490B･H･300･150･6.5･9'"_s});
        QStringList weights{u"ZZBW'H鋼'400*200*8*13'66'"_s, u"ZZBW'H鋼'300*150*6.5*9'36.7'"_s,
                            u"ZZBW'平鋼'9*75'5.3'"_s, u"ZZBW'C形鋼'100*50*20*2.3'4.06'"_s,
                            u"ZZBW'鋼管(角)'200*200*9'52.3'"_s};
        // A plate's weight is its thickness times 7.85, for thicknesses 6–25; for example, 12
        // gives 94.2.
        for (int t = 6; t <= 25; ++t)
            if (t != 16) // one plate thickness without a unit weight
                weights.append(u"ZZBW'普通鋼板'%1'%2'"_s.arg(t).arg(t * 7.85));
        writeCp932Lines(root.file(tv::shell::kSetFolder, u"BuzaiWeight.ini"_s), weights);
        QStringList rates;
        // Rates are written for HT2 and HF1 only. Welds that addWeld makes as HT1 or HF2 therefore
        // find no rate.
        for (int t = 6; t <= 25; ++t)
            rates.append(u"ZZKN'HT2'%1'%2"_s.arg(t).arg(t * 0.15));
        for (int t = 6; t <= 25; ++t)
            rates.append(u"ZZKN'HF1'%1'%2"_s.arg(t).arg(t * 0.11));
        writeCp932Lines(root.file(tv::shell::kSetFolder, u"Kansan.ini"_s), rates);
    }

private:
    // Uniform over 0..n-1; for example, pick(4) gives 0 to 3.
    int pick(int n) { return int(m_random.bounded(n)); }
    // A uniformly drawn element of list.
    template <typename T> const T& any(const QList<T>& list) { return list[pick(int(list.size()))]; }

    // A two-decimal text with a whole part from low to high-1 and a zero-padded fraction. For
    // example, hundredths(0, 20) may give 0.07 or 19.99.
    QString hundredths(int low, int high) {
        return u"%1.%2"_s.arg(low + pick(high - low)).arg(pick(100), 2, 10, QLatin1Char('0'));
    }

    void addWeld(QMap<int, QString>& c, int first) {
        // Fills the four weld cells from first onward. All three choices here are H, so the cell
        // is always H, yet the call still takes a draw from the generator.
        c[first] = any(QList<QString>{u"H"_s, u"H"_s, u"H"_s});
        c[first + 1] = any(QList<QString>{u"T"_s, u"F"_s});
        c[first + 2] = any(QList<QString>{u"2"_s, u"1"_s});
        c[first + 3] = any(QList<QString>{u"9"_s, u"12"_s, u"9.5"_s, u"30"_s}); // 30: no rate
    }

    // Each entry starts with a member row and is followed by 0–5 rows of plates, flat bars or
    // bolts.
    QStringList sheet(const QString& tag, const QString& kind, const QString& markLetter) {
        static const QList<QStringList> members{{u"H鋼"_s, u"H-400×200×8×13"_s},
                                                {u"H鋼"_s, u"H-300×150×6.5×9"_s},
                                                {u"鋼管(角)"_s, u"□-200×200×9"_s},
                                                {u"BH鋼"_s, u"BH-600×250×12×22"_s}};
        QStringList lines;
        // 15 to 44 entries, each 1 to 6 rows long.
        const int entries = 15 + pick(30);
        for (int e = 0; e < entries; ++e) {
            const int length = 1 + pick(6);
            for (int r = 0; r < length; ++r) {
                QMap<int, QString> c;
                if (r == 0) {
                    const QStringList& m = any(members);
                    c = {{1, kind},
                         {2, any(QList<QString>{u"1"_s, u"2"_s, u"3"_s, u"R"_s})},
                         {3, markLetter + QString::number(1 + pick(3))},
                         {5, u"SN490B"_s},
                         {6, m[0]},
                         {7, m[1]},
                         {8, QString::number(1000 + pick(8000))},
                         {9, QString::number(1 + pick(4))}};
                    // About one member row in three gets a joint mark in cell 10 and 1 or 2 in
                    // cell 11.
                    if (pick(3) == 0) {
                        c[10] = u"J%1"_s.arg(pick(8)); // J6 and J7 are not registered
                        c[11] = QString::number(1 + pick(2));
                    }
                    // One member row in five is galvanized. Because cell 17 is then taken, the
                    // painting and coating step below skips that row.
                    if (pick(5) == 0)
                        c[17] = u"溶融亜鉛"_s;
                } else {
                    // Three cases in four are a sized plate, a plate by length or a flat bar; the
                    // fourth is bolts of one of three grades.
                    switch (pick(4)) {
                    case 0:
                        c = {
                            {5, u"SS400"_s},
                            {6, u"PL"_s},
                            {7, u"PL-%1×%2×%3"_s.arg(6 + pick(12)).arg(100 + pick(300)).arg(100 + pick(400))},
                            {9, QString::number(1 + pick(4))}};
                        break;
                    case 1:
                        c = {{5, u"SS400"_s},
                             {6, u"PL"_s},
                             {7, u"PL-%1"_s.arg(9 + pick(10))},
                             {8, QString::number(100 + pick(900))},
                             {9, QString::number(1 + pick(3))}};
                        break;
                    case 2:
                        c = {{5, u"SS400"_s},
                             {6, u"PL"_s},
                             {7, u"FLB-9×75"_s},
                             {8, QString::number(200 + pick(800))},
                             {9, QString::number(1 + pick(6))}};
                        break;
                    default:
                        c = {{20, any(QList<QString>{u"HTB-F10T"_s, u"S10T"_s, u"普通ボルト"_s})},
                             {21, u"M20"_s},
                             {22, QString::number(55 + 5 * pick(6))},
                             {23, QString::number(4 + pick(30))}};
                        break;
                    }
                }
                // Half of all rows get weld cells 12–15 and a two-decimal value in cell 16.
                if (pick(2) == 0)
                    addWeld(c, 12), c[16] = hundredths(0, 20);
                // Half of the rows not galvanized get painting or a fire coating of 20, 25 or 30,
                // with a two-decimal value in cell 19.
                if (!c.contains(17) && pick(2) == 0) {
                    c[17] = pick(2) ? u"塗装有"_s : u"耐火被覆:%1"_s.arg(20 + 5 * pick(3));
                    c[19] = hundredths(0, 40);
                }
                lines.append(line(workRecord(tag, c, 28)));
            }
        }
        return lines;
    }

    // 20–79 rows: about one in five is bolts, one in five is decks, and the rest are members that
    // are painted or galvanized.
    QStringList secondary() {
        static const QList<QStringList> members{{u"C形鋼"_s, u"C-100×50×20×2.3"_s},
                                                {u"普通鋼板"_s, u"PL-9"_s},
                                                {u"平鋼"_s, u"FLB-9×75"_s},
                                                {u"山形鋼"_s, u"L-65×65×6"_s}}; // no unit weight
        QStringList lines;
        const int rows = 20 + pick(60);
        for (int i = 0; i < rows; ++i) {
            QMap<int, QString> c;
            switch (pick(5)) {
            case 0:
                c = {{1, u"BOLT"_s}, {2, u"2"_s},  {4, u"普通ボルト"_s},
                     {5, u"M16"_s},  {6, u"40"_s}, {8, QString::number(1 + pick(20))}};
                break;
            case 1:
                c = {{1, u"床版"_s}, {2, u"3"_s}, {4, u"SS400"_s}, {9, hundredths(1, 80)}};
                break;
            default: {
                const QStringList& m = any(members);
                c = {{1, u"胴縁"_s},  {2, any(QList<QString>{u"1"_s, u"2"_s, QString()})},
                     {4, u"SS400"_s}, {5, m[0]},
                     {6, m[1]},       {9, hundredths(0, 50)}};
                // On this sheet the weld cells start at 10.
                if (pick(2) == 0)
                    addWeld(c, 10), c[16] = hundredths(0, 10);
                // Two in three are painted and one in three is galvanized.
                c[17] = pick(3) ? u"塗装有"_s : u"溶融亜鉛"_s;
                c[20] = hundredths(0, 20);
                break;
            }
            }
            lines.append(line(workRecord(u"ZZ03"_s, c, 25)));
        }
        return lines;
    }

    QRandomGenerator m_random;
};

// Bolt table rows, and joint rows whose column 1 reads BOLT, add their quantities as piece counts.
// Every other row adds them as decimals.
bool countsPieces(const TotalsTables& tables, TableId id, int row) {
    return id == TableId::Bolt || (id == TableId::Joint && tables.table(id).text(row, 1) == u"BOLT");
}

} // namespace

class TestTotalsProvenance : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rowsBehindAddUp_data();
    void rowsBehindAddUp();
    void explainsAPreparedRow();
};

void TestTotalsProvenance::rowsBehindAddUp_data() {
    QTest::addColumn<quint32>("seed");
    // Five fixed seeds give five reproducible projects.
    for (const quint32 seed : {1u, 7u, 42u, 2024u, 99991u})
        QTest::addRow("seed %u", seed) << seed;
}

void TestTotalsProvenance::rowsBehindAddUp() {
    QFETCH(quint32, seed);
    QTemporaryDir dir;
    makeDataFolders(dir.path());
    const DataRoot root(dir.path());
    ProjectGenerator(seed).write(root);
    TotalsRegistries registries;
    QVERIFY(loadTotalsRegistries(root, registries.lists, registries.weights, registries.rates).ok());
    TotalsTables tables;
    QVERIFY(RunTotals(tables, root, registries.lists.JointList, registries.weights, registries.rates).ok());
    // Every row the run read from the sheets, indexed by position, which the coverage check below
    // uses.
    const SourceRows& sources = tables.provenance().sources();
    QVERIFY(sources.size() > 100);

    QSet<int> seen;
    for (int t = 0; t < kTableCount; ++t) {
        const TableId id = TableId(t);
        const tv::services::TextGrid& grid = tables.table(id);
        // A table has a total row when its last row reads 合計 in column 1. That row is left out of
        // the data rows and checked on its own.
        const bool hasTotal = grid.rowCount() > 1 && grid.text(grid.rowCount() - 1, 1) == u"合計";
        const int dataEnd = hasTotal ? grid.rowCount() - 1 : grid.rowCount();
        QList<SourceLine> all;
        for (int row = 1; row < dataEnd; ++row) {
            // The source lines behind one table row, each with its quantity, share, source index
            // and sheet place.
            const QList<SourceLine> lines = explainRow(tables, id, row);
            const QString where = u"table %1 row %2"_s.arg(t).arg(row);
            // Every data row must have at least one row behind it.
            QVERIFY2(!lines.isEmpty(), qPrintable(where));
            QString quantity;
            qint64 units = 0;
            for (const SourceLine& l : lines) {
                // Adding the sources' quantities in order, in the row's mode, must give exactly
                // the row's quantity text, rounding included.
                quantity =
                    AddQuantityText(quantity, l.quantity,
                                    countsPieces(tables, id, row) ? QuantityModeCount : QuantityModeDecimal);
                // Shares are whole units. Their sum must equal the share cell scaled by
                // 10^decimals; for example, 47.10 with 2 decimals gives 4710.
                units += l.shareUnits;
                seen.insert(l.source);
                // Places use 1-based rows and 38 rows per page: row 38 is on page 1 and row 39 on
                // page 2.
                QVERIFY(l.place.row >= 1 && l.place.page == (l.place.row - 1) / 38 + 1);
            }
            QCOMPARE(quantity, grid.text(row, quantityColumn(id)));
            const ShareColumn share = shareColumn(id);
            // Skipped for tables without a share column and for rows whose share cell is empty.
            if (share.column >= 0 && !grid.text(row, share.column).isEmpty()) {
                const double scale = std::pow(10.0, share.decimals);
                QVERIFY2(units == std::llround(tv::services::Num(grid.text(row, share.column)) * scale),
                         qPrintable(where));
            }
            // Collected over the data rows for the total row check below.
            all += lines;
        }
        // The total row lists the rows behind every data row, in the table's order.
        if (hasTotal)
            QCOMPARE(explainRow(tables, id, grid.rowCount() - 1).size(), all.size());
    }
    // Every generated row adds to some table row.
    for (int source = 0; source < sources.size(); ++source)
        QVERIFY2(seen.contains(source), qPrintable(u"source %1"_s.arg(source)));

    // Built with empty project figures, since only the weight groupings are checked here.
    const TotalsSummary summary = summarize(tables, registries.lists, {});
    const tv::services::TextGrid& steel = tables.table(TableId::Steel);
    // Column 8 of the steel table's last row holds its total. Scaling to hundredths, as the
    // summary counts, turns 462.00 into 46200.
    const qint64 total = std::llround(tv::services::Num(steel.text(steel.rowCount() - 1, 8)) * 100);
    QVERIFY(total > 0);
    QCOMPARE(summary.steelHundredths, total);
    // The weights grouped by floor and those grouped by kind must each add back to the same total.
    for (const QList<WeightGroup>& groups : {summary.byFloor, summary.byKind}) {
        qint64 sum = 0;
        for (const WeightGroup& g : groups)
            sum += g.hundredths;
        QCOMPARE(sum, total);
    }
    // Secondary beams are told from girders by the beam list: G2 is listed as 小梁 only.
    QVERIFY(summary.byKind[int(MemberKind::Girder)].hundredths > 0);
    // Registered joint marks on the sheets add weight under JointPlate.
    QVERIFY(summary.byKind[int(MemberKind::JointPlate)].hundredths > 0);
}

// A row fed by a sheet plate and by a joint's splice plates, and a deck row without a weight.
void TestTotalsProvenance::explainsAPreparedRow() {
    QTemporaryDir dir;
    makeDataFolders(dir.path());
    const DataRoot root(dir.path());
    writeTotalsProject(root);
    TotalsRegistries registries;
    QVERIFY(loadTotalsRegistries(root, registries.lists, registries.weights, registries.rates).ok());
    TotalsTables tables;
    QVERIFY(RunTotals(tables, root, registries.lists.JointList, registries.weights, registries.rates).ok());
    const tv::services::TextGrid& steel = tables.table(TableId::Steel);
    // The steel row whose columns 1–3 match name, grade and size, or -1 when there is none.
    const auto rowOf = [&](const QString& name, const QString& grade, const QString& size) {
        for (int row = 1; row < steel.rowCount(); ++row)
            if (steel.text(row, 1) == name && steel.text(row, 2) == grade && steel.text(row, 3) == size)
                return row;
        return -1;
    };
    // The 12 mm plate row has two sources: a plate row on the column sheet and joint J2 used once
    // on the beam sheet. Each tab-separated line gives the sheet, page and row, the entry's cells,
    // then the quantity and the weight.
    QCOMPARE(explainText(explainRow(tables, TableId::Steel, rowOf(u"普通鋼板"_s, u"SS400"_s, u"12"_s))),
             u"柱積算\t1\t3\t1\tC1\tSS400 PL PL-12\t0.50\t47.10\n"
             u"梁積算\t1\t2\t\t\tJOINT J2×1\t0.24\t22.61"_s);
    // Decks have no unit weight, so the weight field is empty in both lines.
    QCOMPARE(explainText(explainRow(tables, TableId::Steel, rowOf(u"床版"_s, u"SS400"_s, QString()))),
             u"梁積算\t1\t4\t\t\tSS400 床版\t25.50\t\n"
             u"副部材積算\t1\t4\t\t床版\tSS400\t12.50\t"_s);
    // The total row lists what is behind every data row; a row outside the table lists nothing.
    QCOMPARE(explainRow(tables, TableId::Steel, steel.rowCount() - 1).size(), 12);
    // An index equal to rowCount is one past the last row.
    QVERIFY(explainRow(tables, TableId::Steel, steel.rowCount()).isEmpty());
}

QTEST_MAIN(TestTotalsProvenance)
#include "tst_totals_provenance.moc"
