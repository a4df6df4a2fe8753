// What every headless command does first and last: start up on the data root, telling a refusal or
// a notice on standard error, and write a printout as PDF, telling where it went.
#pragma once

#include "shell/startup.h"

#include <optional>

namespace tv::services {
struct PrintDocument;
}

namespace tv::app {

struct CommandLine;

// The started program, or nothing after telling why it cannot start (the command then exits 1).
std::optional<shell::Startup> startUpForCommand(const CommandLine& line, const QString& programFolder);

// Writes `document` to `pdf` and tells the outcome: `exitCode` when written, 1 when not.
int writePdfForCommand(const services::PrintDocument& document, const QString& pdf, int exitCode);

} // namespace tv::app
