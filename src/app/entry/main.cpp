// Program entry.

#include "app/QtProgramma.h"

int main(int argc, char** argv) { return tr::DraaiProgramma(argc, argv); }
