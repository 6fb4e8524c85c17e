#pragma once
// The venue jobs of the command line, run once the engine is up:
//
//   --xml PRESET    import a Resolume Advanced Output preset as a new venue
//   --venue FILE    open a venue file (.json) or package (.strv)
//   --save FILE     save the venue that the job made or opened, making the
//                   file's missing folders
//
// The venue made or opened is then built in World's room (the data manager's
// "ConstruirPantallas", which also places the screens joined by magnets),
// which prints "built N screens (C cut, F flipped, K curved), J joints applied";
// the K curved slices are bent by the curves subsystem on the next frame.
// Each step prints what it did. False when a step fails or --save has no
// venue to save, with one line that names the file and the reason (the
// system's words for a file that cannot be read or written, "the file was
// not found" for a missing one). A venue without a "slices" list opens with
// a warning line.

class UWorld;

bool RunVenueJob(UWorld* World);
