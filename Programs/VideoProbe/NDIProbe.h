#pragma once
// The probe's NDI side, over the NDI stand-in (loopback only: real NDI
// tools cannot see these sources).
//
//   VideoProbe list --ndi                       // "HOST (NAME)" of every source, or "no NDI sources"
//   VideoProbe send --ndi NAME --frames 10      // numbered pictures, each after its metadata <frame n="N"/>
//   VideoProbe receive --ndi "STRV OUT 2" --png o.png [--frames N] [--check]
//
// send waits for nobody: it prints "sending ..." once its source is
// published. receive finds the source by its full name or NAME alone and
// writes the last picture it got; --check fails on a frame number going
// back, a picture mixing two frames, or metadata out of step with them.

#include "ProbeArguments.h"

int ListNDI();
int SendNDI(const FProbeArguments& A);
int ReceiveNDI(const FProbeArguments& A);
