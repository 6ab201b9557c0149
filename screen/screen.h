/// @file
/// The window library: video layer, windows, drawing, effects, text output,
/// start-up, keyboard and window move. Programs and the form layer include this header.
#pragma once
#include "screen/console.h"
#include "screen/draw.h"
#include "screen/effects.h"
#include "screen/key_codes.h"
#include "screen/keyboard.h"
#include "screen/lib_alloc.h"
#include "screen/mouse.h"
#include "screen/output.h"
#include "screen/startup.h"
#include "screen/video.h"
#include "screen/window.h"
#include "screen/window_move.h"
