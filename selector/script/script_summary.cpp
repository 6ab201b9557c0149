// The line that tells the user what was written into which files.
#include <string>

#include "selector/script/script_writer.h"

namespace {

std::string counted(long count, const char* singular) {
    return std::to_string(count) + " " + singular + (count == 1 ? "" : "s");
}

}  // namespace

std::string script_summary(const SettingsRecord& settings, const ScriptTotals& totals) {
    std::string line = "Wrote " +
                       counted(totals.blocks, totals.download ? "download block" : "upload block") +
                       " into " + shown_settings_name(settings.script_name);
    if (totals.list_written)
        line += " and appended " + counted(totals.list_lines, "line") + " to " +
                shown_settings_name(settings.list_name);
    return line + ".";
}
