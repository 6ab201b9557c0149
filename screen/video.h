// The video access layer: the library's only contact with video memory, the
// CRT status port and the BIOS and DOS services of the screen.
#pragma once
#include <cstdint>

// Adapter settings, assigned by start-up from detect_adapter's result.
extern int16_t screen_segment;  // 0xB800 colour, 0xB000 monochrome
extern int16_t status_port;     // 0x3DA colour, 0x3BA monochrome
extern int16_t vio_mode;        // 1 block copy, 2 retrace-synchronised copy
extern int16_t screen_cols;     // 80: row length of mode-1 addressing
extern int16_t screen_rows;     // 25
extern int16_t beep_enabled;    // 1; 0 silences beep

constexpr int16_t COLOUR_SEGMENT = static_cast<int16_t>(0xB800);
constexpr int16_t MONO_SEGMENT = static_cast<int16_t>(0xB000);
constexpr int16_t COLOUR_STATUS_PORT = 0x3DA;
constexpr int16_t MONO_STATUS_PORT = 0x3BA;
constexpr int16_t VIO_BLOCK = 1;
constexpr int16_t VIO_SYNCED = 2;

// Results of detect_adapter.
constexpr int16_t ADAPTER_COLOUR = 1;
constexpr int16_t ADAPTER_MONO = 0;
constexpr int16_t ADAPTER_OWN_BIOS_MONO = -1;    // EGA information bit 0 clear
constexpr int16_t ADAPTER_OWN_BIOS_COLOUR = -2;  // EGA information bit 0 set

uint16_t read_equipment_word();
int16_t detect_adapter();
void use_mono_schemes();

// Cells are two bytes each, character then attribute. A run continues along
// the row and on into the next rows. Coordinates are not checked.
void write_screen_cells(int16_t row, int16_t col, const uint8_t* cells, int16_t count);
void read_screen_cells(int16_t row, int16_t col, uint8_t* cells, int16_t count);
void write_cells_synced(int16_t row, int16_t col, const uint8_t* cells, int16_t count);
void read_cells_synced(int16_t row, int16_t col, uint8_t* cells, int16_t count);

void set_hardware_cursor(int16_t row, int16_t col);
void hide_cursor();  // parks the cursor at row 25, column 81
// lines 0 blanks the whole rectangle.
void scroll_rect_up(int16_t top, int16_t left, int16_t bottom, int16_t right, int16_t lines,
                    int16_t attr);
void scroll_rect_down(int16_t top, int16_t left, int16_t bottom, int16_t right, int16_t lines,
                      int16_t attr);
void beep();
// The terminal shows video memory only when the program waits for a key, at
// effect steps and at shutdown; a program about to be busy without waiting
// calls this so that what it just showed is seen meanwhile.
void update_screen();
// Shows video memory, then waits `count` effect-delay units (about a
// microsecond each).
void pause_screen(int32_t count);
// The device takes the screen at the library's start and gives it back at
// its end. Null when taken, else why the device refused.
const char* enter_full_screen();
void leave_full_screen();
