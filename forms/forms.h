/// @file
/// The data-entry library: field records and definition, conversion, display,
/// editors, pick lists and the form reader. Programs include this header.
#pragma once
#include "forms/conversion.h"
#include "forms/editors.h"
#include "forms/field_display.h"
#include "forms/fields.h"
#include "forms/form_reader.h"
#include "forms/pick_list.h"

/// Puts every piece of the forms library's state back as at start: the
/// default form's fields released without storing and the form freed,
/// default_field_flags, access_level, insert_mode, the reader's hooks, the
/// message line and pick_accept_ends_form. With reset_window_library and
/// reset_keyboard_settings, for tests that need a fresh library.
void reset_forms_library();
