#pragma once
// The fields of the shared data module's report tables that the printed documents fill.
class TMemData;

namespace OrtakIslemler {

class TOrtak;

// Fields of memStok, memDegerler, memCariAdres and memCariBakiye, and the received-order data set
// vbKalanAlinanSiparis (the module makes them once, when it is created).
void BelgeRaporTablolariniTanimla(TOrtak& O);

// The fields of memKDVToplam and memOTVToplam: Oran (a whole number held as money), Matrah, Tutar,
// MatrahDoviz, TutarDoviz.
void VergiDokumuTablosuTanimla(TMemData& Tablo);

} // namespace OrtakIslemler
