#pragma once
// The fields of the shared data module's report tables that the printed documents fill.
class TMemData;
namespace fb {
class Database;
class Transaction;
} // namespace fb

namespace OrtakIslemler {

class TOrtakRaporlar;

// Fields of memStok, memDegerler, memCariAdres and memCariBakiye, and the received-order data set
// vbKalanAlinanSiparis on Db through Ta (the report part makes them once, when it is created).
void BelgeRaporTablolariniTanimla(TOrtakRaporlar& O, fb::Database* Db, fb::Transaction& Ta);

// The fields of memKDVToplam and memOTVToplam: Oran (a whole number held as money), Matrah, Tutar,
// MatrahDoviz, TutarDoviz.
void VergiDokumuTablosuTanimla(TMemData& Tablo);

} // namespace OrtakIslemler
