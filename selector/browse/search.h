// The backward and forward searches of the list (F3 and F4); what the
// search's files and tests share is in search_internal.h.
#pragma once

// F3 and F4: ask for the search text, then move the highlight to the next
// line before or after the current one that holds it, ignoring the case of
// a to z; without one, the highlight stays and the status line says
// "Not found: TEXT" until the next key. ESC in the prompt searches nothing.
void search_backward();
void search_forward();
