// Xerox RES to raster bitmap.
#include "convert/converters.h"

int main(int argc, char** argv) { return vorn::convert::ResImportMain({argv, argv + argc}); }
