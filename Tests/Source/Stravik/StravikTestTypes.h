/*
 * Two reflected objects record the calls they receive so that a test can inspect them afterwards.
 * One appends an entry per event, in order of arrival; the other counts its question and keeps the
 * values passed to its one-parameter method. Neither clears its record, so results add up over the
 * object's life.
 */
#pragma once
// Reflected helpers shared by the application's tests.

#include "Object/Reflection.h"

#include <cstdint>
#include <string>
#include <vector>

// Hears the three events of an update check.
class UOyenteActualizacion : public UObject
{
    DECLARE_CLASS(UOyenteActualizacion, UObject)
public:
    struct FOido
    {
        // Tells which handler ran, by its name without "Al": AlFallo records "Fallo".
        std::string Evento;
        std::string Version;
        std::string Notas;
        std::string UrlDescarga;
    };
    std::vector<FOido> Oidos;

    void AlDisponible(std::string Version, std::string Notas, std::string UrlDescarga) { Oidos.push_back({"Disponible", Version, Notas, UrlDescarga}); }
    void AlSinNovedades(std::string Version, std::string Notas, std::string UrlDescarga) { Oidos.push_back({"SinNovedades", Version, Notas, UrlDescarga}); }
    void AlFallo(std::string Version, std::string Notas, std::string UrlDescarga) { Oidos.push_back({"Fallo", Version, Notas, UrlDescarga}); }

    static void BindMembers(TClassBuilder<UOyenteActualizacion>& B);
};

// A main menu that asks before the window closes.
class UDestinoCierre : public UObject
{
    DECLARE_CLASS(UDestinoCierre, UObject)
public:
    int32_t Preguntas = 0;
    std::vector<int32_t> Recibidos;

    void PreguntarSalida() { ++Preguntas; }
    void ConParametro(int32_t Valor) { Recibidos.push_back(Valor); }

    static void BindMembers(TClassBuilder<UDestinoCierre>& B);
};
