// Program entry: the options that need no window are answered before the
// toolkit starts, so they work without a display.

#include "app/QtProgramma.h"

int main(int argc, char** argv) { return tr::DraaiOpdrachtregel(argc, argv); }
