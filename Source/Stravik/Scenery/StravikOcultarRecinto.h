#pragma once
// Hiding our venue room behind a full-venue model: while bOcultarRecinto is
// set, a model of Tipo Recinto is loaded and the room does not show the 3D
// editor's look, the data manager's six room meshes ("Piso_Recinto",
// "Techo_Recinto", "Pared_Fondo", "Pared_Frente", "Pared_Izquierda",
// "Pared_Derecha") are hidden in game with their collision off; when one
// of those stops, each is shown with the collision it had before.
//
//   ActualizarOcultarRecinto(Mundo);      // once a frame
//
// The editor look (the floor's material comes from a base material named
// with "RecintoEditor") is looked at every 0.25 s of world time. Without a
// data manager nothing is hidden or shown; a room that is gone while hidden
// is forgotten, and a data manager found again starts shown and is hidden
// from its own state. Missing or non-primitive room properties are skipped.
// Game thread only.

class USTRVEscenografiaMundo;

void ActualizarOcultarRecinto(USTRVEscenografiaMundo& Mundo);
