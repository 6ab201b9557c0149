// The library's smallest full-screen program: a bordered window with a title
// over the console text, shown until a key is pressed, then the terminal is
// given back as it was.
#include "screen/screen.h"

int main() {
    console_write("Window example\n");
    start_windows(1);
    int16_t window = create_window(5, 10, 15, 50, "EXAMPLE");
    print_at(2, 3, "Press any key");
    get_key();
    close_window(window);
    end_windows(1);
    return 0;
}
