// The script-rule checker over what a program left in its working directory.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"
#include "script_rules.h"

// Every transfer script among the session's files keeps the terminal
// program's rules.
inline void expect_transfer_scripts_keep_rules(const TerminalSession& t) {
    for (const std::string& name : t.files_in_working_dir()) {
        const std::string text = t.read_file(name);
        if (is_transfer_script(text)) {
            EXPECT_EQ(script_rule_faults(text), std::vector<std::string>()) << name;
        }
    }
}
