// Older style sheets to the current form.
#include "convert/converters.h"

int main(int argc, char** argv) { return vorn::convert::SheetShiftMain({argv, argv + argc}); }
