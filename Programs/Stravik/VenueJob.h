#pragma once
// The venue jobs of the command line, run once the engine is up:
//
//   --xml PRESET    import a Resolume Advanced Output preset as a new venue
//   --venue FILE    open a venue file (.json) or package (.strv)
//   --save FILE     save the venue that the job made or opened
//
// Each step prints what it did. False, with the reason printed, when a step
// fails or --save has no venue to save.

bool RunVenueJob();
