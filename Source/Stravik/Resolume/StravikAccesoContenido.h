#pragma once
// The engine content as the Resolume update, LIVE and import code reaches
// it: by names, through reflection. The main menu widget, the object held
// by one of its properties (its data manager), the data manager's screens,
// the menu's flags and texts, and its functions.
//
//   UUserWidget* Menu = BuscarMenuPrincipal();
//   UObject* DataManager = ObtenerPropiedadObjeto(Menu, "Ref_DataManager");
//   LlamarFuncionContenido(Menu, "CargarVenue_DesdeRuta", std::string("::strv_actualizar_xml::"), {Caja, DataManager});
//   FijarBoolContenido(Menu, "bCambiosSinGuardar", true);
//
// The main menu is the first live user widget of a game world, in the
// engine's object order, whose class has both functions
// "CargarVenue_DesdeRuta" and "GuardarVenue_Ahora". It is kept weakly
// (never kept alive by it) and searched for again once it is gone or no
// longer in a game world. Nothing here tells the user anything: a missing
// object, property or function, or one of another kind, gives null, an empty
// list or false and changes nothing; the callers decide what to show.
// Game thread.

#include "Core/Name.h"

#include <optional>
#include <string>
#include <vector>

class AActor;
class UObject;
class UUserWidget;

UUserWidget* BuscarMenuPrincipal();

// The object an object property of Objeto holds; null for another kind of property.
UObject* ObtenerPropiedadObjeto(const UObject* Objeto, FName Propiedad);

// One entry per element of the data manager's "Pantallas_Activas" (an array
// of object references), null where the element is no actor; empty without
// such an array.
std::vector<AActor*> ObtenerPantallasActivas(const UObject* DataManager);

// Calls Funcion on Objeto with a fresh parameter block: Texto goes into the
// first text parameter that is no output (later ones stay empty), and each
// object parameter that is no output gets the first candidate of its class
// (none fitting: null). Nothing is read back. False when Objeto's class has
// no such function (or Objeto is null).
bool LlamarFuncionContenido(UObject* Objeto, FName Funcion, const std::optional<std::string>& Texto = std::nullopt,
                            const std::vector<UObject*>& Candidatos = {});

// Bool and text properties by name, read or written only when the property
// is of that kind; otherwise reading gives false and writing answers false.
bool LeerBoolContenido(const UObject* Objeto, FName Propiedad);
bool FijarBoolContenido(UObject* Objeto, FName Propiedad, bool bValor);
bool FijarTextoContenido(UObject* Objeto, FName Propiedad, const std::string& Texto);
