// The protocol list both programs give their choice field, in pairs (name,
// code) after the pop-up header, as the tests expect it.
#pragma once

inline const char* const protocol_list[] = {
    "10 10 10 Use <PGUP> and <PGDN> to select",
    "",
    "ASCII",
    "A",
    "Xmodem (Checksum)",
    "X",
    "Xmodem-CRC",
    "C",
    "Xmodem (Relaxed)",
    "R",
    "1K-Xmodem (PCBoard Ymodem)",
    "O",
    "1K-Xmodem G (PCBoard Ymodem-G)",
    "F",
    "Ymodem (DSZ/Vellanor)",
    "B",
    "Ymodem Batch",
    "Y",
    "Zmodem (DSZ/Vellanor)",
    "Z",
    "Kermit (PCBoard/Columbia U)",
    "K",
    nullptr,
};
