#pragma once
// What the library's tests share: a catalogue of numbered venues with
// solid-colour pictures, one whose first venue has setups, authors and
// files to download, the local library service named by the library's
// settings (packing with the program's package writer), and FLibreriaTest,
// the booted engine with its window (in English) and the service up.
//
//   class FMiTest : public FLibreriaTest {};
//   TEST_F(FMiTest, Abre) { AbrirLibreria(); ASSERT_TRUE(Esperar([&] { return !Libreria()->bOcupado; })); }

#include "InterfazDePrueba.h"
#include "Library/StravikLibreria.h"
#include "Library/StravikPantallaVenue.h"
#include "LibraryService/FakeLibraryService.h"
#include "Package/StravikPaquete.h"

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

// The picture colours of the setups of CatalogoConPuestas.
inline const FColor ColorPuesta11(200, 40, 60);
inline const FColor ColorPuesta12(30, 160, 90);

// CatalogoDePrueba(3), venue 1 with two setups: 11, a package with its XML,
// credits of three people (with a slug, role and Instagram; with nothing;
// with a role, a slug and a bare Instagram name) and a small and a large
// picture; 12, a plain venue document with only a large picture. The
// authors "ana-maria" (takes messages, links of several schemes) and "carla"
// (does not). Files: "club.strv", "club.json", "club.xml", and faults:
// "vacio.strv", "truncado.strv", "danado.strv", "cortado.strv",
// "enorme.strv" (2 MiB of zeros), "perdido.xml", "vacio.xml".
inline FFakeCatalogue CatalogoConPuestas()
{
    FFakeCatalogue Catalogo = CatalogoDePrueba(3);
    const std::string Club = std::string(STRAVIK_FIXTURES) + "/Libreria/Club.json";
    const std::string Xml = std::string(STRAVIK_FIXTURES) + "/Libreria/Club.xml";
    Catalogo.Pictures.push_back({"p11.jpg", ColorPuesta11, 640, 360, EFakePicture::Jpeg});
    Catalogo.Pictures.push_back({"p11-chica.jpg", ColorPuesta11, 240, 135, EFakePicture::Jpeg});
    Catalogo.Pictures.push_back({"p12.png", ColorPuesta12, 400, 100, EFakePicture::Png});
    FFakeSetup Paquete;
    Paquete.Id = 11;
    Paquete.Anio = 2024;
    Paquete.Mes = 3;
    Paquete.Dia = 5;
    Paquete.Pantallas = 4;
    Paquete.Descargas = 1;
    Paquete.Tipo = {"Residencia", "Residency"};
    Paquete.Evento = "Gala";
    Paquete.Productora = "Kestrune";
    Paquete.Recinto = "20 x 15 x 8";
    Paquete.bEscenografia = true;
    Paquete.Imagen = "p11.jpg";
    Paquete.ImagenChica = "p11-chica.jpg";
    Paquete.Archivo = "club.strv";
    Paquete.Xml = "club.xml";
    Paquete.Autores = {{"Ana María López", "Diseño", "ana-maria", "https://www.instagram.com/studio3d", false},
                       {"Bruno", "", "", "", true},
                       {"Carla", "Técnica", "carla", "carla3d", false}};
    FFakeSetup Documento;
    Documento.Id = 12;
    Documento.Anio = 2023;
    Documento.Mes = 11;
    Documento.Imagen = "p12.png";
    Documento.Archivo = "club.json";
    Documento.Ext = "json";
    Documento.Autores = {{"Carla", "", "carla", "", false}};
    Catalogo.Venues[0].Setups = {Paquete, Documento};
    Catalogo.Authors = {{"ana-maria", "Ana María López", true, {{"Web", "https://ana.example/"}, {"", "HTTPS://UPPER.example/"}, {"Plain", "http://ana.example/"},
                                                                   {"Script", "javascript:alert(1)"}, {"Files", "ftp://ana.example/"}}},
                        {"carla", "Carla", false, {}}};
    Catalogo.Files = {{"club.strv", Club, "", "", EFakeFile::Served, 0},     {"club.json", "", Club, "", EFakeFile::Served, 0},
                      {"club.xml", "", Xml, "", EFakeFile::Served, 0},       {"vacio.strv", "", "", "", EFakeFile::Empty, 0},
                      {"truncado.strv", Club, "", "", EFakeFile::Truncated, 0}, {"danado.strv", Club, "", "", EFakeFile::Damaged, 0},
                      {"cortado.strv", Club, "", "", EFakeFile::Cut, 0},     {"enorme.strv", "", "", "", EFakeFile::Sized, int64_t(2) << 20},
                      {"perdido.xml", "", Xml, "", EFakeFile::Missing, 0},   {"vacio.xml", "", "", "", EFakeFile::Empty, 0}};
    return Catalogo;
}

// The program's package writer, for the service's packages.
inline bool EscribirPaquete(const std::string& Venue, const std::string& Paquete)
{
    std::string Error;
    return EmpaquetarVenue(Venue, Paquete, Error);
}

inline void FijarAjusteLibreria(const char* Clave, const std::string& Valor)
{
    GConfig->SetString("/Script/Stravik.StravikLibreria", Clave, Valor, GGameIni);
}

class FLibreriaTest : public FInterfazTest
{
protected:
    explicit FLibreriaTest(FFakeCatalogue Catalogo = CatalogoDePrueba(30)) : Servicio(std::move(Catalogo), EscribirPaquete) {}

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

    // Open on venue 1's page, its reply in.
    bool AbrirVenue(int32_t Id = 1)
    {
        if (!AbrirYCargar()) return false;
        PedirVenue(*Libreria(), Id);
        return Esperar([&] { return !Libreria()->bOcupado; }) && Libreria()->Pantalla == EPantallaLibreria::Venue;
    }

    // Open, with the kinds and the first page in.
    bool AbrirYCargar()
    {
        AbrirLibreria();
        return Esperar([&] { return !Libreria()->bOcupado && !Libreria()->Tipos.empty(); });
    }

    FFakeLibraryService Servicio;
};
