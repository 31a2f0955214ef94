/*
 * Reads members as maps by column name for a list and for labels, turns stored codes into texts,
 * sums account balances per member number, and deletes members by number. Both member reads go
 * through one row reader, which works out the column positions once per statement and then copies
 * rows. The test for a coded column and the translation share one table of code texts, so they
 * agree on which columns have a list.
 */
#include "modules/members/UyeListesi.h"

#include "core/lib/Numaralandirmalar.h"
#include "modules/common/AlanOkuma.h"
#include "modules/common/LogYazici.h"
#include "modules/common/SorguKapsami.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QDate>
#include <QHash>
#include <vector>

namespace UyeListesi {

namespace {

// The rows of one executed statement by column name. The names are placed once: every row is a
// copy of the first row's keys taking its own values in the keys' order (a name read twice keeps
// its last column's value).
class TSatirOkuyucu {
public:
    // A map keeps its keys sorted, while the statement has its own order, so the column position
    // of each key is noted. Columns B, A, B give the keys A and B with the positions 1 and 2,
    // since the later B replaces the earlier.
    explicit TSatirOkuyucu(fb::Statement& q) {
        QHash<QString, int> son;
        for (int i = 0; i < q.FieldCount(); ++i) {
            fSablon.insert(q.Fields(i)->Name(), Variant::null());
            son.insert(q.Fields(i)->Name(), i);
        }
        for (auto it = fSablon.cbegin(); it != fSablon.cend(); ++it)
            fSira.push_back(son.value(it.key()));
    }
    // The copy has its keys in the order of fSira, so the iterator and the positions advance
    // together, also past a null column, which keeps the template's null. Writing to the copy
    // leaves the template as it was, since Qt separates shared data on change. The statement must
    // have the columns the reader was made from.
    UyeKarti::TSatir Oku(fb::Statement& q) const {
        UyeKarti::TSatir r = fSablon;
        auto it = r.begin();
        for (const int i : fSira) {
            if (!q.Fields(i)->IsNull()) it.value() = q.Fields(i)->AsVariant();
            ++it;
        }
        return r;
    }
    // Runs the statement's query and appends every row it gives to Satirlar.
    static void HepsiniEkle(fb::Statement& q, std::vector<UyeKarti::TSatir>& Satirlar) {
        // Rows already in Satirlar stay, which PostaEtiketleri uses to collect its slices; an
        // empty result appends nothing.
        q.ExecQuery();
        const TSatirOkuyucu okuyucu(q);
        for (; !q.Eof(); q.Next())
            Satirlar.push_back(okuyucu.Oku(q));
        q.Close();
    }

private:
    UyeKarti::TSatir fSablon;
    std::vector<int> fSira; // the column of each key, in the keys' order
};

struct TKodListesi {
    const char* Alan;
    QStringList Metinler;    // by stored value 0, 1, 2 …
    bool MetinKalir = false; // a stored value that is no number is shown as it is
};

// The place of a text in its list is the stored value, so texts may be added at the end but not
// moved or put in between: that would change what stored rows show.
const QList<TKodListesi>& KodListeleri() {
    static const QList<TKodListesi> l = {
        {"TAHSILI",
         {QStringLiteral("Okur Yazar Olmayan"), QStringLiteral("Okur Yazar"), QStringLiteral("İlkokul"),
          QStringLiteral("İlköğretim"), QStringLiteral("Orta Okul"), QStringLiteral("Lise"),
          QStringLiteral("Lise (Meslek)"), QStringLiteral("Ön Lisans"), QStringLiteral("Lisans"),
          QStringLiteral("Doktora"), QStringLiteral("Yüksel Lisnas")}},
        {"UY_CIKMA_SEKLI", {QStringLiteral("İstifa"), QStringLiteral("YKK İle"), QStringLiteral("Ölüm")}},
        {"EK_ASKERLIK", {QStringLiteral("Muaf"), QStringLiteral("Tamamladı"), QStringLiteral("Tecilli")}},
        {"AD_IRTIBAT", {QStringLiteral("Ev"), QStringLiteral("İş")}},
        {"APT_TAHSILAT_DURUMU",
         {QStringLiteral("Ödemeleri Normal"), QStringLiteral("İcraya Verildi"), QStringLiteral("Dava Edildi"),
          QStringLiteral("İhtar Edildi"), QStringLiteral("Görüşme Yapılıyor"),
          QStringLiteral("Takibe Alınacak")}},
        {"APT_TIPI",
         {QStringLiteral("Konut"), QStringLiteral("İşyeri"), QStringLiteral("Depo"),
          QStringLiteral("Ortak Alan")},
         true},
        {"NC_MEDENI_HALI", {QStringLiteral("Evli"), QStringLiteral("Bekar"), QStringLiteral("Boşanmış")}},
        {"NC_VERILIS_NEDENI", {QStringLiteral("Yenileme"), QStringLiteral("Kayıp"), QStringLiteral("Doğum")}},
        {"ODEME_TIPI", {QStringLiteral("Aylık"), QStringLiteral("Yıllık")}},
    };
    return l;
}

} // namespace

// The names are cut at single blanks, and split keeps empty pieces. Each line of the literal but
// the last therefore ends in exactly one blank; a doubled one would put an empty name into the
// SELECT of Uyeler.
const QStringList& ListeSutunlari() {
    static const QStringList l = [] {
        QStringList s =
            QStringLiteral(
                "ID ETIKETLER NC_CINSIYET NC_UYRUGU NC_SERI NC_SIRA NC_TCKIMLIK NC_ADI NC_SOYADI "
                "ADI_SOYADI NC_BABA_ADI NC_ANA_ADI NC_DOGUM_YERI NC_DOGUM_TARIHI NC_MEDENI_HALI "
                "NC_EVLENME_TARIH NC_DINI NC_KAN_GRUBU NC_KAY_YER_IL NC_KAY_YER_ILCE NC_KAY_YER_MAH_KOY "
                "NC_CILT NC_AILE_SIRA_NO NC_SIRA_NO NC_VER_YER NC_VERILIS_NEDENI NC_KAYIT_NO "
                "NC_VERILIS_TARIH NC_ONCEKI_SOYADI UY_UYE_NO UY_BASVURU_TARIH UY_KARAR_TARIH "
                "UY_KARAR_NO UY_UNVANI UY_UYELIK_GRUBU UY_ALT_GRUP UY_ILETISIM_GRUBU UY_UYLIKTEN_CIKTI "
                "UY_CIKMA_SEKLI UY_CIKIS_TARIH UY_CIKIS_NEDENI UY_OZELKOD1 UY_OZELKOD2 UY_OZELKOD3 "
                "UY_OZELKOD4 UY_OZELKOD5 UY_OZELKOD6 AD_YERLESIM AD_MAHALLE AD_BULVAR AD_CADDE "
                "AD_SOKAK AD_APT AD_KAPINO AD_DAIRENO AD_IL AD_ILCE AD_POSTAKOD AD_ULKE ADRESI_EV "
                "AD_ISYERI AD_IRTIBAT AD_TELEV1 AD_TELEV2 AD_TELCEP1 AD_TELCEP2 AD_TELFAKS1 "
                "AD_TELFAKS2 AD_EMAIL AD_WEB EK_REFUYE BAGLANTILI_UYENO SULALESI SULALESI_KUSAK "
                "EK_ASKERLIK EK_EHLIYET EK_SOSYAL_GUVENLIK EK_SOSYAL_GUV_NO EK_SOSYAL_GUV_BAS_TARIH "
                "NOT1 NOT2 NOT3 ODEME_TIPI ODEME_TUTARI UYE_TEMSILCISI MESLEGI MESLEK_DETAYLARI "
                "TAHSILI INT_KULL_ADI MUHASEBE_KODU_ELLEN MUHASEBE_KODU HESAP_TIPI OZEL_TARIH1 "
                "OZEL_TARIH2 OZEL_TARIH3 OZEL_TUTAR1 OZEL_TUTAR2 OZEL_TUTAR3 MEZUN_OLDUGU_OKUL "
                "MEZUN_OLDUGU_OKUL_BOLUM DEVAM_ETTIGI_OKUL DEVAM_ETTIGI_OKUL_BOLUM UYESI_OLDUGU_STK1 "
                "UYESI_OLDUGU_STK2 UYESI_OLDUGU_STK3 APT_BLOK APT_DAIRE APT_GRUBU APT_GIRIS_TARIHI "
                "APT_CIKIS_TARIHI APT_TIPI APT_TAHSILAT_DURUMU APT_MALSAHIBI APT_MALSAHIBI_TEL "
                "APT_MALSAHIBI_ADRES")
                .split(u' ');
        return s;
    }();
    return l;
}

// ListeSutunlari leaves out RESIM, so picture data is read just when Resimli asks for it. A tab
// that is neither of the two tested gets no condition and lists all members.
std::vector<UyeKarti::TSatir> Uyeler(fb::Database& Db, TUyeSekmesi Sekme, bool Resimli) {
    QString sql = QStringLiteral("SELECT ") + ListeSutunlari().join(QStringLiteral(", "));
    if (Resimli) sql += QStringLiteral(", RESIM");
    sql += QStringLiteral(" FROM UYE");
    if (Sekme == usAktifUyeler) sql += QStringLiteral(" WHERE UY_UYLIKTEN_CIKTI <> 'E'");
    if (Sekme == usPasifUyeler) sql += QStringLiteral(" WHERE UY_UYLIKTEN_CIKTI = 'E'");
    sql += QStringLiteral(" ORDER BY ADI_SOYADI");
    std::vector<UyeKarti::TSatir> r;
    OrtakIslemler::TSorguKapsami::TOkuma o(Db);
    fb::Statement& q = o.Q;
    q.SetSQL(sql);
    TSatirOkuyucu::HepsiniEkle(q, r);
    return r;
}

QString TUyeBakiyesi::Tipi() const {
    if (Borc > Alacak) return QStringLiteral("Borç");
    if (Borc < Alacak) return QStringLiteral("Alacak");
    return QStringLiteral("Bakiyesiz");
}

// An entered time of day is cut off. With nothing entered and working year 2024 the result is 31
// December 2024.
TDateTime BakiyeTarihi(TDateTime Girilen, int CalismaYili) {
    if (!Girilen.isEmpty()) return DateTimeUtils::DateOf(Girilen);
    return TDateTime::fromQDate(QDate(CalismaYili, 12, 31));
}

// The limit is the start of the following day: for 15 May the query takes TARIH below 16 May
// 00:00. A member number without counted rows up to then has no entry in the result.
QHash<QString, TUyeBakiyesi> Bakiyeler(fb::Database& Db, TDateTime Tarih) {
    QHash<QString, TUyeBakiyesi> r;
    // The day whole: a row stamped later that day still counts, none of the next day.
    OrtakIslemler::SatirlariOku(
        Db,
        QStringLiteral("SELECT UYE_NO, SUM(COALESCE(BORC, 0)), SUM(COALESCE(ALACAK, 0)) FROM ISLEMLER "
                       "WHERE TARIH < :SONRAKI AND TABLO_KODU = :TABLO AND ISLEM_KODU <> :SILINDI "
                       "GROUP BY UYE_NO"),
        [Tarih](fb::Statement& q) {
            q.ParamByName(QStringLiteral("SONRAKI"))
                ->SetAsDateTime(TDateTime(DateTimeUtils::DateOf(Tarih).value + 1));
            q.ParamByName(QStringLiteral("TABLO"))->SetAsInteger(34);
            q.ParamByName(QStringLiteral("SILINDI"))->SetAsInteger(ikSilindi);
        },
        [&r](fb::Statement& q) {
            // GROUP BY gathers the rows without a member number into a group of their own, which
            // has no key to be stored under.
            if (q.Fields(0)->IsNull()) return;
            TUyeBakiyesi b;
            b.Borc = AlanOkuma::Para(q.Fields(1));
            b.Alacak = AlanOkuma::Para(q.Fields(2));
            r.insert(q.Fields(0)->AsString(), b);
        });
    return r;
}

// The two columns tested first have no list because KodMetni decides them by one comparison; a new
// column handled that way there has to be named here too.
bool KodluSutun(const QString& Alan) {
    if (Alan == QLatin1String("UY_UYLIKTEN_CIKTI") || Alan == QLatin1String("NC_CINSIYET")) return true;
    for (const TKodListesi& k : KodListeleri())
        if (Alan == QLatin1String(k.Alan)) return true;
    return false;
}

QString KodMetni(const QString& Alan, const Variant& Deger) {
    const QString v = Deger.isNull() ? QString() : Deger.toString().trimmed();
    if (Alan == QLatin1String("UY_UYLIKTEN_CIKTI"))
        return v == QLatin1String("H") ? QStringLiteral("Aktif") : QStringLiteral("Pasif");
    if (Alan == QLatin1String("NC_CINSIYET"))
        return v == QLatin1String("0") ? QStringLiteral("Erkek") : QStringLiteral("Kadın");
    for (const TKodListesi& k : KodListeleri()) {
        if (Alan != QLatin1String(k.Alan)) continue;
        bool sayi = false;
        const int i = v.toInt(&sayi);
        // For ODEME_TIPI the value 1 gives "Yıllık" and 5 gives an empty text. For APT_TIPI, which
        // keeps texts, "Garaj" stays "Garaj", while the number 9 still gives an empty text.
        if (sayi && i >= 0 && i < k.Metinler.size()) return k.Metinler.at(i);
        return k.MetinKalir && !sayi ? v : QString();
    }
    return v;
}

// The place in the result is the group kind less 18, so kind 20 fills place 2. The six places, the
// bounds of the query and this offset must change together, or a row would index past the end.
// Codes are stored trimmed, and if one occurs twice in a kind, the row read later wins.
QList<QHash<QString, QString>> OzelKodAdlari(fb::Database& Db) {
    QList<QHash<QString, QString>> r(6);
    // The member special-code groups are the group kinds 18 to 23.
    OrtakIslemler::SatirlariOku(
        Db,
        QStringLiteral(
            "SELECT GRUP_TURU, GRUP_KODU, GRUP_ADI FROM GRUPLAR WHERE GRUP_TURU BETWEEN :ILK AND :SON"),
        [](fb::Statement& q) {
            q.ParamByName(QStringLiteral("ILK"))->SetAsInteger(18);
            q.ParamByName(QStringLiteral("SON"))->SetAsInteger(23);
        },
        [&r](fb::Statement& q) {
            r[q.Fields(0)->AsInteger() - 18].insert(q.Fields(1)->AsString().trimmed(),
                                                    q.Fields(2)->AsString());
        });
    return r;
}

std::vector<UyeKarti::TSatir> PostaEtiketleri(fb::Database& Db, const QList<int>& IDler) {
    std::vector<UyeKarti::TSatir> r;
    // Without an ID the IN list would be empty, which Firebird does not accept.
    if (IDler.isEmpty()) return r;
    // In slices, so that no statement gets more parameters than the server takes; the slices are
    // merged by name again afterwards.
    constexpr int kDilim = 500;
    {
        OrtakIslemler::TSorguKapsami::TOkuma o(Db);
        for (int bas = 0; bas < IDler.size(); bas += kDilim) {
            // With 1200 IDs the slices hold 500, 500 and 200. Parameter names start again at I0 in
            // each slice, as each has its own statement.
            const int n = std::min<int>(kDilim, int(IDler.size()) - bas);
            QStringList yer;
            for (int i = 0; i < n; ++i)
                yer << QStringLiteral(":I%1").arg(i);
            fb::Statement q(&Db, &o.Tr);
            q.SetSQL(QStringLiteral("SELECT * FROM UYE WHERE ID IN (%1) ORDER BY NC_ADI, NC_SOYADI")
                         .arg(yer.join(QStringLiteral(", "))));
            for (int i = 0; i < n; ++i)
                q.ParamByName(QStringLiteral("I%1").arg(i))->SetAsInteger(IDler.at(bas + i));
            TSatirOkuyucu::HepsiniEkle(q, r);
        }
    }
    // One slice keeps the order given by the server. Several are each sorted in themselves but not
    // against one another, so the whole is sorted again, here by Qt's locale rules.
    if (IDler.size() > kDilim)
        std::stable_sort(r.begin(), r.end(), [](const UyeKarti::TSatir& a, const UyeKarti::TSatir& b) {
            const auto ad = [](const UyeKarti::TSatir& s) {
                return s.value(QStringLiteral("NC_ADI")).toString() + u'\x01' +
                       s.value(QStringLiteral("NC_SOYADI")).toString();
            };
            return QString::localeAwareCompare(ad(a), ad(b)) < 0;
        });
    return r;
}

// Deletes every UYE row that carries the number, unlike UyeKarti::UyeSil, which goes by ID. The
// check, the reading of the names, the delete and the history rows share one transaction. A result
// of 0 means either that account rows exist or that no member has the number.
int UyeNoSil(fb::Database& Db, const QString& UyeNo) {
    OrtakIslemler::TSorguKapsami::TYazma yazma(Db);
    fb::Statement q(&Db, &yazma.Tr);
    q.SetSQL(QStringLiteral("SELECT FIRST 1 ID FROM ISLEMLER WHERE UYE_NO = :NO"));
    q.ParamByName(QStringLiteral("NO"))->SetAsString(UyeNo);
    q.ExecQuery();
    const bool islemVar = !q.Eof();
    q.Close();
    if (islemVar) {
        yazma.Tr.Rollback();
        return 0;
    }
    // The names are collected before the delete, as they are gone afterwards; each gives one
    // history row.
    QStringList adlar;
    fb::Statement s(&Db, &yazma.Tr);
    s.SetSQL(QStringLiteral("SELECT ADI_SOYADI FROM UYE WHERE UY_UYE_NO = :NO"));
    s.ParamByName(QStringLiteral("NO"))->SetAsString(UyeNo);
    s.ExecQuery();
    for (; !s.Eof(); s.Next())
        adlar << s.Fields(0)->AsString();
    s.Close();
    fb::Statement d(&Db, &yazma.Tr);
    d.SetSQL(QStringLiteral("DELETE FROM UYE WHERE UY_UYE_NO = :NO"));
    d.ParamByName(QStringLiteral("NO"))->SetAsString(UyeNo);
    d.ExecQuery();
    for (const QString& ad : adlar)
        OrtakIslemler::LogYaz(Db, yazma.Tr, OrtakIslemler::ltSilindi, ikUyeKarti, ad, 0, TDateTime(), UyeNo,
                              Currency());
    yazma.Onayla();
    return int(adlar.size());
}

} // namespace UyeListesi
