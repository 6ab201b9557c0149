// A data-entry form over program variables: a text field, numeric fields
// entered like a pocket calculator (grouped, signed, fraction only; the
// first digit typed starts a new number) and a
// choice field picked from a pop-up list. The values the form stored are
// printed once the terminal is given back; Esc leaves them as they were.
#include "forms/forms.h"
#include "screen/screen.h"

namespace {

// Header of the pop-up (top row, left column, rows shown, then its title),
// then name and code pairs. The list keeps pointers into these strings.
// clang-format off
const char* const shipping_choices[] = {
    "11 38 4 Pick with <END> and <HOME>", "",
    "Post", "P",
    "Courier", "C",
    "Collect in person", "I",
    "Freight", "F",
    nullptr,
};
// clang-format on

char customer[21] = "Ada Lovelace";
double amount = 1234.5;
int16_t adjustment = -25;
double discount = 0.075;
char shipping[2] = "P";

void define_number(int16_t row, const char* label, void* variable, const char* picture, uint16_t flags) {
    print_at(row, 2, label);
    define_field_ex(row, 24, variable, picture, nullptr, nullptr, nullptr, USE_DEFAULT, USE_DEFAULT,
                    USE_DEFAULT, flags, nullptr);
}

void define_order_form(ChoiceItem* shipping_list) {
    // Typing into a field that holds a value starts it afresh.
    default_field_flags = FF_TEXT | FF_CLEAR_ON_TYPE;
    define_labelled_field(1, 2, "Customer ............ ", customer, "xxxxxxxxxxxxxxxxxxxx");
    define_number(3, "Amount .............", &amount, "###,###.##", FF_DOUBLE | FF_CLEAR_ON_TYPE);
    define_number(5, "Adjustment .........", &adjustment, "-#####", FF_INT | FF_CLEAR_ON_TYPE);
    define_number(7, "Discount rate ......", &discount, ".###", FF_DOUBLE | FF_CLEAR_ON_TYPE);
    print_at(9, 2, "Shipping ............");
    define_choice_field(9, 24, shipping, "X", USE_DEFAULT, FF_TEXT | FF_CHOICE_ONLY, shipping_list);
    print_at(12, 2, "Enter: next field   Up: previous   Ctrl-Enter: done   Esc: cancel");
}

}  // namespace

int main() {
    console_write("Form example\n");
    start_windows(1);
    ChoiceItem* shipping_list = build_choice_list(shipping_choices);
    int16_t window = create_window(3, 4, 19, 75, "ORDER");
    define_order_form(shipping_list);
    int16_t key = read_fields();
    close_window(window);
    free_choice_list(shipping_list);
    end_windows(1);
    console_printf("%s\n", key == key_escape ? "Cancelled, nothing stored." : "Stored:");
    console_printf("Customer: %s\n", customer);
    console_printf("Amount: %.2f\n", amount);
    console_printf("Adjustment: %d\n", adjustment);
    console_printf("Discount rate: %.3f\n", discount);
    console_printf("Shipping: %s\n", shipping);
    return 0;
}
