#include "core/db/KitaplikCari.h"

#include "core/db/KayitIslemleriArayuzu.h"
#include "core/db/KitaplikSorgu.h"
#include "core/lib/Donusumler.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/types/Exception.h"

#include <unordered_map>

namespace Kitaplik {

namespace {

// The columns of CARI the record takes; the select reads these and no more.
const std::initializer_list<const char*> kCariSutunlari = {
    "ID",
    "GRUP_KODU",
    "KODU",
    "UNVANI",
    "ADI_SOYADI",
    "VERGI_DAIRESI",
    "VERGI_NO_TCNO",
    "CEP_TELEFONU1",
    "CEP_TELEFONU2",
    "IS_TELEFONU1",
    "IS_TELEFONU2",
    "FAKS1",
    "FAKS2",
    "PASIF",
    "FIRMA_YETKILISI",
    "MUHASEBE_YETKILISI",
    "ADRES1",
    "ADRES2",
    "ADRES_ILILCE",
    "BOLGESI",
    "WEB",
    "EPOSTA",
    "FATURA_UNVANI",
    "FATURA_ADRESI1",
    "FATURA_ADRESI2",
    "FATURA_ADRESI_ILILCE",
    "ISKONTO_ORANI_1",
    "ISKONTO_ORANI_2",
    "ISKONTO_ORANI_3",
    "ISKONTO_ORANI_4",
    "ISKONTO_ORANI_5",
    "ISKONTO_ORANI_6",
    "ISKONTO_ORANI_7",
    "ISKONTO_ORANI_8",
    "RISK_LIMITI",
    "LIMIT_UYARISI",
    "NOTLAR1",
    "NOTLAR2",
    "NOTLAR3",
    "HESAP_TIPI",
    "MUHASEBE_KODU",
    "MUHASEBE_ALINAN_AVANS",
    "MUHASEBE_VERILEN_AVANS",
    "VADE_GUN_SAYISI",
    "ILISKILI_CARI_KODU",
    "ILGILI_KISI1",
    "ILGILI_KISI2",
    "OZEL_KOD1",
    "OZEL_KOD2",
    "OZEL_KOD3",
    "OZEL_KOD4",
    "BANKA_ADI1",
    "BANKA_IBAN1",
    "BANKA_ADI2",
    "BANKA_IBAN2",
    "BANKA_ADI3",
    "BANKA_IBAN3",
    "TEMINAT_BIL",
    "ISTIBARAT_BIL",
    "ACIKLAMA",
    "KDV_TEVKIFAT",
    "DOVIZ_CINSI",
    "ORJINAL_DOVIZ",
    "KULLANILAN_FIYAT",
    "DOVIZ_KURU",
    "PLASIYER",
    "ENTEGRE",
    "EFATURA_TABI",
    "TURIST_PASAPORT_NO",
    "TURIST_PASAPORT_TARIHI",
    "TURIST_UYRUGU",
    "TURIST_BANKA_ADI",
    "TURIST_BANKA_SUBE",
    "TURIST_BANKA_HESAPNO",
    "TURIST_BANKA_DOVIZ_CINSI",
    "TURIST_ODEME_NOTU",
    "ARACI_KURUM_VKN",
    "ARACI_KURUM_UNVANI",
    "ARACI_ADRES_NO",
    "ARACI_ADRES_ULKE",
    "ARACI_ADRES_IL_ILCE",
    "ARACI_ADRES_IL",
    "ARACI_ADRES_ILCE",
    "ARACI_ADRES_MAHALLE",
    "ARACI_ADRES_SEMT",
    "ARACI_ADRES_CADDE",
    "ARACI_ADRES_SOKAK",
    "ARACI_ADRES_BLOK",
    "ARACI_ADRES_BINA",
    "ARACI_ADRES_KAPI",
    "ARACI_ADRES_DAIRE",
    "ARACI_ADRES_POSTAKODU",
    "ARACI_ADRES_URN",
    "IHRACAT_RESMI_UNVAN",
    "IHRACAT_VKN",
    "IHRACAT_GERCEK_KISI",
    "SADECE_PESIN_CALISIR",
};

// The record's columns by their place in the kept statement: looking each of about a hundred columns
// up by name made and upper-cased two texts a column on every read. A place is checked against the
// column's name before it is used, and found again by name when the statement's columns changed.
class TYerliOkuma {
public:
    explicit TYerliOkuma(fb::Statement& Komut) : fKomut(Komut) {}
    fb::Field* Alan(const char* Ad) const {
        static thread_local std::unordered_map<const char*, int> yerler;
        const auto it = yerler.find(Ad);
        if (it != yerler.end() && it->second >= 0 && it->second < fKomut.FieldCount()) {
            fb::Field* f = fKomut.Fields(it->second);
            if (f->Name() == QLatin1String(Ad)) return f;
        }
        fb::Field* f = fKomut.FieldByName(QString::fromLatin1(Ad));
        yerler[Ad] = f ? f->Index() : -1;
        return f;
    }
    Variant Deger(const char* Ad) const {
        const fb::Field* f = Alan(Ad);
        return !f || f->IsNull() ? Variant::null() : f->AsVariant();
    }
    QString Metin(const char* Ad) const {
        const fb::Field* f = Alan(Ad);
        return !f || f->IsNull() ? QString() : f->AsString();
    }
    int32_t Tamsayi(const char* Ad) const { return Donusumler::VarTamsayiDef(Deger(Ad)); }
    Currency Para(const char* Ad) const { return Donusumler::VarParaDef(Deger(Ad)); }
    TDateTime Tarih(const char* Ad) const {
        const fb::Field* f = Alan(Ad);
        if (!f || f->IsNull()) return TDateTime();
        try {
            return f->AsDateTime();
        } catch (const Exception&) {
            return TDateTime();
        }
    }

private:
    fb::Statement& fKomut;
};

QString CariSQL(const char* Sutun) {
    const QString sutunlar = Ic::VarOlanSutunlar(QStringLiteral("CARI"), kCariSutunlari);
    return QStringLiteral("SELECT FIRST 1 %1 FROM CARI WHERE %2 = :ANAHTAR")
        .arg(sutunlar.isEmpty() ? QStringLiteral("*") : sutunlar, QString::fromLatin1(Sutun));
}

} // namespace

bool CariKaydiOku(const QString& Anahtar, uint8_t AnahtarTuru, TCariKaydi& Kayit) {
    Kayit = TCariKaydi();
    const QString anahtar = Anahtar.trimmed();
    if (anahtar.isEmpty()) return false;
    static const char* const sutunlar[] = {"KODU", "UNVANI", "ADI_SOYADI", "VERGI_NO_TCNO"};
    if (AnahtarTuru > 3) return false;
    static Ic::TSutunluSql sql[4] = {Ic::TSutunluSql([] { return CariSQL(sutunlar[0]); }),
                                     Ic::TSutunluSql([] { return CariSQL(sutunlar[1]); }),
                                     Ic::TSutunluSql([] { return CariSQL(sutunlar[2]); }),
                                     Ic::TSutunluSql([] { return CariSQL(sutunlar[3]); })};
    std::unique_ptr<TAnaSorgu> q;
    try {
        q = AnaSorguCalistir(sql[AnahtarTuru].Metin(), {{"ANAHTAR", anahtar}});
    } catch (const EConvertError&) {
        return false; // longer than the column: no account has it
    }
    if (!q->SatirVar()) return false;
    const TYerliOkuma s(q->Komut());
    TCariKaydi& k = Kayit;
    k.id = s.Tamsayi("ID");
    k.GrupKodu = s.Metin("GRUP_KODU");
    k.Kodu = s.Metin("KODU");
    k.Unvani = s.Metin("UNVANI");
    k.Adi_Soyadi = s.Metin("ADI_SOYADI");
    k.Vergi_Dairesi = s.Metin("VERGI_DAIRESI");
    k.Vergi_No_Tcno = s.Metin("VERGI_NO_TCNO");
    k.Cep_Telefonu1 = s.Metin("CEP_TELEFONU1");
    k.Cep_Telefonu2 = s.Metin("CEP_TELEFONU2");
    k.Is_Telefonu1 = s.Metin("IS_TELEFONU1");
    k.Is_Telefonu2 = s.Metin("IS_TELEFONU2");
    k.Faks1 = s.Metin("FAKS1");
    k.Faks2 = s.Metin("FAKS2");
    k.Pasif = s.Metin("PASIF");
    k.Firma_Yetkilisi = s.Metin("FIRMA_YETKILISI");
    k.Muhasebe_Yetkilisi = s.Metin("MUHASEBE_YETKILISI");
    k.Adres1 = s.Metin("ADRES1");
    k.Adres2 = s.Metin("ADRES2");
    k.Adres_Ililce = s.Metin("ADRES_ILILCE");
    k.Bolgesi = s.Metin("BOLGESI");
    k.Web = s.Metin("WEB");
    k.Eposta = s.Metin("EPOSTA");
    k.Fatura_Unvani = s.Metin("FATURA_UNVANI");
    k.Fatura_Adresi1 = s.Metin("FATURA_ADRESI1");
    k.Fatura_Adersi2 = s.Metin("FATURA_ADRESI2");
    k.Fatura_Adres_Ililce = s.Metin("FATURA_ADRESI_ILILCE");
    k.Iskonto_Orani1 = s.Para("ISKONTO_ORANI_1");
    k.Iskonto_Orani2 = s.Para("ISKONTO_ORANI_2");
    k.Iskonto_Orani3 = s.Para("ISKONTO_ORANI_3");
    k.Iskonto_Orani4 = s.Para("ISKONTO_ORANI_4");
    k.Iskonto_Orani5 = s.Para("ISKONTO_ORANI_5");
    k.Iskonto_Orani6 = s.Para("ISKONTO_ORANI_6");
    k.Iskonto_Orani7 = s.Para("ISKONTO_ORANI_7");
    k.Iskonto_Orani8 = s.Para("ISKONTO_ORANI_8");
    k.Risk_Limiti = s.Para("RISK_LIMITI");
    k.Limit_Uyarisi = s.Tamsayi("LIMIT_UYARISI");
    k.Notlar1 = s.Metin("NOTLAR1");
    k.Notlar2 = s.Metin("NOTLAR2");
    k.Notlar3 = s.Metin("NOTLAR3");
    k.HesapTipi = s.Tamsayi("HESAP_TIPI");
    k.MuhasebeKodu = s.Metin("MUHASEBE_KODU");
    k.MuhasebeAlinanAvans = s.Metin("MUHASEBE_ALINAN_AVANS");
    k.MuhasebeVerilenAvans = s.Metin("MUHASEBE_VERILEN_AVANS");
    k.KacGunVadeliCalisiliyor = s.Tamsayi("VADE_GUN_SAYISI");
    k.IliskiliCari = s.Metin("ILISKILI_CARI_KODU");
    k.ILGILI_KISI1 = s.Metin("ILGILI_KISI1");
    k.ILGILI_KISI2 = s.Metin("ILGILI_KISI2");
    k.OZEL_KOD1 = s.Metin("OZEL_KOD1");
    k.OZEL_KOD2 = s.Metin("OZEL_KOD2");
    k.OZEL_KOD3 = s.Metin("OZEL_KOD3");
    k.OZEL_KOD4 = s.Metin("OZEL_KOD4");
    k.BANKA_ADI1 = s.Metin("BANKA_ADI1");
    k.BANKA_IBAN1 = s.Metin("BANKA_IBAN1");
    k.BANKA_ADI2 = s.Metin("BANKA_ADI2");
    k.BANKA_IBAN2 = s.Metin("BANKA_IBAN2");
    k.BANKA_ADI3 = s.Metin("BANKA_ADI3");
    k.BANKA_IBAN3 = s.Metin("BANKA_IBAN3");
    k.TEMINAT_BIL = s.Metin("TEMINAT_BIL");
    k.ISTIBARAT_BIL = s.Metin("ISTIBARAT_BIL");
    k.ACIKLAMA = s.Metin("ACIKLAMA");
    k.KDV_TEVKIFAT = s.Metin("KDV_TEVKIFAT");
    k.DOVIZ_CINSI = s.Tamsayi("DOVIZ_CINSI");
    k.ORJINAL_DOVIZ = s.Tamsayi("ORJINAL_DOVIZ");
    k.KULLANILAN_FIYAT = s.Tamsayi("KULLANILAN_FIYAT");
    k.DOVIZ_KURU = s.Tamsayi("DOVIZ_KURU");
    k.PLASIYER = s.Metin("PLASIYER");
    k.Entegre = s.Metin("ENTEGRE");
    k.eFaturaTabi = s.Metin("EFATURA_TABI");
    k.Turist_Pasaport_No = s.Metin("TURIST_PASAPORT_NO");
    k.Turist_Pasaport_Tarihi = s.Tarih("TURIST_PASAPORT_TARIHI");
    k.Turist_Uyrugu = s.Metin("TURIST_UYRUGU");
    k.Turist_BankaAdi = s.Metin("TURIST_BANKA_ADI");
    k.Turist_BankaSube = s.Metin("TURIST_BANKA_SUBE");
    k.Turist_BankaHesapNo = s.Metin("TURIST_BANKA_HESAPNO");
    k.Turist_BankaDovizCinsi = s.Metin("TURIST_BANKA_DOVIZ_CINSI");
    k.Turist_OdemeNotu = s.Metin("TURIST_ODEME_NOTU");
    k.AraciKurum_VKN = s.Metin("ARACI_KURUM_VKN");
    k.AraciKurum_Unvani = s.Metin("ARACI_KURUM_UNVANI");
    k.AraciKurum_Adres_No = s.Metin("ARACI_ADRES_NO");
    k.AraciKurum_Adres_Ulke = s.Metin("ARACI_ADRES_ULKE");
    k.AraciKurum_Adres_Il_Ilce = s.Metin("ARACI_ADRES_IL_ILCE");
    k.AraciKurum_Adres_Il = s.Metin("ARACI_ADRES_IL");
    k.AraciKurum_Adres_Ilce = s.Metin("ARACI_ADRES_ILCE");
    k.AraciKurum_Adres_Mahalle = s.Metin("ARACI_ADRES_MAHALLE");
    k.AraciKurum_Adres_Semt = s.Metin("ARACI_ADRES_SEMT");
    k.AraciKurum_Adres_Cadde = s.Metin("ARACI_ADRES_CADDE");
    k.AraciKurum_Adres_Sokak = s.Metin("ARACI_ADRES_SOKAK");
    k.AraciKurum_Adres_Blok = s.Metin("ARACI_ADRES_BLOK");
    k.AraciKurum_Adres_Bina = s.Metin("ARACI_ADRES_BINA");
    k.AraciKurum_Adres_Kapi = s.Metin("ARACI_ADRES_KAPI");
    k.AraciKurum_Adres_Daire = s.Metin("ARACI_ADRES_DAIRE");
    k.AraciKurum_Adres_PostaKodu = s.Metin("ARACI_ADRES_POSTAKODU");
    k.AraciKurum_Adres_Urn = s.Metin("ARACI_ADRES_URN");
    k.Ihracat_ResmiUnvan = s.Metin("IHRACAT_RESMI_UNVAN");
    k.Ihracat_VKN = s.Metin("IHRACAT_VKN");
    k.Ihracat_GercekKisi = Donusumler::VarMantiksal(Variant(s.Metin("IHRACAT_GERCEK_KISI")));
    k.Sadece_Pesin_Calisir = Donusumler::VarMantiksal(Variant(s.Metin("SADECE_PESIN_CALISIR")));

    k.EPosta_Tumu.append({k.Eposta, k.Unvani});
    TAnaSorgu y(
        QStringLiteral("SELECT ADI_SOYADI, EPOSTA FROM CARI_YETKILILER WHERE CARI_KODU = :KODU ORDER BY ID"),
        *q);
    y.ParametreVer("KODU", Variant(k.Kodu));
    y.Calistir();
    for (bool var = y.SatirVar(); var; var = y.Sonraki())
        k.EPosta_Tumu.append({y.Metin("EPOSTA"), y.Metin("ADI_SOYADI")});
    return true;
}

QString CariUnvaniOku(const QString& Kodu) {
    const QString kod = Kodu.trimmed();
    if (kod.isEmpty()) return QString();
    auto q = AnaSorguCalistir(
        QStringLiteral("SELECT FIRST 1 UNVANI, ADI_SOYADI FROM CARI WHERE KODU = :KODU"), {{"KODU", kod}});
    if (!q->SatirVar()) return QString();
    return q->Metin("UNVANI") + u' ' + q->Metin("ADI_SOYADI");
}

void CariPostaAlicilariniAyarla(const TCariKaydi& Kayit) {
    QList<TPostaAlicisi> alicilar;
    for (const TEPostaBilgisi& e : Kayit.EPosta_Tumu)
        alicilar.append({e.EPosta, e.AdiSoyadi, Kayit.Unvani});
    MurvaDB::KayitIslemleriArayuzu().OnizlemePostaAlicilariniAyarla(alicilar);
}

} // namespace Kitaplik
