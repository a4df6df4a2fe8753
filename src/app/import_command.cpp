// ST-Bridge files imported on the command line.
#include "app/import_command.h"

#include "app/command_line.h"
#include "app/command_startup.h"
#include "app/console_output.h"
#include "shell/startup.h"
#include "stb_import/stb_apply.h"
#include "stb_import/stb_mapping.h"
#include "stb_import/stb_reader.h"
#include "stb_import/stb_text.h"

#include <optional>

namespace tv::app {

namespace {

// Parsed import words. Each flag may be given at most once, and the file is the single word that
// does not start with '-'.
struct Request {
    QString file;
    bool lists = false;
    bool entries = false;
    bool replace = false;
    bool dryRun = false;
};

std::optional<Request> parse(const QStringList& words) {
    if (words.value(0) != u"import" || words.value(1) != u"stb")
        return std::nullopt;
    Request r;
    for (const QString& word : words.mid(2)) {
        // The ternary points at the field a known flag sets. A repeated flag, a second file word
        // or an unknown dash word rejects the whole command, so "import stb a.stb --lists --lists"
        // yields nothing.
        bool* flag = word == u"--lists"     ? &r.lists
                     : word == u"--entries" ? &r.entries
                     : word == u"--replace" ? &r.replace
                     : word == u"--dry-run" ? &r.dryRun
                                            : nullptr;
        if (flag && !*flag)
            *flag = true;
        else if (!flag && !word.startsWith(u'-') && r.file.isEmpty())
            r.file = word;
        else
            return std::nullopt;
    }
    if (r.file.isEmpty())
        return std::nullopt;
    // Giving neither part selects both, so "import stb a.stb" imports the lists and the entries.
    if (!r.lists && !r.entries)
        r.lists = r.entries = true;
    return r;
}

} // namespace

bool isImportCommand(const QStringList& words) {
    return parse(words).has_value();
}

int runImportCommand(const CommandLine& line, const QString& programFolder) {
    // Dereferences without a check, relying on isImportCommand having accepted the same words.
    const Request request = *parse(line.command);
    const stb_import::StbReadResult read = stb_import::readStbFile(request.file);
    if (!read.ok()) {
        tellLine(read.refusal);
        return 2;
    }
    const stb_import::ImportPlan plan = stb_import::planImport(read.document);
    for (const QString& note : plan.report)
        tellLine(note);
    // A dry run only reads and plans the file. It never calls startUpForCommand, so the data root
    // is not touched, and it returns 0 even after skipped items were reported.
    if (request.dryRun) {
        const QStringList lines = stb_import::planLines(plan, request.lists, request.entries);
        writeText(stdout, lines.isEmpty() ? QString() : lines.join(u'\n') + u'\n');
        return 0;
    }

    const std::optional<shell::Startup> start = startUpForCommand(line, programFolder);
    if (!start)
        return 1;
    stb_import::ImportChoices choices;
    choices.listEntries = request.lists;
    choices.drafts = request.entries;
    // The single --replace choice is repeated once per planned entry.
    choices.replace = QList<bool>(plan.entries.size(), request.replace);
    const stb_import::ImportOutcome outcome = stb_import::applyImport(start->state.dataRoot, plan, choices);
    for (const QString& problem : outcome.draftProblems)
        tellLine(problem);
    if (!outcome.status.ok()) {
        tellLine(outcome.status.error);
        return 1;
    }
    tellLine(stb_import::outcomeSummary(outcome, choices));
    return 0;
}

} // namespace tv::app
