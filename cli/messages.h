#pragma once

#include <string>
#include <string_view>

// The command line's own messages that every command shares.

// The line after the message of a wrong call.
inline constexpr std::string_view kAide = "Essayez « ovantel-convert --help ».";

// Why a system call failed, in French: "plus de place sur le disque".
std::string Cause(int erreur);

// The message of answers that could not be written, for the error `erreur`.
std::string EcritureImpossible(int erreur);

// Writes `ligne` and a line break on standard error, through the system rather than the C++
// streams, whose set-up would cost every start of the program.
void EcrireErreur(std::string_view ligne);

// Writes the message of a wrong call, then kAide, on standard error.
void SignalerAppel(std::string_view message);

// Writes "ovantel-convert : " and `message` on standard error; the status of a wrong call or an
// unreadable input.
int Echec(std::string_view message);
