/// @file
/// Mouse events for the few places that act on them. They come as the
/// KC_MOUSE_ codes of key_codes.h, only from get_key_with_mouse: get_key
/// drops them, so everywhere else a mouse event does nothing.
#pragma once
#include <cstdint>

/// The screen cell of the last mouse event read, from 0. @{
extern int16_t mouse_row;
extern int16_t mouse_col;
/// @}

/// True for the KC_MOUSE_ codes.
bool is_mouse_key(int16_t key);

/// get_key that also hands out mouse events. Hot keys and hooks it serves
/// meanwhile read their keys without them.
int16_t get_key_with_mouse();
