#pragma once
// The technician's controls: the input actions under
// "/Game/Global_Assets/Character/" and the mapping context the technician
// adds when it begins play.
//
//   Content::AgregarMandosTecnico(TecnicoClass);    // its definition (Tecnico.cpp)
//
// Keys: 1..7 the cameras and 0 or T the technician view ("IA_Camara0" ..
// "IA_Camara7", each calling the application's IrACamaraFija with its
// number when pressed; held-key repeats do nothing), W A S D walk or fly
// ("IA_Mover"), the mouse dragged over the view looks around ("IA_Mirar"),
// Shift goes faster ("IA_Rapido"), F switches flying on and
// off ("IA_Vuelo"), Q and E go down and up while flying ("IA_Subir"), R
// puts the technician back on the room's standing point
// ("IA_VolverAlRecinto"). Keys typed into a text field never get here.

class UClass;

namespace Content
{
    void AgregarMandosTecnico(UClass* TecnicoClass);
}
