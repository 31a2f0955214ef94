#include "core/db/KitaplikFinans.h"

#include "core/db/KitaplikSorgu.h"
#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikCalismaDegerleri.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/schema/OrtakIslemler.h"

#include <cmath>

namespace Kitaplik {

using Ic::AnahtarMetni;
using Ic::KayitSorgusu;

namespace {

// Text of a single column of the first row; empty for a blank key or no row.
QString TekDeger(const QString& Sql, const QString& Anahtar) {
    const QString a = Anahtar.trimmed();
    if (a.isEmpty()) return QString();
    auto q = AnaSorguCalistir(Sql, {{"ANAHTAR", a}});
    return q->SatirVar() ? q->Metin("DEGER") : QString();
}

// True when the table has codes below this one (the code followed by a blank).
bool AltHesabiVar(const char* Tablo, const QString& Kod) {
    auto q = AnaSorguCalistir(QStringLiteral("SELECT FIRST 1 ID FROM %1 WHERE KOD STARTING WITH :ONEK")
                                  .arg(QString::fromLatin1(Tablo)),
                              {{"ONEK", Kod + u' '}});
    return q->SatirVar();
}

void GelirGiderDoldur(const TAnaSorgu& s, TGelirHesaplari& k) {
    k.ID = s.Tamsayi("ID");
    k.KOD = s.Metin("KOD");
    k.TIPI = s.Tamsayi("TIPI");
    k.GRUP_KODU = s.Metin("GRUP_KODU");
    k.ADI = s.Metin("ADI");
    k.KDV_ORAN = s.Para("KDV_ORAN");
    k.BIRIM = s.Metin("BIRIM");
    k.MUHASEBE_KODU = s.Metin("MUHASEBE_KODU");
    k.KDV_HES = s.Metin("KDV_HES");
    k.MUHASEBE_OTV = s.Metin("MUHASEBE_OTV");
    k.MUHASEBE_STOPAJ = s.Metin("MUHASEBE_STOPAJ");
    k.MUHASEBE_OZISLEM = s.Metin("MUHASEBE_OZISLEM");
    k.KDV_DAHIL = Ic::TamT(s.Metin("KDV_DAHIL"));
    k.OTVORAN = s.Para("OTVORAN");
    k.STOPAJORAN = s.Para("STOPAJORAN");
    k.MUHASEBE_ITHALAT = s.Metin("MUHASEBE_ITHALAT");
}

bool HesapPlaniOku(const char* Tablo, const QString& Kod, THesapPlaniKaydi& k) {
    k = THesapPlaniKaydi();
    const QString kod = Kod.trimmed();
    if (kod.isEmpty()) return false;
    {
        auto q = KayitSorgusu(Tablo, "KOD", false, kod);
        if (!q->SatirVar()) return false;
        k.ID = q->Tamsayi("ID");
        k.KOD = q->Metin("KOD");
        k.ADI = q->Metin("ADI");
    }
    k.Muavin = !AltHesabiVar(Tablo, kod);
    return true;
}

// Settings holding the entry kind of the document special codes ("metin": typed freely).
int OzelKodTuruAyari(TGrupTuru Tur) {
    switch (Tur) {
    case gtOzelKod:
        return 35;
    case gtOzelKod2:
        return 36;
    case gtOzelKod3:
        return 37;
    case gtOzelKod4:
        return 38;
    default:
        break;
    }
    if (Tur >= gtOzelKod5 && Tur <= gtOzelKod10) return 83 + (int(Tur) - int(gtOzelKod5));
    return -1;
}

} // namespace

bool KasaKaydiOku(const Variant& Anahtar, uint8_t AnahtarTuru, TKasaKaydi& Kayit) {
    Kayit = TKasaKaydi();
    const QString a = AnahtarMetni(Anahtar);
    static const char* const sutunlar[] = {"KASA_KODU", "ID", "KASA_ADI"};
    if (a.isEmpty() || AnahtarTuru > 2) return false;
    auto q = KayitSorgusu("KASA", sutunlar[AnahtarTuru], AnahtarTuru == 1, a);
    if (!q || !q->SatirVar()) return false;
    Kayit.ID = q->Tamsayi("ID");
    Kayit.Kodu = q->Metin("KASA_KODU");
    Kayit.Adi = q->Metin("KASA_ADI");
    Kayit.GrupKodu = q->Metin("GRUP_KODU");
    Kayit.ParaBirim = q->Metin("PARA_BIRIMI");
    Kayit.MuhasebeKodu = q->Metin("MUHASEBE_KODU");
    Kayit.DovizCinsi = q->Tamsayi("PARA_BIRIMI");
    return true;
}

bool BankaKaydiOku(const Variant& Anahtar, uint8_t AnahtarTuru, TBankaKaydi& Kayit) {
    Kayit = TBankaKaydi();
    const QString a = AnahtarMetni(Anahtar);
    static const char* const sutunlar[] = {"KODU", "BANKA_ADI"};
    if (a.isEmpty() || AnahtarTuru > 1) return false;
    auto q = KayitSorgusu("BANKALAR", sutunlar[AnahtarTuru], false, a);
    if (!q->SatirVar()) return false;
    TBankaKaydi& k = Kayit;
    k.id = q->Tamsayi("ID");
    k.GrupKodu = q->Metin("GRUP_KODU");
    k.Kodu = q->Metin("KODU");
    k.HesapNo = q->Metin("HESAP_NO_IBAN");
    k.Adi = q->Metin("BANKA_ADI");
    k.Sube = q->Metin("SUBE_KODU_ADI");
    k.HesapTipi = q->Tamsayi("HESAP_TIPI");
    k.Rumuz = q->Metin("RUMUZ");
    k.ParaBirimi = q->Tamsayi("PARA_BIRIMI");
    k.MusteriTemsilcisi = q->Metin("MUSTERI_TEMSILCISI");
    k.Telefon1 = q->Metin("TELEFON1");
    k.Telefon2 = q->Metin("TELEFON2");
    k.Faks1 = q->Metin("FAKS1");
    k.Faks2 = q->Metin("FAKS2");
    k.MuhasebeKodu = q->Metin("MUHASEBE_KODU");
    k.MuhasebeVerCek = q->Metin("MUHASEBE_VERCEK");
    k.OrjinalDoviz = q->Tamsayi("ORJINAL_DOVIZ");
    return true;
}

bool KambiyoKaydiOku(const Variant& Anahtar, uint8_t AnahtarTuru, TKambiyoKaydi& Kayit) {
    Kayit = TKambiyoKaydi();
    const QString a = AnahtarMetni(Anahtar);
    if (a.isEmpty() || AnahtarTuru != 0) return false;
    auto q = KayitSorgusu("KAMBIYO", "ID", true, a);
    if (!q || !q->SatirVar()) return false;
    TKambiyoKaydi& k = Kayit;
    const TAnaSorgu& s = *q;
    k.ID = s.Tamsayi("ID");
    k.Kambiyo_Turu = s.Tamsayi("KAMBIYO_TURU");
    k.Cari_Kod = s.Metin("CARI_KOD");
    k.Banka_Kod = s.Metin("BANKA_KOD");
    k.Kasa_Kod = s.Metin("KASA_KOD");
    k.Ciro_Kod = s.Metin("CIRO_KOD");
    k.Belge_No = s.Metin("BELGE_NO");
    k.Vadesi = s.Tarih("VADESI");
    k.Keside_Yeri = s.Metin("KESIDE_YERI");
    k.Kesideci = s.Metin("KESIDECI");
    k.Ciro_Eden = s.Metin("CIRO_EDEN");
    k.Banka = s.Metin("BANKA");
    k.Sube = s.Metin("SUBE");
    k.Hesap_No = s.Metin("HESAP_NO");
    k.Orjinal_Belge = s.Tamsayi("ORJINAL_BELGE");
    k.Tutar = s.Para("TUTAR");
    k.Doviz_cinsi = s.Tamsayi("DOVIZ_CINSI");
    k.Doviz_Tutar = s.Para("DOVIZ_TUTAR");
    k.Notlar = s.Metin("NOTLAR");
    k.SonDurum = uint16_t(s.Tamsayi("SONDURUM"));
    k.Mahkeme = s.Metin("MAHKEME");
    k.OdeyecekUnvan = s.Metin("ODEYECEK_UNVAN");
    k.OdeyecekAdres = s.Metin("ODEYECEK_ADRES");
    k.OdeyecekVergiTc = s.Metin("ODEYECEK_VERGITC");
    k.OdeyecekTelefon = s.Metin("ODEYECEK_TELEFON");
    k.KefilUnvan = s.Metin("KEFIL_UNVAN");
    k.KefilAdres = s.Metin("KEFIL_ADRES");
    k.KefilVergiTc = s.Metin("KEFIL_VERGITC");
    k.KefilTelefon = s.Metin("KEFIL_TELEFON");
    k.Tarih_Son_Islem = s.Tarih("TARIH_SON_ISLEM");
    k.Tarih_Ilk_Islem = s.Tarih("TARIH_ILK_ISLEM");
    k.DovizKuru = s.Para("DOVIZ_KURU");
    k.KurFarki = s.Para("KUR_FARKI");
    return true;
}

bool GelirKaydiOku(const Variant& Anahtar, uint8_t AnahtarTuru, TGelirHesaplari& Kayit, bool SadeceDetay) {
    Kayit = TGelirHesaplari();
    const QString a = AnahtarMetni(Anahtar);
    static const char* const sutunlar[] = {"KOD", "ADI"};
    if (a.isEmpty() || AnahtarTuru > 1) return false;
    if (SadeceDetay && OrtakIslemler::KodKullaniliyorMu(Ic::AnaVeritabaniGerekli(), a,
                                                        QStringLiteral("GELIR"), QStringLiteral("KOD")))
        return false;
    auto q = KayitSorgusu("GELIR", sutunlar[AnahtarTuru], false, a);
    if (!q->SatirVar()) return false;
    GelirGiderDoldur(*q, Kayit);
    return true;
}

bool GiderKaydiOku(const Variant& Anahtar, uint8_t AnahtarTuru, TGiderHesaplari& Kayit) {
    Kayit = TGiderHesaplari();
    const QString a = AnahtarMetni(Anahtar);
    static const char* const sutunlar[] = {"KOD", "ADI"};
    if (a.isEmpty() || AnahtarTuru > 1) return false;
    if (OrtakIslemler::KodKullaniliyorMu(Ic::AnaVeritabaniGerekli(), a, QStringLiteral("GIDER"),
                                         QStringLiteral("KOD")))
        return false;
    auto q = KayitSorgusu("GIDER", sutunlar[AnahtarTuru], false, a);
    if (!q->SatirVar()) return false;
    GelirGiderDoldur(*q, Kayit);
    Kayit.MUHASEBE_ITHALAT_KAP = q->Metin("MUHASEBE_ITHALAT_KAP");
    return true;
}

bool HesapPlaniKaydiOku(const QString& Kod, THesapPlaniKaydi& Kayit) {
    return HesapPlaniOku("HESAPPLANI", Kod, Kayit);
}

bool UyeHesapPlaniKaydiOku(const QString& Kod, TUyeHesapPlaniKaydi& Kayit) {
    return HesapPlaniOku("UYEHESAPPLANI", Kod, Kayit);
}

bool GrupKaydiOku(const Variant& Anahtar, uint8_t AnahtarTuru, TGrupTuru GrupTuru, TGrupKaydi& Kayit) {
    Kayit = TGrupKaydi();
    const int ayar = OzelKodTuruAyari(GrupTuru);
    if (ayar >= 0 && ProgramAyarlari::AyarKaynagi()) {
        Variant tur;
        AyarDegeriOku(uint8_t(ayar), tur);
        if (Donusumler::VarMetin(tur) == QStringLiteral("metin")) return true;
    }
    const QString a = AnahtarMetni(Anahtar);
    static const char* const sutunlar[] = {"ID", "GRUP_KODU", "GRUP_ADI"};
    if (a.isEmpty() || AnahtarTuru > 2) return false;
    auto q = KayitSorgusu("GRUPLAR", sutunlar[AnahtarTuru], AnahtarTuru == 0, a,
                          QStringLiteral("GRUP_TURU = :TUR"), {{"TUR", int(GrupTuru)}});
    if (!q || !q->SatirVar()) return false;
    const TAnaSorgu& s = *q;
    TGrupKaydi& k = Kayit;
    k.ID = s.Tamsayi("ID");
    k.GrupTuru = s.Metin("GRUP_TURU");
    k.GrupKodu = s.Metin("GRUP_KODU");
    k.GrupAdi = s.Metin("GRUP_ADI");
    k.Entegre = s.Tamsayi("ENTEGRE");
    k.MuhasebeKodu = s.Metin("MUHASEBE_KODU");
    k.Carpan = s.Tamsayi("CARPAN");
    k.Bolen = s.Tamsayi("BOLEN");
    if (k.Bolen == 0) k.Bolen = 1;
    k.ALIS_HESABI = s.Metin("ALIS_HESABI");
    k.ALIS_ITHALAT = s.Metin("ALIS_ITHALAT");
    k.ALISTAN_IADELER = s.Metin("ALISTAN_IADELER");
    k.ALIS_KDV_HES = s.Metin("ALIS_KDV_HES");
    k.ALIS_IADE = s.Metin("ALIS_IADE");
    k.ALIS_ISKONTO = s.Metin("ALIS_ISKONTO");
    k.SATIS_HESABI = s.Metin("SATIS_HESABI");
    k.SATIS_KDV_HES = s.Metin("SATIS_KDV_HES");
    k.SATIS_YDISI = s.Metin("SATIS_YDISI");
    k.SATIS_IADE = s.Metin("SATIS_IADE");
    k.SATIS_IADE_KDV = s.Metin("SATIS_IADE_KDV");
    k.SATIS_ISKONTO = s.Metin("SATIS_ISKONTO");
    k.SATIS_YKASA = s.Metin("SATIS_YKASA");
    k.SATILAN_MM = s.Metin("SATILAN_MM");
    k.OTV_HESABI = s.Metin("OTV_HESABI");
    k.STOPAJ_HESABI = s.Metin("STOPAJ_HESABI");
    k.OIV_HESABI = s.Metin("OIV_HESABI");
    k.KDV_TEVKIFAT_Hes = s.Metin("KDV_TEVKIFAT_HES");
    k.GENIS_ACIKLAMA = s.Metin("GENIS_ACIKLAMA");
    return true;
}

QString GrupAdiBul(const QString& Kod, TGrupTuru GrupTuru) {
    if (Kod.trimmed().isEmpty() || !KavlorData) return QString();
    return KavlorData->GrupAdi(Kod, GrupTuru);
}

bool FirmaBilgileriOku(TFirmaBilgileri& Kayit) {
    Kayit = TFirmaBilgileri();
    auto q = AnaSorguCalistir(QStringLiteral("SELECT FIRST 1 * FROM FIRMA"));
    if (!q->SatirVar()) return false;
    const TAnaSorgu& s = *q;
    TFirmaBilgileri& k = Kayit;
    k.ID = s.Tamsayi("ID");
    k.KODU = s.Metin("KODU");
    k.UNVANI = s.Metin("UNVANI");
    k.ADRES1 = s.Metin("ADRES1");
    k.ADRES2 = s.Metin("ADRES2");
    k.ADRES_ILILCE = s.Metin("ADRES_ILILCE");
    k.VERGI_DAIRESI = s.Metin("VERGI_DAIRESI");
    k.VERGI_NO = s.Metin("VERGI_NO");
    k.ADRES_TAM = k.ADRES1 + u' ' + k.ADRES2 + u' ' + k.ADRES_ILILCE;
    k.TELEFON = s.Metin("TELEFON");
    k.FAKS = s.Metin("FAKS");
    k.EMAIL = s.Metin("EMAIL");
    k.WEB = s.Metin("WEB");
    k.ILETISIM_TAM = k.TELEFON + u' ' + k.FAKS + u' ' + k.EMAIL + u' ' + k.WEB;
    k.SERMAYE = s.Para("SERMAYE");
    k.YILLIKFAIZORANI = s.Para("YILLIKFAIZORANI");
    k.SMS_FIRMASI = s.Tamsayi("SMS_FIRMASI");
    k.SMS_GONDERICI = s.Metin("SMS_GONDERICI");
    k.SMS_KULLANICI = s.Metin("SMS_KULLANICI");
    k.SMS_SIFRE = Ic::GizliSutun(s, "FIRMA", "SMS_SIFRE");
    k.MersisNo = s.Metin("MERSIS_NO");
    k.TicSicNo = s.Metin("TIC_SIC_NO");
    return true;
}

QString KasaAdiOku(const QString& KasaKodu) {
    return TekDeger(QStringLiteral("SELECT FIRST 1 KASA_ADI AS DEGER FROM KASA WHERE KASA_KODU = :ANAHTAR"),
                    KasaKodu);
}

QString BankaUnvaniOku(const QString& BankaKisaAdi) {
    return TekDeger(
        QStringLiteral(
            "SELECT FIRST 1 BANKA_UNVANI AS DEGER FROM BANKA_LISTE WHERE BANKA_KISAADI = :ANAHTAR"),
        BankaKisaAdi);
}

QString BankaHesapBilgisiOku(const QString& BankaKodu) {
    const QString a = BankaKodu.trimmed();
    if (a.isEmpty()) return QString();
    auto q = AnaSorguCalistir(
        QStringLiteral(
            "SELECT FIRST 1 BANKA_ADI, SUBE_KODU_ADI, HESAP_NO_IBAN FROM BANKALAR WHERE KODU = :ANAHTAR"),
        {{"ANAHTAR", a}});
    if (!q->SatirVar()) return QString();
    return q->Metin("BANKA_ADI") + u' ' + q->Metin("SUBE_KODU_ADI") + u' ' + q->Metin("HESAP_NO_IBAN");
}

QString GelirAdiOku(const QString& GelirKodu) {
    return TekDeger(QStringLiteral("SELECT FIRST 1 ADI AS DEGER FROM GELIR WHERE KOD = :ANAHTAR"), GelirKodu);
}

QString GiderAdiOku(const QString& GiderKodu) {
    return TekDeger(QStringLiteral("SELECT FIRST 1 ADI AS DEGER FROM GIDER WHERE KOD = :ANAHTAR"), GiderKodu);
}

bool KambiyoSonHareketi(int32_t KambiyoID, int32_t HareketID, TDateTime Tarih) {
    if (HareketID <= 0) return true;
    // Movements are ordered by their day, then by the slip's id: two slips are never both the latest.
    auto q = AnaSorguCalistir(
        QStringLiteral("SELECT FIRST 1 CAST(TARIH AS DATE) AS SONTARIH, ISLEM_ID AS SONISLEMID FROM ISLEMLER "
                       "WHERE KAMBIYO_ID = :ID AND TARIH IS NOT NULL "
                       "ORDER BY CAST(TARIH AS DATE) DESC, ISLEM_ID DESC NULLS LAST"),
        {{"ID", int(KambiyoID)}});
    if (!q->SatirVar()) return true;
    // Movements are dated by day; a time part of the given date does not make it later.
    const double gun = std::floor(Tarih.value);
    const double sonTarih = std::floor(q->Tarih("SONTARIH").value);
    if (gun != sonTarih) return gun > sonTarih;
    return HareketID >= q->Tamsayi("SONISLEMID");
}

int32_t KambiyoDurumu(int32_t IslemKodu, int32_t BelgeKodu) {
    switch (IslemKodu) {
    case 25:
        return 0; // entry: in the portfolio
    case 26:
        return 1; // endorsed to an account
    case 30:
        return BelgeKodu == 1 ? 3 : 2; // to a bank: as collateral, else for collection
    case 28:
        return 8; // collected
    case 29:
        return 4; // bounced
    case 31:
        return 5; // to a lawyer
    case 27:
        return 6; // returned
    case 49:
        return 15; // endorsed cheque returned
    case 32:
    case 33:
    case 69:
        return 0; // back from the lawyer or the bank, opening entry
    case 92:
        return 6;
    default:
        return IslemKodu;
    }
}

void KambiyoSonIslemBul(int32_t KambiyoID) {
    int32_t kod = 0;
    int32_t belge = 0;
    {
        // The latest movement in the order of KambiyoSonHareketi: the later day, then the greater
        // slip id of that day (the stored stamps do not decide).
        auto q = AnaSorguCalistir(
            QStringLiteral("SELECT FIRST 1 I.ISLEM_KODU, I.ISLEM_ID, L.KOD FROM ISLEMLER I"
                           " LEFT OUTER JOIN ISLEMLISTE L ON L.ISLEM_ID = I.ISLEM_ID WHERE I.KAMBIYO_ID = :ID"
                           " GROUP BY I.ISLEM_KODU, I.ISLEM_ID, L.KOD"
                           " ORDER BY MAX(CAST(I.TARIH AS DATE)) DESC NULLS LAST, I.ISLEM_ID DESC"),
            {{"ID", int(KambiyoID)}});
        if (q->SatirVar()) {
            kod = q->Tamsayi("ISLEM_KODU");
            const QString b = q->Metin("KOD").trimmed();
            if (!b.isEmpty()) {
                bool tamam = false;
                belge = b.toInt(&tamam);
                if (!tamam) throw EConvertError(QStringLiteral("'%1' geçerli bir tamsayı değil.").arg(b));
            }
        }
    }
    auto u = AnaSorguCalistir(QStringLiteral("UPDATE KAMBIYO SET SONDURUM = :DURUM WHERE ID = :ID"),
                              {{"DURUM", int(KambiyoDurumu(kod, belge))}, {"ID", int(KambiyoID)}}, true);
    u->Onayla();
}

} // namespace Kitaplik
