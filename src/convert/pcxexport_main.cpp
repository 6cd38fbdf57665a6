// Raster bitmap to PC Paintbrush, reduced if wanted.
#include "convert/converters.h"

int main(int argc, char** argv) { return vorn::convert::PcxExportMain({argv, argv + argc}); }
