#include "video/CVideoEdition.h"
#include "programs/Startup.h"
#include "programs/StartupSteps.h"

int main(int argc, char **argv)
{
    // The video dock, the video commands and the per-frame processing join
    // the main window the moment it is built.
    CVideoEdition::Install();
    return Startup::Run(SEditionInfo::VideoEdition(), argc, argv);
}
