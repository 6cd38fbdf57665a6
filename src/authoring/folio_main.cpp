// folio: the document program with the authoring tools.
#include "authoring/authoring.h"
#include "reader/window/folio_program.h"

int main(int argc, char** argv) { return vorn::reader::FolioMain(argc, argv, vorn::authoring::MakeAuthoring); }
