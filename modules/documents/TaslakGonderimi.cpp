/*
 * Carries one stored draft from the database to the integrator and back, with a TTaslakFatura
 * handed from step to step. TaslakFaturaOku fills it, TaslakFaturaGonder and SonKopyayiIndir work
 * on that struct and the integrator's connection alone, and GonderimSonucunuYaz returns to the
 * database. Var and the answer's Basarili gate the later steps, so a draft that was not found
 * sends and writes nothing. SonKopyayiIndir has to run before GonderimSonucunuYaz, which stores
 * the SonKopya it leaves.
 */
#include "modules/documents/TaslakGonderimi.h"

#include "core/db/VeriKatmani.h"
#include "einvoice/integration/EFaturaKutusu.h"
#include "modules/common/SorguKapsami.h"
#include "modules/documents/BelgeZinciri.h"
#include "modules/documents/EFaturaPostaKutusu.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

namespace OrtakIslemler {

using EntegratorBaglantisi::TBasitSonuc;

namespace {

QString Metin(fb::Statement& q, const char* Ad) {
    return q.FieldByName(QString::fromLatin1(Ad))->AsString().trimmed();
}

} // namespace

// The key made by AnahtarUUID serves both queries, which share one read transaction. An empty key
// returns with Var false before any transaction is opened.
TTaslakFatura TaslakFaturaOku(fb::Database& Db, const QString& UUID) {
    TTaslakFatura t;
    t.UUID = AnahtarUUID(UUID);
    if (t.UUID.isEmpty()) return t;
    OrtakIslemler::TSorguKapsami::TOkuma okuma(Db);
    fb::Transaction& tr = okuma.Tr;
    {
        // COALESCE lets a row with a NULL structure count as a draft; with several drafts of one
        // UUID the lowest ID is taken.
        auto q = YeniKomut(
            Db, tr,
            QStringLiteral("SELECT FIRST 1 ID, FATURA_TURU, TC_VERGI_NO, UNVAN, FATURA_NO, FATURA_PROFILI, "
                           "XML FROM EFATURA WHERE UUID = :UUID AND COALESCE(FATURA_YAPISI, 0) = 0 "
                           "ORDER BY ID"));
        q->ParamByName(QStringLiteral("UUID"))->SetAsString(t.UUID);
        q->ExecQuery();
        if (!q->Eof()) {
            t.Var = true;
            t.ID = q->FieldByName(QStringLiteral("ID"))->AsInteger();
            t.FaturaTuru = q->FieldByName(QStringLiteral("FATURA_TURU"))->AsInteger();
            t.TcVergiNo = Metin(*q, "TC_VERGI_NO");
            t.Unvan = Metin(*q, "UNVAN");
            t.FaturaNo = Metin(*q, "FATURA_NO");
            t.Profil = Metin(*q, "FATURA_PROFILI");
            // Splitting at the line feed keeps empty lines, and a carriage return stays at the end
            // of its line. An empty text gives a list of one empty string, not an empty list.
            t.Belge = q->FieldByName(QStringLiteral("XML"))->AsString().split(u'\n');
        }
        q->Close();
    }
    // Only e-archive sending takes these fields; for other kinds EArsiv keeps its defaults. The
    // LEFT JOIN keeps the header's row even when its current account has no CARI record.
    if (t.Var && t.FaturaTuru == 1) {
        auto q = YeniKomut(
            Db, tr,
            QStringLiteral("SELECT FIRST 1 L.EFATURAPROFILI, L.ODEME_BANKA_KODU, L.ODEME_KOSULLARI, "
                           "L.EARSIV_GONDERIM_TARIHI, L.EARSIV_TASIYICI_VERGITC, "
                           "L.EARSIV_TASIYICI_UNVANI, L.EARSIV_ODEME_TARIHI, L.EARSIV_ODEME_ARACI_KODU, "
                           "C.EPOSTA FROM ISLEMLISTE L LEFT JOIN CARI C ON C.KODU = L.CARI_KOD "
                           "WHERE L.UUID = :UUID AND L.ISLEM_KODU IN (12, 13, 24) ORDER BY L.ID"));
        q->ParamByName(QStringLiteral("UUID"))->SetAsString(t.UUID);
        q->ExecQuery();
        if (!q->Eof()) {
            EFaturaGonderimi::TEArsivBilgisi& e = t.EArsiv;
            e.FaturaProfili = Metin(*q, "EFATURAPROFILI");
            e.OdemeBankaKodu = Metin(*q, "ODEME_BANKA_KODU");
            e.OdemeKosullari = Metin(*q, "ODEME_KOSULLARI");
            e.GonderimTarihi = q->FieldByName(QStringLiteral("EARSIV_GONDERIM_TARIHI"))->AsDateTime();
            e.TasiyiciVergiTC = Metin(*q, "EARSIV_TASIYICI_VERGITC");
            e.TasiyiciUnvani = Metin(*q, "EARSIV_TASIYICI_UNVANI");
            e.OdemeTarihi = q->FieldByName(QStringLiteral("EARSIV_ODEME_TARIHI"))->AsDateTime();
            e.OdemeAraciKodu = Metin(*q, "EARSIV_ODEME_ARACI_KODU");
            e.MailAdresi = Metin(*q, "EPOSTA");
        }
        q->Close();
    }
    return t;
}

TBasitSonuc TaslakFaturaGonder(EntegratorBaglantisi::TEntegrasyon& Entegrasyon, TTaslakFatura& t) {
    if (!t.Var) return {};
    QStringList belge = t.Belge; // the integrator's envelope goes around a copy
    switch (t.FaturaTuru) {
    case 0:
        return EFaturaGonderimi::EFaturaGonder(Entegrasyon, belge, t.UUID, t.TcVergiNo, t.Unvan, true);
    case 1:
        return EFaturaGonderimi::EArsivFaturaGonder(Entegrasyon, belge, t.UUID, t.TcVergiNo, t.Unvan,
                                                    t.EArsiv, true, t.Profil);
    default:
        return {};
    }
}

// Works in the caller's transaction and leaves the commit to it. The UUID is looked up in the
// header alone; both tables are then updated through its ISLEM_ID.
void FaturaNoIslemeYaz(fb::Database& Db, fb::Transaction& Tr, const QString& UUID, const QString& FaturaNo) {
    int islemID = 0;
    {
        auto q = YeniKomut(
            Db, Tr, QStringLiteral("SELECT FIRST 1 ISLEM_ID FROM ISLEMLISTE WHERE UUID = :UUID ORDER BY ID"));
        q->ParamByName(QStringLiteral("UUID"))->SetAsString(AnahtarUUID(UUID));
        q->ExecQuery();
        if (!q->Eof()) islemID = q->Fields(0)->AsInteger();
        q->Close();
    }
    // An unknown UUID or a blank number leaves both tables untouched; otherwise a blank would
    // overwrite the BELGE_NO already there.
    if (islemID == 0 || FaturaNo.trimmed().isEmpty()) return;
    for (const char* tablo : {"ISLEMLISTE", "ISLEMLER"}) {
        auto w = YeniKomut(Db, Tr,
                           QStringLiteral("UPDATE %1 SET BELGE_NO = :BELGE_NO WHERE ISLEM_ID = :ISLEM_ID")
                               .arg(QLatin1String(tablo)));
        w->ParamByName(QStringLiteral("BELGE_NO"))->SetAsString(FaturaNo);
        w->ParamByName(QStringLiteral("ISLEM_ID"))->SetAsInteger(islemID);
        w->ExecQuery();
    }
}

namespace {

// Gives 0 when no header carries the UUID, which the caller's condition takes as nothing to post.
int IslemIDBul(fb::Database& Db, fb::Transaction& Tr, const QString& UUID) {
    auto q = YeniKomut(
        Db, Tr, QStringLiteral("SELECT FIRST 1 ISLEM_ID FROM ISLEMLISTE WHERE UUID = :UUID ORDER BY ID"));
    q->ParamByName(QStringLiteral("UUID"))->SetAsString(AnahtarUUID(UUID));
    q->ExecQuery();
    const int id = q->Eof() ? 0 : q->Fields(0)->AsInteger();
    q->Close();
    return id;
}

} // namespace

void SonKopyayiIndir(EntegratorBaglantisi::TEntegrasyon& Entegrasyon, TTaslakFatura& t,
                     const TBasitSonuc& Sonuc) {
    // Cleared before the test, so a copy from an earlier attempt cannot be stored with this
    // answer.
    t.SonKopya.clear();
    if (!t.Var || !Sonuc.Basarili) return;
    QString metin;
    // The answer's own UUID goes first, and the draft's is used when the answer brings none or
    // only blanks.
    const QString uuid = Sonuc.UUID.trimmed().isEmpty() ? t.UUID : Sonuc.UUID.trimmed();
    const TBasitSonuc s =
        EFaturaKutusu::FaturaXMLVerisiIndir(Entegrasyon, uuid, 2, metin, t.FaturaTuru == 1, true);
    // A failed or blank download is not an error here: SonKopya stays empty, and
    // GonderimSonucunuYaz then leaves XML out of its UPDATE.
    if (s.Basarili && !metin.trimmed().isEmpty()) t.SonKopya = metin;
}

void GonderimSonucunuYaz(fb::Database& Db, const TTaslakFatura& t, const TBasitSonuc& Sonuc) {
    if (!t.Var || !Sonuc.Basarili) return;
    const QString no = Sonuc.InvoiceID.trimmed().left(16);
    try {
        TSorguKapsami::TYazma yazma(Db);
        fb::Transaction& tr = yazma.Tr;
        // The SET list and the parameters below follow the same two conditions and must change
        // together, since a parameter exists only when its column was added. With a number but no
        // copy the text is "UPDATE EFATURA SET FATURA_YAPISI = 2, FATURA_NO = :FATURA_NO WHERE ID
        // = :ID".
        QString sql = QStringLiteral("UPDATE EFATURA SET FATURA_YAPISI = 2");
        if (!no.isEmpty()) sql += QStringLiteral(", FATURA_NO = :FATURA_NO");
        if (!t.SonKopya.isEmpty()) sql += QStringLiteral(", XML = :XML");
        auto w = YeniKomut(Db, tr, sql + QStringLiteral(" WHERE ID = :ID"));
        if (!no.isEmpty()) w->ParamByName(QStringLiteral("FATURA_NO"))->SetAsString(no);
        if (!t.SonKopya.isEmpty()) w->ParamByName(QStringLiteral("XML"))->SetAsString(t.SonKopya);
        w->ParamByName(QStringLiteral("ID"))->SetAsInteger(t.ID);
        w->ExecQuery();
        w->Close();
        // Written before the voucher is built in the same transaction, so the build can see the
        // new BELGE_NO.
        if (!no.isEmpty()) FaturaNoIslemeYaz(Db, tr, t.UUID, no);
        // The integrator took the invoice: the document is posted, with its new number when it got one.
        if (const int islemID = IslemIDBul(Db, tr, t.UUID))
            if (IYevmiyeServisi* y = YevmiyeServisi()) y->BelgeEntegrasyonuYap(Db, tr, islemID);
        yazma.Onayla();
    } catch (const std::exception& e) {
        // The first transaction has already ended uncommitted when the try block was left, so this
        // one starts afresh. It writes the structure alone; the number and the final copy are not
        // saved on this path.
        TSorguKapsami::TYazma yazma(Db);
        auto w =
            YeniKomut(Db, yazma.Tr, QStringLiteral("UPDATE EFATURA SET FATURA_YAPISI = 2 WHERE ID = :ID"));
        w->ParamByName(QStringLiteral("ID"))->SetAsInteger(t.ID);
        w->ExecQuery();
        w->Close();
        yazma.Onayla();
        // Raised only after the commit above, so a caller catching it must not take it for a
        // failed send.
        throw Exception(GonderildiKayitHatasi + QStringLiteral("\n") + QString::fromUtf8(e.what()));
    }
}

} // namespace OrtakIslemler
