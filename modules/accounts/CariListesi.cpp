/*
 * Reads the current-account list from the database and applies the rules its rows are shown by.
 * ListeHazirla is the main path: it builds one SELECT from the options, turns the result into
 * TCariSatiri rows, then fills in balances and last movements from grouped queries matched by
 * trimmed account code. Those reads share one transaction object, while Bakiyeler and
 * PostaEtiketleri open their own. Balances are debit minus credit, so a positive amount is a debit
 * balance wherever a sign is tested here. The remaining functions keep no state and work on their
 * arguments and the fixed lists alone.
 */
#include "modules/accounts/CariListesi.h"

#include "modules/common/AlanOkuma.h"
#include "modules/common/SorguKapsami.h"
#include "modules/common/SorguKosullari.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QDir>
#include <cmath>

namespace CariListesi {

using TOkuma = OrtakIslemler::TSorguKapsami::TOkuma;

namespace {

// Movement rows with this ISLEM_KODU are left out of both the balances and the last movements, so
// the two agree on which rows count.
constexpr int ikSilindi = 66;
constexpr int tkCari = 1;

// clang-format off
// The CARI columns the list may show, as the design names them.
const QStringList CariAlanlari = {
    "ID", "GRUP_KODU", "KODU", "HESAP_TIPI", "MUHASEBE_KODU", "MUHASEBE_ALINAN_AVANS", "MUHASEBE_VERILEN_AVANS",
    "VADE_GUN_SAYISI", "UNVANI", "ADI_SOYADI", "CEP_TELEFONU1", "CEP_TELEFONU2", "IS_TELEFONU1", "IS_TELEFONU2",
    "FAKS1", "FAKS2", "FIRMA_YETKILISI", "MUHASEBE_YETKILISI", "ADRES1", "ADRES2", "ADRES_ILILCE", "POSTA_KOD",
    "BOLGESI", "WEB", "EPOSTA", "FATURA_UNVANI", "FATURA_ADRESI1", "FATURA_ADRESI2", "FATURA_ADRESI_ILILCE",
    "VERGI_DAIRESI", "VERGI_NO_TCNO", "ISKONTO_ORANI_1", "ISKONTO_ORANI_2", "RISK_LIMITI", "LIMIT_UYARISI",
    "NOTLAR1", "NOTLAR2", "NOTLAR3", "PASIF", "ILISKILI_CARI_KODU", "MUHASEBE_KODU_ELLEN", "ILGILI_KISI1",
    "ILGILI_KISI2", "OZEL_KOD1", "OZEL_KOD2", "OZEL_KOD3", "OZEL_KOD4", "BANKA_ADI1", "BANKA_IBAN1", "BANKA_ADI2",
    "BANKA_IBAN2", "BANKA_ADI3", "BANKA_IBAN3", "TEMINAT_BIL", "ISTIBARAT_BIL", "ACIKLAMA", "ULKE", "KDV_TEVKIFAT",
    "OZEL_TARIH1", "OZEL_TARIH2", "OZEL_TUTAR1", "OZEL_TUTAR2", "ORJINAL_DOVIZ", "DOVIZ_CINSI",
    "FAALIYET_SEKTORU",
};
// clang-format on

// The columns every row carries, in the order read below.
const QStringList TemelAlanlar = {
    "ID",
    "KODU",
    "UNVANI",
    "HESAP_TIPI",
    "CEP_TELEFONU1",
    "IS_TELEFONU1",
    "DOVIZ_CINSI",
    "ORJINAL_DOVIZ",
    "PASIF",
    "GRUP_KODU",
    "BOLGESI",
    "MUHASEBE_KODU",
    "ILISKILI_CARI_KODU",
    "OZEL_KOD1",
    "OZEL_KOD2",
    "OZEL_KOD3",
    "OZEL_KOD4",
    "LIMIT_UYARISI",
};

using namespace AlanOkuma;
// NULL stays a null Variant, so a reader can tell it from an empty text. Text loses its
// surrounding blanks, and other types keep the field's own Variant.
Variant Deger(fb::Field* f) {
    if (f->IsNull()) return Variant::null();
    if (f->Info().IsText()) return Variant(f->AsString().trimmed());
    return f->AsVariant();
}

// Filled by position in SonHareketler as date, then amount, so the order of the two fields
// matters.
struct TSonHareket {
    TDateTime Tarih;
    Currency Tutar;
};

// The latest movement on one side per account; among several amounts of that date the first
// the ordered result gives.
QHash<QString, TSonHareket> SonHareketler(fb::Database& Db, fb::Transaction& Tr, const char* Taraf) {
    // Taraf goes into the SQL text as a column name, which cannot be a parameter, so it must be a
    // constant from the code such as "BORC" or "ALACAK". Grouping by code and amount gives one row
    // per distinct amount with its latest date. With 100 on 1 March and again on 5 May, and 250 on
    // 5 May, the rows come as 250 / 5 May, then 100 / 5 May.
    QHash<QString, TSonHareket> r;
    fb::Statement q(&Db, &Tr);
    q.SetSQL(QStringLiteral("SELECT CARI_KOD, %1, MAX(TARIH) AS SONTARIH FROM ISLEMLER WHERE CARI_KOD <> '' "
                            "AND TABLO_KODU = :TABLO_KODU AND ISLEM_KODU <> :IKSILINDI AND %1 > 0 "
                            "GROUP BY CARI_KOD, %1 ORDER BY 3 DESC, 2 DESC")
                 .arg(QLatin1String(Taraf)));
    q.ParamByName(QStringLiteral("TABLO_KODU"))->SetAsInteger(tkCari);
    q.ParamByName(QStringLiteral("IKSILINDI"))->SetAsInteger(ikSilindi);
    q.ExecQuery();
    while (!q.Eof()) {
        const QString kod = KirpikMetin(q.Fields(0));
        // The order is newest date first, then largest amount, so the first row met for a code is
        // the one wanted and later ones are ignored. In the example above 250 is kept.
        if (!r.contains(kod)) r.insert(kod, {Gun(q.Fields(2)), Para(q.Fields(1))});
        q.Next();
    }
    q.Close();
    return r;
}

// Takes the caller's transaction so that ListeHazirla can read balances in the one its rows came
// from. The fields are read by position: code, local balance, foreign balance.
QHash<QString, TBakiye> BakiyeleriOku(fb::Database& Db, fb::Transaction& Tr, TDateTime Tarih) {
    QHash<QString, TBakiye> r;
    fb::Statement q(&Db, &Tr);
    q.SetSQL(BakiyeSorgusu());
    q.ParamByName(QStringLiteral("TARIH"))->SetAsDate(Tarih);
    q.ParamByName(QStringLiteral("TABLO_KODU"))->SetAsInteger(tkCari);
    q.ParamByName(QStringLiteral("IKSILINDI"))->SetAsInteger(ikSilindi);
    q.ExecQuery();
    while (!q.Eof()) {
        r.insert(KirpikMetin(q.Fields(0)), {Para(q.Fields(1)), Para(q.Fields(2))});
        q.Next();
    }
    q.Close();
    return r;
}

// True when an option could take a row out by its balance. ListeHazirla then has to read the
// balances even if their columns are hidden.
bool BakiyeSecenegiVar(const TListeSecenekleri& S) {
    return S.SadeceIslemGormemis || !S.BorcBakiyeliler || !S.AlacakBakiyeliler || !S.Bakiyesizler;
}

} // namespace

// The texts stand in the order of TDurum, so a text's index equals its enum value: index 1 is
// drKullanilmayan.
QStringList DurumMetinleri() {
    return {QStringLiteral("Aktif Hesaplar"), QStringLiteral("Kullanılmayan Hesaplar"),
            QStringLiteral("Tümü")};
}

QStringList GorunumMetinleri() {
    return {QStringLiteral("Varsayılan"),
            QStringLiteral("Müşterilerden Alacaklar"),
            QStringLiteral("Satıcılara Olan Borçlar"),
            QStringLiteral("Verilen Avanslar"),
            QStringLiteral("Alınan Avanslar"),
            QStringLiteral("Personele Borçlar"),
            QStringLiteral("Personelden Alacaklar"),
            QStringLiteral("Ortaklara Borçlar"),
            QStringLiteral("Ortaklardan Alacaklar"),
            QStringLiteral("Diğer Hesaplara Borçlar"),
            QStringLiteral("Diğer Hesaplardan Alacaklar")};
}

// TARIH, TABLO_KODU and IKSILINDI must be bound before it runs. COALESCE counts a missing amount
// as 0, so an account with debits of 1000 and 400 and a single credit of 250 gets 1150 even when
// the unused side of each row is NULL.
QString BakiyeSorgusu() {
    // Grouped by the code as an expression: a plain GROUP BY CARI_KOD walks the code's index and
    // reads the rows in its order, about twice as slow as scanning the date's rows and sorting them.
    return QStringLiteral(
        "SELECT CARI_KOD || '' AS CARI_KOD, SUM(COALESCE(BORC, 0)) - SUM(COALESCE(ALACAK, 0)) AS BAKIYE, "
        "SUM(COALESCE(DOVIZLI_BORC, 0)) - SUM(COALESCE(DOVIZLI_ALACAK, 0)) AS BAKIYE_DOVIZ FROM ISLEMLER "
        "WHERE CARI_KOD <> '' AND TARIH <= :TARIH AND TABLO_KODU = :TABLO_KODU AND ISLEM_KODU <> :IKSILINDI "
        "GROUP BY 1");
}

QHash<QString, TBakiye> Bakiyeler(fb::Database& Db, TDateTime Tarih) {
    TOkuma o(Db);
    return BakiyeleriOku(Db, o.Tr, Tarih);
}

// Yil matters only when BakiyeTarihi is empty: with Yil 2024 the balances run to 31 December 2024,
// that day included, as the query compares with <=.
TDateTime BakiyeTarihi(const TListeSecenekleri& S) {
    if (!S.BakiyeTarihi.isEmpty()) return S.BakiyeTarihi;
    return DateTimeUtils::EncodeDate(S.Yil, 12, 31);
}

bool BakiyeDurumunaUyar(const TCariSatiri& Satir, const TListeSecenekleri& S) {
    // This option overrides the three below it: an account with movements is dropped even if they
    // add up to zero.
    if (S.SadeceIslemGormemis) return !Satir.BakiyeVar;
    const Currency b = Satir.BakiyeVar ? Satir.Bakiye : Currency();
    if (!S.BorcBakiyeliler && Satir.BakiyeVar && b > Currency()) return false;
    if (!S.AlacakBakiyeliler && Satir.BakiyeVar && b < Currency()) return false;
    // Zero covers two cases, an account without movements and one whose debits and credits cancel
    // out. Both leave the list when Bakiyesizler is off.
    if (!S.Bakiyesizler && b == Currency()) return false;
    return true;
}

// The select list has three blocks in a fixed order: the base columns, the extra columns, the
// joined names. The reading loop finds its fields by these positions, so a change to one block has
// to be made in both places.
std::vector<TCariSatiri> ListeHazirla(fb::Database& Db, const TListeSecenekleri& S) {
    QStringList alanlar;
    for (const QString& a : TemelAlanlar)
        alanlar << QStringLiteral("CARI.") + a;
    QStringList ekler;
    // Column names are joined into the SQL text, so only names from the design's list get through.
    // A name that is already a base column, or a repeat, is skipped; a caller who asks for KODU
    // here finds it in the row's own member and not in EkAlanlar.
    for (const QString& a : S.EkAlanlar)
        if (CariAlaniMi(a) && !TemelAlanlar.contains(a) && !ekler.contains(a)) ekler << a;
    for (const QString& a : ekler)
        alanlar << QStringLiteral("CARI.") + a;
    QString katilim;
    // Index of the first joined name. With the 18 base columns at 0 to 17 and two extra columns at
    // 18 and 19, it is 20.
    const int ilkKatilim = int(alanlar.size());
    QStringList katilimAlanlari;
    // Adds one join, its select column and its alias together, which keeps katilimAlanlari in step
    // with the select list. The GRUP_TURU test sits in the ON part, so an account without a
    // matching group stays in the list with an empty name.
    const auto grupKatil = [&](const QString& Takma, const QString& Alan, int Tur, const QString& Ad) {
        katilim += QStringLiteral(" LEFT JOIN GRUPLAR %1 ON %1.GRUP_KODU = CARI.%2 AND %1.GRUP_TURU = %3")
                       .arg(Takma, Alan)
                       .arg(Tur);
        alanlar << Takma + QStringLiteral(".GRUP_ADI AS ") + Ad;
        katilimAlanlari << Ad;
    };
    if (S.Katilimlar.Iliskili) {
        katilim += QStringLiteral(" LEFT JOIN CARI CILISKI ON CILISKI.KODU = CARI.ILISKILI_CARI_KODU");
        alanlar << QStringLiteral("CILISKI.UNVANI AS ILISUNVAN");
        katilimAlanlari << QStringLiteral("ILISUNVAN");
    }
    if (S.Katilimlar.Grup)
        grupKatil(QStringLiteral("GRUP"), QStringLiteral("GRUP_KODU"), 1, QStringLiteral("GRUPADI"));
    if (S.Katilimlar.Bolge)
        grupKatil(QStringLiteral("BOLGE"), QStringLiteral("BOLGESI"), 5, QStringLiteral("BOLGEADI"));
    // The index gives both the alias and the group kind: OzelKod[2] joins GRUPLAR as OZEL3 on
    // CARI.OZEL_KOD3 with GRUP_TURU 26 and selects OZELACIK3.
    for (int i = 0; i < 4; ++i)
        if (S.Katilimlar.OzelKod[i])
            grupKatil(QStringLiteral("OZEL%1").arg(i + 1), QStringLiteral("OZEL_KOD%1").arg(i + 1), 24 + i,
                      QStringLiteral("OZELACIK%1").arg(i + 1));

    OrtakIslemler::TSorguKosullari k;
    // COALESCE lets accounts with a NULL PASIF count as active; a plain <> would be unknown for
    // them and drop them. drTumu adds neither of the two conditions.
    if (S.Durum == drAktif)
        k.Ekle(QStringLiteral("COALESCE(CARI.PASIF, '') <> :pDurum1"), QStringLiteral("pDurum1"),
               Variant(QStringLiteral("T")));
    if (S.Durum == drKullanilmayan)
        k.Ekle(QStringLiteral("CARI.PASIF = :pDurum3"), QStringLiteral("pDurum3"),
               Variant(QStringLiteral("T")));
    // Two codes give "IN (:pGrup0, :pGrup1)" with one value each. An empty list must skip this
    // block, because "IN ()" is not valid SQL.
    if (!S.GrupKodlari.isEmpty()) {
        QStringList yer;
        for (int i = 0; i < S.GrupKodlari.size(); ++i) {
            yer << QStringLiteral(":pGrup%1").arg(i);
            k.Degerler << qMakePair(QStringLiteral("pGrup%1").arg(i), Variant(S.GrupKodlari[i]));
        }
        k.Ekle(QStringLiteral("CARI.GRUP_KODU IN (%1)").arg(yer.join(QStringLiteral(", "))));
    }
    const QString sql = QStringLiteral("SELECT ") + alanlar.join(QStringLiteral(", ")) +
                        QStringLiteral(" FROM CARI") + katilim + k.Where() +
                        QStringLiteral(" ORDER BY CARI.UNVANI COLLATE PXW_TURK, CARI.ID");

    // Lives until the function returns, so the rows, balances and last movements are read through
    // the same transaction.
    TOkuma o(Db);
    std::vector<TCariSatiri> satirlar;
    {
        fb::Statement q(&Db, &o.Tr);
        q.SetSQL(sql);
        k.Yaz(q);
        q.ExecQuery();
        while (!q.Eof()) {
            TCariSatiri s;
            s.ID = Tamsayi(q.Fields(0));
            s.Kodu = KirpikMetin(q.Fields(1));
            s.Unvani = KirpikMetin(q.Fields(2));
            s.HesapTipi = Tamsayi(q.Fields(3));
            s.CepTelefonu1 = KirpikMetin(q.Fields(4));
            s.IsTelefonu1 = KirpikMetin(q.Fields(5));
            s.DovizCinsi = Tamsayi(q.Fields(6));
            s.OrjinalDoviz = Tamsayi(q.Fields(7));
            s.Pasif = KirpikMetin(q.Fields(8));
            s.GrupKodu = KirpikMetin(q.Fields(9));
            s.Bolgesi = KirpikMetin(q.Fields(10));
            s.MuhasebeKodu = KirpikMetin(q.Fields(11));
            s.IliskiliCariKodu = KirpikMetin(q.Fields(12));
            for (int i = 0; i < 4; ++i)
                s.OzelKod[i] = KirpikMetin(q.Fields(13 + i));
            s.LimitUyarisi = KirpikMetin(q.Fields(17));
            for (int i = 0; i < ekler.size(); ++i)
                s.EkAlanlar.insert(ekler[i], Deger(q.Fields(int(TemelAlanlar.size()) + i)));
            // Joined fields are told apart by alias, since their positions shift with the options
            // chosen. What reaches the last branch can only be OZELACIK1 to OZELACIK4, whose final
            // digit gives the array index (OZELACIK3 fills element 2); a new join needs a branch
            // of its own before it.
            for (int i = 0; i < katilimAlanlari.size(); ++i) {
                const QString deger = KirpikMetin(q.Fields(ilkKatilim + i));
                const QString& ad = katilimAlanlari[i];
                if (ad == QLatin1String("ILISUNVAN"))
                    s.IliskiliUnvan = deger;
                else if (ad == QLatin1String("GRUPADI"))
                    s.GrupAdi = deger;
                else if (ad == QLatin1String("BOLGEADI"))
                    s.BolgeAdi = deger;
                else
                    s.OzelAciklama[ad.right(1).toInt() - 1] = deger;
            }
            satirlar.push_back(std::move(s));
            q.Next();
        }
        q.Close();
    }
    // When this block is skipped, BakiyeVar is false on every row and only means that no balance
    // was read.
    if (S.BakiyelerGorunur || BakiyeSecenegiVar(S)) {
        const QHash<QString, TBakiye> b = BakiyeleriOku(Db, o.Tr, BakiyeTarihi(S));
        for (TCariSatiri& s : satirlar) {
            const auto it = b.constFind(s.Kodu);
            if (it == b.constEnd()) continue;
            s.BakiyeVar = true;
            s.Bakiye = it->Bakiye;
            s.BakiyeDoviz = it->BakiyeDoviz;
        }
        // Filtering comes after all balances are set, because the options judge them. Rows are
        // moved over in sequence, so the title order from the query holds.
        std::vector<TCariSatiri> kalan;
        kalan.reserve(satirlar.size());
        for (TCariSatiri& s : satirlar)
            if (BakiyeDurumunaUyar(s, S)) kalan.push_back(std::move(s));
        satirlar.swap(kalan);
    }
    // Runs after the filter, so only remaining rows are filled. These queries have no date limit:
    // a last movement may be later than the balance date.
    if (S.SonHareketler) {
        const QHash<QString, TSonHareket> borc = SonHareketler(Db, o.Tr, "BORC");
        const QHash<QString, TSonHareket> alacak = SonHareketler(Db, o.Tr, "ALACAK");
        for (TCariSatiri& s : satirlar) {
            // An account with no movement on this side keeps the default date and amount.
            if (const auto it = borc.constFind(s.Kodu); it != borc.constEnd()) {
                s.SonBorcTarihi = it->Tarih;
                s.SonBorcTutari = it->Tutar;
            }
            if (const auto it = alacak.constFind(s.Kodu); it != alacak.constEnd()) {
                s.SonAlacakTarihi = it->Tarih;
                s.SonAlacakTutari = it->Tutar;
            }
        }
    }
    return satirlar;
}

// Kinds 0 and 8 are flagged on a credit balance, kinds 1, 4 and 7 on a debit balance, kind 6 on
// anything but zero, and the rest not at all. For kind 1, 500 gives true and -500 gives false.
bool TersBakiye(int HesapTipi, Currency Bakiye) {
    switch (HesapTipi) {
    case 0:
    case 8:
        return Bakiye < Currency();
    case 1:
    case 4:
    case 7:
        return Bakiye > Currency();
    case 6:
        return Bakiye != Currency();
    default:
        return false;
    }
}

QString LimitUyarisiMetni(const QString& Deger) {
    static const QStringList m = {QStringLiteral("Yok"),        QStringLiteral("Faturada"),
                                  QStringLiteral("İrsaliyede"), QStringLiteral("Teklifde"),
                                  QStringLiteral("Siparişde"),  QStringLiteral("Tümünde")};
    bool ok = false;
    const int i = Deger.trimmed().toInt(&ok);
    // " 3 " gives "Teklifde"; "9", "abc" and an empty text come back as they were passed,
    // untrimmed.
    return ok && i >= 0 && i < m.size() ? m[i] : Deger;
}

QString HesapDurumuMetni(const QString& Pasif) {
    return Pasif.trimmed() == QLatin1String("F") ? QStringLiteral("Aktif") : QStringLiteral("Pasif");
}

// The comparison is exact and case-sensitive, so "kodu" is refused. ListeHazirla relies on this
// check before putting a name into its SQL.
bool CariAlaniMi(const QString& Alan) {
    return CariAlanlari.contains(Alan);
}

QString GorunumDosyasi(const QString& Klasor, const QString& FrameAdi, const QString& EditorAdi,
                       const QString& GorunumMetni) {
    // Only the view name is trimmed. Frame "Cari", editor "Liste" and view " A/B " give
    // "Cari_Liste_A_B.ini".
    QString ad = FrameAdi + u'_' + EditorAdi + u'_' + GorunumMetni.trimmed();
    for (QChar& c : ad)
        if (c.category() == QChar::Other_Control || QStringLiteral("/\\:*?\"<>|").contains(c)) c = u'_';
    // No name of dots only or beginning with one (hidden, or the folder itself).
    while (ad.startsWith(u'.'))
        ad[0] = u'_';
    return QDir(Klasor).filePath(ad + QStringLiteral(".ini"));
}

std::vector<QHash<QString, Variant>> PostaEtiketleri(fb::Database& Db, const QList<int>& IDler) {
    std::vector<QHash<QString, Variant>> r;
    if (IDler.isEmpty()) return r;
    TOkuma o(Db);
    // In slices, so that no statement gets more parameters than the server takes; each slice in
    // title order by the database's collation, the slices merged by the accounts' place in it.
    constexpr int kDilim = 500;
    std::vector<std::pair<int, QHash<QString, Variant>>> sirali;
    // 1200 ids run as slices of 500, 500 and 200. An id without a CARI row yields no label.
    for (int bas = 0; bas < IDler.size(); bas += kDilim) {
        const int n = std::min<int>(kDilim, int(IDler.size()) - bas);
        QStringList yer;
        for (int i = 0; i < n; ++i)
            yer << QStringLiteral("?");
        fb::Statement q(&Db, &o.Tr);
        q.SetSQL(QStringLiteral("SELECT * FROM CARI WHERE ID IN (%1) ORDER BY UNVANI COLLATE PXW_TURK, ID")
                     .arg(yer.join(QStringLiteral(", "))));
        for (int i = 0; i < n; ++i)
            q.Params(i)->SetAsInteger(IDler[bas + i]);
        q.ExecQuery();
        while (!q.Eof()) {
            QHash<QString, Variant> s;
            for (int i = 0; i < q.FieldCount(); ++i)
                s.insert(q.Fields(i)->Name(), Deger(q.Fields(i)));
            // The id is still read from a full hash: std::move is only a cast here, and the
            // contents leave s inside emplace_back, after both arguments are evaluated.
            sirali.emplace_back(s.value(QStringLiteral("ID")).toInt(), std::move(s));
            q.Next();
        }
        q.Close();
    }
    // A single slice is already in title order. With more, each slice is sorted only within
    // itself, so the position of every account is read with the same ORDER BY and used as the sort
    // key. This leaves the collation to the database; the two ORDER BY clauses must stay alike.
    if (IDler.size() > kDilim) {
        QHash<int, int> yer;
        fb::Statement q(&Db, &o.Tr);
        q.SetSQL(QStringLiteral("SELECT ID FROM CARI ORDER BY UNVANI COLLATE PXW_TURK, ID"));
        q.ExecQuery();
        for (int i = 0; !q.Eof(); q.Next(), ++i)
            yer.insert(q.Fields(0)->AsInteger(), i);
        q.Close();
        std::stable_sort(sirali.begin(), sirali.end(), [&](const auto& a, const auto& b) {
            return yer.value(a.first) < yer.value(b.first);
        });
    }
    for (auto& [_, s] : sirali)
        r.push_back(std::move(s));
    return r;
}

} // namespace CariListesi
