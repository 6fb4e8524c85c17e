#pragma once
// What the library's tests share: a catalogue of numbered venues with
// solid-colour pictures, the local library service named by the library's
// settings, and FLibreriaTest, the booted engine with its window (in
// English) and the service up.
//
//   class FMiTest : public FLibreriaTest {};
//   TEST_F(FMiTest, Abre) { AbrirLibreria(); ASSERT_TRUE(Esperar([&] { return !Libreria()->bOcupado; })); }

#include "InterfazDePrueba.h"
#include "Library/StravikLibreria.h"
#include "LibraryService/FakeLibraryService.h"

#include "Core/ConfigCache.h"
#include "Core/PlatformProcess.h"
#include "Core/StringUtil.h"
#include "Engine/World.h"
#include "Http/FakeHttpTransport.h"
#include "Http/HttpModule.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

// The colour of venue N's picture.
inline FColor ColorDeVenue(int32_t N)
{
    return FColor(static_cast<uint8_t>(40 + (N * 53) % 200), static_cast<uint8_t>(30 + (N * 97) % 200), static_cast<uint8_t>(20 + (N * 31) % 200));
}

// Venues 1..Cantidad ("Venue N" in "Ciudad N", Argentina, a theatre), each
// with a small JPEG "vN.jpg" of its colour; two kinds and two countries.
inline FFakeCatalogue CatalogoDePrueba(int32_t Cantidad)
{
    FFakeCatalogue Catalogo;
    Catalogo.Kinds = {{"teatro", {"Teatro", "Theatre"}}, {"discoteca", {"Discoteca", "Nightclub"}}};
    Catalogo.Countries = {{"AR", {"Argentina", "Argentina"}}, {"ES", {"España", "Spain"}}};
    for (int32_t N = 1; N <= Cantidad; ++N)
    {
        FFakeVenue Venue;
        Venue.Id = N;
        Venue.Nombre = Printf("Venue %d", N);
        Venue.Ciudad = Printf("Ciudad %d", N);
        Venue.Pais = "AR";
        Venue.Tipo = "teatro";
        Venue.Puestas = N;
        Venue.Descargas = 10 * N;
        Venue.ImagenChica = Printf("v%d.jpg", N);
        Catalogo.Venues.push_back(Venue);
        Catalogo.Pictures.push_back({Venue.ImagenChica, ColorDeVenue(N), 200, 112, EFakePicture::Jpeg});
    }
    return Catalogo;
}

inline void FijarAjusteLibreria(const char* Clave, const std::string& Valor)
{
    GConfig->SetString("/Script/Stravik.StravikLibreria", Clave, Valor, GGameIni);
}

class FLibreriaTest : public FInterfazTest
{
protected:
    explicit FLibreriaTest(FFakeCatalogue Catalogo = CatalogoDePrueba(30)) : Servicio(std::move(Catalogo)) {}

    void SetUp() override
    {
        FInterfazTest::SetUp();
        ASSERT_TRUE(Servicio.Start());
        FijarAjusteLibreria("UrlApi", Servicio.ApiUrl());
        ASSERT_NE(Libreria(), nullptr);
    }

    void TearDown() override
    {
        if (UStravikLibreria* Abierta = Libreria()) Abierta->CerrarCapa();
        FHttpModule::Get().SetTransport(nullptr);
        FInterfazTest::TearDown();
    }

    // Requests answered by hand from here on (until the test ends).
    std::shared_ptr<FFakeHttpTransport> TransportePropio()
    {
        const auto Transporte = std::make_shared<FFakeHttpTransport>();
        FHttpModule::Get().SetTransport(Transporte);
        return Transporte;
    }

    UStravikLibreria* Libreria() const { return LibreriaDe(GetWorld()); }

    void AbrirLibreria() { UStravikLibreriaLib::AbrirLibreria(GetWorld()); }

    // Interface frames (the HTTP replies arrive in them) until Listo, or 10 s of real time.
    bool Esperar(const std::function<bool()>& Listo)
    {
        const auto Limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!Listo())
        {
            if (std::chrono::steady_clock::now() > Limite) return false;
            UITick();
            FPlatformProcess::Sleep(0.002f);
        }
        return true;
    }

    // Open, with the kinds and the first page in.
    bool AbrirYCargar()
    {
        AbrirLibreria();
        return Esperar([&] { return !Libreria()->bOcupado && !Libreria()->Tipos.empty(); });
    }

    FFakeLibraryService Servicio;
};
