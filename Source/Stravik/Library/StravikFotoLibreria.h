#pragma once
// The share picture and the Resolume XML of the share form.
//
// The picture: a screenshot of the 3D view, waited for as a PNG file,
// cropped to 16:9 around its centre, scaled to at most 1920 pixels wide,
// made opaque and kept as a JPEG of quality 85 (FotoJpg, the picture that is
// uploaded) with its texture and brush (FotoTextura, FotoPincel: the image
// key "#captura").
//
//   TomarFoto(*Libreria);                   // asks for the next frame's 3D view, then waits for it
//   AlElegirXML(*Libreria);                 // CHOOSE XML / CHANGE
//
// EmpezarEsperaFoto polls the file every 0.2 s on the core ticker (holding
// the subsystem weakly); a missing, empty, unreadable or undecodable file is
// polled again, for at most 10 s of the engine clock, after which the poll
// ends with no picture and no message. Once a picture is made, the file is
// deleted and the screen rebuilt. When the JPEG cannot be made the poll ends
// and the file stays. A new poll replaces the one running; a new picture
// releases the texture of the one before. TomarFoto writes the screenshot
// (without the interface) to "Libreria/vista.png" under the saved-data
// folder, after deleting any file there; asking again replaces both the
// request and the poll, and a present picture stays until a new one is
// made. RepetirFoto (TAKE IT AGAIN) first drops the present picture.
// AlElegirXML opens the XML dialog in the Resolume presets folder
// (CarpetaXMLResolume); a cancelled dialog keeps the choice. The XML is only
// read at SHARE.

#include <cstdint>
#include <string>

class UStravikLibreria;

// Where the crop lies in a W x H screenshot and the picture's final size.
struct FSTRVRecorteFoto
{
    int32_t Columna = 0;
    int32_t Fila = 0;
    int32_t Ancho = 0;
    int32_t Alto = 0;
    int32_t AnchoFinal = 0;
    int32_t AltoFinal = 0;
};

FSTRVRecorteFoto RecorteFoto(int32_t Ancho, int32_t Alto);

void TomarFoto(UStravikLibreria& Libreria);
void RepetirFoto(UStravikLibreria& Libreria);
void AlElegirXML(UStravikLibreria& Libreria);

void EmpezarEsperaFoto(UStravikLibreria& Libreria, const std::string& Ruta);
// One poll: true to be called again, false to stop.
bool EsperarFoto(UStravikLibreria& Libreria);
