// The terminal's mouse reports (SGR and the older X10 form) as mouse events:
// a left-button press is a click, or a double click when it comes soon after
// a click on the same cell; the wheel gives one event a notch; releases,
// motion and the other buttons give nothing.
#pragma once
#include <deque>

class MouseReports {
public:
    // The time of the bytes being decoded, for telling double clicks.
    void set_clock(long long milliseconds) { now_ = milliseconds; }
    // `button` as the terminal codes it; `row` and `col` from 0.
    void report(int button, bool press, int row, int col, std::deque<int>& out);

private:
    long long now_ = 0;
    long long last_click_ = 0;
    int last_row_ = -1, last_col_ = -1;  // -1: no click to pair with
};
