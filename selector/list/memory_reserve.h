// Memory set aside while the list loads, so that when the list takes all
// there is, the screen, the searches, the form and the script writer still
// have room to run on the lines read so far.
#pragma once

// Sets the reserve aside; does nothing when it is already held or there is
// no room for it.
void hold_memory_reserve();
// Gives the reserve back; does nothing when none is held.
void release_memory_reserve();
