/*
 * Runs the first and last steps shared by headless commands. startUpForCommand tells the startup's
 * error and yields nothing, or tells any notice and yields the startup. writePdfForCommand renders
 * the document to PDF and tells its absolute path in native separators.
 */
#include "app/command_startup.h"

#include "app/command_line.h"
#include "app/console_output.h"
#include "ui/common/print_renderer.h"

#include <QDir>
#include <QFileInfo>

namespace tv::app {

std::optional<shell::Startup> startUpForCommand(const CommandLine& line, const QString& programFolder) {
    shell::Startup start = shell::startUp(line.dataRootOption, programFolder);
    if (!start.error.isEmpty()) {
        tellLine(start.error);
        return std::nullopt;
    }
    if (!start.notice.isEmpty())
        tellLine(start.notice);
    return start;
}

int writePdfForCommand(const services::PrintDocument& document, const QString& pdf, int exitCode) {
    const services::Status written = ui::renderToPdf(document, pdf);
    // A failed render exits 1 whatever exitCode the caller passed in.
    if (!written.ok()) {
        tellLine(written.error);
        return 1;
    }
    tellLine(QStringLiteral("PDFファイルに保存しました: ") +
             QDir::toNativeSeparators(QFileInfo(pdf).absoluteFilePath()));
    return exitCode;
}

} // namespace tv::app
