/*
 * Keeps a chart and a book whose entries name their account by code text. The hierarchy lives only
 * in that text, so finding parents and children is string work on blank-separated groups. Reads
 * run in a TOkuma scope; writes run on the transaction of a TYazma and finish with Onayla.
 * IsletmeKaydet derives type and total but calls neither Eksik nor MuavinMi, so a caller that
 * wants those rules applied asks them first. Mizan joins both halves by adding book sums to the
 * rows of HesapPlani.
 */
#include "modules/members/UyeDefterleri.h"

#include "core/lib/Donusumler.h"
#include "core/schema/SayacServisi.h"
#include "modules/common/AlanOkuma.h"
#include "modules/common/IlkSatir.h"
#include "modules/common/SorguKapsami.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QHash>
#include <QRegularExpression>
#include <cmath>

namespace UyeDefterleri {

namespace {

using AlanOkuma::Gun;
using AlanOkuma::Para;

using TOkuma = OrtakIslemler::TSorguKapsami::TOkuma;

using TYazma = OrtakIslemler::TSorguKapsami::TYazma;

bool KodVar(fb::Database& Db, const QString& Kod) {
    return OrtakIslemler::IlkSatiriOku(
        Db, QStringLiteral("SELECT FIRST 1 ID FROM UYEHESAPPLANI WHERE KOD = :KOD"),
        [&](fb::Statement& q) { q.ParamByName(QStringLiteral("KOD"))->SetAsString(Kod); });
}

// The blank added after the code ends the prefix at a group boundary: for "2 01" it finds "2 01
// 01" but not "2 011". Without it a mere neighbour would count as a sub-account in MuavinMi and
// HesapSilinemezNedeni.
bool AltHesapVar(fb::Database& Db, const QString& Kod) {
    return OrtakIslemler::IlkSatiriOku(
        Db, QStringLiteral("SELECT FIRST 1 ID FROM UYEHESAPPLANI WHERE KOD STARTING WITH :KOD"),
        [&](fb::Statement& q) { q.ParamByName(QStringLiteral("KOD"))->SetAsString(Kod.trimmed() + u' '); });
}

// Needs a statement that already has its WHERE; both end dates are included. TarihParametreleri
// must get the same two dates after SetSQL, because a parameter is in the text only when its date
// is not empty.
void TarihSuzgeci(QString& Sql, TDateTime Bas, TDateTime Bit) {
    if (!Bas.isEmpty()) Sql += QStringLiteral(" AND TARIH >= :BAS");
    if (!Bit.isEmpty()) Sql += QStringLiteral(" AND TARIH <= :BIT");
}
void TarihParametreleri(fb::Statement& Q, TDateTime Bas, TDateTime Bit) {
    if (!Bas.isEmpty()) Q.ParamByName(QStringLiteral("BAS"))->SetAsDate(Bas);
    if (!Bit.isEmpty()) Q.ParamByName(QStringLiteral("BIT"))->SetAsDate(Bit);
}

} // namespace

// Looking at one following code is enough because in code order a parent is directly followed by
// its first sub-account. "2 01" before "2 01 01" has a child; before "2 02", or as the last row,
// it is hsMuavin.
THesapSeviyesi HesapSeviyesi(const QString& Kod, const QString& Sonraki) {
    const QString k = Kod.trimmed();
    if (!Sonraki.trimmed().startsWith(k + u' ')) return hsMuavin;
    return k.size() == 3 ? hsAna : hsGrup;
}

// Works in two passes, since a row's level needs the code after it. With a search text the next
// row is the next match, so a parent whose sub-accounts did not match comes out as hsMuavin;
// MuavinMi asks the table and does not depend on the filter.
std::vector<THesap> HesapPlani(fb::Database& Db, const QString& Aranan) {
    std::vector<THesap> r;
    {
        TOkuma o(Db);
        const QString aranan = Donusumler::KucukHarfTR(Aranan.trimmed());
        o.Q.SetSQL(QStringLiteral("SELECT ID, KOD, ADI FROM UYEHESAPPLANI") +
                   (aranan.isEmpty()
                        ? QString()
                        : QStringLiteral(" WHERE LOWER(ADI) LIKE :ARANAN OR LOWER(KOD) LIKE :ARANAN2")) +
                   QStringLiteral(" ORDER BY KOD"));
        if (!aranan.isEmpty()) {
            o.Q.ParamByName(QStringLiteral("ARANAN"))->SetAsString(u'%' + aranan + u'%');
            o.Q.ParamByName(QStringLiteral("ARANAN2"))->SetAsString(u'%' + aranan + u'%');
        }
        o.Q.ExecQuery();
        while (!o.Q.Eof()) {
            r.push_back({o.Q.Fields(0)->AsInteger(), o.Q.Fields(1)->AsString().trimmed(),
                         o.Q.Fields(2)->AsString().trimmed(), hsMuavin});
            o.Q.Next();
        }
    }
    for (size_t i = 0; i < r.size(); ++i)
        r[i].Seviye = HesapSeviyesi(r[i].Kod, i + 1 < r.size() ? r[i + 1].Kod : QString());
    return r;
}

// With "2", "2 01" and "2 01 01" in the chart only the last passes. KodVar is needed too: an
// unknown code has no sub-accounts either.
bool MuavinMi(fb::Database& Db, const QString& Kod) {
    return !Kod.trimmed().isEmpty() && KodVar(Db, Kod.trimmed()) && !AltHesapVar(Db, Kod);
}

QString HesapAdi(fb::Database& Db, const QString& Kod) {
    TOkuma o(Db);
    o.Q.SetSQL(QStringLiteral("SELECT FIRST 1 ADI FROM UYEHESAPPLANI WHERE KOD = :KOD"));
    o.Q.ParamByName(QStringLiteral("KOD"))->SetAsString(Kod.trimmed());
    o.Q.ExecQuery();
    return o.Q.Eof() ? QString() : o.Q.Fields(0)->AsString().trimmed();
}

QString HesapEkle(fb::Database& Db, const QString& KodMetni, const QString& Adi) {
    const QString kod = KodMetni.trimmed();
    if (kod.isEmpty()) return QStringLiteral("Lütfen \"Hesap Kodu\" bölümünü doldurunuz.");
    if (Adi.trimmed().isEmpty()) return QStringLiteral("Lütfen \"Hesap Adı\" bölümünü doldurunuz.");
    if (KodVar(Db, kod))
        return QStringLiteral(
            "Belirttiğiniz hesap kodu daha önceden tanımlanmıştır. Lütfen farklı bir kod yazınız.");
    // In "2 01 01" the last blank is at index 4, so the parent is "2 01"; a code without a blank
    // gives -1 and needs no parent. The second trim covers doubled blanks, where the cut leaves
    // one at the end.
    const int bosluk = kod.lastIndexOf(u' ');
    if (bosluk > 0 && !KodVar(Db, kod.left(bosluk).trimmed()))
        return QStringLiteral(
            "Belirttiğiniz hesap kodunun üst hesabı tanımlanmamıştır. Lütfen kontrol ediniz.");
    TYazma y(Db);
    fb::Statement st(&Db, &y.Tr);
    st.SetSQL(QStringLiteral("INSERT INTO UYEHESAPPLANI (KOD, ADI) VALUES (:KOD, :ADI)"));
    st.ParamByName(QStringLiteral("KOD"))->SetAsString(kod);
    st.ParamByName(QStringLiteral("ADI"))->SetAsString(Adi.trimmed().left(73));
    st.ExecQuery();
    y.Onayla();
    return {};
}

QString HesapDuzenle(fb::Database& Db, const QString& Kod, const QString& Adi) {
    if (Adi.trimmed().isEmpty()) return QStringLiteral("Lütfen \"Hesap Adı\" bölümünü doldurunuz.");
    TYazma y(Db);
    fb::Statement st(&Db, &y.Tr);
    st.SetSQL(QStringLiteral("UPDATE UYEHESAPPLANI SET ADI = :ADI WHERE KOD = :KOD"));
    st.ParamByName(QStringLiteral("KOD"))->SetAsString(Kod.trimmed());
    st.ParamByName(QStringLiteral("ADI"))->SetAsString(Adi.trimmed().left(73));
    st.ExecQuery();
    y.Onayla();
    return {};
}

QString HesapSilinemezNedeni(fb::Database& Db, const QString& Kod) {
    if (AltHesapVar(Db, Kod))
        return u'"' + Kod.trimmed() +
               QStringLiteral("\" hesabının alt hesapları vardır. Önce alt hesapları siliniz.");
    TOkuma o(Db);
    o.Q.SetSQL(QStringLiteral("SELECT FIRST 1 ID FROM UYEISLETME WHERE HESAP_KODU = :KOD"));
    o.Q.ParamByName(QStringLiteral("KOD"))->SetAsString(Kod.trimmed());
    o.Q.ExecQuery();
    if (!o.Q.Eof()) return u'"' + Kod.trimmed() + QStringLiteral("\" hesabı işlem görmüştür. Silinemez.");
    return {};
}

// Asks for the reason itself, so a caller need not have done so. False means a refusal or that no
// row had the code; HesapSilinemezNedeni tells which.
bool HesapSil(fb::Database& Db, const QString& Kod) {
    if (!HesapSilinemezNedeni(Db, Kod).isEmpty()) return false;
    TYazma y(Db);
    fb::Statement st(&Db, &y.Tr);
    st.SetSQL(QStringLiteral("DELETE FROM UYEHESAPPLANI WHERE KOD = :KOD"));
    st.ParamByName(QStringLiteral("KOD"))->SetAsString(Kod.trimmed());
    st.ExecQuery();
    const bool silindi = st.RowsAffected() > 0;
    y.Onayla();
    return silindi;
}

int IslemTipi(const QString& HesapKodu) {
    return HesapKodu.trimmed().startsWith(u'2') ? 0 : 1;
}

QString Eksik(const TIsletmeKaydi& k) {
    if (k.HesapKodu.trimmed().isEmpty()) return QStringLiteral("Hesap Kodu");
    if (k.Tarih.isEmpty()) return QStringLiteral("Tarih");
    if (k.BelgeNo.trimmed().isEmpty()) return QStringLiteral("Belge No");
    if (k.Aciklama.trimmed().isEmpty()) return QStringLiteral("Açıklama");
    if (k.Matrah <= Currency()) return QStringLiteral("Tutar");
    // A negative tax passes while the sum stays above zero: 100 with -20 gives 80, but 100 with
    // -100 is refused. The sum is worked out here because a new entry gets its Toplam only in
    // IsletmeKaydet.
    if (k.Matrah + k.Kdv <= Currency()) return QStringLiteral("Toplam");
    return {};
}

// Also changes the caller's record: type and total are overwritten, a new entry gets its IslemID,
// and ID takes the value of the inserted row. Saving again deletes and inserts, so ISLEM_ID is the
// lasting reference to an entry, while an ID read before the save is outdated.
int IsletmeKaydet(fb::Database& Db, SayacServisi::TSayacServisi& Sayac, TIsletmeKaydi& k) {
    k.IslemTipi = IslemTipi(k.HesapKodu);
    k.Toplam = k.Matrah + k.Kdv;
    if (k.IslemID < 1) k.IslemID = Sayac.Yeni_Islem_ID();
    TYazma y(Db);
    fb::Statement sil(&Db, &y.Tr);
    // Removes every row under this ISLEM_ID. Delete and insert share y.Tr, and a failing insert
    // never reaches Onayla.
    sil.SetSQL(QStringLiteral("DELETE FROM UYEISLETME WHERE ISLEM_ID = :ID"));
    sil.ParamByName(QStringLiteral("ID"))->SetAsInteger(k.IslemID);
    sil.ExecQuery();
    fb::Statement st(&Db, &y.Tr);
    st.SetSQL(
        QStringLiteral("INSERT INTO UYEISLETME (ISLEM_ID, ISLEM_TIPI, HESAP_KODU, TARIH, BELGE_NO, ACIKLAMA, "
                       "MATRAH, KDV, TOPLAM) VALUES (:ISLEM_ID, :TIP, :KOD, :TARIH, :BELGE_NO, :ACIKLAMA, "
                       ":MATRAH, :KDV, :TOPLAM) RETURNING ID"));
    st.ParamByName(QStringLiteral("ISLEM_ID"))->SetAsInteger(k.IslemID);
    st.ParamByName(QStringLiteral("TIP"))->SetAsInteger(k.IslemTipi);
    st.ParamByName(QStringLiteral("KOD"))->SetAsString(k.HesapKodu.trimmed());
    st.ParamByName(QStringLiteral("TARIH"))->SetAsDate(k.Tarih);
    st.ParamByName(QStringLiteral("BELGE_NO"))->SetAsString(k.BelgeNo.left(20));
    st.ParamByName(QStringLiteral("ACIKLAMA"))->SetAsString(k.Aciklama.left(80));
    st.ParamByName(QStringLiteral("MATRAH"))->SetAsCurrency(k.Matrah);
    st.ParamByName(QStringLiteral("KDV"))->SetAsCurrency(k.Kdv);
    st.ParamByName(QStringLiteral("TOPLAM"))->SetAsCurrency(k.Toplam);
    st.ExecQuery();
    k.ID = st.Fields(0)->AsInteger();
    y.Onayla();
    return k.IslemID;
}

namespace {
TIsletmeKaydi SatirOku(fb::Statement& q) {
    TIsletmeKaydi k;
    k.ID = q.FieldByName(QStringLiteral("ID"))->AsInteger();
    k.IslemID = q.FieldByName(QStringLiteral("ISLEM_ID"))->AsInteger();
    k.IslemTipi = q.FieldByName(QStringLiteral("ISLEM_TIPI"))->AsInteger();
    k.HesapKodu = q.FieldByName(QStringLiteral("HESAP_KODU"))->AsString().trimmed();
    k.Tarih = Gun(q.FieldByName(QStringLiteral("TARIH")));
    k.BelgeNo = q.FieldByName(QStringLiteral("BELGE_NO"))->AsString().trimmed();
    k.Aciklama = q.FieldByName(QStringLiteral("ACIKLAMA"))->AsString().trimmed();
    k.Matrah = Para(q.FieldByName(QStringLiteral("MATRAH")));
    k.Kdv = Para(q.FieldByName(QStringLiteral("KDV")));
    k.Toplam = Para(q.FieldByName(QStringLiteral("TOPLAM")));
    return k;
}
} // namespace

TIsletmeKaydi IsletmeOku(fb::Database& Db, int IslemID) {
    TOkuma o(Db);
    o.Q.SetSQL(QStringLiteral("SELECT FIRST 1 * FROM UYEISLETME WHERE ISLEM_ID = :ID ORDER BY ID"));
    o.Q.ParamByName(QStringLiteral("ID"))->SetAsInteger(IslemID);
    o.Q.ExecQuery();
    return o.Q.Eof() ? TIsletmeKaydi() : SatirOku(o.Q);
}

// Goes by the row's own ID, so other rows with the same ISLEM_ID stay. False means no row matched.
bool IsletmeSatiriSil(fb::Database& Db, int ID) {
    TYazma y(Db);
    fb::Statement st(&Db, &y.Tr);
    st.SetSQL(QStringLiteral("DELETE FROM UYEISLETME WHERE ID = :ID"));
    st.ParamByName(QStringLiteral("ID"))->SetAsInteger(ID);
    st.ExecQuery();
    const bool silindi = st.RowsAffected() > 0;
    y.Onayla();
    return silindi;
}

// The text and the parameters are built by the same tests in two places, so a new filter needs
// both. WHERE 1 = 1 lets each condition start with AND.
std::vector<TIsletmeKaydi> Defter(fb::Database& Db, const TDefterSuzgeci& f) {
    std::vector<TIsletmeKaydi> r;
    TOkuma o(Db);
    QString sql = QStringLiteral("SELECT * FROM UYEISLETME WHERE 1 = 1");
    TarihSuzgeci(sql, f.Baslangic, f.Bitis);
    if (!f.HesapKodu.trimmed().isEmpty()) sql += QStringLiteral(" AND HESAP_KODU = :KOD");
    if (f.IslemTipi >= 0) sql += QStringLiteral(" AND ISLEM_TIPI = :TIP");
    o.Q.SetSQL(sql + QStringLiteral(" ORDER BY TARIH, ISLEM_TIPI, BELGE_NO, ID"));
    TarihParametreleri(o.Q, f.Baslangic, f.Bitis);
    if (!f.HesapKodu.trimmed().isEmpty())
        o.Q.ParamByName(QStringLiteral("KOD"))->SetAsString(f.HesapKodu.trimmed());
    if (f.IslemTipi >= 0) o.Q.ParamByName(QStringLiteral("TIP"))->SetAsInteger(f.IslemTipi);
    o.Q.ExecQuery();
    while (!o.Q.Eof()) {
        r.push_back(SatirOku(o.Q));
        o.Q.Next();
    }
    return r;
}

// The numbers in GROUP BY and ORDER BY are column positions, 2 the year and 1 the month, so
// December 2023 comes before January 2024. A month without dated entries has no row, and a null
// total counts as 0.
std::vector<TAyToplami> AyToplamlari(fb::Database& Db, TDateTime Bas, TDateTime Bit) {
    std::vector<TAyToplami> r;
    TOkuma o(Db);
    QString sql = QStringLiteral(
        "SELECT EXTRACT(MONTH FROM TARIH), EXTRACT(YEAR FROM TARIH), SUM(IIF(ISLEM_TIPI = 0, "
        "COALESCE(TOPLAM, 0), 0)), "
        "SUM(IIF(ISLEM_TIPI = 1, COALESCE(TOPLAM, 0), 0)) FROM UYEISLETME WHERE TARIH IS NOT NULL");
    TarihSuzgeci(sql, Bas, Bit);
    o.Q.SetSQL(sql + QStringLiteral(" GROUP BY 2, 1 ORDER BY 2, 1"));
    TarihParametreleri(o.Q, Bas, Bit);
    o.Q.ExecQuery();
    while (!o.Q.Eof()) {
        r.push_back({o.Q.Fields(0)->AsInteger(), o.Q.Fields(1)->AsInteger(), Para(o.Q.Fields(2)),
                     Para(o.Q.Fields(3))});
        o.Q.Next();
    }
    return r;
}

QString AyAdi(int Ay) {
    static const QStringList kAylar = {"Ocak",   "Şubat",   "Mart",  "Nisan", "Mayıs", "Haziran",
                                       "Temmuz", "Ağustos", "Eylül", "Ekim",  "Kasım", "Aralık"};
    return Ay >= 1 && Ay <= 12 ? kAylar.at(Ay - 1) : QString();
}

// Loads the chart as empty rows, then reads one sum per posted code and type and spreads it up the
// hierarchy. yer holds indexes into Satirlar because pointers would not survive the growth of the
// vector.
TMizan Mizan(fb::Database& Db, TDateTime Bas, TDateTime Bit, bool IslemGormemisler) {
    TMizan m;
    QHash<QString, size_t> yer;
    for (const THesap& h : HesapPlani(Db)) {
        yer.insert(h.Kod, m.Satirlar.size());
        m.Satirlar.push_back({h.Kod, h.Adi, Currency(), Currency(), -1});
    }
    TOkuma o(Db);
    QString sql = QStringLiteral("SELECT HESAP_KODU, ISLEM_TIPI, SUM(TOPLAM) FROM UYEISLETME WHERE 1 = 1");
    TarihSuzgeci(sql, Bas, Bit);
    o.Q.SetSQL(sql + QStringLiteral(" GROUP BY HESAP_KODU, ISLEM_TIPI"));
    TarihParametreleri(o.Q, Bas, Bit);
    o.Q.ExecQuery();
    static const QRegularExpression kAyirac(QStringLiteral("[ .\\-]"));
    while (!o.Q.Eof()) {
        // Blank, dot and hyphen all separate groups, so "2.01-01" is split like "2 01 01" and
        // rejoined below with the blanks the chart uses.
        const QStringList parcalar = o.Q.Fields(0)->AsString().split(kAyirac, Qt::SkipEmptyParts);
        const bool gelir = o.Q.Fields(1)->AsInteger() == 0;
        // The grand totals grow before the chart is searched, so a sum counts once, even when its
        // code is not in the chart.
        const Currency tutar = Para(o.Q.Fields(2));
        (gelir ? m.GelirToplami : m.GiderToplami) = (gelir ? m.GelirToplami : m.GiderToplami) + tutar;
        // A sum of 118 on "2 01 01" is added to "2", "2 01" and "2 01 01", so adding up these rows
        // gives 354 where the grand total has 118. A prefix the chart lacks is skipped and the
        // longer ones are still tried.
        for (int k = 1; k <= parcalar.size(); ++k) {
            const auto i = yer.constFind(parcalar.mid(0, k).join(u' '));
            if (i == yer.constEnd()) continue;
            TMizanSatiri& s = m.Satirlar[*i];
            (gelir ? s.Gelir : s.Gider) = (gelir ? s.Gelir : s.Gider) + tutar;
            // k == 1 is tested first, so a posted account of a single group gets 1, not 0.
            s.Durum = k == 1 ? 1 : (k == parcalar.size() ? 0 : 2);
        }
        o.Q.Next();
    }
    // Must stay after the loop: erasing shifts the rows, and the indexes in yer would no longer
    // fit.
    if (!IslemGormemisler) std::erase_if(m.Satirlar, [](const TMizanSatiri& s) { return s.Durum < 0; });
    return m;
}

} // namespace UyeDefterleri
