#include "core/db/KitaplikDepo.h"

#include "core/db/KitaplikSorgu.h"
#include "platform/firebird/Identifiers.h"
#include "platform/firebird/SqlValue.h"

#include <QImage>

namespace Kitaplik {

using Ic::AnahtarMetni;
using Ic::KayitSorgusu;

bool DepoKaydiOku(const Variant& Anahtar, uint8_t AnahtarTuru, TDepoKaydi& Kayit) {
    Kayit = TDepoKaydi();
    const QString a = AnahtarMetni(Anahtar);
    static const char* const sutunlar[] = {"DEPO_KODU", "ID", "DEPO_ADI"};
    if (a.isEmpty() || AnahtarTuru > 2) return false;
    auto q = KayitSorgusu("DEPO", sutunlar[AnahtarTuru], AnahtarTuru == 1, a);
    if (!q || !q->SatirVar()) return false;
    Kayit.Id = q->Tamsayi("ID");
    Kayit.DepoKodu = q->Metin("DEPO_KODU");
    Kayit.DepoAdi = q->Metin("DEPO_ADI");
    Kayit.DepoAdresi = q->Metin("DEPO_ADRESI");
    return true;
}

bool PlasiyerKaydiOku(const QString& Kodu, TPlasiyerKaydi& Kayit) {
    Kayit = TPlasiyerKaydi();
    const QString a = Kodu.trimmed();
    if (a.isEmpty()) return false;
    auto q = KayitSorgusu("PLASIYER", "KODU", false, a);
    if (!q->SatirVar()) return false;
    const TAnaSorgu& s = *q;
    TPlasiyerKaydi& k = Kayit;
    k.Kodu = s.Metin("KODU");
    k.TcNo = s.Metin("TC_KIMLIK_NO");
    k.AdiSoyadi = s.Metin("ADI_SOYADI");
    k.Cinsiyeti = s.Tamsayi("CINSIYETI");
    k.IseBaslamaTarihi = s.Tarih("IS_BASI_TARIHI");
    k.IsiBirakmaTarihi = s.Tarih("ISTEN_AYRILMA_TARIHI");
    k.TelefonEv = s.Metin("TELEFON_EV");
    k.TelefonCep = s.Metin("TELEFON_CEP");
    k.TelefonFaks = s.Metin("TELEFON_FAKS");
    k.EPosta = s.Metin("EPOSTA");
    k.PrimHesaplamaYontemi = s.Tamsayi("PRIM_HESAP_YONTEMI");
    k.SabitUcret = s.Para("SABIT_MAASI");
    k.SatisTutar1 = s.Para("SATIS_TUTARI_1");
    k.SatisTutar2 = s.Para("SATIS_TUTARI_2");
    k.SatisTutar3 = s.Para("SATIS_TUTARI_3");
    k.SatisTutar4 = s.Para("SATIS_TUTARI_4");
    k.SatisTutar5 = s.Para("SATIS_TUTARI_5");
    k.SatisPrim1 = s.Para("SATIS_TUTARI_1_YUZDE");
    k.SatisPrim2 = s.Para("SATIS_TUTARI_2_YUZDE");
    k.SatisPrim3 = s.Para("SATIS_TUTARI_3_YUZDE");
    k.SatisPrim4 = s.Para("SATIS_TUTARI_4_YUZDE");
    k.SatisPrim5 = s.Para("SATIS_TUTARI_5_YUZDE");
    return true;
}

bool IthalatIhracatKaydiOku(const QString& DosyaNo, int32_t DosyaTipi, TIthalatIhracatKaydi& Kayit) {
    Kayit = TIthalatIhracatKaydi();
    const QString a = DosyaNo.trimmed();
    if (a.isEmpty()) return false;
    auto q = KayitSorgusu("ITHALAT_IHRACAT", "DOSYA_NO", false, a, QStringLiteral("TIP = :TIP"),
                          {{"TIP", int(DosyaTipi)}});
    if (!q->SatirVar()) return false;
    const TAnaSorgu& s = *q;
    TIthalatIhracatKaydi& k = Kayit;
    k.ID = s.Tamsayi("ID");
    k.TIP = s.Tamsayi("TIP");
    k.DOSYA_NO = s.Metin("DOSYA_NO");
    k.TARIH_ACILIS = s.Tarih("TARIH_ACILIS");
    k.TARIH_KAPANIS = s.Tarih("TARIH_KAPANIS");
    k.CARI_KOD = s.Metin("CARI_KOD");
    k.ACIKLAMA = s.Metin("ACIKLAMA");
    k.DURUM = Ic::TamT(s.Metin("DURUM"));
    k.IADE_ISLEM_TURU = s.Metin("IADE_ISLEM_TURU");
    return true;
}

bool UrunKaydiOku(const Variant& Anahtar, uint8_t AnahtarTuru, TUrunKaydiTS& Kayit) {
    Kayit = TUrunKaydiTS();
    const QString a = AnahtarMetni(Anahtar);
    if (a.isEmpty() || AnahtarTuru != 0) return false;
    auto q = KayitSorgusu("TS_URUN", "URUN_KODU", false, a);
    if (!q->SatirVar()) return false;
    const TAnaSorgu& s = *q;
    TUrunKaydiTS& k = Kayit;
    k.ID = s.Tamsayi("ID");
    k.CARI_KOD = s.Metin("CARI_KOD");
    k.URUN_KODU = s.Metin("URUN_KODU");
    k.URUN_GRUP = s.Metin("URUN_GRUP");
    k.URUN_ADI = s.Metin("URUN_ADI");
    k.MARKA = s.Metin("MARKA");
    k.MODEL = s.Metin("MODEL");
    k.SERI_NO = s.Metin("SERI_NO");
    k.ACIKLAMA = s.Metin("ACIKLAMA");
    k.AKSESUAR = s.Metin("AKSESUAR");
    k.ALIS_TARIHI = s.Tarih("ALIS_TARIHI");
    k.ALINAN_YER = s.Metin("ALINAN_YER");
    k.GARANTI_BLANGIC = s.Tarih("GARANTI_BASLANGIC");
    k.GARANTI_BITIS = s.Tarih("GARANTI_BITIS");
    return true;
}

bool SablonKaydiOku(const Variant& Anahtar, uint8_t AnahtarTuru, TVeriAktarimIslemTuru IslemTuru,
                    TSablonKaydi& Kayit) {
    Kayit = TSablonKaydi();
    const QString a = AnahtarMetni(Anahtar);
    static const char* const sutunlar[] = {"KODU", "ID", "SABLON_ADI"};
    if (a.isEmpty() || AnahtarTuru > 2) return false;
    auto q = KayitSorgusu("AKTARIMSABLONLARI", sutunlar[AnahtarTuru], AnahtarTuru == 1, a,
                          QStringLiteral("ISLEM_TURU = :TUR"), {{"TUR", int(IslemTuru)}});
    if (!q || !q->SatirVar()) return false;
    const TAnaSorgu& s = *q;
    TSablonKaydi& k = Kayit;
    k.ID = s.Tamsayi("ID");
    k.KODU = s.Metin("KODU");
    k.ISLEM_TURU = s.Tamsayi("ISLEM_TURU");
    k.SABLON_ADI = s.Metin("SABLON_ADI");
    k.DOSYA_TURU = s.Tamsayi("DOSYA_TURU");
    k.DOSYA_KONUM = s.Metin("DOSYA_KONUM");
    k.OTURUM_ADRES = s.Metin("OTURUM_ADRES");
    k.OTURUM_KULLANICI = s.Metin("OTURUM_KULLANICI");
    k.OTURUM_PAROLA = Ic::GizliSutun(s, "AKTARIMSABLONLARI", "OTURUM_PAROLA");
    for (int i = 1; i <= 50; ++i) {
        const QByteArray ad = QStringLiteral("E%1D").arg(i, 2, 10, QChar(u'0')).toLatin1();
        k.SutunDegerleri[size_t(i)] = s.Metin(ad.constData());
    }
    return true;
}

bool YazarKasaKaydiOku(const Variant& Anahtar, uint8_t AnahtarTuru, TYazarKasaKaydi& Kayit) {
    Kayit = TYazarKasaKaydi();
    const QString a = AnahtarMetni(Anahtar);
    static const char* const sutunlar[] = {"KOD", "ID", "ADI"};
    if (a.isEmpty() || AnahtarTuru > 2) return false;
    auto q = KayitSorgusu("YAZARKASA", sutunlar[AnahtarTuru], AnahtarTuru == 1, a);
    if (!q || !q->SatirVar()) return false;
    const TAnaSorgu& s = *q;
    TYazarKasaKaydi& k = Kayit;
    k.ID = s.Tamsayi("ID");
    k.KOD = s.Metin("KOD");
    k.ADI = s.Metin("ADI");
    k.MODEL = s.Tamsayi("MODEL");
    k.ILETISIM_PORTU = s.Metin("ILETISIM_PORTU");
    k.ILETISIM_HIZI = s.Tamsayi("ILETISIM_HIZI");
    k.PAKET_BEKLEME_SURESI = s.Tamsayi("PAKET_BEKLEME_SURESI");
    k.GONDERME_KOMUT = s.Metin("GONDERME_KOMUT");
    k.ALMA_KOMUT = s.Metin("ALMA_KOMUT");
    k.ILETISIM_DOSYA_ADI = s.Metin("ILETISIM_DOSYA_ADI");
    k.SIFIRLAMA_TARIHI = s.Tarih("SIFIRLAMA_TARIHI");
    k.KASA_KOD = s.Metin("KASA_KOD");
    k.STOP_BIT = s.Tamsayi("STOP_BIT");
    k.DATA_BIT = s.Tamsayi("DATA_BIT");
    return true;
}

bool UyeKaydiOku(const QString& Anahtar, uint8_t AnahtarTuru, TUyeKaydi& Kayit) {
    Kayit = TUyeKaydi();
    const QString a = Anahtar.trimmed();
    static const char* const sutunlar[] = {"UY_UYE_NO", "NC_ADI", "NC_SOYADI", "NC_TCKIMLIK"};
    if (a.isEmpty() || AnahtarTuru > 3) return false;
    std::unique_ptr<TAnaSorgu> q;
    try {
        q = KayitSorgusu("UYE", sutunlar[AnahtarTuru], AnahtarTuru == 0, a);
    } catch (const EAnaVeritabaniYok&) {
        throw;
    } catch (const std::exception&) {
        return false; // a member lookup that fails is a member not found
    }
    if (!q || !q->SatirVar()) return false;
    const TAnaSorgu& s = *q;
    TUyeKaydi& k = Kayit;
    k.ID = s.Tamsayi("ID");
    k.NC_CINSIYET = s.Tamsayi("NC_CINSIYET");
    k.NC_TCKIMLIK = s.Metin("NC_TCKIMLIK");
    k.NC_ADI = s.Metin("NC_ADI");
    k.NC_SOYADI = s.Metin("NC_SOYADI");
    k.NC_BABA_ADI = s.Metin("NC_BABA_ADI");
    k.UY_UYE_NO = s.Metin("UY_UYE_NO");
    k.UY_UYELIK_GRUBU = s.Metin("UY_UYELIK_GRUBU");
    k.AD_TELCEP1 = s.Metin("AD_TELCEP1");
    k.AD_EMAIL = s.Metin("AD_EMAIL");
    k.MUHASEBE_KODU = s.Metin("MUHASEBE_KODU");
    return true;
}

bool FaaliyetKaydiOku(const QString& Anahtar, uint8_t AnahtarTuru, TFaaliyetKaydi& Kayit) {
    Kayit = TFaaliyetKaydi();
    const QString a = Anahtar.trimmed();
    static const char* const sutunlar[] = {"KODU", "KONUSU"};
    if (a.isEmpty() || AnahtarTuru > 1) return false;
    auto q = KayitSorgusu("UYEFAALIYET", sutunlar[AnahtarTuru], false, a);
    if (!q->SatirVar()) return false;
    const TAnaSorgu& s = *q;
    TFaaliyetKaydi& k = Kayit;
    k.ID = s.Tamsayi("ID");
    k.KODU = s.Metin("KODU");
    k.KONUSU = s.Metin("KONUSU");
    k.DETAYLARI = s.Metin("DETAYLARI");
    k.ORGANIZATOR = s.Metin("ORGANIZATOR");
    k.BASLAMA = s.Tarih("BASLAMA");
    k.BITIS = s.Tarih("BITIS");
    k.KATILACAK_GRUP = s.Metin("KATILACAK_GRUP");
    k.BUTCESI = s.Para("BUTCESI");
    return true;
}

bool UyeIsyeriKaydiOku(const Variant& Anahtar, uint8_t AnahtarTuru, TUyeIsyeriKaydi& Kayit) {
    Kayit = TUyeIsyeriKaydi();
    const QString a = AnahtarMetni(Anahtar);
    static const char* const sutunlar[] = {"ID", "ISYERI_KODU", "UNVANI"};
    if (a.isEmpty() || AnahtarTuru > 2) return false;
    auto q = KayitSorgusu("UYEISYERI", sutunlar[AnahtarTuru], AnahtarTuru == 0, a);
    if (!q || !q->SatirVar()) return false;
    const TAnaSorgu& s = *q;
    TUyeIsyeriKaydi& k = Kayit;
    k.ID = s.Tamsayi("ID");
    k.ISYERI_KODU = s.Metin("ISYERI_KODU");
    k.UNVANI = s.Metin("UNVANI");
    k.SEKTOR = s.Metin("SEKTOR");
    k.KURULUS_YILI = s.Metin("KURULUS_YILI");
    k.FAALIYET_TURU = s.Metin("FAALIYET_TURU");
    k.TEL_1 = s.Metin("TEL_1");
    k.TEL_2 = s.Metin("TEL_2");
    k.TEL_FAKS1 = s.Metin("TEL_FAKS1");
    k.TEL_FAKS2 = s.Metin("TEL_FAKS2");
    k.TEL_CEP1 = s.Metin("TEL_CEP1");
    k.TEL_CEP2 = s.Metin("TEL_CEP2");
    k.EMAIL = s.Metin("EMAIL");
    k.WEB = s.Metin("WEB");
    k.VERGI_DAIRESI = s.Metin("VERGI_DAIRESI");
    k.VERGI_NO = s.Metin("VERGI_NO");
    k.CALISAN_SAYI = s.Tamsayi("CALISAN_SAYI");
    k.YETKILI1 = s.Metin("YETKILI1");
    k.YETKILI1_GOREV = s.Metin("YETKILI1_GOREV");
    k.YETKILI2 = s.Metin("YETKILI2");
    k.YETKILI2_GOREV = s.Metin("YETKILI2_GOREV");
    k.URUNLERI = s.Metin("URUNLERI");
    k.GENIS_ACIKLAMA = s.Metin("GENIS_ACIKLAMA");
    k.ADRES = s.Metin("ADRES");
    k.ADRES_ILILCE = s.Metin("ADRES_ILILCE");
    return true;
}

QString DepoAdiOku(const QString& DepoKodu) {
    const QString a = DepoKodu.trimmed();
    if (a.isEmpty()) return QString();
    auto q = AnaSorguCalistir(QStringLiteral("SELECT FIRST 1 DEPO_ADI FROM DEPO WHERE DEPO_KODU = :KOD"),
                              {{"KOD", a}});
    return q->SatirVar() ? q->Metin("DEPO_ADI") : QString();
}

int32_t BelgeIslemIDBul(const QString& BelgeNo, int32_t IslemKodu) {
    const QString a = BelgeNo.trimmed();
    if (a.isEmpty()) return 0;
    auto q = AnaSorguCalistir(
        QStringLiteral("SELECT FIRST 1 ISLEM_ID FROM ISLEMLISTE WHERE ISLEM_KODU = :KOD AND BELGE_NO = :NO"),
        {{"KOD", int(IslemKodu)}, {"NO", a}});
    return q->SatirVar() ? q->Tamsayi("ISLEM_ID") : 0;
}

void ResimOku(int32_t ID, const QString& TabloAdi, const QString& AlanAdi, QImage& Resim) {
    // Names reach the SQL text, so they must be plain names of a real table and column.
    if (!fb::IsPlainName(TabloAdi) || !fb::IsPlainName(AlanAdi))
        throw MurvaDB::EVeriKatmaniHatasi(
            QStringLiteral("Geçersiz tablo ya da alan adı: %1.%2").arg(TabloAdi, AlanAdi));
    const QString tablo = TabloAdi.toUpper(), alan = AlanAdi.toUpper();
    {
        auto k =
            AnaSorguCalistir(QStringLiteral("SELECT FIRST 1 1 AS VAR FROM RDB$RELATION_FIELDS"
                                            " WHERE RDB$RELATION_NAME = :TABLO AND RDB$FIELD_NAME = :ALAN"),
                             {{"TABLO", tablo}, {"ALAN", alan}});
        if (!k->SatirVar())
            throw MurvaDB::EVeriKatmaniHatasi(
                QStringLiteral("Veritabanında %1 tablosunun %2 alanı yok.").arg(tablo, alan));
    }
    auto q = AnaSorguCalistir(QStringLiteral("SELECT %1 FROM %2 WHERE ID = :ID").arg(alan, tablo),
                              {{"ID", int(ID)}});
    if (!q->SatirVar()) return;
    fb::Field* f = q->Alan(alan.toLatin1().constData());
    if (!f || f->IsNull()) return;
    QImage yeni;
    if (yeni.loadFromData(f->AsBytes())) Resim = yeni;
}

void EntegreIsaretleriniSifirla(int32_t EntegreID) {
    {
        auto q = AnaSorguCalistir(
            QStringLiteral("UPDATE ISLEMLISTE SET ENTEGRE_ID = 0, DURUM = -1 WHERE ENTEGRE_ID = :ID"),
            {{"ID", int(EntegreID)}}, true);
        q->Onayla();
    }
    auto q = AnaSorguCalistir(QStringLiteral("UPDATE ISLEMLER SET ENTEGRE_ID = 0 WHERE ENTEGRE_ID = :ID"),
                              {{"ID", int(EntegreID)}}, true);
    q->Onayla();
}

} // namespace Kitaplik
