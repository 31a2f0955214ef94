/*
 * Switches a document between its own kind and the cancelled one, and reads the transaction list
 * for a grid. The changes run through Islem, which commits only when the work returns true:
 * BaslikTurleri locks and reads the header, then TurleriYaz writes header and lines. Cancelling
 * keeps the former kind in ISLEM_KODU2, and both the undo and AcilacakBelge depend on finding it
 * there. For the list, GorunumSutunlari reads the view's columns from Firebird's system tables,
 * and IslemleriOku accepts only those names.
 */
#include "modules/documents/TumIslemler.h"

#include "core/db/VeriKatmani.h"
#include "core/lib/KitaplikOturum.h"
#include "modules/common/AlanOkuma.h"
#include "modules/common/SorguKapsami.h"
#include "modules/documents/BelgeZinciri.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <stdexcept>

namespace TumIslemler {

namespace {

// Runs the work in a write transaction of its own, committed once; any error rolls it back.
template <class F> bool Islem(fb::Database& Db, F&& Is) {
    OrtakIslemler::TSorguKapsami::TYazma yazma(Db);
    const bool sonuc = Is(yazma.Tr);
    // A false answer skips the commit, so work that finds nothing to do changes nothing.
    if (sonuc) yazma.Onayla();
    return sonuc;
}

// The header's two kinds, its row locked against a second user doing the same.
bool BaslikTurleri(fb::Database& Db, fb::Transaction& Tr, int IslemID, int& Tur, int& Tur2) {
    fb::Statement q(&Db, &Tr);
    // The lock lasts until the transaction ends, so the kind the caller tests is still the stored
    // one when TurleriYaz replaces it.
    q.SetSQL(QStringLiteral("SELECT ISLEM_KODU, ISLEM_KODU2 FROM ISLEMLISTE WHERE ISLEM_ID = :ID WITH LOCK"));
    q.ParamByName(QStringLiteral("ID"))->SetAsInteger(IslemID);
    q.ExecQuery();
    if (q.Eof()) return false;
    Tur = q.Fields(0)->AsInteger();
    Tur2 = q.Fields(1)->AsInteger();
    q.Close();
    return true;
}

// The lines take the same pair of kinds as the header; whatever they held themselves is
// overwritten.
void TurleriYaz(fb::Database& Db, fb::Transaction& Tr, int IslemID, int Tur, int Tur2) {
    for (const char* tablo : {"ISLEMLER", "ISLEMLISTE"}) {
        fb::Statement st(&Db, &Tr);
        const QString sql =
            QStringLiteral("UPDATE %1 SET ISLEM_KODU = :TUR, ISLEM_KODU2 = :TUR2 WHERE ISLEM_ID = :ID")
                .arg(QLatin1String(tablo));
        // Set before the statement runs, so after a failure the session still holds the text of
        // the statement that failed.
        Kitaplik::Oturum().SonSQLMetni = sql;
        st.SetSQL(sql);
        st.ParamByName(QStringLiteral("TUR"))->SetAsInteger(Tur);
        st.ParamByName(QStringLiteral("TUR2"))->SetAsInteger(Tur2);
        st.ParamByName(QStringLiteral("ID"))->SetAsInteger(IslemID);
        st.ExecQuery();
    }
}

} // namespace

bool BelgeyiIptalEt(fb::Database& Db, int IslemID) {
    return Islem(Db, [&](fb::Transaction& tr) {
        int tur = 0, tur2 = 0;
        // A second cancel would put 66 into ISLEM_KODU2 and lose the former kind, hence the
        // refusal. A document of kind 12 becomes 66 with 12 beside it.
        if (!BaslikTurleri(Db, tr, IslemID, tur, tur2) || tur == IptalIslemKodu) return false;
        TurleriYaz(Db, tr, IslemID, IptalIslemKodu, tur);
        return true;
    });
}

bool IptalIsleminiGeriAl(fb::Database& Db, int IslemID) {
    return Islem(Db, [&](fb::Transaction& tr) {
        int tur = 0, tur2 = 0;
        // On a document that is not cancelled, ISLEM_KODU2 is no former kind and must not be
        // written back as one.
        if (!BaslikTurleri(Db, tr, IslemID, tur, tur2) || tur != IptalIslemKodu) return false;
        TurleriYaz(Db, tr, IslemID, tur2, 0);
        // Comes after the kinds are restored, so the voucher is built on the document's own kind;
        // an error here also takes the restored kinds back. With no ledger registered the kinds
        // are restored alone.
        if (OrtakIslemler::IYevmiyeServisi* y = OrtakIslemler::YevmiyeServisi())
            y->BelgeEntegrasyonuYap(Db, tr, IslemID);
        return true;
    });
}

// Does not test the document's kind; choosing a cancelled one is up to the caller. It has a
// transaction of its own, apart from the one in BelgeyiIptalEt.
void BelgeninFisiniSil(fb::Database& Db, int IslemID) {
    OrtakIslemler::IYevmiyeServisi* y = OrtakIslemler::YevmiyeServisi();
    if (!y) return;
    Islem(Db, [&](fb::Transaction& tr) {
        y->BelgeEntegrasyonunuSil(Db, tr, IslemID);
        return true;
    });
}

std::optional<TAcilacakBelge> AcilacakBelge(int IslemKodu, int IslemKodu2, const QString& CariKod,
                                            const QString& StokKod, const QString& BankaKod,
                                            const QString& KasaKod) {
    if (IslemKodu == IptalIslemKodu) return TAcilacakBelge{IslemKodu2, 0};
    if (IslemKodu != DevirIslemKodu) return TAcilacakBelge{IslemKodu, 0};
    // The order of the tests decides when several codes are filled: an opening-balance row with
    // both a stock and a cash code opens the stock card, code 3. Blanks count as empty.
    const auto dolu = [](const QString& s) { return !s.trimmed().isEmpty(); };
    if (dolu(CariKod)) return TAcilacakBelge{IslemKodu, 1};
    if (dolu(StokKod)) return TAcilacakBelge{IslemKodu, 3};
    if (dolu(BankaKod)) return TAcilacakBelge{IslemKodu, 5};
    if (dolu(KasaKod)) return TAcilacakBelge{IslemKodu, 2};
    return std::nullopt;
}

QList<std::pair<QString, const char*>> GorunumSutunlari(fb::Database& Db) {
    QList<std::pair<QString, const char*>> r;
    OrtakIslemler::TSorguKapsami::TOkuma okuma(Db);
    fb::Statement& q = okuma.Q;
    q.SetSQL(QStringLiteral(
        "SELECT RF.RDB$FIELD_NAME, F.RDB$FIELD_TYPE, F.RDB$FIELD_SCALE FROM RDB$RELATION_FIELDS RF JOIN "
        "RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE WHERE RF.RDB$RELATION_NAME = 'V_ISLEMLISTE' "
        "ORDER BY RF.RDB$FIELD_POSITION"));
    q.ExecQuery();
    for (; !q.Eof(); q.Next()) {
        const int tur = q.Fields(1)->AsInteger(), olcek = q.Fields(2)->AsInteger();
        // Column types not matched below, such as text, time and blob, stay "String".
        const char* t = "String";
        // 7, 8 and 16 are Firebird's SMALLINT, INTEGER and BIGINT, which also carry NUMERIC
        // columns with a negative scale: NUMERIC(18,4) is type 16 with scale -4 and becomes
        // "Currency", while a plain INTEGER has scale 0.
        if (tur == 7 || tur == 8 || tur == 16)
            t = olcek < 0 ? "Currency" : "Integer";
        else if (tur == 10 || tur == 27)
            t = "Float";
        else if (tur == 12 || tur == 35)
            t = "DateTime";
        // System names come padded with blanks; untrimmed they would not match the names tested in
        // IslemleriOku.
        r.append({q.Fields(0)->AsString().trimmed(), t});
    }
    return r;
}

void IslemleriOku(fb::Database& Db, const QStringList& Alanlar, const TIslemSuzgeci& Suzgec,
                  const std::function<void(const QList<Variant>&)>& Satir) {
    // The statement is made only of the view's own column names.
    QStringList bilinen;
    for (const auto& [ad, tur] : GorunumSutunlari(Db))
        bilinen << ad;
    if (Alanlar.isEmpty()) throw std::invalid_argument("V_ISLEMLISTE: no columns");
    // The comparison is case-sensitive, so a name must be spelt as the view has it. Names go into
    // the SQL text and cannot be parameters, which is why this test comes before the statement is
    // built.
    for (const QString& a : Alanlar)
        if (!bilinen.contains(a)) throw std::invalid_argument(("V_ISLEMLISTE: no column " + a).toStdString());
    // Every bound is a parameter; a NULL one is open.
    const QString sql =
        QStringLiteral(
            "SELECT %1 FROM V_ISLEMLISTE WHERE (CAST(:CARIKODU AS VARCHAR(30)) IS NULL OR CARI_KOD = "
            ":CARIKODU) AND (CAST(:TAR1 AS DATE) IS NULL OR TARIH >= :TAR1) AND (CAST(:TAR2 AS DATE) IS "
            "NULL OR TARIH <= :TAR2) AND (CAST(:VADE1 AS DATE) IS NULL OR VADE >= :VADE1) AND "
            "(CAST(:VADE2 AS DATE) IS NULL OR VADE <= :VADE2) AND (CAST(:ISLEMTAR1 AS DATE) IS NULL OR "
            "TARIH_ISLEM >= :ISLEMTAR1) AND (CAST(:ISLEMTAR2 AS DATE) IS NULL OR TARIH_ISLEM <= "
            ":ISLEMTAR2) ORDER BY TARIH DESC, BELGE_NO DESC")
            .arg(Alanlar.join(QStringLiteral(", ")));
    OrtakIslemler::TSorguKapsami::TOkuma okuma(Db);
    fb::Statement& q = okuma.Q;
    q.SetSQL(sql);
    const QString cari = Suzgec.CariKodu.trimmed();
    if (cari.isEmpty())
        q.ParamByName(QStringLiteral("CARIKODU"))->SetAsVariant(Variant::null());
    else
        q.ParamByName(QStringLiteral("CARIKODU"))->SetAsString(cari);
    // Both ends are inclusive, and each bound works alone: with only TAR1 set, the list runs from
    // that day on with no upper limit.
    const std::pair<const char*, TDateTime> sinirlar[] = {{"TAR1", Suzgec.Tarih1},
                                                          {"TAR2", Suzgec.Tarih2},
                                                          {"VADE1", Suzgec.Vade1},
                                                          {"VADE2", Suzgec.Vade2},
                                                          {"ISLEMTAR1", Suzgec.IslemTarihi1},
                                                          {"ISLEMTAR2", Suzgec.IslemTarihi2}};
    for (const auto& [ad, t] : sinirlar) {
        fb::Param* p = q.ParamByName(QLatin1String(ad));
        if (t.isEmpty())
            p->SetAsVariant(Variant::null());
        else
            p->SetAsDate(t);
    }
    q.ExecQuery();
    // One buffer serves all rows, so Satir must copy what it wants to keep before it returns.
    // Position i matches Alanlar[i] because the SELECT list was joined from the same names.
    QList<Variant> degerler(Alanlar.size());
    for (; !q.Eof(); q.Next()) {
        for (int i = 0; i < Alanlar.size(); ++i)
            degerler[i] = AlanOkuma::Deger(q.Fields(i));
        Satir(degerler);
    }
}

} // namespace TumIslemler
