/*
 * Opens the screens of other modules on behalf of the account screens, with no state of its own.
 * Rows and cheque histories are opened by their ids and codes, while new vouchers and slips are
 * opened by a class name string plus the account code. The finance opener receives the cash and
 * transfer names, the cheque opener the slip names.
 */
#include "app/AnaCariEkranlari.h"

#include "modules/cheques/screens/Form_CekHareketleri.h"
#include "modules/cheques/screens/KambiyoModulu.h"
#include "modules/documents/screens/BelgeAcici.h"
#include "modules/finance/screens/FinansModulu.h"

void TAnaCariEkranlari::SatirBelgesiniAc(int IslemID, int IslemKodu, int Baglam) {
    BelgeAcici::BelgeyiAc(IslemID, IslemKodu, Baglam);
}

void TAnaCariEkranlari::KambiyoHareketleriniGoster(int KambiyoID, int TabloKodu) {
    CekHareketleri_SanalOrnegi()->Execute(KambiyoID, TabloKodu);
}

// The string alone selects the voucher type. It is not checked at compile time, so it must stay in
// step with the name the finance module knows.
void TAnaCariEkranlari::CariNakitTahsilatAc(const QString& CariKodu) {
    FinansEkranlari::YeniDekontAc(QStringLiteral("TBazIslemGenel_CariNakitTahsilat"), CariKodu);
}

void TAnaCariEkranlari::CariNakitOdemeAc(const QString& CariKodu) {
    FinansEkranlari::YeniDekontAc(QStringLiteral("TBazIslemGenel_CariNakitOdeme"), CariKodu);
}

void TAnaCariEkranlari::BankaGelenHavaleAc(const QString& CariKodu) {
    FinansEkranlari::YeniDekontAc(QStringLiteral("TBazIslemGenel_BankaGelenHavale"), CariKodu);
}

void TAnaCariEkranlari::BankaGidenHavaleAc(const QString& CariKodu) {
    FinansEkranlari::YeniDekontAc(QStringLiteral("TBazIslemGenel_BankaGidenHavale"), CariKodu);
}

void TAnaCariEkranlari::AlinanCekGirisAc(const QString& CariKodu) {
    KambiyoEkranlari::YeniBordroAc(QStringLiteral("TAlinanCek_Giris_Cari"), CariKodu);
}

void TAnaCariEkranlari::AlinanCekCikisAc(const QString& CariKodu) {
    KambiyoEkranlari::YeniBordroAc(QStringLiteral("TAlinanCek_Cikis_Cari"), CariKodu);
}

// Slips for issued cheques and notes have no "_Cari" ending in their names, unlike those for
// received ones, so the strings cannot be built from one pattern.
void TAnaCariEkranlari::VerilenCekCikisAc(const QString& CariKodu) {
    KambiyoEkranlari::YeniBordroAc(QStringLiteral("TVerilenCek_Cikis"), CariKodu);
}

void TAnaCariEkranlari::AlinanSenetGirisAc(const QString& CariKodu) {
    KambiyoEkranlari::YeniBordroAc(QStringLiteral("TAlinanSenet_Giris_Cari"), CariKodu);
}

void TAnaCariEkranlari::AlinanSenetCikisAc(const QString& CariKodu) {
    KambiyoEkranlari::YeniBordroAc(QStringLiteral("TAlinanSenet_Cikis_Cari"), CariKodu);
}

void TAnaCariEkranlari::VerilenSenetCikisAc(const QString& CariKodu) {
    KambiyoEkranlari::YeniBordroAc(QStringLiteral("TVerilenSenet_Cikis"), CariKodu);
}

// The object is built on the first call and lives until the program ends, so a reference or
// pointer to it stays valid while the main window runs.
TAnaCariEkranlari& AnaCariEkranlari() {
    static TAnaCariEkranlari e;
    return e;
}
