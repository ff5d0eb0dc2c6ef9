#include "DrillProgram.h"

int main(int argc, char *argv[])
{
    return tallowin::drill::runDrill(argc, argv);
}
