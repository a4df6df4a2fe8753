// The totals run on a large project: 20,000 column rows, 20,000 beam rows, 5,000 secondary rows
// and 300 joint marks, the three work files read from disk in every run; and the comparison of two
// such projects.
#include "shell/project_bundle.h"
#include "shell/record_file.h"
#include "shell/working_files.h"
#include "totals/estimate_compare.h"
#include "totals/totals_explain.h"
#include "totals/totals_findings.h"
#include "totals/totals_run.h"
#include "totals/totals_summary.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

using namespace tv::totals;

namespace {

// The column and beam sheets get kSheetRows rows each, and the secondary sheet gets
// kSecondaryRows. The joint list registers kJointMarks marks, J0 to J299.
constexpr int kSheetRows = 20000;
constexpr int kSecondaryRows = 5000;
constexpr int kJointMarks = 300;

// Sheet sizes use the multiplication sign. The weight registry writes the same sizes with '*' in
// its place so that they find a weight.
const QStringList kHSizes{QStringLiteral("400×200×8×13"),  QStringLiteral("350×175×7×11"),
                          QStringLiteral("300×150×6.5×9"), QStringLiteral("500×200×10×16"),
                          QStringLiteral("588×300×12×20"), QStringLiteral("250×125×6×9")};

// Joins the tag and cells 1 to count with apostrophes. Cell k therefore lands at field index k,
// and any key missing from cells gives an empty field; with count 28 a line has 29 fields.
QString record(const QString& tag, const QMap<int, QString>& cells, int count) {
    QStringList fields{tag};
    for (int k = 1; k <= count; ++k)
        fields.append(cells.value(k));
    return fields.join(u'\'');
}

// One sheet: entries of five rows (member, two plates, a flat bar, a bolt row) with welds, painting
// or galvanizing and a joint mark on the member row.
QStringList sheetLines(const QString& tag, const QString& kind) {
    QStringList lines;
    // Rows come in entries of five: entry is i / 5, and i % 5 picks the member row, two plate
    // rows, a flat-bar row or a bolt row.
    for (int i = 0; i < kSheetRows; ++i) {
        const int entry = i / 5;
        QMap<int, QString> c;
        switch (i % 5) {
        case 0:
            // Joint marks cycle through J0 to J319 while only J0 to J299 are registered, so 20 of
            // every 320 entries carry an unregistered mark. Cell 17 is galvanizing on every tenth
            // entry and painting otherwise.
            c = {{1, kind},
                 {2, QString::number(entry % 9 + 1)},
                 {3, QStringLiteral("C%1").arg(entry % 40)},
                 {5, QStringLiteral("SN490B")},
                 {6, QStringLiteral("H鋼")},
                 {7, QStringLiteral("H-") + kHSizes[entry % kHSizes.size()]},
                 {8, QString::number(3000 + entry % 17 * 100)},
                 {9, QString::number(1 + entry % 4)},
                 {10, QStringLiteral("J%1").arg(entry % (kJointMarks + 20))}, // some marks are not registered
                 {11, QStringLiteral("2")},
                 {17, entry % 10 == 0 ? QStringLiteral("溶融亜鉛") : QStringLiteral("塗装有")},
                 {19, QStringLiteral("%1.25").arg(entry % 30)}};
            break;
        case 1:
        case 2:
            // Plate thickness is 9 + (i % 3) × 3; for example, i = 6 gives 9 and i = 7 gives 12.
            c = {{5, QStringLiteral("SS400")},
                 {6, QStringLiteral("PL")},
                 {7, QStringLiteral("PL-%1×%2×%3").arg(9 + i % 3 * 3).arg(200 + entry % 5 * 50).arg(300)},
                 {9, QStringLiteral("2")},
                 {17, QStringLiteral("耐火被覆:%1").arg(20 + entry % 3 * 5)},
                 {19, QStringLiteral("3.5")}};
            break;
        case 3:
            c = {{5, QStringLiteral("SS400")},
                 {6, QStringLiteral("PL")},
                 {7, QStringLiteral("FLB-9×75")},
                 {8, QStringLiteral("600")},
                 {9, QStringLiteral("4")}};
            break;
        default:
            // The bolt row fills only cells 20 to 23 before the common cells are added.
            c = {{20, QStringLiteral("HTB-F10T")},
                 {21, QStringLiteral("M20")},
                 {22, QString::number(60 + entry % 4 * 5)},
                 {23, QStringLiteral("16")}};
            break;
        }
        // Cells 12 to 16 are set on every row, bolt rows included. Cell 13 alternates with the
        // parity of i, and cell 15 is 9.5 on every seventh row and 6 + i % 10 otherwise.
        c.insert(12, QStringLiteral("H"));
        c.insert(13, i % 2 ? QStringLiteral("T") : QStringLiteral("F"));
        c.insert(14, QString::number(1 + i % 2));
        c.insert(15, i % 7 == 0 ? QStringLiteral("9.5") : QString::number(6 + i % 10));
        c.insert(16, QStringLiteral("1.2"));
        // Member-sheet records always have 28 cells.
        lines.append(record(tag, c, 28));
    }
    return lines;
}

// Rows with i % 10 == 9, 500 of the 5000, are bolt rows. The rest index names and sizes with the
// same i % 5, so each name stays paired with its size.
QStringList secondaryLines() {
    static const QStringList names{QStringLiteral("C形鋼"), QStringLiteral("山形鋼"), QStringLiteral("丸鋼"),
                                   QStringLiteral("普通鋼板"), QStringLiteral("平鋼")};
    static const QStringList sizes{QStringLiteral("C-100×50×20×2.3"), QStringLiteral("L-65×65×6"),
                                   QStringLiteral("φ22"), QStringLiteral("PL-9"), QStringLiteral("FLB-9×75")};
    QStringList lines;
    for (int i = 0; i < kSecondaryRows; ++i) {
        if (i % 10 == 9) {
            lines.append(record(QStringLiteral("ZZ03"),
                                {{1, QStringLiteral("BOLT")},
                                 {4, QStringLiteral("普通ボルト")},
                                 {5, QStringLiteral("M16")},
                                 {6, QStringLiteral("40")},
                                 {8, QStringLiteral("8")}},
                                25));
            continue;
        }
        // Cell 17 is galvanizing when i % 4 == 0 and painting otherwise.
        lines.append(record(QStringLiteral("ZZ03"),
                            {{1, QStringLiteral("胴縁")},
                             {4, QStringLiteral("SS400")},
                             {5, names[i % 5]},
                             {6, sizes[i % 5]},
                             {9, QStringLiteral("%1.00").arg(4 + i % 9)},
                             {10, QStringLiteral("H")},
                             {11, QStringLiteral("F")},
                             {12, QStringLiteral("1")},
                             {13, QStringLiteral("6")},
                             {16, QStringLiteral("2.00")},
                             {17, i % 4 ? QStringLiteral("塗装有") : QStringLiteral("溶融亜鉛")},
                             {20, QStringLiteral("3.00")}},
                            25));
    }
    return lines;
}

// Lays out a complete data root in a temporary folder: three work files, a joint list, empty
// column and beam lists, and the weight and rate registries. It then loads the registries once for
// the benchmarks that reuse them. dir is declared first, so it exists before the constructor body
// uses it.
struct Project {
    Project() {
        // The five folders are made first so that every writeLines call below has a folder to
        // write into.
        for (const char* folder : {"List", "set", "WorkData", "Data", "info"})
            QDir().mkpath(QDir(dir.path()).filePath(QString::fromLatin1(folder)));
        root = tv::shell::DataRoot(dir.path());
        const auto work = [&](const char* name) {
            return root.file(tv::shell::kWorkDataFolder, QString::fromLatin1(name));
        };
        tv::shell::writeLines(work("WorkData-1.ini"),
                              sheetLines(QStringLiteral("ZZ01"), QStringLiteral("柱")));
        tv::shell::writeLines(work("WorkData-2.ini"),
                              sheetLines(QStringLiteral("ZZ02"), QStringLiteral("梁")));
        tv::shell::writeLines(work("WorkData-3.ini"), secondaryLines());
        QStringList joints;
        // The second field is 1 for every tenth mark and 0 otherwise, and the plate thickness
        // cycles 9, 12, 15, 18.
        for (int j = 0; j < kJointMarks; ++j)
            joints.append(
                QStringLiteral("ZZLJ'J%1'%2'SN490B･%3･200･410･1･HTB-F10T･M20･12:SN490B･%3･80･410･2･･･'"
                               "SN490B･9･170･290･2･HTB-F10T･M20･8'")
                    .arg(j)
                    .arg(j % 10 == 0 ? 1 : 0)
                    .arg(9 + j % 4 * 3));
        tv::shell::writeLines(root.file(tv::shell::kListFolder, QStringLiteral("JointListData.ini")), joints);
        tv::shell::writeLines(root.file(tv::shell::kListFolder, QStringLiteral("HasiraListData.ini")), {});
        tv::shell::writeLines(root.file(tv::shell::kListFolder, QStringLiteral("HariListData.ini")), {});
        QStringList weights;
        // 300 generated H weights come first. One weight for each size in kHSizes follows so that
        // the sheet sizes resolve, then plate weights for thicknesses 6 to 40 at t × 7.85 (10
        // gives 78.5).
        for (int i = 0; i < 300; ++i)
            weights.append(
                QStringLiteral("ZZBW'H鋼'%1*%2*9*12'%3'").arg(100 + i).arg(50 + i % 200).arg(i * 0.3));
        for (const QString& size : kHSizes)
            weights.append(
                QStringLiteral("ZZBW'H鋼'%1'65.4'").arg(QString(size).replace(QChar(0x00D7), u'*')));
        for (int t = 6; t <= 40; ++t)
            weights.append(QStringLiteral("ZZBW'普通鋼板'%1'%2'").arg(t).arg(t * 7.85));
        tv::shell::writeLines(root.file(tv::shell::kSetFolder, QStringLiteral("BuzaiWeight.ini")), weights);
        QStringList rates;
        // 4 symbols × 37 thicknesses (4 to 40) give 148 rate rows, each t × 0.15.
        for (const char* symbol : {"HT1", "HT2", "HF1", "HF2"})
            for (int t = 4; t <= 40; ++t)
                rates.append(
                    QStringLiteral("ZZKN'%1'%2'%3").arg(QString::fromLatin1(symbol)).arg(t).arg(t * 0.15));
        tv::shell::writeLines(root.file(tv::shell::kSetFolder, QStringLiteral("Kansan.ini")), rates);
        loadTotalsRegistries(root, registries.lists, registries.weights, registries.rates);
    }
    QTemporaryDir dir;
    tv::shell::DataRoot root;
    TotalsRegistries registries;
};

// The project is built once, on first use, and shared by every benchmark. Its temporary folder
// lasts until the program exits.
Project& project() {
    static Project p;
    return p;
}

// Registries and tables are prepared outside the loop, so only RunTotals is timed, re-reading the
// three work files each time.
void BM_RunTotals(benchmark::State& state) {
    Project& p = project();
    TotalsTables tables;
    for (auto _ : state) {
        const TotalsOutcome outcome =
            RunTotals(tables, p.root, p.registries.lists.JointList, p.registries.weights, p.registries.rates);
        // A failed run is reported through SkipWithError.
        if (!outcome.ok())
            state.SkipWithError(qPrintable(outcome.error));
        benchmark::DoNotOptimize(tables.table(TableId::Steel).rowCount());
    }
}
BENCHMARK(BM_RunTotals)->Unit(benchmark::kMillisecond);

// What the window does on opening plus one run: lists and registries loaded, then the run.
void BM_LoadAndRunTotals(benchmark::State& state) {
    // Each iteration loads the lists and registries afresh before running. This run's outcome is
    // not checked.
    Project& p = project();
    for (auto _ : state) {
        TotalsRegistries registries;
        loadTotalsRegistries(p.root, registries.lists, registries.weights, registries.rates);
        TotalsTables tables;
        RunTotals(tables, p.root, registries.lists.JointList, registries.weights, registries.rates);
        benchmark::DoNotOptimize(tables.table(TableId::Steel).rowCount());
    }
}
BENCHMARK(BM_LoadAndRunTotals)->Unit(benchmark::kMillisecond);

// What the window adds to a run: the summary and the findings from the run's tables and the rows
// behind them (no file is read again), and the rows behind the steel table's largest row.
void BM_SummaryAfterRun(benchmark::State& state) {
    Project& p = project();
    TotalsTables tables;
    // The run happens once, before timing. The loop measures only the summary, the findings and
    // the row explanation, all built from the same tables.
    RunTotals(tables, p.root, p.registries.lists.JointList, p.registries.weights, p.registries.rates);
    for (auto _ : state) {
        const TotalsSummary summary = summarize(tables, p.registries.lists, {});
        const QList<Finding> findings = findPlausibilityProblems(tables, p.registries.lists, summary, {});
        benchmark::DoNotOptimize(findings.size());
        benchmark::DoNotOptimize(explainRow(tables, TableId::Steel, 1).size());
    }
}
BENCHMARK(BM_SummaryAfterRun)->Unit(benchmark::kMillisecond);

// `torvanel totals` on the same project: process start, lists, registries, the run and the output.
void BM_CommandLineTotals(benchmark::State& state) {
    Project& p = project();
    // Total user plus system processor time of child processes already waited for, in
    // milliseconds. For example, 1 s and 250000 µs gives 1250.
    const auto childCpuMs = [] {
        rusage usage{};
        getrusage(RUSAGE_CHILDREN, &usage);
        return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
               (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
    };
    // Taken before the loop so that processor time of any earlier children is subtracted out.
    const double cpuBefore = childCpuMs();
    for (auto _ : state) {
        QProcess process;
        // TV_EXECUTABLE supplies the program path. The command runs totals against the shared
        // project's data root.
        process.start(QStringLiteral(TV_EXECUTABLE),
                      {QStringLiteral("--data-root"), p.root.path(), QStringLiteral("totals")});
        // Waits up to 60000 ms for each process.
        process.waitForFinished(60000);
        // Exit codes 0 and 1 both count as a finished run; anything higher is reported with the
        // process's stderr.
        if (process.exitCode() > 1)
            state.SkipWithError(process.readAllStandardError().constData());
        benchmark::DoNotOptimize(process.readAllStandardOutput().size());
    }
    // The processor time of the command itself, apart from the time it waited for a busy machine.
    state.counters["command_cpu_ms"] = (childCpuMs() - cpuBefore) / double(state.iterations());
}
// The work happens in another process, so wall-clock time is measured rather than this thread's
// processor time.
BENCHMARK(BM_CommandLineTotals)->Unit(benchmark::kMillisecond)->UseRealTime();

// `compare` of the project with a copy in which every 50th column row has another length: both
// project files unpacked into their own data roots, both totals run, tables, entries and
// registries compared.
void BM_CompareTwoProjects(benchmark::State& state) {
    Project& p = project();
    // The bundle lines of the project's working files (the benchmark's project lacks some of the
    // nine, which count as empty).
    QStringList lines;
    // Concatenates the lines of the working files in the kWorkingFiles order to make the bundle
    // content.
    for (const tv::shell::WorkingFile& file : tv::shell::kWorkingFiles)
        lines += tv::shell::readLines(tv::shell::workingFilePath(p.root, file)).lines;
    QStringList edited = lines;
    // column counts ZZ01 rows, so the 1st, 51st, 101st and so on are edited. Field 8 is cell 8,
    // whose values are 3000 to 4600, and it gains 100; for example, "3000" becomes "3100".
    int column = 0;
    for (QString& line : edited) {
        if (line.startsWith(QStringLiteral("ZZ01'")) && column++ % 50 == 0) {
            QStringList fields = line.split(u'\'');
            fields[8] = QString::number(fields[8].toInt() + 100);
            line = fields.join(u'\'');
        }
    }
    // Both bundles are written once, before the loop, into the project's temporary folder.
    const QString before = QDir(p.dir.path()).filePath(QStringLiteral("A.tkd"));
    const QString after = QDir(p.dir.path()).filePath(QStringLiteral("B.tkd"));
    tv::shell::writeBytesAtomically(before, tv::shell::ProjectBundle::pack(before, lines).bytes);
    tv::shell::writeBytesAtomically(after, tv::shell::ProjectBundle::pack(after, edited).bytes);
    for (auto _ : state) {
        // Each iteration unpacks and totals both projects inside loadEstimates and then compares
        // them. A non-empty refusal from either side is reported as an error.
        const auto [a, b] = loadEstimates(before, after);
        if (!a.refusal.isEmpty() || !b.refusal.isEmpty())
            state.SkipWithError(qPrintable(a.refusal + b.refusal));
        benchmark::DoNotOptimize(compareEstimates(a, b).size());
    }
}
BENCHMARK(BM_CompareTwoProjects)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
