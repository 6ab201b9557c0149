// The line that tells the user what was written into which files.
#include <cstdio>

#include "selector/script/script_writer.h"
#include "selector/settings/dos_files.h"

namespace {

std::string counted(long count, const char* singular) {
    return std::to_string(count) + " " + singular + (count == 1 ? "" : "s");
}

}  // namespace

std::string script_summary(const SettingsRecord& settings, const ScriptTotals& totals) {
    std::string line = "Wrote " +
                       counted(totals.blocks, totals.download ? "download block" : "upload block") +
                       " into " + text_without_trailing_blanks(settings.script_name, NAME_SIZE - 1);
    if (totals.list_written)
        line += " and appended " + counted(totals.list_lines, "line") + " to " +
                text_without_trailing_blanks(settings.list_name, NAME_SIZE - 1);
    return line + ".";
}
