/*
 * Maintains the group codes in GRUPLAR, where a kind number decides what a group is for. The table
 * kTurler gives each kind its list caption and the columns elsewhere that hold its codes;
 * HesapSatirlari names the account columns of one kind and fixes their order. GrupKaydet ties
 * these together: it checks the code, writes the columns that apply to the kind, adds a history
 * row and carries a changed code into the columns in use, all in one transaction. The rest answers
 * questions about a kind, reads or deletes groups, and fills in the ready-made bank groups.
 */
#include "modules/accounts/GrupTanimlari.h"

#include "core/lib/MurvaCevirmeler.h"
#include "core/lib/ProgramAyarlari.h"
#include "modules/common/AlanOkuma.h"
#include "modules/common/IlkSatir.h"
#include "modules/common/LogYazici.h"
#include "modules/common/SorguKapsami.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/types/Currency.h"
#include "platform/types/Variant.h"

#include <QStringList>

namespace GrupTanimlari {

namespace {

// Document kind under which GrupKaydet writes its history rows.
constexpr uint8_t ikGrupTanim = 101;

// One row per group kind. A fixed caption wins over a setting, and Ayar 0 means that no setting
// holds the caption.
struct TTurTanimi {
    int Tur;
    const char16_t* Baslik; // nullptr: the caption stays as it was
    int Ayar;               // the caption is the title held by this setting
    const char* Kolonlar;   // "TABLO.KOLON;…"
};

// clang-format off
constexpr TTurTanimi kTurler[] = {
    {0, u"BANKA HESAP GRUPLARI", 0, "BANKALAR.GRUP_KODU"},
    {1, u"CARİ HESAP GRUPLARI", 0, "CARI.GRUP_KODU"},
    {2, u"STOK GRUPLARI", 0, "STOK.GRUP_KODU"},
    {3, u"KASA GRUPLARI", 0, "KASA.GRUP_KODU"},
    {4, u"PERSONEL GRUPLARI", 0, ""},
    {5, u"BÖLGELER LİSTESİ", 0, "CARI.BOLGESI"},
    {6, nullptr, 0, ""}, {7, nullptr, 0, ""}, {8, nullptr, 0, ""}, {9, nullptr, 0, ""},
    {10, nullptr, 1, "ISLEMLISTE.OZEL_KOD;ISLEMLER.OZEL_KOD"},
    {11, nullptr, 0, ""},
    {12, u"KDV TEVKİFAT ORANLARI", 0, ""},
    {13, nullptr, 2, "ISLEMLISTE.OZEL_KOD2;ISLEMLER.OZEL_KOD2"},
    {14, nullptr, 3, "ISLEMLISTE.OZEL_KOD3;ISLEMLER.OZEL_KOD3"},
    {15, nullptr, 4, "ISLEMLISTE.OZEL_KOD4;ISLEMLER.OZEL_KOD4"},
    {16, u"YERLEŞİM BÖLGELERİ LİSTESİ", 0, "UYE.AD_YERLESIM"},
    {17, nullptr, 0, "UYE.UY_ILETISIM_GRUBU"},
    {18, nullptr, 46, "UYE.UY_OZELKOD1"}, {19, nullptr, 47, "UYE.UY_OZELKOD2"},
    {20, nullptr, 48, "UYE.UY_OZELKOD3"}, {21, nullptr, 49, "UYE.UY_OZELKOD4"},
    {22, nullptr, 50, "UYE.UY_OZELKOD5"}, {23, nullptr, 51, "UYE.UY_OZELKOD6"},
    {24, nullptr, 27, "CARI.OZEL_KOD1"}, {25, nullptr, 28, "CARI.OZEL_KOD2"},
    {26, nullptr, 29, "CARI.OZEL_KOD3"}, {27, nullptr, 30, "CARI.OZEL_KOD4"},
    {28, nullptr, 60, "STOK.OZEL_KOD1"}, {29, nullptr, 61, "STOK.OZEL_KOD2"},
    {30, nullptr, 62, "STOK.OZEL_KOD3"}, {31, nullptr, 63, "STOK.OZEL_KOD4"},
    {32, u"HESAP GRUPLARI", 0, ""},
    {33, u"VERGİ VE BENZERİ ÖDEMELER LİSTESİ", 0, ""},
    {34, nullptr, 0, ""},
    {35, u"ÜRÜN GRUPLARI", 0, "TS_URUN.URUN_GRUP"},
    {36, u"SERVİS YERLERİ", 0, "TS_SERVIS.SERVIS_YERI"},
    {37, u"TESLİM YERLERİ", 0, "TS_SERVIS.TESLIM_YERI"},
    {38, u"SON DURUMLAR", 0, "TS_SERVIS.SON_DURUMU"},
    {39, u"TEKNİSYENLER", 0, "TS_SERVIS.TEKNISYEN"},
    {40, u"ALINDI BELGESİ SON DURUM LISTESI", 0, "UYEALINDIDEFTER.DURUM"},
    {41, u"ÜRÜN YAPIM AŞAMASI", 0, "TS_SERVIS.NE_ASAMADA"},
    {42, u"DÖNEM/TÜR", 0, ""},
    {43, u"ÜYELİK GRUPLARI", 0, "UYE.UY_ALT_GRUP"},
    {44, u"APARTMAN GRUPLARI", 0, "UYE.APT_GRUBU"},
    {45, nullptr, 69, "BANKALAR.OZEL_KOD1"}, {46, nullptr, 70, "BANKALAR.OZEL_KOD2"},
    {47, nullptr, 71, "BANKALAR.OZEL_KOD3"}, {48, nullptr, 72, "BANKALAR.OZEL_KOD4"},
    {49, u"SEVİKAYAT ŞEKLİ", 0, "ISLEMLISTE.SEVKIYAT_TURU"},
    {50, u"ÖDEME ŞEKLİ", 0, "ISLEMLISTE.ODEME_SEKLI"},
    {51, u"GENEL ŞARTLAR ŞABLONLARI", 0, ""},
    {52, u"ÖDEME ŞARTLARI ŞABLONLARI", 0, ""},
    {53, u"ÖZEL ŞARTLAR ŞABLONLARI", 0, ""},
    {54, u"KURUM İÇİ NOTLAR", 0, "ISLEMLISTE.KURUM_ICI_NOT"},
    {55, u"ÜYE SÜLALESİ", 0, "UYE.SULALESI"},
    {56, nullptr, 89, "ISLEMLISTE.OZEL_KOD5;ISLEMLER.OZEL_KOD5"},
    {57, nullptr, 90, "ISLEMLISTE.OZEL_KOD6;ISLEMLER.OZEL_KOD6"},
    {58, nullptr, 91, "ISLEMLISTE.OZEL_KOD7;ISLEMLER.OZEL_KOD7"},
    {59, nullptr, 92, "ISLEMLISTE.OZEL_KOD8;ISLEMLER.OZEL_KOD8"},
    {60, nullptr, 93, "ISLEMLISTE.OZEL_KOD9;ISLEMLER.OZEL_KOD9"},
    {61, nullptr, 94, "ISLEMLISTE.OZEL_KOD10;ISLEMLER.OZEL_KOD10"},
    {62, u"DOSYA YÖNETİMİ GRUPLARI", 0, "DOSYALAR.GRUP_KODU"},
    {63, u"DOSYA YÖNETİMİ ÖZEL KODLAR", 0, "DOSYALAR.OZEL_KOD"},
    {64, u"MÜŞTERİ KAYNAĞI", 0, "CARI.MUSTERI_KAYNAK"},
    {65, u"SINIFLAR", 0, "UYEKURS.SINIF_ADI"},
    {66, u"DERSLER", 0, "UYEKURS.DERS_ADI"},
    {67, u"ÖĞRETMENLER", 0, "UYEKURS.OGETMEN"},
    {68, u"KURS SON DURUMU", 0, "UYEKURS.SON_DURUM"},
    {69, u"FİYAT GRUPLARI", 0, "STOK_FIYATLAR.FIYAT_GRUBU;CARI.FIYAT_GRUBU"},
};
// Tur() uses the kind as an index, so each row must stand at the position of its number. This
// checks only the length; a swapped pair of rows would pass and mix up two kinds.
static_assert(std::size(kTurler) == GrupTuruSayisi);

// Pairs of code and name. BankaGruplariniOlustur matches on the code, so changing a code here adds
// a second group beside the stored one. Dotted and dotless letters differ: Fİ01 and FI01 are two
// codes.
constexpr const char16_t* kBankaGruplari[][2] = {
    {u"AB01", u"ABANK"}, {u"AB02", u"ABN"}, {u"AD01", u"ADABANK"}, {u"AK01", u"AKBANK"},
    {u"AK02", u"AKTİF"}, {u"AL01", u"ALBARAKA"}, {u"AN01", u"ANADOLU"}, {u"AR01", u"ARAP"},
    {u"AS01", u"ASYA"}, {u"BA01", u"BANKPOZİTİF"}, {u"Bİ01", u"BİRLESİK"}, {u"CA01", u"CALYON"},
    {u"Cİ01", u"CİTİBANK"}, {u"DE01", u"DENİZBANK"}, {u"DE02", u"DEUTSCHE"}, {u"Dİ01", u"DİLER"},
    {u"EU01", u"EUROBANK"}, {u"Fİ01", u"FİNANSBANK"}, {u"FO01", u"FORTİS"}, {u"GA01", u"GARANTİ"},
    {u"GS01", u"GSD"}, {u"HA01", u"HALKBANK"}, {u"HS01", u"HSBC"}, {u"İH01", u"İHRACAT"},
    {u"İL01", u"İLLER BANKASI"}, {u"IN02", u"INGBANK"}, {u"İŞ01", u"İŞBANK"}, {u"JP01", u"JPMORGAN"},
    {u"KA01", u"KALKINMA"}, {u"KU01", u"KUVEYT"}, {u"ME01", u"MERKEZ BANKASI"}, {u"ME02", u"MERRILL"},
    {u"Mİ01", u"MİLLENNİUM"}, {u"NU01", u"NUROL"}, {u"ŞE01", u"ŞEKERBANK"}, {u"SI01", u"SINAİ"},
    {u"SO01", u"SOCIETE"}, {u"TA01", u"TAIB"}, {u"TA02", u"TAKASBANK"}, {u"TE01", u"TEB"},
    {u"TE02", u"TEKSTİL"}, {u"TF01", u"TFİNANS"}, {u"TU01", u"TURKISH"}, {u"TU02", u"TURKLAND"},
    {u"VA01", u"VAKIFLAR"}, {u"WE01", u"WESTDEU"}, {u"YK01", u"YKB"}, {u"Zİ01", u"ZİRAAT"},
    {u"PT01", u"PTT"}, {u"FI01", u"FIBA"}, {u"UN01", u"UNİVERSAL"}, {u"OD01", u"ODEABANK"},
};
// clang-format on

const TTurTanimi* Tur(int GrupTuru) {
    // Callers must handle nullptr, which stands for a number outside the table, such as -1 or
    // GrupTuruSayisi itself.
    return GrupTuru >= 0 && GrupTuru < GrupTuruSayisi ? &kTurler[GrupTuru] : nullptr;
}

using namespace AlanOkuma;

// Only these kinds save GENIS_ACIKLAMA, the column behind Sablon.
bool SablonTuru(int t) {
    return t == gtSablonGenelSartlar || t == gtSablonOdemeSartlari || t == gtSablonOzelAciklamalar;
}

// Eight fixed columns at positions 0 to 7, then the 18 of HesapSatirlari at 8 to 25. SatirOku
// reads by these positions, so a new fixed column also moves its offset of 8.
QString Sutunlar() {
    QStringList s{QStringLiteral("ID"),       QStringLiteral("GRUP_TURU"),     QStringLiteral("GRUP_KODU"),
                  QStringLiteral("GRUP_ADI"), QStringLiteral("MUHASEBE_KODU"), QStringLiteral("CARPAN"),
                  QStringLiteral("BOLEN"),    QStringLiteral("GENIS_ACIKLAMA")};
    for (const THesapSatiri& h : HesapSatirlari)
        s << QString::fromLatin1(h.Kolon);
    return s.join(u',');
}

TGrupKaydi SatirOku(fb::Statement& q) {
    TGrupKaydi k;
    k.ID = q.Fields(0)->AsInteger();
    k.GrupTuru = q.Fields(1)->AsInteger();
    k.GrupKodu = Metin(q.Fields(2));
    k.GrupAdi = Metin(q.Fields(3));
    k.MuhasebeKodu = Metin(q.Fields(4));
    k.Carpan = Tamsayi(q.Fields(5));
    k.Bolen = Tamsayi(q.Fields(6));
    k.Sablon = Metin(q.Fields(7));
    // Hesaplar keeps the order of HesapSatirlari: ALIS_HESABI is field 8 and goes to index 0,
    // OIV_HESABI is field 25 and goes to index 17.
    for (size_t i = 0; i < HesapSatirlari.size(); ++i)
        k.Hesaplar[i] = Metin(q.Fields(int(8 + i)));
    return k;
}

// Codes are unique within a kind, not across kinds. The query runs in the caller's transaction,
// the same one that then writes the group.
bool KodVar(fb::Database& Db, fb::Transaction& Tr, int GrupTuru, const QString& Kod) {
    fb::Statement q(&Db, &Tr);
    q.SetSQL(QStringLiteral("SELECT FIRST 1 ID FROM GRUPLAR WHERE GRUP_TURU = :TUR AND GRUP_KODU = :KOD"));
    q.ParamByName(QStringLiteral("TUR"))->SetAsInteger(GrupTuru);
    q.ParamByName(QStringLiteral("KOD"))->SetAsString(Kod);
    q.ExecQuery();
    return !q.Eof();
}

} // namespace

// clang-format off
const std::array<THesapSatiri, 18> HesapSatirlari = {{
    {u"Alış Hesap Kodları", u"Alış", "ALIS_HESABI"},
    {u"Alış Hesap Kodları", u"İthalat Alış", "ALIS_ITHALAT"},
    {u"Alış Hesap Kodları", u"Alıştan İade (-)", "ALISTAN_IADELER"},
    {u"Alış Hesap Kodları", u"Alış İskontosu (-)", "ALIS_ISKONTO"},
    {u"Satış Hesap Kodları", u"Yurtiçi Satış", "SATIS_HESABI"},
    {u"Satış Hesap Kodları", u"Yurtdışı Satış", "SATIS_YDISI"},
    {u"Satış Hesap Kodları", u"Y.Kasadan Satış", "SATIS_YKASA"},
    {u"Satış Hesap Kodları", u"Satıştan İade (-)", "SATIS_IADE"},
    {u"Satış Hesap Kodları", u"Satış İskontosu (-)", "SATIS_ISKONTO"},
    {u"Satış Hesap Kodları", u"K.D.V. Tevkifatı", "KDV_TEVKIFAT_HES"},
    {u"K.D.V. Hesap Kodları", u"İndirilecek K.D.V.", "ALIS_KDV_HES"},
    {u"K.D.V. Hesap Kodları", u"Satıştan İade K.D.V.", "SATIS_IADE_KDV"},
    {u"K.D.V. Hesap Kodları", u"Hesaplanan K.D.V.", "SATIS_KDV_HES"},
    {u"K.D.V. Hesap Kodları", u"Alıştan İade K.D.V.", "ALIS_IADE"},
    {u"Maliyet Hesap Kodları", u"Satılan Malın Maliyeti", "SATILAN_MM"},
    {u"Vergi Hesap Kodları", u"Stopaj", "STOPAJ_HESABI"},
    {u"Vergi Hesap Kodları", u"Özel Tüketim Vergisi", "OTV_HESABI"},
    {u"Vergi Hesap Kodları", u"Özel İletişim Vergisi", "OIV_HESABI"},
}};
// clang-format on

QString ListeBasligi(int GrupTuru, const QString& Onceki) {
    // Tries the fixed caption, then the setting, then falls back to Onceki: kind 1 has its own
    // text, kind 24 reads setting 27, and kind 6 has neither and keeps the caption it was given.
    const TTurTanimi* t = Tur(GrupTuru);
    if (!t) return Onceki;
    if (t->Baslik) return QString::fromUtf16(t->Baslik);
    if (t->Ayar == 0) return Onceki;
    Variant v;
    try {
        AyarDegeriOku(uint8_t(t->Ayar), v);
    } catch (const std::exception&) {
        // A setting that can't be read costs only the caption; the list still opens under the
        // previous one.
        return Onceki;
    }
    return v.toString().isEmpty() ? Onceki : v.toString();
}

QList<QPair<QString, QString>> KodKolonlari(int GrupTuru) {
    QList<QPair<QString, QString>> l;
    const TTurTanimi* t = Tur(GrupTuru);
    if (!t) return l;
    // Kind 69 gives STOK_FIYATLAR.FIYAT_GRUBU and CARI.FIYAT_GRUBU; a kind with an empty text
    // gives no pairs, because empty parts are skipped.
    for (const QString& s : QString::fromLatin1(t->Kolonlar).split(u';', Qt::SkipEmptyParts)) {
        const QStringList p = s.split(u'.');
        // Every entry in kTurler must have the form TABLO.KOLON, since an entry without a dot
        // would have no second part to read.
        l.append({p[0], p[1]});
    }
    return l;
}

// The kinds listed here have no columns in kTurler, so GrupKaydet would have nothing to carry a
// changed code into. Kinds 32 and 51 to 53 have none either but are not locked.
bool KodKilitli(int GrupTuru) {
    switch (GrupTuru) {
    case 4:
    case 6:
    case 7:
    case 8:
    case 9:
    case 11:
    case 12:
    case 33:
    case 34:
    case 42:
        return true;
    default:
        return false;
    }
}

QString YetkiAdi(int GrupTuru) {
    switch (GrupTuru) {
    case 10:
        return QStringLiteral("TOzelKod1Yetki");
    case 13:
        return QStringLiteral("TOzelKod2Yetki");
    case 14:
        return QStringLiteral("TOzelKod3Yetki");
    case 15:
        return QStringLiteral("TOzelKod4Yetki");
    case 49:
        return QStringLiteral("TSevkiyatSekli");
    case 50:
        return QStringLiteral("TOdemeSekli");
    default:
        // Kinds 56 to 61 continue the numbering at 5: 56 gives TOzelKod5Yetki and 61 gives
        // TOzelKod10Yetki. Kinds 10 and 13 to 15 are not consecutive and are spelled out above.
        if (GrupTuru >= 56 && GrupTuru <= 61) return QStringLiteral("TOzelKod%1Yetki").arg(GrupTuru - 51);
        // An empty name means that the kind has no permission of its own here.
        return {};
    }
}

// Adding is tested before editing; with neither flag set the text is the one for deleting.
QString YetkisizMetni(bool Ekle, bool Duzenle) {
    if (Ekle) return QStringLiteral("Ekleme Yetkiniz Yoktur. Lütfen Yöneticinize Başvurun");
    if (Duzenle) return QStringLiteral("Düzenleme Yetkiniz Yoktur. Lütfen Yöneticinize Başvurun");
    return QStringLiteral("Silme Yetkiniz Yoktur. Lütfen Yöneticinize Başvurun");
}

QString KodVarMetni(const QString& Kod) {
    return u'"' + Kod +
           QStringLiteral("\" Kodu daha önceden kullanılmıştır.\nLütfen gerekli değişikliği yapınız.");
}

QString LogAciklamasi(const QString& Ad, int GrupTuru) {
    return QStringLiteral("Grup Adı:") + Ad + QStringLiteral(" Grup Türü ") + QString::number(GrupTuru);
}

// Blank code or name is refused before a transaction is opened. The trimming serves that test
// only; code and name are stored as given.
TKayitDurumu GrupKaydet(fb::Database& Db, TGrupKaydi& Kayit, const QString& EskiKod) {
    if (Kayit.GrupKodu.trimmed().isEmpty()) return kdKodBos;
    if (Kayit.GrupAdi.trimmed().isEmpty()) return kdAdBos;
    // A negative ID marks a new group; 0 counts as an existing row.
    const bool yeni = Kayit.ID < 0;
    // An empty EskiKod means the caller reports no rename: the duplicate check is then skipped for
    // an existing group and the codes in use are not touched.
    const bool kodDegisti = !yeni && !EskiKod.isEmpty() && EskiKod != Kayit.GrupKodu;
    OrtakIslemler::TSorguKapsami::TYazma yazma(Db);
    // A plain edit skips the query because it would find the group's own row. The return comes
    // before anything has been written.
    if ((yeni || kodDegisti) && KodVar(Db, yazma.Tr, Kayit.GrupTuru, Kayit.GrupKodu)) return kdKodVar;

    const int t = Kayit.GrupTuru;
    QStringList kolonlar{QStringLiteral("GRUP_TURU"), QStringLiteral("GRUP_KODU"),
                         QStringLiteral("GRUP_ADI")};
    // An empty accounting code stays out of the statement, so an update leaves the stored one as
    // it is.
    if (!Kayit.MuhasebeKodu.isEmpty()) kolonlar << QStringLiteral("MUHASEBE_KODU");
    // Columns that belong to one kind are written only for that kind; for others an update keeps
    // whatever the row holds there.
    if (t == gtKdvTevkifat) kolonlar << QStringLiteral("CARPAN") << QStringLiteral("BOLEN");
    if (t == gtHesapGrubu)
        for (const THesapSatiri& h : HesapSatirlari)
            kolonlar << QString::fromLatin1(h.Kolon);
    if (SablonTuru(t)) kolonlar << QStringLiteral("GENIS_ACIKLAMA");
    QStringList atama, params;
    // GRUP_ADI becomes "GRUP_ADI = :GRUP_ADI" for the update and ":GRUP_ADI" for the insert; both
    // lists follow the order of kolonlar.
    for (const QString& k : kolonlar) {
        atama << k + QStringLiteral(" = :") + k;
        params << u':' + k;
    }
    fb::Statement st(&Db, &yazma.Tr);
    if (yeni)
        st.SetSQL(QStringLiteral("INSERT INTO GRUPLAR (%1) VALUES (%2) RETURNING ID")
                      .arg(kolonlar.join(u','), params.join(u',')));
    else
        st.SetSQL(QStringLiteral("UPDATE GRUPLAR SET %1 WHERE ID = :ID").arg(atama.join(u',')));
    st.ParamByName(QStringLiteral("GRUP_TURU"))->SetAsInteger(t);
    st.ParamByName(QStringLiteral("GRUP_KODU"))->SetAsString(Kayit.GrupKodu);
    st.ParamByName(QStringLiteral("GRUP_ADI"))->SetAsString(Kayit.GrupAdi);
    // The conditions from here on must mirror those that built kolonlar. Otherwise a value would
    // be bound to a parameter the SQL lacks, or a parameter would stay unbound.
    if (!Kayit.MuhasebeKodu.isEmpty())
        st.ParamByName(QStringLiteral("MUHASEBE_KODU"))->SetAsString(Kayit.MuhasebeKodu);
    if (t == gtKdvTevkifat) {
        st.ParamByName(QStringLiteral("CARPAN"))->SetAsInteger(Kayit.Carpan);
        st.ParamByName(QStringLiteral("BOLEN"))->SetAsInteger(Kayit.Bolen);
    }
    if (t == gtHesapGrubu)
        for (size_t i = 0; i < HesapSatirlari.size(); ++i)
            st.ParamByName(QString::fromLatin1(HesapSatirlari[i].Kolon))->SetAsString(Kayit.Hesaplar[i]);
    if (SablonTuru(t)) st.ParamByName(QStringLiteral("GENIS_ACIKLAMA"))->SetAsString(Kayit.Sablon);
    if (!yeni) st.ParamByName(QStringLiteral("ID"))->SetAsInteger(Kayit.ID);
    st.ExecQuery();
    // The insert returns the new ID as field 0, so it is read while the statement is still open.
    const int id = yeni ? st.Fields(0)->AsInteger() : Kayit.ID;
    st.Close();

    // A group has no owner id, date or amount, so 0 and empty values fill those places and the
    // group code stands where a file's document number goes.
    OrtakIslemler::LogYaz(Db, yazma.Tr, yeni ? OrtakIslemler::ltKayit : OrtakIslemler::ltDegisti, ikGrupTanim,
                          LogAciklamasi(Kayit.GrupAdi, t), 0, TDateTime(), Kayit.GrupKodu, Currency());

    // The codes in use follow the rename in the same transaction: a failure leaves every one of
    // them (and the group itself) as it was.
    if (kodDegisti)
        for (const auto& [tablo, kolon] : KodKolonlari(t)) {
            fb::Statement u(&Db, &yazma.Tr);
            // Table and column names come from kTurler and can't be parameters, so they go into
            // the text, while the two codes are bound. Renaming A to B in kind 69 runs this twice,
            // for STOK_FIYATLAR and for CARI.
            u.SetSQL(QStringLiteral("UPDATE %1 SET %2 = :pYENIKOD WHERE %2 = :pESKIKOD").arg(tablo, kolon));
            u.ParamByName(QStringLiteral("pYENIKOD"))->SetAsString(Kayit.GrupKodu);
            u.ParamByName(QStringLiteral("pESKIKOD"))->SetAsString(EskiKod);
            u.ExecQuery();
        }
    yazma.Onayla();
    // The record learns its ID only after the commit, so a failed insert leaves it marked as new.
    Kayit.ID = id;
    return kdKaydedildi;
}

QList<TGrupKaydi> GruplariOku(fb::Database& Db, int GrupTuru, const QString& Aranan) {
    QList<TGrupKaydi> l;
    // Blank search text leaves the filter out and lists the whole kind. Other text is converted by
    // MetniBuyut to be compared with the UPPER form of code and name, anywhere within them.
    const QString metin = MurvaCevirmeler::MetniBuyut(Aranan.trimmed());
    QString sql = QStringLiteral("SELECT %1 FROM GRUPLAR WHERE GRUP_TURU = :TUR").arg(Sutunlar());
    if (!metin.isEmpty())
        sql += QStringLiteral(
            " AND (UPPER(GRUP_KODU) CONTAINING :ARANAN OR UPPER(GRUP_ADI) CONTAINING :ARANAN)");
    OrtakIslemler::SatirlariOku(
        Db, sql + QStringLiteral(" ORDER BY GRUP_KODU"),
        [&](fb::Statement& q) {
            q.ParamByName(QStringLiteral("TUR"))->SetAsInteger(GrupTuru);
            // Bound under the same condition that added :ARANAN to the SQL.
            if (!metin.isEmpty()) q.ParamByName(QStringLiteral("ARANAN"))->SetAsString(metin);
        },
        [&](fb::Statement& q) { l << SatirOku(q); });
    return l;
}

// The result tells whether a group has this ID.
bool GrupOku(fb::Database& Db, int ID, TGrupKaydi& Kayit) {
    return OrtakIslemler::IlkSatiriOku(
        Db, QStringLiteral("SELECT %1 FROM GRUPLAR WHERE ID = :ID").arg(Sutunlar()),
        [&](fb::Statement& q) { q.ParamByName(QStringLiteral("ID"))->SetAsInteger(ID); },
        [&](fb::Statement& q) { Kayit = SatirOku(q); });
}

// Removes the group row alone: the columns listed in kTurler keep the code, and no history row is
// written. An unknown ID deletes nothing.
void GrupSil(fb::Database& Db, int ID) {
    OrtakIslemler::TSorguKapsami::TYazma yazma(Db);
    fb::Statement q(&Db, &yazma.Tr);
    q.SetSQL(QStringLiteral("DELETE FROM GRUPLAR WHERE ID = :ID"));
    q.ParamByName(QStringLiteral("ID"))->SetAsInteger(ID);
    q.ExecQuery();
    yazma.Onayla();
}

// The upper limit of what BankaGruplariniOlustur can return.
int BankaGrubuSayisi() {
    return int(std::size(kBankaGruplari));
}

// Can be run repeatedly: each code is first updated and inserted only if no row had it. A stored
// AK01 under another name gets the name from the list and isn't counted; a second run finds every
// code and returns 0.
int BankaGruplariniOlustur(fb::Database& Db) {
    OrtakIslemler::TSorguKapsami::TYazma yazma(Db);
    fb::Statement upd(&Db, &yazma.Tr);
    upd.SetSQL(QStringLiteral("UPDATE GRUPLAR SET GRUP_ADI = :ADI WHERE GRUP_TURU = 0 AND GRUP_KODU = :KOD"));
    fb::Statement ins(&Db, &yazma.Tr);
    ins.SetSQL(QStringLiteral("INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (0, :KOD, :ADI)"));
    int eklenen = 0;
    for (const auto& b : kBankaGruplari) {
        const QString kod = QString::fromUtf16(b[0]), ad = QString::fromUtf16(b[1]);
        upd.ParamByName(QStringLiteral("KOD"))->SetAsString(kod);
        upd.ParamByName(QStringLiteral("ADI"))->SetAsString(ad);
        upd.ExecQuery();
        // Rows affected tell whether the code existed in kind 0, which spares a separate query.
        if (upd.RowsAffected() > 0) continue;
        ins.ParamByName(QStringLiteral("KOD"))->SetAsString(kod);
        ins.ParamByName(QStringLiteral("ADI"))->SetAsString(ad);
        ins.ExecQuery();
        ++eklenen;
    }
    // One commit covers the whole list, so an error partway doesn't leave half of the groups
    // behind.
    yazma.Onayla();
    return eklenen;
}

} // namespace GrupTanimlari
