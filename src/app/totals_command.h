// The totals on the command line: `totals [--table NAME]` prints the tables as their clipboard
// text, `totals --xlsx FILE` writes them as one workbook, `totals --summary` prints the summary and
// the plausibility findings, `totals --explain NAME ROW` the sheet rows behind one row of a table,
// `print totals-NAME --pdf FILE` writes one table's printout and `print summary --pdf FILE` the
// summary's.
#pragma once

#include "shell/data_root.h"
#include "totals/totals_run.h"
#include "totals/totals_tables.h"

#include <QStringList>

namespace tv::app {

struct CommandLine;

// A headless run of the totals, as the commands that read the tables share it.
struct TotalsCommandRun {
    totals::TotalsTables tables;
    totals::TotalsRegistries registries;
    shell::DataRoot root;
    QString projectName;
    int exitCode = 0; // 2 a file cannot be read, 1 registrations missing or the data folder in use
    bool ran = false; // the tables hold a complete run
};

// Loads the lists and registries, runs the totals and tells the run's messages on standard error.
TotalsCommandRun runTotalsForCommand(const CommandLine& line, const QString& programFolder);

// Whether the words make a totals command: "totals" alone, with "--table NAME", "--xlsx FILE",
// "--summary" or "--explain NAME ROW".
bool isTotalsCommand(const QStringList& words);
// Whether a printout name is "summary" or "totals-NAME" with a known table name.
bool isTotalsPrintout(const QString& what);

// Runs the totals on the working files of the data root. Exit code 0 after a complete run, 1 when
// registrations are missing (the tables are still printed or written) or the workbook cannot be
// written, 2 when a file cannot be read.
int runTotalsCommand(const CommandLine& line, const QString& programFolder);
// Runs the totals and writes the printout of table `what` (totals-NAME), or of the summary and its
// findings (summary), to `pdf`; exit codes as above.
int runTotalsPrint(const CommandLine& line, const QString& programFolder, const QString& what,
                   const QString& pdf);

} // namespace tv::app
