#pragma once
// Help: the topics of the help window, the window itself and the folder of
// PDF guides.
//
//   MostrarVentanaAyuda(Mundo, "camaras");   // opens the CAMERAS help; again: closes it
//   AbrirCarpetaGuias();                     // the guides folder in the file manager
//
// Every panel and menu has a topic named by a key ("menu", "ajustes",
// "editor", "camaras", "recout", "luz", "escenografia"), looked up ignoring
// case. Titles, headings and texts are English and translated when the
// window is built. The help window is one of the windows of StravikVentanas.h:
// it replaces an open notice or dialog and is replaced by them; asking again
// for the topic that is open closes it. A key without a topic, or a world
// without a game viewport, shows nothing (an open window is closed all the
// same). Opening it shows the mouse cursor of player 0 if it was hidden.

#include <string>
#include <string_view>
#include <vector>

class UWorld;

struct FSTRVEntradaAyuda
{
    std::string Titulo;
    std::string Texto;
};

struct FSTRVSeccionAyuda
{
    std::string Clave;
    std::string Titulo;
    std::vector<FSTRVEntradaAyuda> Entradas;
};

// The topic of a key, ignoring case; null when there is none. The table is made on the first call.
const FSTRVSeccionAyuda* BuscarAyuda(std::string_view Clave);
// Every topic, in table order.
const std::vector<FSTRVSeccionAyuda>& TemasAyuda();

void MostrarVentanaAyuda(UWorld* Mundo, const std::string& Clave);

// The guides folder: "Guias" under the program's folder, else
// "Distribucion/Guias/Full" under the project, whichever exists first; the
// program's folder when neither does.
std::string CarpetaGuias();
// The same choice between the given program and project folders.
std::string CarpetaGuiasEn(const std::string& Raiz, const std::string& Proyecto);
void AbrirCarpetaGuias();
