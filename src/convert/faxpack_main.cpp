// Raster bitmap to Group 4 with our own header.
#include "convert/converters.h"

int main(int argc, char** argv) { return vorn::convert::FaxPackMain({argv, argv + argc}); }
