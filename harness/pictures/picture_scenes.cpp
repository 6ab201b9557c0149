#include "picture_scenes.h"

#include "harness.h"
#include "screen_svg.h"

namespace {

struct Press {
    VTermKey key;
    int times;
};

struct Scene {
    const char* name;
    const char* title;
    const char* program;
    std::vector<std::string> args;
    int ready_row;  // the program is up once this text shows in this row
    const char* ready_text;
    std::vector<Press> keys;
};

// Two files marked with INS, the highlight moved on below them.
const std::vector<Press> MARK_TWO = {
    {VTERM_KEY_DOWN, 8}, {VTERM_KEY_INS, 1}, {VTERM_KEY_DOWN, 7}, {VTERM_KEY_INS, 1}, {VTERM_KEY_DOWN, 4}};

std::vector<Press> then(std::vector<Press> first, const std::vector<Press>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

const std::vector<Scene>& scenes() {
    static const std::vector<Scene> all = {
        {"listmule-browse",
         "LISTMULE: the file list with two files marked",
         LISTMULE_PATH,
         {EXAMPLES_DIR "/sample.lst"},
         24,
         "LISTMULE  Version 4.0",
         MARK_TWO},
        {"listmule-settings",
         "LISTMULE: the settings form with the protocol pick list open",
         LISTMULE_PATH,
         {EXAMPLES_DIR "/sample.lst"},
         24,
         "LISTMULE  Version 4.0",
         then(MARK_TWO, {{VTERM_KEY_ENTER, 5}})},
        {"muleset", "MULESET: the settings form", MULESET_PATH, {}, 22, "PCBoard version", {}},
        {"example-form",
         "The form example: text, numeric and choice fields",
         EXAMPLE_FORM_PATH,
         {},
         16,
         "Ctrl-Enter: done",
         {}},
    };
    return all;
}

}  // namespace

std::vector<std::string> picture_names() {
    std::vector<std::string> names;
    for (const Scene& scene : scenes()) names.push_back(scene.name);
    return names;
}

bool take_picture(const std::string& name, std::string* svg, std::string* failure) {
    for (const Scene& scene : scenes()) {
        if (name != scene.name) continue;
        LaunchOptions options;
        options.args = scene.args;
        TerminalSession t(scene.program, options);
        bool reached = t.wait_text(scene.ready_row, scene.ready_text) && t.wait_idle();
        for (const Press& press : scene.keys) {
            for (int i = 0; i < press.times; i++) t.send_key(press.key);
            reached = reached && t.wait_idle();
        }
        if (!reached) {
            *failure = name + ": " + t.failure();
            return false;
        }
        *svg = screen_svg(t, scene.title);
        return true;
    }
    *failure = "no picture named " + name;
    return false;
}
