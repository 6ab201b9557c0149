// MULESET's own code: the settings editor. It shows the settings form over
// its built-in defaults, completes the answers left empty and stores the
// settings file that LISTMULE reads at every start.
#pragma once
#include "selector/settings/program_versions.h"
#include "selector/settings/settings.h"

constexpr const char* MULESET_TITLE = "MULESET  Version " MULESET_OWN_VERSION;
constexpr const char* MULESET_OLD_PCBOARD_LABEL = "Are you using a PCBoard version < 14.0 ? ";

// Runs the whole program on the selected platform device and returns its
// exit status: 0 when the settings file was written, 1 otherwise.
int muleset_run();

// Reads the arguments after the program name, of which there are none but
// --help and --version. Returns -1 when the program is to run, otherwise its
// exit status: 0 after --help or --version, EXIT_USAGE after a usage error.
int parse_muleset_command_line(int argc, char** argv);

// Gives the fields left blank their defaults, one field after the other:
// the script and list names ("LISTMULE.SCR", "LISTMULE.LST", or ".SCR" and
// ".LST" after a name without a dot), the protocol ("Y") and the download
// and upload directories ("\download", "\upload"). A name too long to take
// its extension within the field is left as typed.
void complete_settings(SettingsRecord& record);
