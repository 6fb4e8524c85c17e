#pragma once
// The venue jobs of the command line, run once the engine is up:
//
//   --xml PRESET    import a Resolume Advanced Output preset as a new venue
//   --venue FILE    open a venue file (.json) or package (.strv)
//   --update-xml PRESET  merge the venue made or opened with a Resolume
//                   preset and apply it without the dialog, as LIVE does;
//                   prints the toast ("XML UPDATED  ·  ...")
//   --save FILE     save the venue that the job made or opened, making the
//                   file's missing folders
//   --export FILE   export the saved venue as a package (.strv)
//
// Each runs the main menu's flow (its IMPORT XML, IMPORT VENUE, SAVE VENUE,
// EXPORT VENUE), the path standing for the dialog, with no question; the
// menu's notices go to stderr. --xml and --venue together are refused. The
// venue made or opened is built in the room by the menu, which prints
// "built N screens (C cut, F flipped, K curved, D disabled), J joints
// applied"; the K curved slices are bent by the curves subsystem on the next
// frame, the D disabled ones are hidden. The 3D editor is left at the end.
// Each step prints what it did. False when a step fails or --save has no
// venue to save (--export without a saved one: the menu's notice), with one
// line that names the file and the reason (the system's words for a file
// that cannot be read or written, "the file was not found" for a missing
// one). A venue without a "slices" list opens with a warning line.

bool RunVenueJob();
