#include <cstring>
#include "forms/conversion.h"
#include "screen/screen.h"

void store_form_values(Form* form)
{
    if (form == nullptr || form->magic != FORM_MAGIC) {
        last_error = FORM_ERR_NOT_RECORD;
        return;
    }
    for (Field* field = form->first_field; field != nullptr; field = field->next) {
        if (field->flags & FF_TEXT)
            std::strcpy(static_cast<char*>(field->variable), field->text);
        else
            scan_number(field->text, field->variable, field->flags);
    }
}
