/*
 * Runs the image edition and returns Startup::Run's result as exit code.
 */
#include "programs/Startup.h"
#include "programs/StartupSteps.h"

int main(int argc, char **argv)
{
    return Startup::Run(SEditionInfo::ImageEdition(), argc, argv);
}
