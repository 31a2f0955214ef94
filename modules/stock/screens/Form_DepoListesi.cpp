/*
 * Lists the warehouses for picking and for maintenance. Execute reports a pick through its return
 * value and DepoKodu, which Secildi fills; adding and editing go through the shared warehouse
 * card. Sil refuses a warehouse that is in use, asks for confirmation, deletes in the database and
 * only then touches the grid.
 */
#include "modules/stock/screens/Form_DepoListesi.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/lib/ui/KitaplikUyarilar.h"
#include "modules/stock/Depolar.h"
#include "modules/stock/screens/Form_DepoDetay.h"
#include "ui/framework/KartServisleri.h"

#include <QPushButton>

using namespace MurvaExpress;

namespace {

// Secildi and Sil ask for values by these field names, so a renamed field has to be changed there
// too.
constexpr TListeSutunu kSutunlar[] = {
    {"ID", u"ID", "Integer", false},
    {"DEPO_KODU", u"Depo Kodu"},
    {"DEPO_ADI", u"Depo Adı", "String", true, false, 200},
    {"DEPO_ADRESI", u"Depo Adresi", "String", false},
};

} // namespace

TDepo_Listesi_Sanal::TDepo_Listesi_Sanal(QWidget* parent)
    : TBazListeFormu(QStringLiteral("DEPO"), QStringLiteral("grDepo"), parent) {
    setObjectName(QStringLiteral("Depo_Listesi_Sanal"));
    setWindowTitle(QStringLiteral("DEPO LİSTESİ"));
    SutunlariKur(kSutunlar);
    SiralamaEkle(QStringLiteral("DEPO_KODU"));
    AltToplam(QStringLiteral("DEPO_KODU"), skCount, QStringLiteral("# Adet Kayıt"));
    SecimListesi = true;
    KartAyarla(Depo_Detay_SanalOrnegi());
    KomutlariKur({{lkTamam}, {lkDuzelt}, {lkEkle}, {lkSil}, {lkIptal}});
    resize(520, 420);
}

bool TDepo_Listesi_Sanal::Execute() {
    // Emptied first so that a cancelled run cannot hand back the warehouse picked last time.
    DepoKodu.clear();
    Hazirla();
    return Goster();
}

void TDepo_Listesi_Sanal::Secildi(int Kayit) {
    // Kayit only tells whether there is a record at all; the code is read from the focused one. A
    // negative index clears the choice.
    DepoKodu = Kayit >= 0 ? OdakDegeri(QStringLiteral("DEPO_KODU")).toString() : QString();
}

bool TDepo_Listesi_Sanal::Sil() {
    if (OdakKaydi() < 0 || !Kitaplik::Oturum().FirmaVeritabani) return false;
    fb::Database& db = *Kitaplik::Oturum().FirmaVeritabani;
    const QString kod = OdakDegeri(QStringLiteral("DEPO_KODU")).toString();
    const QString ad = OdakDegeri(QStringLiteral("DEPO_ADI")).toString();
    // Built once because the refusal can come twice: from the check before the question and from
    // the deletion itself.
    const QString kullanimda =
        u'"' + kod +
        QStringLiteral("\" Kodlu depo işlem görmüştür.\nÖncelikle bu Depoya ait işlemleri "
                       "siliniz.");
    // Asked before the confirmation, so the user is not made to approve a deletion that would be
    // refused.
    if (Kitaplik::KayitSilinemezUyarisi(Depolar::DepoKullaniliyor(db, kod), kullanimda, Grid())) return false;
    // Anything but an explicit yes leaves the warehouse in place.
    if (Kitaplik::EkranArayuzu().MesajPenceresi(
            Variant(kod + QStringLiteral(" - ") + ad +
                    QStringLiteral(" \nadlı Depo silinecektir. Onaylıyormusunuz ?")),
            QStringLiteral("SİL"), Kitaplik::mrTehlike, {Kitaplik::dgEvet, Kitaplik::dgHayir},
            Kitaplik::dgHayir, nullptr) != Kitaplik::dgEvet)
        return false;
    // The check is made again in the deleting transaction: a movement saved meanwhile still wins.
    switch (Depolar::DepoSil(db, OdakDegeri(QStringLiteral("ID")).toInt())) {
    case Depolar::dsKullaniliyor:
        Kitaplik::KayitSilinemezUyarisi(true, kullanimda, Grid());
        return false;
    // The record is already gone from the database. Nothing is logged, but the stale row still
    // leaves the grid below and the call succeeds.
    case Depolar::dsBulunamadi:
        break;
    case Depolar::dsSilindi:
        // Only a deletion made here is logged, and a missing card service skips the log without
        // failing the deletion.
        if (IKartServisleri* s = KartServisleri())
            s->LogYaz(2, ikDepoKarti, ad, 0, TDateTime(), kod, Currency());
        break;
    }
    Grid()->DeleteRecord(OdakKaydi());
    return true;
}

TDepo_Listesi_Sanal* Depo_Listesi_SanalOrnegi() {
    static TDepo_Listesi_Sanal* liste = new TDepo_Listesi_Sanal;
    return liste;
}
