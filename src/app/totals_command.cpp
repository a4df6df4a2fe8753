// The headless totals: the same run as the totals window, its messages on standard error.
#include "app/totals_command.h"

#include "app/command_line.h"
#include "app/command_startup.h"
#include "app/console_output.h"
#include "shell/bukken_info.h"
#include "shell/startup.h"
#include "totals/summary_print.h"
#include "totals/totals_explain.h"
#include "totals/totals_findings.h"
#include "totals/totals_print.h"
#include "totals/totals_run.h"
#include "totals/totals_summary.h"
#include "totals/totals_workbook.h"
#include "ui/common/print_renderer.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <optional>

namespace tv::app {

using totals::TableId;

namespace {

using Run = TotalsCommandRun;

} // namespace

// Exit code 2 when a file cannot be read (the tables are then not to be used), 1 when the data
// folder is in use.
TotalsCommandRun runTotalsForCommand(const CommandLine& line, const QString& programFolder) {
    Run run;
    const std::optional<shell::Startup> start = startUpForCommand(line, programFolder);
    if (!start) {
        run.exitCode = 1;
        return run;
    }
    run.root = start->state.dataRoot;
    run.projectName = start->state.project.projectName;
    totals::TotalsRegistries& registries = run.registries;
    services::Status loaded =
        totals::loadTotalsRegistries(run.root, registries.lists, registries.weights, registries.rates);
    if (!loaded.ok()) {
        tellLine(loaded.error);
        run.exitCode = 2;
        return run;
    }
    const totals::TotalsOutcome outcome = totals::RunTotals(run.tables, run.root, registries.lists.JointList,
                                                            registries.weights, registries.rates);
    if (!outcome.ok()) {
        tellLine(outcome.error);
        run.exitCode = 2;
        return run;
    }
    for (const totals::TotalsMessage& message : totals::closingMessages(outcome.flags))
        tellLine(message.text);
    run.ran = true;
    run.exitCode = outcome.flags.unitWeightMissing || outcome.flags.weldRateMissing ? 1 : 0;
    return run;
}

namespace {

// Writes the tables of a complete run as a workbook; a failed write exits 1, else the run's code.
int writeWorkbook(const Run& run, const QString& file) {
    const QString path = QFileInfo(file).absoluteFilePath();
    const services::Status written = totals::writeTotalsWorkbook(run.tables, run.projectName, path);
    if (!written.ok()) {
        tellLine(written.error);
        return 1;
    }
    tellLine(QStringLiteral("Excelファイルに保存しました: ") + QDir::toNativeSeparators(path));
    return run.exitCode;
}

// The summary and the plausibility findings of a run, with the project figures read from the data
// root; figures that cannot be used are told on standard error. Nothing when the file cannot be read.
struct RunCheck {
    totals::TotalsSummary summary;
    QList<totals::Finding> findings;
};

std::optional<RunCheck> checkRun(const Run& run) {
    const shell::BukkenInfoRead info = shell::readBukkenInfo(run.root);
    if (!info.error.isEmpty()) {
        tellLine(info.error);
        return std::nullopt;
    }
    for (const QString& problem : info.problems)
        tellLine(problem);
    RunCheck check;
    check.summary = totals::summarize(run.tables, run.registries.lists, info.info);
    check.findings = totals::findPlausibilityProblems(run.tables, run.registries.lists, check.summary,
                                                      info.info, info.problems);
    return check;
}

// The summary and the findings, each as TAB text under its own heading. Project figures that cannot
// be used are told on standard error as well.
int printSummary(const Run& run) {
    const std::optional<RunCheck> check = checkRun(run);
    if (!check)
        return 2;
    writeText(stdout,
              QStringLiteral("# summary\n") + totals::tableText(totals::summaryGrid(check->summary), u"\n") +
                  QStringLiteral("\n\n# findings\n") +
                  totals::tableText(totals::findingsGrid(check->findings), u"\n") + QStringLiteral("\n"));
    std::fflush(stdout);
    return run.exitCode;
}

// The rows behind data row `rowText` (1-based, as the table's clipboard text counts them after its
// header) of table `name`, one line per sheet row; a row the table does not have is bad usage.
int printExplanation(const Run& run, const QString& name, const QString& rowText) {
    const auto id = TableId(totalsTableNames().indexOf(name));
    const int dataRows = run.tables.table(id).rowCount() - 1;
    bool ok = false;
    const int row = rowText.toInt(&ok);
    if (!ok || row < 1 || row > dataRows) {
        tellLine(dataRows > 0 ? QStringLiteral("表「%1」に行「%2」はありません(1～%3を指定してください)。")
                                    .arg(name, rowText)
                                    .arg(dataRows)
                              : QStringLiteral("表「%1」には行がありません。").arg(name));
        return 2;
    }
    const QList<totals::SourceLine> lines = totals::explainRow(run.tables, id, row);
    QString text = totals::explainText(lines);
    writeText(stdout, text.isEmpty() ? text : text + u'\n');
    std::fflush(stdout);
    return run.exitCode;
}

} // namespace

bool isTotalsCommand(const QStringList& words) {
    if (words.value(0) != u"totals")
        return false;
    if (words.size() == 1)
        return true;
    if (words.size() == 2)
        return words[1] == u"--summary";
    if (words.size() == 4)
        return words[1] == u"--explain" && totalsTableNames().contains(words[2]);
    if (words.size() != 3)
        return false;
    if (words[1] == u"--xlsx")
        return !words[2].isEmpty() && !words[2].startsWith(u'-');
    return words[1] == u"--table" && totalsTableNames().contains(words[2]);
}

bool isTotalsPrintout(const QString& what) {
    return what == u"summary" ||
           (what.startsWith(QStringLiteral("totals-")) && totalsTableNames().contains(what.mid(7)));
}

int runTotalsCommand(const CommandLine& line, const QString& programFolder) {
    const Run run = runTotalsForCommand(line, programFolder);
    if (run.exitCode == 2 || !run.ran)
        return run.exitCode;
    if (line.command.value(1) == u"--xlsx")
        return writeWorkbook(run, line.command.value(2));
    if (line.command.value(1) == u"--summary")
        return printSummary(run);
    if (line.command.value(1) == u"--explain")
        return printExplanation(run, line.command.value(2), line.command.value(3));
    const QString only = line.command.value(2);
    for (int i = 0; i < totals::kTableCount; ++i) {
        if (!only.isEmpty() && totalsTableNames()[i] != only)
            continue;
        const QString text = totals::tableText(run.tables.table(TableId(i)), u"\n") + u'\n';
        writeText(stdout, only.isEmpty() ? QStringLiteral("# ") + totalsTableNames()[i] + u'\n' + text + u'\n'
                                         : text);
    }
    std::fflush(stdout);
    return run.exitCode;
}

int runTotalsPrint(const CommandLine& line, const QString& programFolder, const QString& what,
                   const QString& pdf) {
    const Run run = runTotalsForCommand(line, programFolder);
    if (run.exitCode == 2 || !run.ran)
        return run.exitCode;
    services::PrintDocument document;
    if (what == u"summary") {
        const std::optional<RunCheck> check = checkRun(run);
        if (!check)
            return 2;
        document =
            totals::PrintSummary(totals::summaryGrid(check->summary), totals::findingsGrid(check->findings),
                                 run.projectName, QDate::currentDate());
    } else {
        const auto id = TableId(totalsTableNames().indexOf(what.mid(7)));
        document = totals::PrintTotalsTable(run.tables.table(id), id, QString());
    }
    return writePdfForCommand(document, pdf, run.exitCode);
}

} // namespace tv::app
