/*
 * Builds the list of income or expense accounts with their totals, and looks up, checks and
 * deletes single accounts. The codes form a tree through their words: "100 01" lies under "100".
 * ListeHazirla reads the accounts in code order, adds the movement sums to them and then carries
 * the sums up the tree, which works only while a parent stands directly before its descendants.
 * HesapSil refuses an account that HareketVar finds in use, and HareketVarMetni supplies the
 * message for that case.
 */
#include "modules/finance/GelirGiderListeleri.h"

#include "modules/common/AlanOkuma.h"
#include "modules/common/SorguKapsami.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/types/DateTime.h"

#include <QHash>

namespace GelirGiderListeleri {

using namespace AlanOkuma;

namespace {

// The depth of a code in the tree: "100 01 002" gives 3, and doubled spaces add no level.
int KelimeSayisi(const QString& Kod) {
    return int(Kod.split(u' ', Qt::SkipEmptyParts).size());
}

} // namespace

// This name and the column name below are pasted into SQL text, where identifiers cannot be bound
// as parameters, so they must remain fixed literals.
const char* HesapTablosu(THesapTuru Tur) {
    return Tur == htGelir ? "GELIR" : "GIDER";
}

// Despite its name, GELIR_GIDER_KOD is the expense column; income has its own.
const char* HareketKolonu(THesapTuru Tur) {
    return Tur == htGelir ? "GELIR_KOD" : "GELIR_GIDER_KOD";
}

int TabloKodu(THesapTuru Tur) {
    return Tur == htGelir ? 7 : 6;
}

// Both the roll-up and the grand total add through here, so a new amount field must be added here
// too or it stays out of both.
TTutarlar& TTutarlar::operator+=(const TTutarlar& o) {
    Bakiye += o.Bakiye;
    Kdv += o.Kdv;
    KdvDahil += o.KdvDahil;
    Doviz += o.Doviz;
    RaporDoviz += o.RaporDoviz;
    DovizKdv += o.DovizKdv;
    DovizKdvDahil += o.DovizKdvDahil;
    return *this;
}

// Indents by eight spaces per level below the first: "100 01 002" gets 16. The max keeps an empty
// code, which has no words, from giving a negative length.
QString GorunenAd(const QString& Kod, const QString& Adi) {
    const QString kod = Kod.trimmed();
    return QString(8 * std::max(0, KelimeSayisi(kod) - 1), u' ') + kod + QStringLiteral(" - ") +
           Adi.trimmed();
}

// The space after the parent code stops "100" from claiming "1001". A code is not below itself,
// and nothing is below an empty code.
bool AltindaMi(const QString& Ust, const QString& Alt) {
    const QString u = Ust.trimmed();
    return !u.isEmpty() && Alt.trimmed().startsWith(u + u' ');
}

// Both queries run in one transaction, and the sums are attached by code before any row is
// dropped, because the index map holds positions in the unfiltered list.
TListe ListeHazirla(fb::Database& Db, THesapTuru Tur, const TListeSecimi& Secim) {
    TListe r;
    OrtakIslemler::TSorguKapsami::TOkuma okuma(Db);
    fb::Transaction& tr = okuma.Tr;
    {
        QString sql = QStringLiteral("SELECT * FROM %1").arg(QLatin1String(HesapTablosu(Tur)));
        if (Secim.Durum == hdAktif)
            sql += QStringLiteral(" WHERE (PASIF = 'F') OR (PASIF IS NULL) OR (PASIF = '')");
        else if (Secim.Durum == hdKullanilmayan)
            sql += QStringLiteral(" WHERE PASIF = 'T'");
        sql += QStringLiteral(" ORDER BY KOD");
        fb::Statement q(&Db, &tr);
        q.SetSQL(sql);
        q.ExecQuery();
        while (!q.Eof()) {
            THesapSatiri s;
            s.ID = q.FieldByName(QStringLiteral("ID"))->AsInteger();
            s.Kod = KirpikMetin(q, "KOD");
            s.Adi = KirpikMetin(q, "ADI");
            s.GorunenAd = GorunenAd(s.Kod, s.Adi);
            const QString pasif = KirpikMetin(q, "PASIF");
            // Any value other than empty or "F" counts as set; KDV_DAHIL is read the same way.
            s.Pasif = !(pasif.isEmpty() || pasif == QStringLiteral("F"));
            const QString dahil = KirpikMetin(q, "KDV_DAHIL");
            s.KdvDahil = !(dahil.isEmpty() || dahil == QStringLiteral("F"));
            s.GrupKodu = KirpikMetin(q, "GRUP_KODU");
            s.Birim = KirpikMetin(q, "BIRIM");
            s.MuhasebeKodu = KirpikMetin(q, "MUHASEBE_KODU");
            s.KdvHesap = KirpikMetin(q, "KDV_HES");
            s.MuhasebeOtv = KirpikMetin(q, "MUHASEBE_OTV");
            s.MuhasebeStopaj = KirpikMetin(q, "MUHASEBE_STOPAJ");
            s.MuhasebeIthalat = KirpikMetin(q, "MUHASEBE_ITHALAT");
            s.MuhasebeOzIletisim = KirpikMetin(q, "MUHASEBE_OZISLEM");
            s.KdvOrani = Para(q, "KDV_ORAN");
            s.OtvOrani = Para(q, "OTVORAN");
            s.StopajOrani = Para(q, "STOPAJORAN");
            r.Satirlar << s;
            q.Next();
        }
        q.Close();
    }
    QHash<QString, int> sira;
    for (int i = 0; i < r.Satirlar.size(); ++i)
        sira.insert(r.Satirlar[i].Kod, i);
    {
        const bool gelir = Tur == htGelir;
        const QString kolon = QLatin1String(HareketKolonu(Tur));
        // The balance on the account's side: credit less debit for income, debit less credit for expense.
        auto fark = [&](const char* Borc, const char* Alacak) {
            const QString b = QStringLiteral("COALESCE(SUM(%1), 0)").arg(QLatin1String(Borc));
            const QString a = QStringLiteral("COALESCE(SUM(%1), 0)").arg(QLatin1String(Alacak));
            // Credit 500 and debit 120 give 380 for an income account and -380 for an expense
            // account.
            return gelir ? a + QStringLiteral(" - ") + b : b + QStringLiteral(" - ") + a;
        };
        QString sql = QStringLiteral("SELECT %1 AS HESAP, %2 AS BAKIYE, COALESCE(SUM(KDV_TUTAR), 0) AS KDV, "
                                     "COALESCE(SUM(DOVIZ_KDV_TUTAR), 0) AS DOVIZ_KDV, %3 AS DOVIZ, %4 AS "
                                     "RAPOR_DOVIZ FROM ISLEMLER WHERE TABLO_KODU = :TK AND ISLEM_KODU <> 66 "
                                     "AND %1 IS NOT NULL AND %1 <> ''")
                          .arg(kolon, fark("BORC", "ALACAK"), fark("DOVIZLI_BORC", "DOVIZLI_ALACAK"),
                               fark("RAPOR_DOVIZ_BORC", "RAPOR_DOVIZ_ALACAK"));
        if (Secim.Tarih1.isValid()) sql += QStringLiteral(" AND TARIH >= :T1");
        if (Secim.Tarih2.isValid()) sql += QStringLiteral(" AND TARIH < :T2");
        sql += QStringLiteral(" GROUP BY %1").arg(kolon);
        fb::Statement q(&Db, &tr);
        q.SetSQL(sql);
        q.ParamByName(QStringLiteral("TK"))->SetAsInteger(TabloKodu(Tur));
        if (Secim.Tarih1.isValid())
            q.ParamByName(QStringLiteral("T1"))->SetAsDate(TDateTime::fromQDate(Secim.Tarih1));
        // The whole last day, whatever time of day a row carries.
        if (Secim.Tarih2.isValid())
            q.ParamByName(QStringLiteral("T2"))->SetAsDate(TDateTime::fromQDate(Secim.Tarih2.addDays(1)));
        q.ExecQuery();
        while (!q.Eof()) {
            TTutarlar t;
            t.Bakiye = Para(q, "BAKIYE");
            t.Kdv = Para(q, "KDV");
            t.KdvDahil = t.Bakiye + t.Kdv;
            t.Doviz = Para(q, "DOVIZ");
            t.RaporDoviz = Para(q, "RAPOR_DOVIZ");
            t.DovizKdv = Para(q, "DOVIZ_KDV");
            t.DovizKdvDahil = t.Doviz + t.DovizKdv;
            // The grand total takes each code group once, before the roll-up, so parents do not
            // count their children again. It also includes codes with no row in the list, such as
            // accounts left out by the status filter.
            r.Toplam += t;
            if (auto i = sira.constFind(KirpikMetin(q, "HESAP")); i != sira.constEnd()) {
                r.Satirlar[*i].Tutar += t;
                r.Satirlar[*i].Hareketli = true;
            }
            q.Next();
        }
        q.Close();
    }
    tr.Commit();
    // Backwards: each row takes its direct children, which already hold their own subtrees.
    for (int i = int(r.Satirlar.size()) - 1; i >= 0; --i) {
        THesapSatiri& u = r.Satirlar[i];
        const int seviye = KelimeSayisi(u.Kod);
        for (int k = i + 1; k < r.Satirlar.size(); ++k) {
            const THesapSatiri& c = r.Satirlar[k];
            // Descendants follow their parent directly in code order, so the first code outside
            // the subtree ends the search.
            if (!AltindaMi(u.Kod, c.Kod)) break;
            if (k == i + 1) u.UstHesap = true;
            // Deeper rows are skipped because their parent already holds them. If "100 01" has 30
            // of its own and "100 01 001" has 20, the first becomes 50 and "100" then takes 50,
            // not 70.
            if (KelimeSayisi(c.Kod) != seviye + 1) continue;
            u.Tutar += c.Tutar;
            // The mark travels up with the amounts, so the filter below keeps a parent that has
            // movements only in its children.
            u.Hareketli = u.Hareketli || c.Hareketli;
        }
    }
    if (!Secim.IslemGormemis) {
        QList<THesapSatiri> kalan;
        for (const THesapSatiri& s : r.Satirlar)
            if (s.Hareketli) kalan << s;
        r.Satirlar = kalan;
    }
    return r;
}

// When the code is not found, Adi keeps its former value; the caller must look at the result.
bool HesapAdiOku(fb::Database& Db, THesapTuru Tur, const QString& Kod, QString& Adi) {
    OrtakIslemler::TSorguKapsami::TOkuma okuma(Db);
    fb::Statement& q = okuma.Q;
    q.SetSQL(
        QStringLiteral("SELECT FIRST 1 ADI FROM %1 WHERE KOD = :KOD").arg(QLatin1String(HesapTablosu(Tur))));
    q.ParamByName(QStringLiteral("KOD"))->SetAsString(Kod.trimmed());
    q.ExecQuery();
    const bool var = !q.Eof();
    if (var) Adi = KirpikMetin(q, "ADI");
    return var;
}

// Looks for the exact code, not for codes below it. Rows of kind 66 count here although the totals
// leave them out, so an account listed without movements can still be in use.
bool HareketVar(fb::Database& Db, THesapTuru Tur, const QString& Kod) {
    OrtakIslemler::TSorguKapsami::TOkuma okuma(Db);
    fb::Statement& q = okuma.Q;
    q.SetSQL(QStringLiteral("SELECT FIRST 1 ID FROM ISLEMLER WHERE %1 = :KOD")
                 .arg(QLatin1String(HareketKolonu(Tur))));
    q.ParamByName(QStringLiteral("KOD"))->SetAsString(Kod.trimmed());
    q.ExecQuery();
    const bool var = !q.Eof();
    return var;
}

// The arg call applies to the literal alone, before the joining, so a percent sign in the code is
// not taken for a placeholder; its one argument fills both %1 marks.
QString HareketVarMetni(THesapTuru Tur, const QString& Kod) {
    const QString tur = Tur == htGelir ? QStringLiteral("Gelir") : QStringLiteral("Gider");
    return u'"' + Kod.trimmed() +
           QStringLiteral(
               "\" Kodlu %1 Hesabı işlem görmüştür.\nÖncelikle bu %1 Hesabına ait işlemleri siliniz.")
               .arg(tur);
}

// False means the account is in use and nothing was deleted. True does not prove that a row was
// removed: an unknown code also returns true.
bool HesapSil(fb::Database& Db, THesapTuru Tur, const QString& Kod) {
    if (HareketVar(Db, Tur, Kod)) return false;
    OrtakIslemler::TSorguKapsami::TYazma yazma(Db);
    fb::Statement q(&Db, &yazma.Tr);
    q.SetSQL(QStringLiteral("DELETE FROM %1 WHERE KOD = :KOD").arg(QLatin1String(HesapTablosu(Tur))));
    q.ParamByName(QStringLiteral("KOD"))->SetAsString(Kod.trimmed());
    q.ExecQuery();
    yazma.Onayla();
    return true;
}

} // namespace GelirGiderListeleri
