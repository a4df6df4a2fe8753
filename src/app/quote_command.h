// The quotation and the price table on the command line: `quote [--xlsx FILE]`,
// `prices export FILE` and `prices import FILE [--replace]`.
#pragma once

#include <QStringList>

namespace tv::app {

struct CommandLine;

bool isQuoteCommand(const QStringList& words);
bool isPricesCommand(const QStringList& words);

// Runs the totals as `totals` does and prints the quotation as TAB text, or with --xlsx writes the
// totals workbook with a 見積 sheet. Exit code 0 when complete, 1 with prices or registrations
// missing (or the workbook not written), 2 when a file cannot be read.
int runQuoteCommand(const CommandLine& line, const QString& programFolder);

// `print quote --pdf FILE`: the quotation's printout as PDF; exit codes as `quote`.
inline constexpr QStringView kQuotePrintout = u"quote";
int runQuotePrint(const CommandLine& line, const QString& programFolder, const QString& pdf);

// Writes the price table as UTF-8 TAB text, or takes one over (all lines checked first: a bad line
// is refused with its number, exit code 2, and nothing changes).
int runPricesCommand(const CommandLine& line, const QString& programFolder);

} // namespace tv::app
