#pragma once
// Engine services: the random generator, the stopwatches on the performance
// counter and the system queries (memory, disk space of a path).

// Random generator (one process-wide seed and a table of 1024 seeds)
void MP_setRandomSeed(unsigned int seed);
int MP_getRandom();
void MP_advanceRandomSeed();
void MP_setRandomSeedAt(int index, unsigned int seed);
int MP_getRandomAt(int index);

// Timing on the performance counter
void MP_startTimer();
double MP_getTimerMs();
double MP_getTimeStamp();
double MP_getElapsedMs(double stamp);

void MP_getSystemMemoryMB(float *total, float *available);
void MP_getDiskSpaceGB(const char *path, double *total, double *free);
