#include "forms/editors.h"
#include "forms/field_display.h"
#include "screen/key_codes.h"
#include "screen/keyboard.h"
#include "screen/output.h"
#include "screen/startup.h"
#include "screen/video.h"
#include "screen/window.h"

namespace {

struct TextEdit {
    Field* field;
    char* text;
    const char* picture;
    int16_t first, last, cursor;
    int16_t scroll;  // index of the first character shown
    bool first_key;  // no editing or movement key yet
    bool end_flag;   // clear once the last input position has been typed
};

bool may_change(const TextEdit& e) {
    return e.cursor >= 0 && access_allows(e.field->flags & FF_ACCESS, ACCESS_EDIT);
}

void draw_stretch(const TextEdit& e) {
    const Field* f = e.field;
    show_field_text(f->window, f->row, f->col, e.text, e.scroll, f->display_width, f->cur_attr);
}

void scroll_to(TextEdit& e, int16_t offset) {
    e.scroll = offset < 0 ? 0 : offset;
    draw_stretch(e);
}

void show_cursor(TextEdit& e) {
    const int16_t width = e.field->display_width;
    if (e.cursor >= 0 && width > 0 && e.cursor > e.scroll + width - 1) scroll_to(e, e.cursor - width + 1);
    const int16_t at = e.cursor < 0 ? 0 : e.cursor - e.scroll;
    set_cursor(e.field->row, e.field->col + at);
}

// Both expect a neighbouring input position to exist (cursor inside first..last).
int16_t next_input(const TextEdit& e, int16_t i) {
    do ++i;
    while (i < e.last && !is_input_char(e.picture[i]));
    return i;
}

int16_t prev_input(const TextEdit& e, int16_t i) {
    do --i;
    while (i > e.first && !is_input_char(e.picture[i]));
    return i;
}

// Last position of the cursor's run of equal picture characters.
int16_t run_end(const TextEdit& e) {
    int16_t end = e.cursor;
    while (end < e.last && e.picture[end + 1] == e.picture[e.cursor]) ++end;
    return end;
}

void move_left(TextEdit& e) {
    if (e.cursor <= e.first) {
        beep();
        return;
    }
    e.cursor = prev_input(e, e.cursor);
    if (e.cursor < e.scroll) scroll_to(e, e.cursor);
    show_cursor(e);
}

void move_right(TextEdit& e) {
    if (e.cursor >= e.last) {
        beep();
        return;
    }
    e.cursor = next_input(e, e.cursor);
    show_cursor(e);
}

void delete_in_run(TextEdit& e) {
    const int16_t end = run_end(e);
    for (int16_t i = e.cursor; i < end; ++i) e.text[i] = e.text[i + 1];
    e.text[end] = ' ';
    draw_stretch(e);
    show_cursor(e);
    e.end_flag = true;
}

void rub_out(TextEdit& e) {
    if (!may_change(e) || e.cursor <= e.first) {
        beep();
        return;
    }
    const int16_t width = e.field->display_width;
    const bool at_end = e.cursor == e.last || (e.scroll == 0 && e.cursor == width - 1);
    if (at_end && e.text[e.cursor] != ' ') {
        e.text[e.cursor] = ' ';
        draw_stretch(e);
        show_cursor(e);
        e.end_flag = true;
        return;
    }
    if (e.cursor > width - 1) {
        e.text[e.cursor] = ' ';
        e.cursor = prev_input(e, e.cursor);
        scroll_to(e, e.cursor - width + 1);
        show_cursor(e);
        return;
    }
    e.cursor = prev_input(e, e.cursor);
    if (e.cursor < e.scroll) scroll_to(e, e.cursor);
    delete_in_run(e);
}

void clear_for_typing(TextEdit& e) {
    Field* f = e.field;
    blank_string(e.text);
    // The blank text fits from its start, so the view goes back there too.
    e.scroll = 0;
    show_field(f, 0, f->cur_attr, e.scroll);
    input_span(e.text, e.picture, &e.first, &e.last, &e.cursor);
    set_cursor(f->row, f->col + e.cursor);
}

void put_typed(TextEdit& e, char c) {
    if (insert_mode == 0) {
        e.text[e.cursor] = c;
        if (e.cursor < e.last) e.cursor = next_input(e, e.cursor);
    } else {
        const int16_t end = run_end(e);
        for (int16_t i = end; i > e.cursor; --i) e.text[i] = e.text[i - 1];
        e.text[e.cursor] = c;
        if (end > e.cursor)
            ++e.cursor;
        else if (e.cursor < e.last)
            e.cursor = next_input(e, e.cursor);
    }
    draw_stretch(e);
    show_cursor(e);
}

void type_char(TextEdit& e, int16_t key) {
    if (!may_change(e)) {
        beep();
        return;
    }
    if (e.first_key && (e.field->flags & FF_CLEAR_ON_TYPE) && has_input(e.text, e.picture))
        clear_for_typing(e);
    const char slot = e.picture[e.cursor];
    if (!char_fits(key, slot)) {
        beep();
        return;
    }
    if ((slot == 'X' || slot == 'A') && key >= 'a' && key <= 'z') key = key - 'a' + 'A';
    if (e.cursor < e.last) {
        e.end_flag = true;
    } else if (!e.end_flag) {
        beep();  // the last position is filled: the field is full
        return;
    } else {
        e.end_flag = false;
    }
    put_typed(e, static_cast<char>(key));
}

}  // namespace

int16_t edit_text(Form* /*form*/, Field* field, int16_t start) {
    if (!field || field->magic != FIELD_MAGIC) {
        last_error = FORM_ERR_BAD_FIELD;
        return 0;
    }
    TextEdit e{field, field->text, field->work_picture, -1, -1, -1, 0, true, true};
    input_span(e.text, e.picture, &e.first, &e.last, &e.cursor);
    const int start_index = start - 1;
    if (start != -1 && e.first >= 0 && start_index >= e.first && start_index <= e.last &&
        is_input_char(e.picture[start_index]))
        e.cursor = static_cast<int16_t>(start_index);
    show_cursor(e);
    for (;;) {
        if ((field->flags & FF_AUTO_EXIT) && e.cursor == e.last && !e.end_flag) return KC_ENTER;
        const int16_t key = get_key();
        if (ends_field_edit(key)) return key;
        if (key == key_left) {
            move_left(e);
        } else if (key == key_right) {
            move_right(e);
        } else if (key == key_backspace) {
            rub_out(e);
        } else if (key == key_delete) {
            if (may_change(e))
                delete_in_run(e);
            else
                beep();
        } else if (key == key_insert) {
            insert_mode = insert_mode ? 0 : 1;
        } else if (key >= 32 && key <= 127) {
            type_char(e, key);
        } else {
            beep();
            show_cursor(e);
            continue;  // a refused key is not a first key
        }
        e.first_key = false;
    }
}
