#pragma once
// The statement's side views of one account, read with the statement: its cheques and notes, a
// summary of its movements by document kind, its offers, its received and given orders not yet
// fully delivered, its dispatch notes and its cancelled documents. Every value is a bound
// parameter; a bound of the period or the maturity range that is not set is not applied, and the
// statement's currency filters do not apply here.
#include "modules/accounts/CariEkstresi.h"
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace fb {
class Database;
}

namespace CariEkstreSekmeleri {

// The rows of one view, its fields by name.
struct TSekmeVerisi {
    QStringList Alanlar;
    std::vector<std::vector<Variant>> Satirlar;
    int Sutun(const QString& Alan) const { return int(Alanlar.indexOf(Alan)); }
    Variant Deger(size_t Satir, const QString& Alan) const;
    bool Bos() const { return Satirlar.empty(); }
};

enum TSekme : int {
    skKambiyo,
    skTeklifler,
    skAlinanSiparisler,
    skVerilenSiparisler,
    skIrsaliyeler,
    skIptal,
    skOzet
};
constexpr int SekmeSayisi = 7;

struct TSekmeFiltresi {
    QString CariKodu;
    TDateTime Tarih1, Tarih2, Vade1, Vade2;
};

struct TSekmeler {
    TSekmeVerisi Veri[SekmeSayisi];
};

// Every side view in one read transaction. Hareketler: the statement's movements just read with
// the same account, period and maturity range and no currency filter (none: the summary is read
// from the table); the summary is then made from them, only the cancelled documents' rows (which
// the statement leaves out) being read for it.
TSekmeler SekmeleriHazirla(fb::Database& Db, const TSekmeFiltresi& Filtre,
                           const std::vector<CariEkstresi::TEkstreSatiri>* Hareketler = nullptr);
TSekmeVerisi SekmeHazirla(fb::Database& Db, TSekme Sekme, const TSekmeFiltresi& Filtre);

// Tab captions and level names, in the grid's order after the movements.
QString SekmeBasligi(TSekme Sekme);
QString SekmeSeviyesi(TSekme Sekme);
// The prints' report title by the active view; the movements' with Sekme -1. Given orders have
// none.
QString RaporAdiGetir(int Sekme);

// Cheque and note texts; other values as their number.
QString KambiyoTuruMetni(int Tur);
QString KambiyoDurumuMetni(int Durum);
// The row code of a paper's movement history by its kind (0 → 13 … 3 → 16).
int KambiyoSatirKodu(int Tur);

} // namespace CariEkstreSekmeleri
