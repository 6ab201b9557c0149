/// @file
/// The video access layer: the library's only contact with video memory, the
/// CRT status port and the BIOS and DOS services of the screen.
#pragma once
#include <cstdint>

// Adapter settings, assigned by start-up from detect_adapter's result.
extern int16_t screen_segment;  ///< 0xB800 colour, 0xB000 monochrome; both address the one video memory here
extern int16_t status_port;  ///< 0x3DA colour, 0x3BA monochrome; its retrace bit toggles at every read here
extern int16_t
    vio_mode;  ///< 1 block copy, 2 retrace-synchronised copy; any other value is fatal at the next copy
extern int16_t screen_cols;   ///< 80: row length of mode-1 addressing
extern int16_t screen_rows;   ///< 25
extern int16_t beep_enabled;  ///< 1; 0 silences beep

constexpr int16_t COLOUR_SEGMENT = static_cast<int16_t>(0xB800);  ///< video segment of a colour adapter
constexpr int16_t MONO_SEGMENT = static_cast<int16_t>(0xB000);    ///< video segment of a monochrome adapter
constexpr int16_t COLOUR_STATUS_PORT = 0x3DA;                     ///< CRT status port of a colour adapter
constexpr int16_t MONO_STATUS_PORT = 0x3BA;                       ///< CRT status port of a monochrome adapter
constexpr int16_t VIO_BLOCK = 1;                                  ///< vio_mode: copy runs of cells at once
constexpr int16_t VIO_SYNCED = 2;  ///< vio_mode: copy one cell per horizontal retrace, as against snow

// Results of detect_adapter.
constexpr int16_t ADAPTER_COLOUR = 1;            ///< equipment list: colour adapter
constexpr int16_t ADAPTER_MONO = 0;              ///< equipment list: monochrome adapter
constexpr int16_t ADAPTER_OWN_BIOS_MONO = -1;    ///< adapter with its own BIOS, EGA information bit 0 clear
constexpr int16_t ADAPTER_OWN_BIOS_COLOUR = -2;  ///< adapter with its own BIOS, EGA information bit 0 set

/// The BIOS equipment list (INT 11h), as the device reports it.
uint16_t read_equipment_word();
/// One of the ADAPTER_ results, from the equipment list and the EGA
/// information byte. Changes nothing.
int16_t detect_adapter();

/// @name Cell runs
/// Cells are two bytes each, character then attribute. A run continues along
/// the row and on into the next rows. Cells that fall outside the 25 x 80
/// page are dropped (or left unread), never written outside video memory.
/// @{

/// Writes `count` cells at (row, col) in the way vio_mode says.
void write_screen_cells(int16_t row, int16_t col, const uint8_t* cells, int16_t count);
/// Reads `count` cells from (row, col) in the way vio_mode says.
void read_screen_cells(int16_t row, int16_t col, uint8_t* cells, int16_t count);
/// Writes one cell per horizontal retrace; rows are 160 bytes whatever screen_cols.
void write_cells_synced(int16_t row, int16_t col, const uint8_t* cells, int16_t count);
/// Reads one cell per horizontal retrace; rows are 160 bytes whatever screen_cols.
void read_cells_synced(int16_t row, int16_t col, uint8_t* cells, int16_t count);
/// @}

/// Puts the hardware cursor at (row, col) (INT 10h 02h); off the screen hides it.
void set_hardware_cursor(int16_t row, int16_t col);
/// Parks the cursor at row 25, column 81, off the screen, which hides it.
void hide_cursor();
/// Scrolls the rectangle up by `lines` (INT 10h 06h), blank lines entering at
/// the bottom in `attr`; lines 0 blanks the whole rectangle. The rectangle is
/// clipped to the screen.
void scroll_rect_up(int16_t top, int16_t left, int16_t bottom, int16_t right, int16_t lines, int16_t attr);
/// As scroll_rect_up, downwards (INT 10h 07h), blank lines entering at the top.
void scroll_rect_down(int16_t top, int16_t left, int16_t bottom, int16_t right, int16_t lines, int16_t attr);
/// Sounds the bell (character 7 through DOS), unless beep_enabled is 0.
void beep();
/// The terminal shows video memory only when the program waits for a key, at
/// effect steps and at shutdown; a program about to be busy without waiting
/// calls this so that what it just showed is seen meanwhile.
void update_screen();
/// Shows video memory, then waits `count` effect-delay units (about a
/// microsecond each).
void pause_screen(int32_t count);
/// The device takes the screen at the library's start, and again after
/// leave_full_screen, the picture then repainted whole. Null when taken, else
/// why the device refused (the screen is then left alone).
const char* enter_full_screen();
/// Gives the screen back as it was before enter_full_screen, video memory and
/// the windows kept; see run_shell_command.
void leave_full_screen();
