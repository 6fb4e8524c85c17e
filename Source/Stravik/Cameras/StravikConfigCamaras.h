#pragma once
// The camera setup document: one JSON object with a rig's stored views
// ("variantes"), program ("secuencia"), path settings ("movimiento"), fields
// of view ("fov", "fovTech"), the X-ray-on-screen choice ("rayosX") and the
// four saved output rows ("salidas"), in that order, written in the pretty
// style (tabs, CR LF).
//
//   const std::string Texto = EscribirConfigCamaras(*Rig);
//   LeerConfigCamaras(*Rig, Texto);
//
// Reading first resets the rig to its defaults (views, program, automatic
// paths and fields of view, the program stopped), then takes each member it
// finds with the right JSON type, clamped into its range; members of another
// type are ignored one by one. Every number is converted with saturation, so
// nothing outside its type or not finite is stored. A text that is empty, not
// JSON or not an object leaves the reset rig (the X-ray choice and the output
// rows untouched) and answers false. The output rows live for the process;
// rows the document does not carry keep their values. Afterwards the rig
// ticks as its state says and the technician's field of view follows the
// document. The view on air is not posed again. Game thread.

#include "Video/StravikSalida.h"

#include <array>
#include <string>
#include <string_view>

class AStravikCamaraRig;

std::string EscribirConfigCamaras(const AStravikCamaraRig& Rig);
// True when the text was a JSON object.
bool LeerConfigCamaras(AStravikCamaraRig& Rig, std::string_view Texto);

// The four output rows the document keeps: sources 8, 1, 6 and 4 at start,
// each 1920 x 1080 at 30 fps by Spout, quality 0, no X-ray look.
std::array<FSTRVSalida, 4>& SalidasGuardadas();
