#pragma once
// The 3D test console commands: a developer tries a glTF model and test
// lights in the running program, without the scenery panel.
//
//   strv.Importar3D old_factory_free     // Samples/Modelos/old_factory_free/scene.gltf, centred, standing on Z = 0
//   strv.Girar3D 45 | strv.Mover3D 2 -1 | strv.Subir3D 0.5 | strv.Info3D | strv.Borrar3D
//   strv.Luz3D 0.5 2 | strv.Recinto3D 0
//
// What they import is no scenery: it never enters ModelosEscenografia, the
// venue or the panel, and their lights are not the scenery's. The models
// (ModelosPrueba, in import order, named in NombresPrueba) and the two test
// lights are held weakly for the whole run: one whose actor has gone (the
// world changed) is skipped and stays listed until strv.Borrar3D.
//
// Every command reports through the engine's on-screen debug messages: a
// new one each time, 15 s, newest on top, "[3D] " first, cyan; red for
// errors, green for a model's statistics; nothing without an engine.
// Numbers are read from their leading characters (Lex.h: "nan", "inf",
// "0x10" are 0); a move or a light whose value is not finite once scaled
// changes nothing and reports nothing. A command that takes the world does
// nothing without one; extra arguments are ignored. Game thread only.

#include "Object/WeakObjectPtr.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class AActor;

std::vector<TWeakObjectPtr<AActor>>& ModelosPrueba();
std::unordered_map<TWeakObjectPtr<AActor>, std::string>& NombresPrueba();
TWeakObjectPtr<AActor>& LuzTechoPrueba();
TWeakObjectPtr<AActor>& LuzCieloPrueba();

// Where bare model names are looked up: the project's "Samples/Modelos/".
std::string CarpetaModelosPrueba();

// The model file a typed text names; "" when none. The text is trimmed and
// loses one leading and one trailing double quote; a path where something
// is found is taken as it is, else the text is a name inside
// CarpetaModelosPrueba tried as name, name.glb, name.gltf and
// name/scene.gltf, in that order (a name that would leave the folder finds
// nothing). Found means a file of any kind but a folder, or a folder named
// like a model (".glb", ".gltf"), so that reading it says it cannot.
std::string ResolverRutaModelo(std::string_view Texto);

// The green statistics line of a model: its name, the seconds given, its
// pieces (static mesh components with a mesh), their triangles, their
// distinct materials, and the size of its bounds in metres.
void InformarModelo(const AActor& Modelo, double Segundos);
