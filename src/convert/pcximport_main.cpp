// Two-colour PC Paintbrush to raster bitmap.
#include "convert/converters.h"

int main(int argc, char** argv) { return vorn::convert::PcxImportMain({argv, argv + argc}); }
