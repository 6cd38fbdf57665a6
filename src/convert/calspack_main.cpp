// Raster bitmap to Group 4 with a CALS header.
#include "convert/converters.h"

int main(int argc, char** argv) { return vorn::convert::CalsPackMain({argv, argv + argc}); }
