#pragma once
// A module of its own library whose screen class is named nowhere else: only its registration
// routine is called from outside.

// The screen's class, its ribbon command and the right of the command.
inline constexpr char kDenemeEkrani[] = "TDenemeEkrani";
inline constexpr char kDenemeKomutu[] = "actDeneme_Ekrani";
inline constexpr int kDenemeYetkiKodu = 9101;

void DenemeModulunuKaydet();
