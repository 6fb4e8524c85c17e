#pragma once
// The author page: asking the service for an author (their name, links,
// whether they take messages and every setup they shared) and the screen
// that shows it, with the form that writes to them (StravikContactoAutor.h
// sends it).
//
//   PedirAutor(*Libreria, "ana-maria");     // a credited name on a setup card
//   ConstruirAutor(*Libreria, *Cuerpo);     // the frame does it while Pantalla is Autor
//
// PedirAutor does nothing for an empty slug or while a request is in flight;
// it remembers the screen it was called from (AutorOrigen) unless that is
// the author page itself, and asks for "accion=autor&slug=" with the slug
// percent-encoded in UTF-8. A reply with "ok" true and an object "autor"
// replaces the author fields: only links whose "url" begins with https://
// (in any case) and that have a text label (even an empty one) are kept.
// It closes the message form, keeps the message typed, and shows the page.
// Anything else shows "That author page could not be opened..." and
// changes nothing else. BACK (offered when the page was opened from a
// venue page whose venue has an id) returns to that venue without asking
// again; ALL VENUES returns to the list. Game thread only.

#include <memory>
#include <string>

class SVerticalBox;
class UStravikLibreria;

void PedirAutor(UStravikLibreria& Libreria, const std::string& Slug);
void ConstruirAutor(UStravikLibreria& Libreria, SVerticalBox& Cuerpo);

// Opens an author's link or Instagram in the browser, only when it begins
// with https:// (in any case); through the launcher, never a shell.
void AbrirEnlaceAutor(const std::string& Url);
