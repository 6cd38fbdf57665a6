// Raster bitmap to Windows bitmap.
#include "convert/converters.h"

int main(int argc, char** argv) { return vorn::convert::DibExportMain({argv, argv + argc}); }
