/*
 * Checks journal vouchers against their lines, the chart of accounts and the documents, and then
 * rebuilds, removes or approves them. FisleriDenetle produces the list of TFisDurumu that the two
 * repairs at the end work from: one reads Fark, the other HataFisKayitlardaYok. The rebuild by
 * dates runs separately, with YenidenOlusturulacaklar choosing the ISLEM_IDs and
 * TopluYenidenOlustur processing them. Queries open a read scope of their own, and the functions
 * that open a write scope commit once, after their loop. TarihKosulu and Tarihler belong together:
 * the first writes the date parameters into the SQL and the second fills them.
 */
#include "modules/ledger/YevmiyeOnarimi.h"

#include "modules/common/AlanOkuma.h"
#include "modules/common/SorguKapsami.h"
#include "modules/documents/BelgeZinciri.h"
#include "modules/ledger/BelgeEntegrasyonu.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <stdexcept>

namespace YevmiyeOnarimi {

namespace {

// The date criteria of a statement: each bound only when it is set, both always passed.
QString TarihKosulu(const QDate& Tarih1, const QDate& Tarih2, const QString& Alan = QStringLiteral("TARIH")) {
    // Each piece starts with AND, so the statement must already have a WHERE clause. With only
    // Tarih1 valid the result is " AND TARIH >= :pTarih1"; with neither valid it is empty. Once a
    // bound is set, rows with a NULL date drop out, because the comparison is then unknown.
    QString k;
    if (Tarih1.isValid()) k += QStringLiteral(" AND %1 >= :pTarih1").arg(Alan);
    if (Tarih2.isValid()) k += QStringLiteral(" AND %1 <= :pTarih2").arg(Alan);
    return k;
}

// Call it after SetSQL and with the same dates that built the SQL: a parameter is set exactly when
// TarihKosulu wrote it into the text.
void Tarihler(fb::Statement& s, const QDate& Tarih1, const QDate& Tarih2) {
    if (Tarih1.isValid()) s.ParamByName(QStringLiteral("pTarih1"))->SetAsDate(TDateTime::fromQDate(Tarih1));
    if (Tarih2.isValid()) s.ParamByName(QStringLiteral("pTarih2"))->SetAsDate(TDateTime::fromQDate(Tarih2));
}

// NULL counts as no. Blanks and case are ignored, so "t " is a yes, and every other text is a no.
bool Evet(fb::Field* f) {
    return !f->IsNull() && f->AsString().trimmed().toUpper() == QLatin1String("T");
}

using AlanOkuma::Tamsayi;

// Kinds that never carry a voucher.
const char* const kFissizTurler = "55, 17, 15, 21, 57, 20, 19, 22, 59, 64, 63, 18, 16";
// The deleted documents: their vouchers are removed by a rebuild, they never lack one.
constexpr int kSilinmisBelge = 66;

// Bayrak selects which fault flag to set, and HataVar is raised with it. Texts are appended, so a
// voucher with several faults lists them all; any separator must come with Metin.
void Hata(TFisDurumu& f, bool TFisDurumu::*Bayrak, const QString& Metin) {
    f.*Bayrak = true;
    f.HataVar = true;
    f.HataAciklama += Metin;
}

} // namespace

// The headers are read first because the later passes find their voucher through sira, which holds
// positions in fisler. Nothing is added to or removed from fisler after that, so the positions
// stay valid. The fault texts follow the order of the passes: totals, account codes, missing
// document.
QList<TFisDurumu> FisleriDenetle(fb::Database& Db, const QDate& Tarih1, const QDate& Tarih2,
                                 TOnayFiltresi Onay) {
    OrtakIslemler::TSorguKapsami::TOkuma o(Db);
    QList<TFisDurumu> fisler;
    QHash<int, int> sira; // ISLEM_ID → first list row
    {
        fb::Statement s(&Db, &o.Tr);
        QString sql =
            QStringLiteral("SELECT ID, ISLEM_ID, ISLEM_TURU, TARIH, ACIKLAMA, BELGE_NO, ENTEGRE_EDILDI,"
                           " SILINDI, DEGISTI, KILITLI, KULLANICI_ONAYI, SILINDI_ONAYLANDI"
                           " FROM MUHFISLISTE WHERE 1 = 1");
        if (Onay == KullaniciOnayiOlanlar) sql += QStringLiteral(" AND KULLANICI_ONAYI = 'T'");
        // A voucher whose approval was never written (NULL) counts as not approved.
        if (Onay == KullaniciOnayiOlmayanlar)
            sql += QStringLiteral(" AND COALESCE(KULLANICI_ONAYI, 'F') <> 'T'");
        s.SetSQL(sql + TarihKosulu(Tarih1, Tarih2) + QStringLiteral(" ORDER BY TARIH, ID"));
        Tarihler(s, Tarih1, Tarih2);
        for (s.ExecQuery(); !s.Eof(); s.Next()) {
            // A skipped header gets no place in sira, so the lines of its ISLEM_ID are ignored
            // below unless another listed header shares that ID.
            if (Evet(s.Fields(11))) continue;
            TFisDurumu f;
            f.ID = s.Fields(0)->AsInteger();
            f.IslemID = Tamsayi(s.Fields(1));
            f.IslemTuru = Tamsayi(s.Fields(2));
            f.Tarih = AlanOkuma::Takvim(s.Fields(3));
            f.Aciklama = s.Fields(4)->AsString();
            f.BelgeNo = s.Fields(5)->AsString();
            f.Entegre = Evet(s.Fields(6));
            f.Silindi = Evet(s.Fields(7));
            f.Degisti = Evet(s.Fields(8));
            f.Kilitli = Evet(s.Fields(9));
            f.KullaniciOnayi = Evet(s.Fields(10));
            // Later assignments override earlier ones, so locked wins over deleted, deleted over
            // changed, and changed over posted. A voucher both posted and locked shows
            // "Kilitlenmiş Kayıt".
            f.SonDurum = QStringLiteral("Yeni Kayıt");
            if (f.Entegre) f.SonDurum = QStringLiteral("Entegre Edildi");
            if (f.Degisti) f.SonDurum = QStringLiteral("Değiştirildi (Entegreli)");
            if (f.Silindi) f.SonDurum = QStringLiteral("Silindi (Entegreli)");
            if (f.Kilitli) f.SonDurum = QStringLiteral("Kilitlenmiş Kayıt");
            // When several headers share an ISLEM_ID, only the first receives the totals and the
            // line faults, so a difference is not reported twice.
            if (!sira.contains(f.IslemID)) sira.insert(f.IslemID, int(fisler.size()));
            fisler << f;
        }
    }
    {
        // Totals from the line amounts rounded to the kuruş.
        fb::Statement s(&Db, &o.Tr);
        // Rounding comes before summing: two debits of 10.004 give 10.00 + 10.00 = 20.00, while
        // rounding their sum would give 20.01. The date condition applies to the lines' own TARIH,
        // so only lines dated within the range are added up.
        s.SetSQL(QStringLiteral(
                     "SELECT ISLEM_ID, SUM(ROUND(COALESCE(BORC, 0), 2)), SUM(ROUND(COALESCE(ALACAK, 0), 2))"
                     " FROM MUHFISI WHERE 1 = 1") +
                 TarihKosulu(Tarih1, Tarih2) + QStringLiteral(" GROUP BY ISLEM_ID"));
        Tarihler(s, Tarih1, Tarih2);
        for (s.ExecQuery(); !s.Eof(); s.Next()) {
            // Lines of vouchers that the approval filter or a confirmed deletion left out have no
            // row to report to.
            if (s.Fields(0)->IsNull() || !sira.contains(s.Fields(0)->AsInteger())) continue;
            TFisDurumu& f = fisler[sira.value(s.Fields(0)->AsInteger())];
            f.BorcToplami = s.Fields(1)->AsCurrency();
            f.AlacakToplami = s.Fields(2)->AsCurrency();
            // Debit less credit, so a surplus of credit is negative: 90 against 100 gives -10. A
            // voucher without lines in the range never gets here and keeps a zero Fark and
            // ToplamVar false.
            f.Fark = f.BorcToplami - f.AlacakToplami;
            f.ToplamVar = true;
            if (f.Fark != Currency()) Hata(f, &TFisDurumu::HataToplam, QStringLiteral("Toplamlar Tutmuyor,"));
        }
    }
    QSet<QString> hesaplar;
    {
        fb::Statement s(&Db, &o.Tr);
        // The chart is loaded once into a set, so the codes below are looked up in memory and not
        // by a query for each. The match is exact, including case.
        s.SetSQL(QStringLiteral("SELECT KOD FROM HESAPPLANI"));
        for (s.ExecQuery(); !s.Eof(); s.Next())
            hesaplar.insert(s.Fields(0)->AsString());
    }
    {
        fb::Statement s(&Db, &o.Tr);
        s.SetSQL(QStringLiteral("SELECT DISTINCT ISLEM_ID, HESAP_KODU FROM MUHFISI WHERE 1 = 1") +
                 TarihKosulu(Tarih1, Tarih2));
        Tarihler(s, Tarih1, Tarih2);
        // Vouchers already reported for a line without account code, so that the text appears once
        // for each.
        QSet<int> kodsuz;
        for (s.ExecQuery(); !s.Eof(); s.Next()) {
            if (s.Fields(0)->IsNull() || !sira.contains(s.Fields(0)->AsInteger())) continue;
            TFisDurumu& f = fisler[sira.value(s.Fields(0)->AsInteger())];
            if (s.Fields(1)->IsNull()) {
                if (!kodsuz.contains(f.IslemID))
                    Hata(f, &TFisDurumu::HataEntegreKodu, QStringLiteral("Entegre Kodu Tanımısız,"));
                kodsuz.insert(f.IslemID);
                continue;
            }
            const QString kod = s.Fields(1)->AsString();
            // Each distinct unknown code adds its own text: if 100 and 320 are both missing, the
            // voucher reads "100 Hesap Planında Yok,320 Hesap Planında Yok,".
            if (!kod.isEmpty() && !hesaplar.contains(kod))
                Hata(f, &TFisDurumu::HataHesapPlanindaYok, kod + QStringLiteral(" Hesap Planında Yok,"));
        }
    }
    {
        // Documents of every date: a voucher inside the range whose document lies outside it still
        // has its document.
        fb::Statement s(&Db, &o.Tr);
        s.SetSQL(QStringLiteral("SELECT DISTINCT ISLEM_ID FROM ISLEMLISTE WHERE ISLEM_ID IS NOT NULL"));
        QSet<int> belgeler;
        for (s.ExecQuery(); !s.Eof(); s.Next())
            belgeler.insert(s.Fields(0)->AsInteger());
        // A voucher marked SILINDI is expected to have lost its document, so it is not reported.
        for (TFisDurumu& f : fisler)
            if (!f.Silindi && !belgeler.contains(f.IslemID))
                Hata(f, &TFisDurumu::HataFisKayitlardaYok, QStringLiteral(" Fiş Kayıtlarda Bulunamadı"));
    }
    return fisler;
}

// The header is tested with EXISTS and not joined, so a line appears once even when several
// headers share its ISLEM_ID. A line without any header is left out whatever the filter. The
// account name comes from a subquery limited to one row, for the same reason, and is NULL when the
// chart lacks the code.
QList<TYevmiyeSatiri> YevmiyeSatirlari(fb::Database& Db, const QDate& Tarih1, const QDate& Tarih2,
                                       TOnayFiltresi Onay) {
    OrtakIslemler::TSorguKapsami::TOkuma o(Db);
    fb::Statement& s = o.Q;
    QString sql = QStringLiteral(
        "SELECT F.ID, F.ISLEM_ID, F.ISLEM_TURU, F.HESAP_KODU,"
        " (SELECT FIRST 1 H.ADI FROM HESAPPLANI H WHERE H.KOD = F.HESAP_KODU), F.TARIH, F.BELGE_NO,"
        " F.TCKIMLIK, F.ACIKLAMA, F.BORC, F.ALACAK FROM MUHFISI F"
        " WHERE EXISTS (SELECT 1 FROM MUHFISLISTE L WHERE L.ISLEM_ID = F.ISLEM_ID");
    // KULONAY is in the SQL only when a filter is chosen, and the binding below tests the same
    // condition. A NULL approval is read as F.
    if (Onay != TumFisler) sql += QStringLiteral(" AND UPPER(COALESCE(L.KULLANICI_ONAYI, 'F')) = :KULONAY");
    sql += u')';
    // Written out here because TarihKosulu would drop lines without a date. The parameter names
    // are the same, so Tarihler can still fill them.
    if (Tarih1.isValid()) sql += QStringLiteral(" AND (F.TARIH IS NULL OR F.TARIH >= :pTarih1)");
    if (Tarih2.isValid()) sql += QStringLiteral(" AND (F.TARIH IS NULL OR F.TARIH <= :pTarih2)");
    s.SetSQL(sql + QStringLiteral(" ORDER BY F.ISLEM_ID, F.ID"));
    if (Onay != TumFisler)
        s.ParamByName(QStringLiteral("KULONAY"))
            ->SetAsString(Onay == KullaniciOnayiOlanlar ? QStringLiteral("T") : QStringLiteral("F"));
    Tarihler(s, Tarih1, Tarih2);
    QList<TYevmiyeSatiri> r;
    for (s.ExecQuery(); !s.Eof(); s.Next()) {
        TYevmiyeSatiri y;
        y.ID = Tamsayi(s.Fields(0));
        y.IslemID = Tamsayi(s.Fields(1));
        y.IslemTuru = Tamsayi(s.Fields(2));
        y.HesapKodu = s.Fields(3)->AsString();
        y.HesapAdi = s.Fields(4)->AsString();
        y.Tarih = AlanOkuma::Takvim(s.Fields(5));
        y.BelgeNo = s.Fields(6)->AsString();
        y.TCKimlik = s.Fields(7)->AsString();
        y.Aciklama = s.Fields(8)->AsString();
        y.Borc = s.Fields(9)->AsCurrency();
        y.Alacak = s.Fields(10)->AsCurrency();
        r << y;
    }
    return r;
}

// The two placeholders join into one list, "NOT IN (66, 55, 17, ...)". A document whose ISLEM_KODU
// is NULL is left out as well, since NOT IN is then unknown. The search for journal lines has no
// date condition, so a document posted under another date is not listed as missing.
QList<TKaydiOlmayan> KaydiOlmayanlar(fb::Database& Db, const QDate& Tarih1, const QDate& Tarih2) {
    OrtakIslemler::TSorguKapsami::TOkuma o(Db);
    fb::Statement& s = o.Q;
    // A document without KOD is no opening record.
    s.SetSQL(QStringLiteral("SELECT I.ISLEM_ID, I.ISLEM_KODU, I.TARIH, I.BELGE_NO, I.ENTEGRE_EDILSIN,"
                            " I.ACIKLAMA, I.TUTAR FROM ISLEMLISTE I WHERE I.ISLEM_ID IS NOT NULL"
                            " AND I.ISLEM_KODU NOT IN (%1, %2) AND COALESCE(I.KOD, '') <> :pAcilis"
                            " AND NOT EXISTS (SELECT 1 FROM MUHFISI F WHERE F.ISLEM_ID = I.ISLEM_ID)")
                 .arg(kSilinmisBelge)
                 .arg(QLatin1String(kFissizTurler)) +
             TarihKosulu(Tarih1, Tarih2, QStringLiteral("I.TARIH")) +
             QStringLiteral(" ORDER BY I.TARIH, I.ISLEM_ID"));
    s.ParamByName(QStringLiteral("pAcilis"))->SetAsString(QStringLiteral("Açılış"));
    Tarihler(s, Tarih1, Tarih2);
    QList<TKaydiOlmayan> r;
    for (s.ExecQuery(); !s.Eof(); s.Next()) {
        TKaydiOlmayan k;
        k.IslemID = Tamsayi(s.Fields(0));
        k.IslemKodu = Tamsayi(s.Fields(1));
        k.Tarih = AlanOkuma::Takvim(s.Fields(2));
        k.BelgeNo = s.Fields(3)->AsString();
        k.EntegreEdilsin = s.Fields(4)->AsString();
        k.Aciklama = s.Fields(5)->AsString();
        k.Tutar = s.Fields(6)->AsCurrency();
        r << k;
    }
    return r;
}

// Only kFissizTurler is excluded here. Unlike in KaydiOlmayanlar, kSilinmisBelge stays in, which
// is how deleted documents reach the rebuild. DISTINCT keeps a document with several rows from
// being rebuilt more than once.
QList<int> YenidenOlusturulacaklar(fb::Database& Db, const QDate& Tarih1, const QDate& Tarih2) {
    OrtakIslemler::TSorguKapsami::TOkuma o(Db);
    fb::Statement& s = o.Q;
    s.SetSQL(QStringLiteral("SELECT DISTINCT ISLEM_ID FROM ISLEMLISTE WHERE ISLEM_ID IS NOT NULL"
                            " AND ISLEM_KODU NOT IN (%1)")
                 .arg(QLatin1String(kFissizTurler)) +
             TarihKosulu(Tarih1, Tarih2) + QStringLiteral(" ORDER BY ISLEM_ID"));
    Tarihler(s, Tarih1, Tarih2);
    QList<int> r;
    for (s.ExecQuery(); !s.Eof(); s.Next())
        r << s.Fields(0)->AsInteger();
    return r;
}

void TopluYenidenOlustur(fb::Database& Db, const QList<int>& IslemIDler,
                         const std::function<void(int, int)>& Ilerleme) {
    OrtakIslemler::TSorguKapsami::TYazma yazma(Db, OrtakIslemler::KayitIslemiParametreleri(30000));
    for (int i = 0; i < IslemIDler.size(); ++i) {
        // Passing yazma.Tr makes the builder work inside this transaction; the commit after the
        // loop depends on that.
        BelgeEntegrasyonu::BelgeEntegrasyonuYap(Db, yazma.Tr, IslemIDler.at(i));
        // Reported before the commit: even when the position equals the total, nothing is final
        // yet. An exception thrown by Ilerleme also leaves the function before Onayla.
        if (Ilerleme) Ilerleme(i + 1, int(IslemIDler.size()));
    }
    yazma.Onayla();
}

void OnayDurumuYaz(fb::Database& Db, const QString& Harf, const QList<int>& IslemIDler,
                   const std::function<void(int, int)>& Ilerleme) {
    // Tested before the transaction opens, so a wrong letter touches nothing. The comparison is
    // exact, and a lower-case "e" is refused.
    if (Harf != QLatin1String("E") && Harf != QLatin1String("H"))
        throw std::invalid_argument("approval letter must be E or H");
    OrtakIslemler::TSorguKapsami::TYazma yazma(Db, OrtakIslemler::KayitIslemiParametreleri(30000));
    // The SQL of the three statements is set once; the loop only changes their parameters.
    fb::Statement satirlar(&Db, &yazma.Tr), baslik(&Db, &yazma.Tr), fis(&Db, &yazma.Tr);
    satirlar.SetSQL(QStringLiteral("UPDATE ISLEMLER SET ENTEGRE_EDILSIN = :HARF WHERE ISLEM_ID = :ISLEM_ID"));
    baslik.SetSQL(QStringLiteral("UPDATE ISLEMLISTE SET ENTEGRE_EDILSIN = :HARF WHERE ISLEM_ID = :ISLEM_ID"));
    fis.SetSQL(QStringLiteral("UPDATE MUHFISLISTE SET KULLANICI_ONAYI = :ONAY WHERE ISLEM_ID = :ISLEM_ID"));
    // Documents store E or H, vouchers T or F. "E" therefore writes E to ISLEMLER and ISLEMLISTE
    // and T to MUHFISLISTE, the value that the approval filters above look for.
    const QString onay = Harf == QLatin1String("E") ? QStringLiteral("T") : QStringLiteral("F");
    for (int i = 0; i < IslemIDler.size(); ++i) {
        const int id = IslemIDler.at(i);
        for (fb::Statement* s : {&satirlar, &baslik}) {
            s->ParamByName(QStringLiteral("HARF"))->SetAsString(Harf);
            s->ParamByName(QStringLiteral("ISLEM_ID"))->SetAsInteger(id);
            s->ExecQuery();
        }
        fis.ParamByName(QStringLiteral("ONAY"))->SetAsString(onay);
        fis.ParamByName(QStringLiteral("ISLEM_ID"))->SetAsInteger(id);
        // A document that has no voucher yet matches no row here; its own rows still take the
        // letter.
        fis.ExecQuery();
        if (Ilerleme) Ilerleme(i + 1, int(IslemIDler.size()));
    }
    yazma.Onayla();
}

// Works from Fark as the check left it and does not read the totals again, so the list should come
// from a recent FisleriDenetle. No transaction is passed to the builder, so the vouchers do not
// share one here as they do in TopluYenidenOlustur. An exception ends the loop and the remaining
// vouchers are not tried.
int ToplamHatalilariYenidenOlustur(fb::Database& Db, const QList<TFisDurumu>& Fisler) {
    int n = 0;
    for (const TFisDurumu& f : Fisler)
        if (f.Fark != Currency()) {
            BelgeEntegrasyonu::BelgeEntegrasyonuYap(Db, f.IslemID);
            ++n;
        }
    return n;
}

int SilinmisFisleriTemizle(fb::Database& Db, const QList<TFisDurumu>& Fisler,
                           const std::function<void(int, int)>& Ilerleme) {
    // Counted beforehand because Ilerleme needs the total from its first call.
    const int toplam = int(std::count_if(Fisler.begin(), Fisler.end(),
                                         [](const TFisDurumu& f) { return f.HataFisKayitlardaYok; }));
    OrtakIslemler::TSorguKapsami::TYazma yazma(Db);
    fb::Transaction& tr = yazma.Tr;
    int n = 0;
    for (const TFisDurumu& f : Fisler)
        if (f.HataFisKayitlardaYok) {
            // n is still the number already removed: three vouchers give (0, 3), (1, 3) and (2,
            // 3), and (3, 3) is never sent.
            if (Ilerleme) Ilerleme(n, toplam);
            BelgeEntegrasyonu::BelgeEntegrasyonunuSil(Db, tr, f.IslemID);
            ++n;
        }
    // Until this commit no removal is final, so an exception in the loop never reaches it and the
    // removals are not committed.
    yazma.Onayla();
    return n;
}

} // namespace YevmiyeOnarimi
