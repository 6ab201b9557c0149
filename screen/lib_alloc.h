/// @file
/// The library's allocator, and the switch that makes it fail for tests.
#pragma once
#include <cstddef>
#include <cstdint>

/// The library's only allocator for buffers, titles and records: zero-filled,
/// null when memory ran out.
void* lib_alloc(size_t count, size_t size);
/// Frees what lib_alloc gave; null is allowed.
void lib_free(void* block);
/// Fault injection for tests of the out-of-memory paths. Negative (the initial
/// value): lib_alloc never fails. N >= 0: the next N allocations succeed, the
/// one after them fails, and the switch turns itself off (back to -1), so a
/// test can tell whether the failure was reached.
extern int32_t lib_alloc_fail_after;
