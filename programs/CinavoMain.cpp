#include "Startup.h"
#include "StartupSteps.h"

int main(int argc, char **argv)
{
    return Startup::Run(SEditionInfo::VideoEdition(), argc, argv);
}
