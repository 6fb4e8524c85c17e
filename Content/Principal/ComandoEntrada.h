#pragma once
// The console command of the video inputs, for channel CH 01 of the world's
// data manager (CanalesEntrada.h):
//
//   strv.Entrada spout Test       // the Spout sender "Test"; "strv.Entrada spout": the active sender
//   strv.Entrada ndi "STRV OUT 2" // an NDI source
//   strv.Entrada off              // the screens show the test card again
//
// It prints the channel as it now is ("CH 01: SPOUT \"Test\""). The words
// after the kind are the name, joined by single spaces; the kind is read
// ignoring case. Bad arguments print the usage and change nothing; a world
// without the content's data manager prints "No venue room: the video
// inputs are not available.".

#include "Principal/CanalesEntrada.h"

#include <optional>
#include <string>
#include <vector>

// The source the command's words ask for; empty when they are not the grammar.
std::optional<FEntrada> LeerComandoEntrada(const std::vector<std::string>& Args);
// "CH 01: SPOUT \"Test\"", "CH 01: SPOUT (the active sender)", "CH 01: NDI \"X\"", "CH 01: OFF".
std::string DescribirEntrada(int32_t Canal, const FEntrada& Entrada);
