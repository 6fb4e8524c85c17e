#pragma once
// Whether the interface is in Spanish: the saved choice "Idioma" of section
// "Stravik" in the game user settings ("es" in any letter case).

bool InterfazEnEspanol();
