#pragma once
// The main menu's update row: the check for a newer version runs once when
// the menu is made (UStravikBuscarUpdate, against the configured address;
// its answer comes later and never holds the interface up) and its answer
// shows on the UPDATE button: "UPDATE  v<version>" when a newer one exists,
// "UP TO DATE" when not, "UPDATE" when the check failed or has not answered.
//
//   IniciarBusquedaActualizacion(*Menu);
//   "AlHaberVersion" / "AlEstarAlDia" / "AlFallarBusqueda" (Version, Notas, UrlDescarga)
//
// Pressing it ("AlPulsarUpdate") opens a dialog with the new version's notes
// and UPDATE (the download page) / CANCEL, or tells "Stravik v<version> is
// the latest version.", or "Could not check for updates." and why, or, while
// the check runs, "Checking for updates...". The ABOUT line under it names
// this version (the menu's tree has "BTN_Update" with its label
// "BTN_Update_Texto", and "TXT_AcercaDe").

class UUserWidget;
struct FWidgetBlueprint;

void IniciarBusquedaActualizacion(UUserWidget& Menu);
// The row's members and functions on the menu's blueprint.
void AgregarActualizacion(FWidgetBlueprint& Menu);
