// `import stb FILE [--lists] [--entries] [--replace] [--dry-run]`: the member lists and draft sheet
// entries of an ST-Bridge file taken into the project, as ST-Bridge取込… in the list window does.
#pragma once

#include <QStringList>

namespace tv::app {

struct CommandLine;

// Whether the words make an import command.
bool isImportCommand(const QStringList& words);

// Without --lists or --entries both are taken. --replace replaces list entries of the same floor and
// mark (else they are kept). --dry-run changes nothing and prints one TAB line per list entry and per
// draft entry. The report of what was skipped goes to standard error. Exit code 0 when imported, 1
// when the import was refused (the data folder in use, a file that cannot be written), 2 when the
// file is not ST-Bridge or cannot be read.
int runImportCommand(const CommandLine& line, const QString& programFolder);

} // namespace tv::app
