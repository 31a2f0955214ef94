/*
 * Proposes the next document number or master-record code by reading the last one stored and
 * stepping it with Donusumler::BelgeNoArttir, and tests whether a number is taken. The plain
 * proposals lock nothing, so two callers can be given the same number. BelgeNoCek and EFaturaNoCek
 * are for saves: unless the caller already holds the turn, they first lock a GNL_NUMARALAR row
 * through SeriKilidiAl, then propose inside the caller's transaction and step on past numbers in
 * use. That lock ends with the transaction, so the number has to be stored in the same one. Two
 * program settings decide which stored number counts as the last.
 */
#include "modules/common/Numaralama.h"

#include "core/lib/Donusumler.h"
#include "core/lib/DonusumlerAdres.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/schema/OrtakIslemler.h"
#include "modules/common/AlanOkuma.h"
#include "modules/common/SorguKapsami.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"

#include <QElapsedTimer>

namespace OrtakIslemler {

namespace {

// When on, the last number is looked for on the kind's latest date; when off, at its highest
// ISLEM_ID.
constexpr uint8_t AyarBelgeNoArtisTarih = 59;
// When on, numbering stays within the typed series. BelgeNoUret tests it before the date setting,
// which then plays no part there, even if the typed text is empty.
constexpr uint8_t AyarBelgeNoArtmasin = 120;

using ProgramAyarlari::AyarEvet;

// Applied before a series is read or locked, so a purchase return reads the last sales invoice and
// locks the same GNL_NUMARALAR row.
int SeriKodu(int IslemKodu) {
    // Purchase returns share the sales-invoice series.
    return IslemKodu == ikAlisIadeFaturasi ? int(ikSatisFaturasi) : IslemKodu;
}

// Pads with zeros on the left and never cuts: 42 with six digits gives "000042", 1234567 stays as
// it is, and a Hane of 0 means no padding. The value passes through double, which is exact for
// whole numbers up to 2^53.
QString SiraMetni(Extended Sira, int Hane) {
    QString s = QString::number(double(Sira), 'f', 0);
    if (s.size() < Hane) s = QString(Hane - s.size(), u'0') + s;
    return s;
}

// The first column of the first row, or the empty text.
QString IlkDeger(TSorguKapsami& q) {
    q.Calistir();
    const QString r = q.St().Eof() ? QString() : AlanOkuma::Metin(q.St().Fields(0));
    q.Bitir();
    return r;
}

// The highest ISLEM_ID decides, not the number itself: if id 50 holds "A 000009" and id 51 holds
// "A 000003", the result is "A 000003". Empty when the kind has no header.
QString SonBelgeNoKimlikSirasi(fb::Database& Db, fb::Transaction* Tr, int Kod) {
    TSorguKapsami q(Db, Tr,
                    QStringLiteral("SELECT FIRST 1 BELGE_NO FROM ISLEMLISTE WHERE ISLEM_KODU = :ISLEM_KODU "
                                   "ORDER BY ISLEM_ID DESC"));
    q.St().ParamByName(QStringLiteral("ISLEM_KODU"))->SetAsInteger(Kod);
    return IlkDeger(q);
}

// The greatest number on the kind's latest date, by series then counter (eight digits at least).
QString SonBelgeNoTarihSirasi(fb::Database& Db, fb::Transaction* Tr, int Kod) {
    TSorguKapsami q(
        Db, Tr,
        QStringLiteral("SELECT BELGE_NO FROM ISLEMLISTE WHERE ISLEM_KODU = :ISLEM_KODU AND TARIH = "
                       "(SELECT MAX(TARIH) FROM ISLEMLISTE WHERE ISLEM_KODU = :ISLEM_KODU) "
                       "ORDER BY BELGE_NO COLLATE PXW_TURK DESC"));
    q.St().ParamByName(QStringLiteral("ISLEM_KODU"))->SetAsInteger(Kod);
    q.Calistir();
    QString secilen, secilenAnahtar;
    bool ilk = true;
    // Every number of that date is read, because the winner is chosen by the key built here and
    // not by the order of the query.
    while (!q.St().Eof()) {
        const QString no = AlanOkuma::Metin(q.St().Fields(0));
        Donusumler::TBelgeNo b;
        Donusumler::BelgeNoAyristir(no, b);
        // The padding makes text comparison follow the counter: in series A, 9 and 10 become "A
        // 00000009" and "A 00000010", whereas unpadded "9" would sort above "10".
        const QString anahtar = b.Seri + u' ' + SiraMetni(b.Sira, 8);
        // Strictly greater, so among numbers with equal keys, such as the same counter written
        // with fewer zeros, the first in the query's descending order is kept.
        if (ilk || QString::compare(anahtar, secilenAnahtar, Qt::CaseSensitive) > 0) {
            secilen = no;
            secilenAnahtar = anahtar;
            ilk = false;
        }
        q.St().Next();
    }
    q.Bitir();
    return secilen;
}

// Takes the kind as given; callers that want the shared series pass the result of SeriKodu.
QString SonBelgeNo(fb::Database& Db, fb::Transaction* Tr, int Kod) {
    return AyarEvet(AyarBelgeNoArtisTarih) ? SonBelgeNoTarihSirasi(Db, Tr, Kod)
                                           : SonBelgeNoKimlikSirasi(Db, Tr, Kod);
}

// A null CariKod looks at all accounts. A HaricIslemID above 0 leaves that document's own header
// out, so that it does not count as a duplicate of itself; 0 leaves nothing out.
bool BelgeNoKullaniliyor(fb::Database& Db, fb::Transaction* Tr, const QString& BelgeNo, int IslemKodu,
                         const QString* CariKod, int HaricIslemID = 0) {
    // The number's index finds the few headers of that number; the kind is tested on those
    // (ISLEM_KODU + 0), since the kind's index would read the whole range of the kind's headers,
    // which grows with the firm-year.
    QString sql = QStringLiteral(
        "SELECT FIRST 1 1 FROM ISLEMLISTE WHERE ISLEM_KODU + 0 = :ISLEM_KODU AND BELGE_NO = :BELGE_NO");
    if (CariKod) sql += QStringLiteral(" AND CARI_KOD = :CARI_KOD");
    if (HaricIslemID > 0) sql += QStringLiteral(" AND ISLEM_ID <> :ISLEM_ID");
    TSorguKapsami q(Db, Tr, sql);
    q.St().ParamByName(QStringLiteral("ISLEM_KODU"))->SetAsInteger(IslemKodu);
    q.St().ParamByName(QStringLiteral("BELGE_NO"))->SetAsString(BelgeNo);
    // Each condition repeats the one that added the clause above, since a parameter can be set
    // only when its name stands in the SQL text.
    if (CariKod) q.St().ParamByName(QStringLiteral("CARI_KOD"))->SetAsString(*CariKod);
    if (HaricIslemID > 0) q.St().ParamByName(QStringLiteral("ISLEM_ID"))->SetAsInteger(HaricIslemID);
    q.Calistir();
    const bool var = !q.St().Eof();
    q.Bitir();
    return var;
}

} // namespace

QString BelgeNoUret(fb::Database& Db, const QString& EditorMetni, int IslemKodu, int Adim,
                    fb::Transaction* Tr) {
    const int kod = SeriKodu(IslemKodu);
    QString son;
    if (AyarEvet(AyarBelgeNoArtmasin)) {
        // The trimmed text is used as a prefix; blank text falls back to the header with the
        // highest id.
        const QString seri = EditorMetni.trimmed();
        if (seri.isEmpty()) {
            son = SonBelgeNoKimlikSirasi(Db, Tr, kod);
        } else {
            // STARTING WITH: a "%" or "_" the user typed is a letter of the number, not a pattern.
            TSorguKapsami q(
                Db, Tr,
                QStringLiteral("SELECT FIRST 1 BELGE_NO FROM ISLEMLISTE WHERE ISLEM_KODU = :ISLEM_KODU "
                               "AND BELGE_NO STARTING WITH :SERI ORDER BY BELGE_NO DESC"));
            q.St().ParamByName(QStringLiteral("ISLEM_KODU"))->SetAsInteger(kod);
            q.St().ParamByName(QStringLiteral("SERI"))->SetAsString(seri);
            son = IlkDeger(q);
        }
    } else {
        son = SonBelgeNo(Db, Tr, kod);
    }
    // With no matching header son is empty, and BelgeNoArttir begins with its own first number.
    return Donusumler::BelgeNoArttir(son, Adim);
}

// Neither the typed-series setting nor SeriKodu is applied: a purchase return continues after the
// last purchase return, not after the last sales invoice.
QString BelgeNoUretMetin(fb::Database& Db, int IslemKodu, int Adim, fb::Transaction* Tr) {
    return Donusumler::BelgeNoArttir(SonBelgeNo(Db, Tr, IslemKodu), Adim);
}

QString OnEkliBelgeNoUret(fb::Database& Db, const QString& Seri, int IslemKodu, fb::Transaction* Tr) {
    const int kod = SeriKodu(IslemKodu);
    const QString seri = Donusumler::BuyukHarfTR(Seri).trimmed();
    // Without a series, or with the typed-series setting off, the trimmed upper-case text goes
    // back as it is and no query runs.
    if (seri.isEmpty() || !AyarEvet(AyarBelgeNoArtmasin)) return seri;
    // BELGE_NO breaks ties, which matters for the date order, where many headers can share one
    // TARIH.
    const QString sira = AyarEvet(AyarBelgeNoArtisTarih) ? QStringLiteral("TARIH DESC, BELGE_NO DESC")
                                                         : QStringLiteral("ISLEM_ID DESC, BELGE_NO DESC");
    TSorguKapsami q(
        Db, Tr,
        QStringLiteral("SELECT FIRST 1 BELGE_NO FROM ISLEMLISTE WHERE ISLEM_KODU = :ISLEM_KODU AND "
                       "(BELGE_NO STARTING WITH :S1 OR BELGE_NO STARTING WITH :S2 OR BELGE_NO "
                       "STARTING WITH :S3) ORDER BY ") +
            sira);
    q.St().ParamByName(QStringLiteral("ISLEM_KODU"))->SetAsInteger(kod);
    // A blank, dot or hyphen must follow the series, so typing "A" finds "A 000005" but not "AB
    // 000005".
    q.St().ParamByName(QStringLiteral("S1"))->SetAsString(seri + u' ');
    q.St().ParamByName(QStringLiteral("S2"))->SetAsString(seri + u'.');
    q.St().ParamByName(QStringLiteral("S3"))->SetAsString(seri + u'-');
    q.Calistir();
    const bool bulundu = !q.St().Eof();
    const QString no = bulundu ? AlanOkuma::Metin(q.St().Fields(0)) : QString();
    q.Bitir();
    Donusumler::TBelgeNo b;
    Donusumler::BelgeNoAyristir(Donusumler::BelgeNoArttir(bulundu ? no : seri, 1), b);
    // The digit count of a found number is carried over, while a new series starts with six
    // digits: "a" becomes "A 000001".
    const int hane = bulundu ? b.HaneSayisi : 6;
    if (!b.Seri.isEmpty()) return (b.Seri + u' ' + SiraMetni(b.Sira, hane)).trimmed();
    return SiraMetni(b.Sira, bulundu ? 0 : 6);
}

QString EFaturaSiraNoUret(fb::Database& Db, fb::Transaction* Tr) {
    TSorguKapsami q(
        Db, Tr,
        QStringLiteral("SELECT FIRST 1 BELGE_NO FROM ISLEMLISTE WHERE ISLEM_KODU = :ISLEM_KODU AND "
                       "EFATURADIR = 'T' ORDER BY ISLEM_ID DESC"));
    q.St().ParamByName(QStringLiteral("ISLEM_KODU"))->SetAsInteger(int(ikSatisFaturasi));
    q.Calistir();
    const bool bulundu = !q.St().Eof();
    const QString no = bulundu ? AlanOkuma::Metin(q.St().Fields(0)) : QString();
    q.Bitir();
    if (!bulundu) return QStringLiteral("000000001");
    Donusumler::TBelgeNo b;
    // The first seven characters are the series (three) and the year (four), as EFaturaNoCek
    // builds them. From "ABC2024000000041" the part "000000041" is taken and "000000042" returned;
    // series and year do not restart the count.
    Donusumler::BelgeNoAyristir(no.mid(7, 9), b);
    return SiraMetni(b.Sira + 1, 9);
}

namespace {

// The code after the one of the record created last. Ilk: the first code, when no record holds one
// (without it, the counter's own first "0000001").
QString SonrakiKod(fb::Database& Db, const char* Tablo, const char* Sutun, int KambiyoTuru, int Adim,
                   const char* Ilk = nullptr) {
    // Table and column names cannot be SQL parameters, so they are put into the text; the callers
    // here pass fixed literals. A KambiyoTuru of 0 means no filter. The row with the highest ID
    // decides, even if an older record has a greater code.
    QString sql = QStringLiteral("SELECT FIRST 1 %1 FROM %2").arg(QLatin1String(Sutun), QLatin1String(Tablo));
    if (KambiyoTuru > 0) sql += QStringLiteral(" WHERE KAMBIYO_TURU = :KAMBIYO_TURU");
    sql += QStringLiteral(" ORDER BY ID DESC");
    TSorguKapsami q(Db, nullptr, sql);
    if (KambiyoTuru > 0) q.St().ParamByName(QStringLiteral("KAMBIYO_TURU"))->SetAsInteger(KambiyoTuru);
    const QString son = IlkDeger(q);
    // A last record whose code is empty or blank is treated like an empty table.
    if (Ilk && son.trimmed().isEmpty()) return QString::fromLatin1(Ilk);
    return Donusumler::BelgeNoArttir(son, Adim);
}

// Compares the whole code, so "K00001" passes unchanged when Eski is "00001".
QString Degistir(const QString& Kod, const char* Eski, const char* Yeni) {
    return Kod == QLatin1String(Eski) ? QString::fromLatin1(Yeni) : Kod;
}

} // namespace

QString SonrakiStokKodu(fb::Database& Db, int Adim) {
    return SonrakiKod(Db, "STOK", "STOK_KODU", 0, Adim);
}
QString SonrakiServisUrunKodu(fb::Database& Db, int Adim) {
    return SonrakiKod(Db, "TS_URUN", "URUN_KODU", 0, Adim);
}
QString SonrakiServisBelgeNo(fb::Database& Db, int Adim) {
    return Degistir(SonrakiKod(Db, "TS_SERVIS", "BELGE_NO", 0, Adim, "TS000001"), "00001", "TS000001");
}
QString SonrakiCariKodu(fb::Database& Db, int Adim) {
    return SonrakiKod(Db, "CARI", "KODU", 0, Adim);
}
// The filter on KAMBIYO_TURU 2 keeps this run apart from SonrakiVerilenSenetNo, which reads the
// same table with 3.
QString SonrakiAlinanSenetNo(fb::Database& Db, int Adim) {
    return SonrakiKod(Db, "KAMBIYO", "BELGE_NO", 2, Adim);
}
QString SonrakiVerilenSenetNo(fb::Database& Db, int Adim) {
    return SonrakiKod(Db, "KAMBIYO", "BELGE_NO", 3, Adim);
}
QString SonrakiIsyeriKodu(fb::Database& Db, int Adim) {
    return SonrakiKod(Db, "UYEISYERI", "ISYERI_KODU", 0, Adim);
}
QString SonrakiKasaKodu(fb::Database& Db, int Adim) {
    return Degistir(SonrakiKod(Db, "KASA", "KASA_KODU", 0, Adim), "00001", "00");
}
QString SonrakiBankaKodu(fb::Database& Db, int Adim) {
    return Degistir(SonrakiKod(Db, "BANKALAR", "KODU", 0, Adim), "00001", "01");
}
QString SonrakiGiderKodu(fb::Database& Db, int Adim) {
    return SonrakiKod(Db, "GIDER", "KOD", 0, Adim);
}
QString SonrakiGelirKodu(fb::Database& Db, int Adim) {
    return SonrakiKod(Db, "GELIR", "KOD", 0, Adim);
}

// No document is left out of the test, so a stored document that carries this number finds itself.
bool BelgeNoVarMi(fb::Database& Db, const QString& BelgeNo, int IslemKodu, fb::Transaction* Tr) {
    return BelgeNoKullaniliyor(Db, Tr, BelgeNo, IslemKodu, nullptr);
}
bool BelgeNoVarMiMetin(fb::Database& Db, const QString& BelgeNo, int IslemKodu, fb::Transaction* Tr) {
    return BelgeNoKullaniliyor(Db, Tr, BelgeNo, IslemKodu, nullptr);
}
bool CariBelgeNoVarMi(fb::Database& Db, const QString& BelgeNo, int IslemKodu, const QString& CariKod,
                      fb::Transaction* Tr) {
    return BelgeNoKullaniliyor(Db, Tr, BelgeNo, IslemKodu, &CariKod);
}

namespace {

// Locks the area's GNL_NUMARALAR row(s) in the caller's transaction until it ends. The row is made
// first (own short transaction) when missing; an update of a row another transaction holds waits,
// and after that transaction commits the statement is run again on the new row version.
void SeriKilidiAl(fb::Database& Db, fb::Transaction& Tr, int Alan, int BeklemeSuresiMs) {
    QElapsedTimer sure;
    sure.start();
    for (;;) {
        try {
            // The write itself is the lock; the numbers handed out come from ISLEMLISTE, not from
            // DEGERI. The counter returns to 1 on reaching 2147483642, which keeps it inside a
            // 32-bit integer.
            TSorguKapsami q(
                Db, &Tr,
                QStringLiteral("UPDATE GNL_NUMARALAR SET DEGERI = CASE WHEN COALESCE(DEGERI, 0) >= "
                               "2147483642 THEN 1 ELSE COALESCE(DEGERI, 0) + 1 END WHERE ALAN_NO = :ALAN"));
            q.St().ParamByName(QStringLiteral("ALAN"))->SetAsInteger(Alan);
            q.Calistir();
            const bool kilitli = q.St().RowsAffected() > 0;
            q.Bitir();
            if (kilitli) return;
            // No row was updated, so nothing is locked yet. After the row is made the loop runs
            // the update again, because only an update in Tr holds the lock for the caller.
            GenelNumaraArttir(Db, Alan);
        } catch (const fb::FbError& e) {
            const bool cakisma = e.HasCode(fb::gds::UpdateConflict) || e.HasCode(fb::gds::Deadlock) ||
                                 e.HasCode(fb::gds::LockConflict) || e.HasCode(fb::gds::LockTimeout);
            // Errors other than lock conflicts leave at once. Conflicts are retried until the time
            // is used up; the clock is read only after a failure, so one long wait inside the
            // statement can exceed BeklemeSuresiMs.
            if (!cakisma || sure.elapsed() > BeklemeSuresiMs) throw;
        }
    }
}

} // namespace

// A caller that takes the turn itself must use this area. Kinds have to stay below 1000, or the
// sum would reach EFaturaKilitAlani.
int BelgeNoSeriAlani(int IslemKodu) {
    return BelgeNoKilitAlani + SeriKodu(IslemKodu);
}

QString BelgeNoCek(fb::Database& Db, fb::Transaction& Tr, int IslemKodu, int IslemID, int BeklemeSuresiMs,
                   bool SiraAlindi) {
    const int kod = SeriKodu(IslemKodu);
    // The lock comes before the last number is read; the other way round, two saves could read the
    // same last number and both step to the same next one.
    if (!SiraAlindi) SeriKilidiAl(Db, Tr, BelgeNoSeriAlani(IslemKodu), BeklemeSuresiMs);
    // The editor text is empty, so with the typed-series setting on the number follows the header
    // with the highest id. Passing Tr keeps the reading in the transaction that holds the lock.
    QString no = BelgeNoUret(Db, QString(), IslemKodu, 1, &Tr);
    // Moved on past numbers stored by other documents (a number typed by hand further on).
    for (int i = 0; i < 100000 && BelgeNoKullaniliyor(Db, &Tr, no, kod, nullptr, IslemID); ++i)
        no = Donusumler::BelgeNoArttir(no, 1);
    return no;
}

QString EFaturaNoCek(fb::Database& Db, fb::Transaction& Tr, const QString& Seri, int Yil, int BeklemeSuresiMs,
                     bool SiraAlindi) {
    // One area serves all series and years, because they share one running sequence.
    if (!SiraAlindi) SeriKilidiAl(Db, Tr, EFaturaKilitAlani, BeklemeSuresiMs);
    // Always seven characters for a year of up to four digits: "AB" and 2024 give "AB 2024".
    // EFaturaSiraNoUret relies on this width when it cuts out the sequence.
    const QString bas = Seri.left(3).leftJustified(3, u' ') + QString::number(Yil).rightJustified(4, u'0');
    Donusumler::TBelgeNo b;
    Donusumler::BelgeNoAyristir(EFaturaSiraNoUret(Db, &Tr), b);
    // The last entered e-invoice (by id) need not hold the greatest sequence when ids were taken
    // before the saves that committed them; a number already stored is never given again.
    for (int i = 0; i < 100000; ++i, b.Sira += 1) {
        // The whole number is compared, so sequence 42 held under another series or year does not
        // block this one. The kind is not tested: any header marked as an e-invoice counts.
        const QString no = bas + SiraMetni(b.Sira, 9);
        TSorguKapsami q(
            Db, &Tr,
            QStringLiteral("SELECT FIRST 1 1 FROM ISLEMLISTE WHERE BELGE_NO = :BELGE_NO AND EFATURADIR = "
                           "'T'"));
        q.St().ParamByName(QStringLiteral("BELGE_NO"))->SetAsString(no);
        q.Calistir();
        const bool var = !q.St().Eof();
        q.Bitir();
        if (!var) return no;
    }
    return bas + SiraMetni(b.Sira, 9);
}

} // namespace OrtakIslemler
