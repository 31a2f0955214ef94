#pragma once
// "kavlor --veri-klasoru-denetle": prints the program's data folder and exits, 0 when the files the
// start needs are there (the designs and the code lists), 1 otherwise. Shows no window, so an
// installation can be checked on a machine without a screen.

namespace VeriKlasoruDenetimi {

inline constexpr const char* Anahtar = "--veri-klasoru-denetle";

// Writes the folder to standard output, or what is missing to standard error; the exit code.
int Calistir();

} // namespace VeriKlasoruDenetimi
