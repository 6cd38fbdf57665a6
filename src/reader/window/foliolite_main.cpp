// foliolite: the document program without the authoring tools.
#include "reader/window/folio_program.h"

int main(int argc, char** argv) { return vorn::reader::FolioMain(argc, argv); }
