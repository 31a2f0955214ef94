/*
 * Turns an instalment into a document of one header and two rows, lists the open ones, and keeps
 * the paid mark in line with the collections. The mark is held twice, as KOD on the ISLEMLER rows
 * and as DURUM on the ISLEMLISTE header, and DurumYaz sets both. A collection names its instalment
 * by writing the instalment's document id into its own KOD2. BelgeAdimlariniKaydet has to run
 * before documents are saved or deleted, since the steps it registers are what mark, reopen and
 * protect instalments. Those steps work in the transaction they are handed and commit nothing
 * themselves.
 */
#include "modules/finance/Taksitler.h"

#include "core/lib/Donusumler.h"
#include "core/lib/Numaralandirmalar.h"
#include "modules/common/AlanOkuma.h"
#include "modules/common/SorguKapsami.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/types/Exception.h"
#include "platform/types/FormatSettings.h"

namespace Taksitler {

using namespace AlanOkuma;

using namespace OrtakIslemler;

namespace {

// Expects a statement standing on a row of kAcikTaksitSorgusu. The amount comes from BORC because
// that query picks the debit row.
TAcikTaksit SatirOku(fb::Statement& q) {
    TAcikTaksit t;
    t.IslemID = q.FieldByName(QStringLiteral("ISLEM_ID"))->AsInteger();
    t.CariKodu = KirpikMetin(q, "CARI_KOD");
    t.TaksitNo = KirpikMetin(q, "KOD2");
    t.BelgeNo = KirpikMetin(q, "BELGE_NO");
    t.Aciklama = KirpikMetin(q, "ACIKLAMA");
    t.TakipKodu = KirpikMetin(q, "TAKIP_KODU");
    t.BelgeTarihi = Zaman(q, "TARIH");
    t.Vade = Zaman(q, "VADE");
    const auto* borc = q.FieldByName(QStringLiteral("BORC"));
    t.Tutar = Para(borc);
    return t;
}

// TABLO_KODU 33 picks the debit row of the pair BelgeyiKur writes, so each instalment comes up
// once. The text ends inside its WHERE clause because callers append either an ORDER BY or a
// further condition.
constexpr const char* kAcikTaksitSorgusu =
    "SELECT ISLEM_ID, CARI_KOD, KOD2, BELGE_NO, ACIKLAMA, TAKIP_KODU, TARIH, VADE, BORC FROM ISLEMLER "
    "WHERE ISLEM_KODU = 59 AND TABLO_KODU = 33 AND KOD = '0' AND CARI_KOD = :CARI";

// The instalment a collection opens again: only while no other collection names it.
void Ac(fb::Database& Db, fb::Transaction& Tr, int TaksitID, int TahsilatID) {
    // TahsilEdilenTaksit gives 0 for a collection that names no instalment, and then there is
    // nothing to reopen.
    if (TaksitID < 1) return;
    fb::Statement q(&Db, &Tr);
    q.SetSQL(QStringLiteral("SELECT FIRST 1 1 FROM ISLEMLISTE WHERE ISLEM_KODU = 62 AND ISLEM_ID <> :ID AND "
                            "TRIM(KOD2) = :TAKSIT"));
    // The collection being saved or deleted may still have its header in the table, so it is left
    // out; otherwise it would itself keep the instalment marked as paid.
    q.ParamByName(QStringLiteral("ID"))->SetAsInteger(TahsilatID);
    q.ParamByName(QStringLiteral("TAKSIT"))->SetAsString(QString::number(TaksitID));
    q.ExecQuery();
    const bool baskasi = !q.Eof();
    q.Close();
    if (!baskasi) DurumYaz(Db, Tr, TaksitID, false);
}

} // namespace

// Reports the first gap only, as the label for the user and the name of the field. An amount of
// zero or less counts as missing.
TEksikAlan Denetle(const TTaksitGirdisi& G) {
    if (G.TaksitNo.trimmed().isEmpty()) return {QStringLiteral("Taksit No"), QStringLiteral("aTaksitNo")};
    if (G.Vade.isEmpty()) return {QStringLiteral("Taksit Tarihi"), QStringLiteral("aTaksitTarihi")};
    if (G.Tutar <= Currency()) return {QStringLiteral("Taksit Tutarı"), QStringLiteral("aTaksitTutari")};
    return {};
}

// Fills the header from the input and builds the rows anew. Texts are cut to fixed lengths, and
// the rows copy the cut values from the header so that the two agree.
void BelgeyiKur(const TTaksitGirdisi& G, TBelgeKaydi& Belge) {
    TIslemListesiKaydi& b = Belge.Baslik;
    b.ISLEM_KODU = ikTaksitTahakkuk;
    b.CARI_KOD = G.CariKodu.trimmed().left(30);
    b.TARIH = G.BelgeTarihi;
    b.BELGE_NO = G.BelgeNo.left(30);
    b.TUTAR2 = G.BelgeTutari;
    b.KOD2 = G.TaksitNo.left(30);
    b.VADE = G.Vade;
    b.TUTAR = G.Tutar;
    b.ACIKLAMA = G.Aciklama.left(100);
    b.TAKIP_KODU = G.TakipKodu.left(30);
    b.DURUM = G.Odendi ? 1 : 0;

    TIslemKaydi s;
    s.ISLEM_KODU = ikTaksitTahakkuk;
    s.CARI_KOD = b.CARI_KOD;
    s.TARIH = b.TARIH;
    s.BELGE_NO = b.BELGE_NO;
    s.KOD2 = b.KOD2;
    s.VADE = b.VADE;
    s.ACIKLAMA = b.ACIKLAMA;
    s.KOD = G.Odendi ? QStringLiteral("1") : QStringLiteral("0");
    // Rounded once and used for both rows, so debit and credit are equal.
    const Currency tutar = Donusumler::TutarYuvarlaCurrency(G.Tutar);
    // Without this, building into a document that already has rows would add a second pair.
    Belge.Satirlar.clear();
    TIslemKaydi borc = s;
    borc.BORC = tutar;
    borc.TABLO_KODU = tkTaksit;
    borc.MUHASEBE_KODU = QStringLiteral("940 50");
    borc.HESAP_ADI = QStringLiteral("Taksitler Borçlu Hesap");
    Belge.Satirlar.push_back(borc);
    TIslemKaydi alacak = s;
    alacak.ALACAK = tutar;
    // The credit row carries the same KOD as the debit row, but its 0 here keeps it out of the
    // queries for open instalments.
    alacak.TABLO_KODU = 0;
    alacak.MUHASEBE_KODU = QStringLiteral("940 51");
    alacak.HESAP_ADI = QStringLiteral("Taksitler Alacaklı Hesap");
    Belge.Satirlar.push_back(alacak);
}

// The way back from BelgeyiKur. The amount is taken from the header, not from the rounded rows.
TTaksitGirdisi BelgedenOku(const TBelgeKaydi& Belge) {
    const TIslemListesiKaydi& b = Belge.Baslik;
    TTaksitGirdisi g;
    g.CariKodu = b.CARI_KOD;
    g.BelgeTarihi = b.TARIH;
    g.BelgeNo = b.BELGE_NO;
    g.BelgeTutari = b.TUTAR2;
    g.TaksitNo = b.KOD2;
    g.Vade = b.VADE;
    g.Tutar = b.TUTAR;
    g.Aciklama = b.ACIKLAMA;
    g.TakipKodu = b.TAKIP_KODU;
    // The rows say whether it is paid: a collection marks them, whatever the header held.
    g.Odendi = b.DURUM == 1;
    // With DURUM 0 on the header and KOD "1" on the debit row, the instalment counts as paid. The
    // header's value stands only when the document has no such row.
    for (const TIslemKaydi& s : Belge.Satirlar)
        if (s.TABLO_KODU == tkTaksit) g.Odendi = s.KOD.trimmed() == QLatin1String("1");
    return g;
}

// The earliest due date comes first, and instalments due on the same day follow their document
// ids. A blank account code returns an empty list without a query.
std::vector<TAcikTaksit> AcikTaksitler(fb::Database& Db, const QString& CariKodu) {
    std::vector<TAcikTaksit> r;
    if (CariKodu.trimmed().isEmpty()) return r;
    OrtakIslemler::TSorguKapsami::TOkuma okuma(Db);
    fb::Statement& q = okuma.Q;
    q.SetSQL(QString::fromLatin1(kAcikTaksitSorgusu) + QStringLiteral(" ORDER BY VADE, ISLEM_ID"));
    q.ParamByName(QStringLiteral("CARI"))->SetAsString(CariKodu.trimmed());
    q.ExecQuery();
    for (; !q.Eof(); q.Next())
        r.push_back(SatirOku(q));
    return r;
}

// The query in three parts: columns, condition and order. Whoever runs it must bind :CARI. The
// condition is the same as in kAcikTaksitSorgusu and must change together with it, or the user
// could pick an instalment that AcikTaksitBul then refuses. The LEFT JOIN keeps instalments whose
// account has no CARI row.
QStringList SecimSorgusu() {
    return {
        QStringLiteral("SELECT I.ID, I.ISLEM_ID, I.ISLEM_KODU, I.TABLO_KODU, I.CARI_KOD, C.UNVANI, I.KOD2, "
                       "I.VADE, I.BELGE_NO, I.BORC, I.KOD, I.TARIH, I.ACIKLAMA, I.DOVIZ_CINSI, "
                       "I.TAKIP_KODU FROM ISLEMLER I LEFT JOIN CARI C ON C.KODU = I.CARI_KOD"),
        QStringLiteral(
            "WHERE I.ISLEM_KODU = 59 AND I.TABLO_KODU = 33 AND I.KOD = '0' AND I.CARI_KOD = :CARI"),
        QStringLiteral("ORDER BY I.VADE, I.ISLEM_ID")};
}

// With Tr given, the lookup runs inside it and sees changes not yet committed there; the
// collection's save step depends on that. Without it, a read transaction of its own is started and
// committed here. Taksit may be null and is left untouched when nothing is found.
bool AcikTaksitBul(fb::Database& Db, fb::Transaction* Tr, int IslemID, const QString& CariKodu,
                   TAcikTaksit* Taksit) {
    if (IslemID < 1 || CariKodu.trimmed().isEmpty()) return false;
    fb::Transaction kendi(&Db);
    if (!Tr) {
        kendi.TRParams = fb::Transaction::ReadParams();
        kendi.StartTransaction();
    }
    fb::Statement q(&Db, Tr ? Tr : &kendi);
    q.SetSQL(QString::fromLatin1(kAcikTaksitSorgusu) + QStringLiteral(" AND ISLEM_ID = :ID"));
    q.ParamByName(QStringLiteral("CARI"))->SetAsString(CariKodu.trimmed());
    q.ParamByName(QStringLiteral("ID"))->SetAsInteger(IslemID);
    q.ExecQuery();
    const bool var = !q.Eof();
    if (var && Taksit) *Taksit = SatirOku(q);
    q.Close();
    if (!Tr) kendi.Commit();
    return var;
}

// Writes into the caller's transaction and leaves the commit to it. The first update has no
// TABLO_KODU condition, so debit and credit rows both change. The test on kind 59 keeps an id of
// another document kind from being marked, and an unknown id changes nothing without an error.
void DurumYaz(fb::Database& Db, fb::Transaction& Tr, int IslemID, bool Odendi) {
    fb::Statement q(&Db, &Tr);
    q.SetSQL(QStringLiteral("UPDATE ISLEMLER SET KOD = :KOD WHERE ISLEM_ID = :ID AND ISLEM_KODU = 59"));
    q.ParamByName(QStringLiteral("KOD"))->SetAsString(Odendi ? QStringLiteral("1") : QStringLiteral("0"));
    q.ParamByName(QStringLiteral("ID"))->SetAsInteger(IslemID);
    q.ExecQuery();
    q.Close();
    fb::Statement h(&Db, &Tr);
    h.SetSQL(QStringLiteral("UPDATE ISLEMLISTE SET DURUM = :DURUM WHERE ISLEM_ID = :ID AND ISLEM_KODU = 59"));
    h.ParamByName(QStringLiteral("DURUM"))->SetAsInteger(Odendi ? 1 : 0);
    h.ParamByName(QStringLiteral("ID"))->SetAsInteger(IslemID);
    h.ExecQuery();
}

// Goes by the debit row and not by the header, as BelgedenOku does. An instalment that does not
// exist counts as not paid.
bool OdendiMi(fb::Database& Db, int IslemID) {
    OrtakIslemler::TSorguKapsami::TOkuma okuma(Db);
    fb::Statement& q = okuma.Q;
    q.SetSQL(QStringLiteral(
        "SELECT FIRST 1 KOD FROM ISLEMLER WHERE ISLEM_ID = :ID AND ISLEM_KODU = 59 AND TABLO_KODU = 33"));
    q.ParamByName(QStringLiteral("ID"))->SetAsInteger(IslemID);
    q.ExecQuery();
    const bool odendi = !q.Eof() && KirpikMetin(q, "KOD") == QLatin1String("1");
    return odendi;
}

// KOD2 is free text, so only a whole positive number counts: "125" gives 125, while an empty text,
// "A12", "-3" or a number too large for an int gives 0.
int TahsilEdilenTaksit(const TIslemListesiKaydi& Baslik) {
    bool ok = false;
    const int id = Baslik.KOD2.trimmed().toInt(&ok);
    return ok && id > 0 ? id : 0;
}

void BelgeAdimlariniKaydet() {
    TBelgeTuruAdimlari a;
    a.Kaydedilirken = [](fb::Database& Db, fb::Transaction& Tr, const TIslemListesiKaydi* Eski,
                         const TIslemListesiKaydi& Yeni) {
        const int taksit = TahsilEdilenTaksit(Yeni);
        // The instalment named before is opened first. If a collection moves from instalment 125
        // to 130, 125 is opened unless another collection names it, then 130 is checked and marked
        // paid. If it stays on 125, the check below would refuse it without this step, as it is
        // still marked paid.
        if (Eski) Ac(Db, Tr, TahsilEdilenTaksit(*Eski), Yeni.ISLEM_ID);
        // Comes after the reopening, so a collection that no longer names an instalment still
        // frees the one it had.
        if (taksit < 1) return;
        // Only an open instalment of the voucher's own account is collected; a re-save of the same
        // collection finds it opened again just above.
        if (!AcikTaksitBul(Db, &Tr, taksit, Yeni.CARI_KOD))
            throw Exception(
                QStringLiteral("%1 Kayıt Nolu Taksit Bu Cari Hesabın Ödenmemiş Taksitleri Arasında "
                               "Bulunamadı.")
                    .arg(taksit));
        DurumYaz(Db, Tr, taksit, true);
    };
    // The collection's own id is passed so that its header, if still stored, does not count as
    // another collection.
    a.Silinirken = [](fb::Database& Db, fb::Transaction& Tr, const TIslemListesiKaydi& Eski) {
        Ac(Db, Tr, TahsilEdilenTaksit(Eski), Eski.ISLEM_ID);
    };
    BelgeTuruAdimlariKaydet(ikTaksitOdemesi, std::move(a));

    // An instalment a collection names stays while the collection does: deleting it would leave the
    // collection pointing at nothing, and its paid mark with no instalment to open again.
    TBelgeTuruAdimlari t;
    // Throwing is how this step refuses the deletion; a plain return lets it go on. The first
    // collection found is enough, and its number and date are read before the statement is closed
    // because the message needs them.
    t.Silinirken = [](fb::Database& Db, fb::Transaction& Tr, const TIslemListesiKaydi& Eski) {
        fb::Statement q(&Db, &Tr);
        q.SetSQL(QStringLiteral("SELECT FIRST 1 BELGE_NO, TARIH FROM ISLEMLISTE WHERE ISLEM_KODU = 62 AND "
                                "TRIM(KOD2) = :TAKSIT"));
        q.ParamByName(QStringLiteral("TAKSIT"))->SetAsString(QString::number(Eski.ISLEM_ID));
        q.ExecQuery();
        if (q.Eof()) return;
        const QString no = KirpikMetin(q, "BELGE_NO");
        const TDateTime tarih = Zaman(q, "TARIH");
        q.Close();
        throw Exception(
            QStringLiteral("Bu taksit %1 tarihli %2 nolu tahsilatla ödenmiş. Taksiti silmeden önce "
                           "tahsilatı silin.")
                .arg(SysUtils::DateToStr(tarih), no.trimmed()));
    };
    BelgeTuruAdimlariKaydet(ikTaksitTahakkuk, std::move(t));
}

} // namespace Taksitler
