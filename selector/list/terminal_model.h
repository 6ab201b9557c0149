// The caller's terminal as a capture drew on it: 80 columns, a 25-row screen
// over unlimited scrollback, ANSI.SYS's sequences and those of a VT100 or
// xterm that boards send. A capture is read through it, so that what a board
// does across rows (wrapping, cursor moves, status lines, scrolling) lands in
// the rows the caller saw.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

constexpr int TERMINAL_COLUMNS = 80;
constexpr int TERMINAL_ROWS = 25;

// Where the rows go, in order, as they leave the screen for the history and,
// at the end, the rows of the final screen. `text` holds the row without its
// trailing blanks; `wrapped` says the row was reached by automatic wrapping
// from the row above. False when memory ran out: nothing more is played.
class TerminalRows {
public:
    virtual bool add_row(const char* text, std::size_t length, bool wrapped) = 0;

protected:
    ~TerminalRows() = default;
};

// The choices a terminal leaves open, as this model makes them (where they
// are libvterm's too, tests compare the two):
// - LF, VT and FF start a new line at column 0 (lists end their lines with
//   LF alone too); FF and ESC [ 2 J are page breaks: the screen goes into the
//   history, is cleared and the cursor goes home, as ANSI.SYS does.
// - Rows erased by clear-screen or erase-above go into the history as they
//   were before (the caller saw them and they may hold files), blank rows
//   below the last that holds anything left out; so are the final screen's
//   blank rows at the bottom.
// - Rows that scroll off the top of a scroll region go into the history,
//   wherever the region starts; rows pushed off its bottom (reverse scrolls,
//   insert line) and deleted lines are gone, as on the screen.
// - The cursor is saved with ESC 7 and with ANSI.SYS's CSI s, and restored
//   with ESC 8 and CSI u, without a wrap that was to come.
// - Tab stops are every 8 columns; colours, modes other than automatic
//   margins, character sets, strings (OSC, DCS, APC, PM, SOS, ended by BEL,
//   ST or a line end) and unknown sequences show nothing. CAN and SUB end a
//   sequence; any other control byte inside one acts and the sequence goes
//   on. REP repeats up to the end of the row; counts and parameters are
//   clamped, so every byte costs at most a row's work.
// - PCBoard's colour codes (@X and two hex digits) show nothing.
// - In UTF-8 each character is written as its PC code, '?' in each of its
//   columns when it has none, nothing for a zero-width one; a byte that is
//   no valid UTF-8 is its PC code. In the PC set every byte from 128 up is a
//   character.
class TerminalModel {
public:
    TerminalModel(bool utf8, TerminalRows& rows);

    // Plays the bytes; a sequence may go on in the next call.
    void play(std::string_view bytes);
    // The final screen's rows to `rows`; the model is spent.
    void finish();
    bool failed() const { return failed_; }

private:
    enum class State : uint8_t {
        ground,
        escape,
        escape_intermediate,
        csi,
        csi_ignore,
        string,
        string_escape,
        utf8,
        at,
        at_x,
        at_x_digit
    };
    struct Parameters {
        static constexpr int MOST = 16;
        uint16_t values[MOST];
        int count;
        bool private_marker;
        bool intermediate;
        // The value at `index`, `fallback` when missing or 0.
        int at_least(int index, int fallback) const;
        int or_zero(int index) const { return index < count ? values[index] : 0; }
        // No parameters; a value is set as its parameter starts.
        void clear() {
            count = 0;
            private_marker = intermediate = false;
        }
    };
    struct Cursor {
        int row, column;
        bool pending_wrap;
    };
    using Action = void (TerminalModel::*)();
    // `once_is_enough`: the same sequence again at once changes nothing (it
    // sets, erases or moves to a place rather than by a step), so a run of
    // it is played once.
    struct Sequence {
        char final;
        Action action;
        bool once_is_enough;
    };
    static const Sequence control_sequences[];
    static const Sequence escape_sequences[];
    struct ActionsByFinal {
        Action actions[0x40] = {};
        bool once_is_enough[0x40] = {};
        ActionsByFinal();
    };
    static const ActionsByFinal control_sequence_actions;

    std::size_t play_text(std::string_view bytes, std::size_t at);
    std::size_t play_whole_sequence(std::string_view bytes, std::size_t at);
    // Not inlined: the colours that play_whole_sequence reads on its own cost
    // no more for it.
    __attribute__((noinline)) std::size_t play_whole_action(std::string_view bytes, std::size_t at,
                                                            std::size_t end);
    void play_byte(unsigned char byte);
    void ground_byte(unsigned char byte);
    void control(unsigned char byte);
    void collect_parameter(unsigned char byte);
    void escape_sequence(char final);
    void utf8_byte(unsigned char byte);
    void end_utf8_as_bytes();
    void at_byte(unsigned char byte);
    void put_held_at();
    void start_escape();
    void put_character(uint32_t character);
    void put(char cell);
    void put_run(const char* cells, std::size_t count);
    void put_wide();

    char* row_cells(int row) { return cells_[order_[row]]; }
    uint8_t& row_length(int row) { return length_[order_[row]]; }
    void wrap();
    void line_feed();
    void reverse_line_feed();
    void turn_rows_up(int top, int bottom, int count);
    void scroll_up(int top, int bottom, int count);
    void scroll_down(int top, int bottom, int count);
    void blank_row(int row);
    void erase_cells(int row, int from, int to);
    void emit(int row);
    void push_rows(int from, int to);
    void page_break();
    bool in_region() const { return cursor_.row >= top_ && cursor_.row <= bottom_; }

    // The sequences, each taking its parameters from `parameters_`.
    void insert_characters();
    void cursor_up();
    void cursor_down();
    void cursor_forward();
    void cursor_back();
    void next_line();
    void previous_line();
    void cursor_column();
    void cursor_position();
    void tab_forward();
    void erase_display();
    void erase_line();
    void erase_in_row(int mode);
    void insert_lines();
    void delete_lines();
    void delete_characters();
    void scroll_up_sequence();
    void scroll_down_sequence();
    void erase_characters();
    void tab_back();
    void repeat();
    void cursor_row();
    void set_mode();
    void reset_mode();
    void set_margins();
    void save_cursor();
    void restore_cursor();
    void index();
    void next_line_escape();
    void reverse_index();
    void reset();

    TerminalRows& rows_;
    bool utf8_;
    bool failed_ = false;
    char cells_[TERMINAL_ROWS][TERMINAL_COLUMNS];
    uint8_t length_[TERMINAL_ROWS];  // cells past it are blank, by physical row
    bool wrapped_[TERMINAL_ROWS];    // by physical row
    uint8_t order_[TERMINAL_ROWS];   // physical row of each screen row
    Cursor cursor_ = {0, 0, false};
    Cursor saved_ = {0, 0, false};
    int top_ = 0, bottom_ = TERMINAL_ROWS - 1;  // the scroll region
    bool auto_wrap_ = true;
    char last_cell_ = '\0';  // the character REP repeats; none yet

    State state_ = State::ground;
    Parameters parameters_ = {};
    uint32_t utf8_value_ = 0;
    int utf8_needed_ = 0;
    unsigned char utf8_bytes_[4] = {};
    int utf8_count_ = 0;
    char at_held_[3] = {};  // the start of what may be a colour code
};
