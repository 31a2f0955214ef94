#pragma once
// Reader of one current account (customer or supplier) with its e-mail recipients.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <functional>

namespace Kitaplik {

struct TEPostaBilgisi {
    QString EPosta;
    QString AdiSoyadi;
};

struct TCariKaydi {
    int32_t id = 0;
    QString GrupKodu, Kodu, Unvani, Adi_Soyadi, Vergi_Dairesi, Vergi_No_Tcno;
    QString Cep_Telefonu1, Cep_Telefonu2, Is_Telefonu1, Is_Telefonu2, Faks1, Faks2;
    QString Pasif, Firma_Yetkilisi, Muhasebe_Yetkilisi, Adres1, Adres2, Adres_Ililce, Bolgesi, Web, Eposta;
    QList<TEPostaBilgisi> EPosta_Tumu;
    QString Fatura_Unvani, Fatura_Adresi1, Fatura_Adersi2, Fatura_Adres_Ililce;
    Currency Iskonto_Orani1, Iskonto_Orani2, Iskonto_Orani3, Iskonto_Orani4;
    Currency Iskonto_Orani5, Iskonto_Orani6, Iskonto_Orani7, Iskonto_Orani8;
    Currency Risk_Limiti;
    int32_t Limit_Uyarisi = 0;
    QString Notlar1, Notlar2, Notlar3;
    int32_t HesapTipi = 0;
    QString MuhasebeKodu, MuhasebeAlinanAvans, MuhasebeVerilenAvans;
    int32_t KacGunVadeliCalisiliyor = 0;
    QString IliskiliCari, ILGILI_KISI1, ILGILI_KISI2;
    QString OZEL_KOD1, OZEL_KOD2, OZEL_KOD3, OZEL_KOD4;
    QString BANKA_ADI1, BANKA_IBAN1, BANKA_ADI2, BANKA_IBAN2, BANKA_ADI3, BANKA_IBAN3;
    QString TEMINAT_BIL, ISTIBARAT_BIL, ACIKLAMA, KDV_TEVKIFAT;
    int32_t DOVIZ_CINSI = 0, ORJINAL_DOVIZ = 0, KULLANILAN_FIYAT = 0, DOVIZ_KURU = 0;
    QString PLASIYER, Entegre, eFaturaTabi;
    QString Turist_Pasaport_No;
    TDateTime Turist_Pasaport_Tarihi;
    QString Turist_Uyrugu, Turist_BankaAdi, Turist_BankaSube, Turist_BankaHesapNo, Turist_BankaDovizCinsi,
        Turist_OdemeNotu;
    QString AraciKurum_VKN, AraciKurum_Unvani, AraciKurum_Adres_No, AraciKurum_Adres_Ulke,
        AraciKurum_Adres_Il_Ilce, AraciKurum_Adres_Il, AraciKurum_Adres_Ilce, AraciKurum_Adres_Mahalle,
        AraciKurum_Adres_Semt, AraciKurum_Adres_Cadde, AraciKurum_Adres_Sokak, AraciKurum_Adres_Blok,
        AraciKurum_Adres_Bina, AraciKurum_Adres_Kapi, AraciKurum_Adres_Daire, AraciKurum_Adres_PostaKodu,
        AraciKurum_Adres_Urn;
    QString Ihracat_ResmiUnvan, Ihracat_VKN;
    bool Ihracat_GercekKisi = false;
    bool Sadece_Pesin_Calisir = false;
};

// Key kinds: 0 KODU, 1 UNVANI, 2 ADI_SOYADI, 3 VERGI_NO_TCNO; any other reads nothing.
// EPosta_Tumu: the account's own address with its title, then one entry per contact person in
// the order of their ids (also when the contact has no address). Not found: all empty.
bool CariKaydiOku(const QString& Anahtar, uint8_t AnahtarTuru, TCariKaydi& Kayit);

// UNVANI + " " + ADI_SOYADI; empty for a blank code or no account.
QString CariUnvaniOku(const QString& Kodu);

// One recipient of the print preview's mail list.
struct TPostaAlicisi {
    QString EPosta;
    QString AdiSoyadi;
    QString FirmaUnvani;
};
// Hands the account's e-mail list to the print preview (through the record routines' screen
// interface); without a preview it does nothing.
void CariPostaAlicilariniAyarla(const TCariKaydi& Kayit);

} // namespace Kitaplik
