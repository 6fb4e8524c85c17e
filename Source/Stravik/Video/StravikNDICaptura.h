#pragma once
// When NDI inputs take their frames: once per engine frame, on the
// rendering thread, in the render command "STRV_NDIRecvCapture", which
// first hands over the waiting metadata frames (64 at most a frame, the
// rest the next frames) and then captures one video frame through the
// receiver's frame-sync.
//
//   Receiver->Initialize(ENDIReceiverUsage::Standalone);   // from the next frame on, captured every frame
//   Receiver->Shutdown();                                  // no longer
//
// The schedule binds itself to every receiver that is initialised to
// capture for itself (usage Standalone); a Managed receiver is its owner's
// to capture. Initialising again binds once; shutting down unbinds. The
// binding holds the receiver weakly and the command holds only its capture
// state, so a receiver that is gone or being destroyed gets no command and
// a command never touches the object. Nothing here waits for the network.

class FNDIReceiverCaptureState;

// The capture step a command runs (rendering thread).
void CapturarNDI(FNDIReceiverCaptureState& Estado);
