#pragma once
// The share form: what the user offers to the library (the picture, the
// venue or a library venue it belongs to, the setup, roles and co-authors,
// an optional Resolume XML, the terms), its opening and its SHARE.
//
//   AbrirCompartir(*Libreria);      // CompartirVenue, the library button with Accion 1, SHARE THIS VENUE
//   ValidarCompartir(*Libreria);    // SHARE: checks, packs, reads, then the upload
//
// What is shared is the venue file as last saved: a venue with unsaved
// changes, never saved, or loaded from anything but a ".json" file (any
// case) gets the notice "Save the venue first (SAVE VENUE)..." and nothing
// else changes; with the library open the notice would lie under it, so
// its status line says it instead. Opening keeps every field typed before
// but unticks the terms and hides the space block; it prefills an empty
// venue name from the document ("venueName", else "VenueName", else the
// file's base name) and an empty year and month from today, asks for the
// profile, the kinds, the countries and the picture. SHARE stops at the
// first failing check with its message in the status line and sends
// nothing; the package is written to "Libreria/compartir.strv" under the
// saved-data folder, read whole, and deleted. The form's fields last for
// the run. Handlers hold the library weakly. Game thread only.

#include "Library/StravikCoautores.h"

#include <memory>
#include <string>
#include <vector>

class SVerticalBox;
class SWidget;
class UStravikLibreria;

void AbrirCompartir(UStravikLibreria& Libreria);
void ConstruirCompartir(UStravikLibreria& Libreria, SVerticalBox& Cuerpo);
void ValidarCompartir(UStravikLibreria& Libreria);
// READ THE TERMS: the terms page of the current language in the browser.
void AbrirTerminos();

// Whether a live user widget of a game world has its "bCambiosSinGuardar"
// flag up (the main menu's unsaved changes); false while there is none.
bool HayCambiosSinGuardarEnMundo();

// An option button's stored code and shown label.
struct OpcionCompartir
{
    std::string Codigo;
    std::string Texto;
};
// One chip per option, the one equal to Libreria.*Campo (ignoring case)
// marked; a click stores its code and rebuilds.
std::shared_ptr<SWidget> ConstruirOpciones(UStravikLibreria& Libreria, const std::vector<OpcionCompartir>& Opciones, std::string UStravikLibreria::*Campo);
// The fields a setup form binds its boxes and kind chips to.
struct FCamposPuesta
{
    std::string UStravikLibreria::*Anio;
    std::string UStravikLibreria::*Mes;
    std::string UStravikLibreria::*Dia;
    std::string UStravikLibreria::*Tipo;
    std::string UStravikLibreria::*Evento;
    std::string UStravikLibreria::*Productora;
    std::string UStravikLibreria::*Descripcion;
};
// A form's setup block: the date row, the three kinds, event and company, description.
void ConstruirCamposPuesta(UStravikLibreria& Libreria, SVerticalBox& Cuerpo, const FCamposPuesta& Campos);
// A form's AUTHORS block: its heading, the user's roles and the co-author editor.
void ConstruirAutores(UStravikLibreria& Libreria, SVerticalBox& Cuerpo, std::vector<std::string>& Roles, FSTRVCoautores& Coautores);
// The kinds of place of the filters reply, in its order; "Other" alone without them.
std::vector<OpcionCompartir> OpcionesTipoLugar(const UStravikLibreria& Libreria);
