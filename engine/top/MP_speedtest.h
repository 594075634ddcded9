#pragma once
// Kernel speed test and its file "kernel.ini".
//
// Some kernels run slower on a given OpenCL device than their processor
// twins. compareKernelSpeeds measures seven of them through the kernel
// runner on both and sets their force-processor flags (MP_setForceCPUFlag),
// which the operator traits consult. The flags and a start counter live in
// "kernel.ini" in the per-user data folder, so that the test runs once every
// 20 starts: start-up calls loadKernelIni, and when it returns false (and the
// OpenCL device is ready) compareKernelSpeeds and saveKernelIni.
//
// kernel.ini: INI text, all keys at top level, unsigned integers, written in
// this order: "forceCPU_MP_loaded" (starts that loaded the flags since the
// last measurement), then "forceCPU_" + kernel name for the 14 kernels of
// MP_getForceCPUKernelName in their order (1 = processor, 0 = OpenCL).
#include <QString>

class OpenCLManager;
struct MP_Params;

// Speed ratio below which a kernel is forced onto the processor.
#define MP_SPEEDTEST_THRESHOLD 0.98f
// A measurement is due at the start whose counter reaches this.
#define MP_SPEEDTEST_INTERVAL 20

// The per-user data folder of the running edition: home + "/Verdane 1", or
// home + "/Cinavo 1" in the video edition.
QString MP_getUserDataFolder();
// dataFolder + "/kernel.ini".
QString MP_getKernelIniPath(const QString &dataFolder);

// True when the flags were loaded from the file and no measurement is due.
// Missing file: false, counter unchanged. Counter + 1 reaching 20: counter 0,
// false, nothing read or written. Otherwise the new counter is written back
// and the eight measured flags are read (missing keys read as 0). A file
// whose counter is not an unsigned integer (wrong type, out of range), that
// is not readable or that is implausibly large counts as due for a new
// measurement (false, counter 0, file left as it is); a flag value that is
// not an unsigned integer reads as 0.
bool loadKernelIni(const QString &dataFolder);
bool loadKernelIni();

// Writes the counter and the 14 flags in key order; creates the folder when
// missing. Replaces the file in one step (a failed write leaves the old one).
// True when written.
bool saveKernelIni(const QString &dataFolder);
bool saveKernelIni();

// The start counter kept in memory (0 at program start).
unsigned int MP_getKernelIniCounter();
void MP_setKernelIniCounter(unsigned int counter);

// Runs `name` through the kernel runner, first forced onto the processor,
// then with the device allowed (progress step -1), and answers true when
// (processor ms + copyMs) / device ms < 0.98: the kernel should run on the
// processor. A run that fails measures nothing and answers false (OpenCL
// allowed, as for a kernel never measured). Leaves verbose on and the forced
// mode at MP_CALCMODE_NONE.
bool compareKernelSpeed(OpenCLManager *manager, const char *name, int width, int height, unsigned short *source,
                        unsigned short *destination, int sourceBpp, int destinationBpp, MP_Params *params,
                        bool upload, bool download, double copyMs);

// The ratio rule alone (for the comparison and its tests).
bool MP_isProcessorFaster(double cpuMs, double deviceMs, double copyMs);

// The speed test of seven kernels on 700 x 700 (one on 500 x 500) noise
// images; sets the flags of the eight measured kernels. When the images
// cannot be allocated nothing is measured and the flags keep their values.
void compareKernelSpeeds(OpenCLManager *manager);
