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
