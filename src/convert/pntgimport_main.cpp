// MacPaint to raster bitmap.
#include "convert/converters.h"

int main(int argc, char** argv) { return vorn::convert::PntgImportMain({argv, argv + argc}); }
