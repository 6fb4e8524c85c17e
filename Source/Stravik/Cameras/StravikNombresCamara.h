#pragma once
// The cameras by number and their views (variants), with the names the
// interface shows.
//
//   NumVariantes(6);                  // 3: SLOW, MEDIUM, FAST
//   EtiquetaCamara(6, 2);             // "CAM 6  ·  ORBIT  ·  FAST"
//
// Cameras: 0 technician, 1 FOH, 2 X-RAY, 3 LEFT, 4 RIGHT, 5 STAGE, 6 ORBIT,
// 7 TRAVEL; any other number is the technician view for the names and has
// one view. Every function answers for any number; none fails.

#include <cstdint>
#include <string>

inline constexpr int32_t NumCamaras = 7;

// 4 for FOH, LEFT and RIGHT; 3 for X-RAY, ORBIT and TRAVEL; 2 for STAGE; 1 otherwise.
int32_t NumVariantes(int32_t Camara);
// The view brought into [0, NumVariantes - 1].
int32_t LimitarVariante(int32_t Camara, int32_t Variante);
bool EsCamaraColocada(int32_t Camara);
// Cameras 2, 6 and 7 travel their paths.
bool EsCamaraMovil(int32_t Camara);

// "FOH" .. "TRAVEL" for 1..7, "TECH" otherwise.
std::string NombreCamara(int32_t Camara);
// Empty outside 1..7; an unknown view of a camera has its default name.
std::string NombreVariante(int32_t Camara, int32_t Variante);
// "TECH VIEW" for 0 and below, else "CAM %d  ·  %s  ·  %s".
std::string EtiquetaCamara(int32_t Camara, int32_t Variante);
