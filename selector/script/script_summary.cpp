// The line that tells the user what was written into which files.
#include <cstdio>

#include "screen/charset/printable_text.h"
#include "selector/script/script_writer.h"
#include "selector/settings/dos_files.h"

namespace {

std::string counted(long count, const char* singular) {
    return std::to_string(count) + " " + singular + (count == 1 ? "" : "s");
}

// The names come from the settings file, which anyone could have made.
std::string shown_name(const char* name) {
    return printable_text(text_without_trailing_blanks(name, NAME_SIZE - 1));
}

}  // namespace

std::string script_summary(const SettingsRecord& settings, const ScriptTotals& totals) {
    std::string line = "Wrote " +
                       counted(totals.blocks, totals.download ? "download block" : "upload block") +
                       " into " + shown_name(settings.script_name);
    if (totals.list_written)
        line +=
            " and appended " + counted(totals.list_lines, "line") + " to " + shown_name(settings.list_name);
    return line + ".";
}
