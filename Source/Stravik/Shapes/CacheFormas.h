#pragma once
// A cache of objects made from shapes (mask textures, cut meshes), under the
// 32-bit hash of what they were made from, in a map the owner reflects.
//
//   TCacheFormas<UTexture2D, FClaveMascara> Cache(TexturasPorForma);
//   if (std::optional<UTexture2D*> Hecha = Cache.Buscar(Hash, [&](const FClaveMascara& C) { return C.Coincide(F); })) ...
//   Cache.Guardar(Hash, FClaveMascara{F}, Nueva);
//
// TClave compares with == by its bits (ClavesForma.h).
// The hash only places an entry: each entry keeps its full key and Buscar
// compares it, so a request whose hash collides with another's never gets
// that one's object. A colliding result is kept apart from the map (which
// holds one object per hash) for as long as the owner keeps it. A stored
// null stands for a build that failed and is not tried again. Dropping an
// entry releases its object (marks it as garbage). Game thread.

#include "Object/Object.h"
#include "Object/WeakObjectPtr.h"

#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

template <class TObjeto, class TClave>
class TCacheFormas
{
public:
    using FMapa = std::map<uint32_t, TObjeto*>;

    explicit TCacheFormas(FMapa& InMapa) : Mapa(InMapa) {}
    TCacheFormas(const TCacheFormas&) = delete;
    TCacheFormas& operator=(const TCacheFormas&) = delete;

    // What was stored for the key Coincide accepts (null: a failed build);
    // nothing when there is no such entry or its object has gone.
    template <class TCoincide>
    std::optional<TObjeto*> Buscar(uint32_t Hash, TCoincide&& Coincide) const
    {
        if (const auto Clave = Claves.find(Hash); Clave != Claves.end() && Coincide(Clave->second))
        {
            const auto Entrada = Mapa.find(Hash);
            TObjeto* Objeto = Entrada == Mapa.end() ? nullptr : Entrada->second;
            if (!Objeto || IsValid(Objeto)) return Objeto;
            return std::nullopt;
        }
        for (const FAparte& Aparte : Apartes)
        {
            if (Aparte.Hash != Hash || !Coincide(Aparte.Clave)) continue;
            if (Aparte.bVacio) return nullptr;
            if (TObjeto* Objeto = Aparte.Objeto.Get()) return Objeto;
        }
        return std::nullopt;
    }

    // Into the map when the hash is free there (or holds this key), else apart.
    void Guardar(uint32_t Hash, TClave Clave, TObjeto* Objeto)
    {
        const auto Existente = Claves.find(Hash);
        if (Existente == Claves.end() || Existente->second == Clave)
        {
            Claves.insert_or_assign(Hash, std::move(Clave));
            Mapa.insert_or_assign(Hash, Objeto);
            return;
        }
        std::erase_if(Apartes, [&](const FAparte& Aparte) { return Aparte.Hash == Hash && Aparte.Clave == Clave; });
        Apartes.push_back({Hash, std::move(Clave), Objeto, Objeto == nullptr});
    }

    // Drops and releases every entry for which Conservar(Hash, Objeto) is false.
    template <class TConservar>
    void Purgar(TConservar&& Conservar)
    {
        for (auto Entrada = Mapa.begin(); Entrada != Mapa.end();)
        {
            if (Conservar(Entrada->first, Entrada->second))
            {
                ++Entrada;
                continue;
            }
            Liberar(Entrada->second);
            Claves.erase(Entrada->first);
            Entrada = Mapa.erase(Entrada);
        }
        std::erase_if(Apartes, [&](const FAparte& Aparte) {
            TObjeto* Objeto = Aparte.Objeto.Get();
            if (Conservar(Aparte.Hash, Objeto)) return false;
            Liberar(Objeto);
            return true;
        });
    }

    void Vaciar()
    {
        Purgar([](uint32_t, TObjeto*) { return false; });
    }

    bool EstaVacia() const { return Mapa.empty() && Apartes.empty(); }

private:
    struct FAparte
    {
        uint32_t Hash;
        TClave Clave;
        TWeakObjectPtr<TObjeto> Objeto;
        bool bVacio;
    };

    static void Liberar(TObjeto* Objeto)
    {
        if (IsValid(Objeto)) Objeto->MarkAsGarbage();
    }

    FMapa& Mapa;
    std::unordered_map<uint32_t, TClave> Claves;
    std::vector<FAparte> Apartes;
};
