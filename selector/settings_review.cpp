#include "forms/forms.h"
#include "screen/screen.h"
#include "selector/listmule.h"

int review_settings() {
    close_window(main_window);
    select_window(form_window);
    show_window(form_window);
    const int16_t key = read_fields();
    if (key == key_escape) {
        close_window(form_window);
        close_window(help_window);
        close_window(statistics_window);
        end_windows(1);
        clear_window();
        return 0;
    }
    // Anything else, a failed read too, takes the values as they stand. The
    // files are written on the plain console, where the writer reports.
    close_window(backward_window);
    close_window(forward_window);
    close_window(help_window);
    close_window(statistics_window);
    close_window(form_window);
    end_windows(1);
    const int status = write_transfer_script(line_list_head, settings, auto_start_entry(command_line));
    if (status != 0) return status;
    clear_window();
    return 0;
}
