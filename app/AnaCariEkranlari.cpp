#include "app/AnaCariEkranlari.h"

#include "modules/cheques/screens/Form_CekHareketleri.h"
#include "modules/documents/screens/BelgeAcici.h"
#include "modules/finance/screens/FinansModulu.h"

void TAnaCariEkranlari::SatirBelgesiniAc(int IslemID, int IslemKodu, int Baglam) {
    BelgeAcici::BelgeyiAc(IslemID, IslemKodu, Baglam);
}

void TAnaCariEkranlari::KambiyoHareketleriniGoster(int KambiyoID, int TabloKodu) {
    CekHareketleri_SanalOrnegi()->Execute(KambiyoID, TabloKodu);
}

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

TAnaCariEkranlari& AnaCariEkranlari() {
    static TAnaCariEkranlari e;
    return e;
}
