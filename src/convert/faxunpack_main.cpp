// Group 4 with either header to raster bitmap.
#include "convert/converters.h"

int main(int argc, char** argv) { return vorn::convert::FaxUnpackMain({argv, argv + argc}); }
