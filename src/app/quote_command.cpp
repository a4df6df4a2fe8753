// The headless quotation and price exchange.
#include "app/quote_command.h"

#include "app/command_line.h"
#include "app/command_startup.h"
#include "app/console_output.h"
#include "app/totals_command.h"
#include "quote/price_table.h"
#include "quote/quotation.h"
#include "quote/quote_print.h"
#include "quote/quote_text.h"
#include "quote/quote_workbook.h"
#include "shell/durable_file.h"
#include "shell/record_file.h"
#include "shell/startup.h"
#include "ui/common/print_renderer.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>

namespace tv::app {

// Accepts only "quote" alone or "quote --xlsx FILE", where FILE is non-empty and does not start
// with '-'. Any other word count is refused.
bool isQuoteCommand(const QStringList& words) {
    if (words.value(0) != u"quote")
        return false;
    return words.size() == 1 ||
           (words.size() == 3 && words[1] == u"--xlsx" && !words[2].isEmpty() && !words[2].startsWith(u'-'));
}

// The file word at index 2 must be non-empty and must not start with '-'. Export takes nothing
// after it, and import takes only an optional --replace, so "prices export p.txt --replace" is
// refused.
bool isPricesCommand(const QStringList& words) {
    if (words.value(0) != u"prices" || words.size() < 3 || words[2].isEmpty() || words[2].startsWith(u'-'))
        return false;
    if (words[1] == u"export")
        return words.size() == 3;
    return words[1] == u"import" && (words.size() == 3 || (words.size() == 4 && words[3] == u"--replace"));
}

namespace {

// Outcome of the steps shared by both quote outputs. ran is true only after the totals completed
// and the price file was read. exitCode keeps the totals' code, or is set to 2 for an unreadable
// price file or 1 for missing prices.
struct QuoteRun {
    TotalsCommandRun totals;
    quote::PriceTable prices;
    quote::Quotation quotation;
    int exitCode = 0;
    bool ran = false;
};

// The totals run, the price file read and the quotation computed, the missing prices told.
QuoteRun runQuote(const CommandLine& line, const QString& programFolder) {
    QuoteRun run;
    run.totals = runTotalsForCommand(line, programFolder);
    run.exitCode = run.totals.exitCode;
    // Exit code 2 or an incomplete totals run stops here with ran false, so callers return the
    // totals' code without building a quotation.
    if (run.exitCode == 2 || !run.totals.ran)
        return run;
    const quote::PriceFileRead prices = quote::readPriceFile(run.totals.root);
    if (!prices.error.isEmpty()) {
        tellLine(prices.error);
        run.exitCode = 2;
        return run;
    }
    run.prices = prices.table;
    run.quotation = quote::computeQuotation(run.totals.tables, run.prices);
    // Missing prices still leave a usable quotation and set ran. Only the exit code becomes 1, so
    // the text, workbook or PDF is still produced.
    if (!run.quotation.missingPrices.isEmpty()) {
        tellLine(QStringLiteral("単価が未設定です: ") +
                 run.quotation.missingPrices.join(QStringLiteral("、")));
        run.exitCode = 1;
    }
    run.ran = true;
    return run;
}

} // namespace

int runQuotePrint(const CommandLine& line, const QString& programFolder, const QString& pdf) {
    const QuoteRun run = runQuote(line, programFolder);
    if (!run.ran)
        return run.exitCode;
    const quote::QuoteHeader header =
        quote::quoteHeader(run.prices, run.totals.projectName, QDate::currentDate());
    // A failed render returns 1; otherwise the run's code (0 or 1) is passed through.
    return writePdfForCommand(quote::printQuotation(run.quotation, header), pdf, run.exitCode);
}

int runQuoteCommand(const CommandLine& line, const QString& programFolder) {
    const QuoteRun quoteRun = runQuote(line, programFolder);
    if (!quoteRun.ran)
        return quoteRun.exitCode;
    const TotalsCommandRun& run = quoteRun.totals;
    const quote::Quotation& quotation = quoteRun.quotation;
    const quote::PriceTable& prices = quoteRun.prices;
    const int exitCode = quoteRun.exitCode;
    // isQuoteCommand has already checked that a usable file word follows --xlsx at index 2.
    if (line.command.value(1) == u"--xlsx") {
        const QString path = QFileInfo(line.command.value(2)).absoluteFilePath();
        const services::Status written =
            quote::writeQuoteWorkbook(run.tables, quotation, prices, run.projectName, path);
        if (!written.ok()) {
            tellLine(written.error);
            return 1;
        }
        tellLine(QStringLiteral("Excelファイルに保存しました: ") + QDir::toNativeSeparators(path));
        return exitCode;
    }
    writeText(stdout, quote::quotationText(quotation).join(u'\n') + u'\n');
    // Flushes so the whole quotation text is on stdout before the command returns its code.
    std::fflush(stdout);
    return exitCode;
}

int runPricesCommand(const CommandLine& line, const QString& programFolder) {
    // Both directions start from the current price file, so the data root is started up first (a
    // refusal exits 1) and that file is read (a failure exits 2).
    const std::optional<shell::Startup> start = startUpForCommand(line, programFolder);
    if (!start)
        return 1;
    const shell::DataRoot& root = start->state.dataRoot;
    const quote::PriceFileRead current = quote::readPriceFile(root);
    if (!current.error.isEmpty()) {
        tellLine(current.error);
        return 2;
    }
    const QString file = QFileInfo(line.command.value(2)).absoluteFilePath();
    if (line.command.value(1) == u"export") {
        const services::Status written = shell::writeBytesAtomically(file, quote::exportText(current.table));
        if (!written.ok()) {
            tellLine(written.error);
            return 1;
        }
        tellLine(QStringLiteral("単価を書き出しました: ") + QDir::toNativeSeparators(file));
        return 0;
    }
    QByteArray bytes;
    // The read is capped at shell::fileSizeLimit(). EFBIG gets the too-large message, and any
    // other nonzero error gets the cannot-open message with its reason.
    if (const int error = shell::readWholeFile(file, &bytes, shell::fileSizeLimit()); error != 0) {
        tellLine(error == EFBIG ? shell::tooLargeMessage(file)
                                : QStringLiteral("ファイル「%1」を開けません。\n%2")
                                      .arg(shell::displayPath(file), shell::readFailureReason(error)));
        return 2;
    }
    // The whole text is parsed before anything is written, so a bad file exits 2 and the stored
    // price table stays as it was.
    const quote::PriceFileRead imported = quote::parseImportText(bytes);
    if (!imported.error.isEmpty()) {
        tellLine(QStringLiteral("「%1」を取り込めません(何も変更していません)。\n%2")
                     .arg(shell::displayPath(file), imported.error));
        return 2;
    }
    // value(3) is empty when there are only three words, so replace is true only when the fourth
    // word is exactly --replace.
    const bool replace = line.command.value(3) == u"--replace";
    const services::Status saved =
        quote::writePriceFile(root, quote::mergeImported(current.table, imported.table, replace));
    if (!saved.ok()) {
        tellLine(saved.error);
        return 1;
    }
    // The count told is the number of imported entries, not the size of the merged table.
    tellLine(QStringLiteral("単価を%1行取り込みました: ").arg(imported.table.entries.size()) +
             QDir::toNativeSeparators(quote::priceFilePath(root)));
    return 0;
}

} // namespace tv::app
