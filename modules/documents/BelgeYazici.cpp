/*
 * Writes a document's header, lines, cheques and notes and its log row through statements that are
 * prepared once and reused, and reads or deletes such rows with one-off queries. For each save the
 * writer is first pointed at a transaction with YeniKayit; the header is then inserted and its
 * generated id kept in fIslemListeID, which each following line is given. Hazir creates a
 * statement on its first use, and THazir binds a record to its parameters and runs it. The free
 * functions below share nothing with the writer and take their database and transaction as
 * arguments.
 */
#include "modules/documents/BelgeYazici.h"

#include "core/db/VeriKatmani.h"
#include "core/lib/KitaplikOturum.h"
#include "modules/common/AlanOkuma.h"
#include "modules/common/LogYazici.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/types/Exception.h"

namespace OrtakIslemler {

// A prepared statement with its record parameters looked up once.
struct TBelgeYazici::THazir {
    fb::Statement St;
    // Points at St's own parameters, in the order of the field list, with the extra one last.
    // Empty means not looked up yet, so one THazir must be used with the same field list and the
    // same Ek throughout.
    std::vector<fb::SqlVar*> Parametreler;
    THazir(fb::Database& Db, fb::Transaction* Tr, const QString& Sql) : St(&Db, Tr) {
        St.SetSQL(Sql);
        St.Prepare();
    }
    void Calistir(fb::Transaction* Tr) {
        // Set on each run, because the statement outlives the transaction it was prepared in.
        St.SetTransaction(Tr);
        // Stored before the run, so the text is there even when ExecQuery throws.
        Kitaplik::Oturum().SonSQLMetni = St.SQL();
        St.ExecQuery();
    }
    // The record's written fields into their parameters (looked up on the first write; Ek, when
    // given, is the statement's one parameter after them, set to EkDeger), then the statement run.
    template <class T>
    void KaydiYaz(const T& Kayit, const std::vector<TKayitAlani<T>>& Alanlar, fb::Transaction* Tr,
                  const char* Ek = nullptr, int EkDeger = 0) {
        if (Parametreler.empty()) {
            Parametreler = YazilanParametreler(Alanlar, St);
            if (Ek) Parametreler.push_back(St.ParamByName(QString::fromLatin1(Ek)));
        }
        KaydiParametrelereYaz(Kayit, Alanlar, Parametreler);
        // The extra parameter was pushed after the record's fields, so it is the last entry.
        if (Ek) Parametreler.back()->SetAsInteger(EkDeger);
        Calistir(Tr);
    }
};

TBelgeYazici::TBelgeYazici(fb::Database& Db, fb::Transaction& Tr) : fDb(Db), fTr(&Tr) {}
// Defaulted here and not in the header, where THazir is incomplete and unique_ptr could not delete
// it.
TBelgeYazici::~TBelgeYazici() = default;

void TBelgeYazici::YeniKayit(fb::Transaction& Tr) {
    fTr = &Tr;
    // Until the new header is written, IslemKaydiniYaz refuses lines, so none can join the
    // previous document. The prepared statements are kept.
    fIslemListeID = 0;
}

// Sql is a plain function pointer, so the lambdas passed in cannot capture. If preparing throws, H
// stays empty and the next call tries again.
TBelgeYazici::THazir& TBelgeYazici::Hazir(std::unique_ptr<THazir>& H, QString (*Sql)()) {
    if (!H) H = std::make_unique<THazir>(fDb, fTr, Sql());
    return *H;
}

void TBelgeYazici::IslemListesiKaydiniYaz(TIslemListesiKaydi& Kayit, bool OrjinalTutarKalsin) {
    // Cleared before the insert: if the insert fails, no line can be written under an older
    // header's id.
    fIslemListeID = 0;
    // With TUTAR 3200 and DOVIZ_TUTAR 100, a nonzero ORJINAL_DOVIZ gives ORJINAL_TUTAR 100 and the
    // currency's code; zero gives 3200 and "TL".
    if (Kayit.ORJINAL_DOVIZ != 0) {
        if (!OrjinalTutarKalsin) Kayit.ORJINAL_TUTAR = Kayit.DOVIZ_TUTAR;
        Kayit.DOVIZ_ADI = DovizKoduMetni(Kayit.DOVIZ_CINSI);
    } else {
        if (!OrjinalTutarKalsin) Kayit.ORJINAL_TUTAR = Kayit.TUTAR;
        Kayit.DOVIZ_ADI = QStringLiteral("TL");
    }
    // The fallback for an empty TARIH_ISLEM goes into this copy only; the caller's record keeps it
    // empty, unlike the two derived fields above.
    TIslemListesiKaydi yazilan = Kayit;
    if (yazilan.TARIH_ISLEM.isEmpty()) yazilan.TARIH_ISLEM = yazilan.TARIH;
    THazir& h = Hazir(fBaslik, [] {
        const auto& a = IslemListesiAlanlari();
        return QStringLiteral("INSERT INTO ISLEMLISTE (%1) VALUES (%2) RETURNING ID")
            .arg(YazilanSutunlar(a, false), YazilanSutunlar(a, true));
    });
    h.KaydiYaz(yazilan, IslemListesiAlanlari(), fTr);
    // The insert's RETURNING ID yields one row, whose only field is the new header's id.
    fIslemListeID = h.St.Fields(0)->AsInteger();
}

void TBelgeYazici::IslemKaydiniYaz(TIslemKaydi Kayit) {
    // A line belongs to the header of the same save; an id left from another save would join it to
    // a foreign document.
    if (fIslemListeID <= 0) throw Exception(QStringLiteral("Belge satırı, başlığı yazılmadan kaydedilemez."));
    THazir& h = Hazir(fSatir, [] {
        const auto& a = IslemAlanlari();
        return QStringLiteral("INSERT INTO ISLEMLER (%1, ISLEMLISTE_ID) VALUES (%2, :ISLEMLISTE_ID)")
            .arg(YazilanSutunlar(a, false), YazilanSutunlar(a, true));
    });
    // The header's id is not taken from the record; it goes in as the extra parameter after the
    // line's fields.
    h.KaydiYaz(Kayit, IslemAlanlari(), fTr, "ISLEMLISTE_ID", fIslemListeID);
}

void TBelgeYazici::KambiyoKaydiniEkle(const TKambiyoKayitlari& Kayit) {
    THazir& h = Hazir(fKambiyoEkle, [] {
        const auto& a = KambiyoAlanlari();
        return QStringLiteral("INSERT INTO KAMBIYO (%1) VALUES (%2)")
            .arg(YazilanSutunlar(a, false), YazilanSutunlar(a, true));
    });
    h.KaydiYaz(Kayit, KambiyoAlanlari(), fTr);
}

void TBelgeYazici::KambiyoKaydiYaz(const TKambiyoKayitlari& Kayit) {
    THazir& h = Hazir(fKambiyoYaz, [] {
        QStringList atamalar;
        // Both places of %1 take the same column name, so a column X becomes "X = :X".
        for (const auto& x : KambiyoAlanlari())
            atamalar << QStringLiteral("%1 = :%1").arg(QString::fromUtf16(x.Sutun));
        // The key has a parameter name of its own, ESKI_ID, which keeps it apart from the
        // parameters of the SET list.
        return QStringLiteral("UPDATE KAMBIYO SET %1 WHERE ID = :ESKI_ID")
            .arg(atamalar.join(QStringLiteral(", ")));
    });
    h.KaydiYaz(Kayit, KambiyoAlanlari(), fTr, "ESKI_ID", Kayit.ID);
    // An update that matches no row is no error to the server, so the count is checked here. The
    // exception leaves the caller's save step before its commit.
    if (h.St.RowsAffected() == 0)
        throw Exception(QStringLiteral("Kambiyo kaydı bulunamadı: %1").arg(Kayit.ID));
}

void TBelgeYazici::LogYaz(uint8_t IslemTipi, uint8_t BelgeTipi, const QString& Aciklama, int IslemID,
                          TDateTime Tarih, const QString& BelgeNo, Currency Tutar) {
    // The log has its own binding function in place of a field list, so Parametreler stays empty
    // and the statement is run directly.
    THazir& h = Hazir(fLog, [] { return LogEklemeSQL(); });
    LogParametreleriniYaz(h.St, IslemTipi, BelgeTipi, Aciklama, IslemID, Tarih, BelgeNo, Tutar);
    h.Calistir(fTr);
}

bool IslemListesiKaydiniOku(fb::Database& Db, fb::Transaction* Tr, int IslemID, TIslemListesiKaydi& Kayit) {
    IslemListesiKaydiTemizle(Kayit);
    TSorguKapsami q(Db, Tr, QStringLiteral("SELECT * FROM ISLEMLISTE WHERE ISLEM_ID = :ISLEM_ID"));
    q.St().ParamByName(QStringLiteral("ISLEM_ID"))->SetAsInteger(IslemID);
    q.Calistir();
    // Noted before Bitir, since the answer is still needed after the query has ended.
    const bool var = !q.St().Eof();
    if (var) SatiriKaydaOku(q.St(), IslemListesiAlanlari(), Kayit);
    q.Bitir();
    if (!var) return false;
    QString ajanda;
    // Leaves ajanda empty when there is no agenda row; the reminder fields then stay as the header
    // row filled them.
    HatirlatmaZamaniOku(Db, Tr, Kayit.ISLEM_ID, ajanda);
    if (!ajanda.isEmpty()) {
        Kayit.HATIRLATMA = true;
        Kayit.HATIRLATMA_ZAMANI = ajanda;
    }
    return true;
}

std::vector<TIslemKaydi> IslemKayitlariniOku(fb::Database& Db, fb::Transaction* Tr, int IslemID) {
    return IslemKayitlariniOku(Db, Tr, IslemID, IslemAlanlari());
}

std::vector<TIslemKaydi> IslemKayitlariniOku(fb::Database& Db, fb::Transaction* Tr, int IslemID,
                                             const std::vector<TKayitAlani<TIslemKaydi>>& Alanlar) {
    std::vector<TIslemKaydi> r;
    // "ID + 0": the lines are found by the document's index and then sorted; ordering on the bare key
    // would walk the table's whole primary index for every document.
    TSorguKapsami q(Db, Tr,
                    QStringLiteral("SELECT %1 FROM ISLEMLER WHERE ISLEM_ID = :ISLEM_ID ORDER BY ID + 0")
                        .arg(OkunanSutunlar(Alanlar)));
    q.St().ParamByName(QStringLiteral("ISLEM_ID"))->SetAsInteger(IslemID);
    q.Calistir();
    while (!q.St().Eof()) {
        // A cleared record for each row, so fields outside Alanlar do not carry over from the line
        // before.
        TIslemKaydi k;
        SatiriKaydaOku(q.St(), Alanlar, k);
        r.push_back(std::move(k));
        q.St().Next();
    }
    q.Bitir();
    return r;
}

bool KambiyoKaydiniOku(fb::Database& Db, fb::Transaction* Tr, int ID, TKambiyoKayitlari& Kayit) {
    // Cleared first, so a caller that reuses a record does not see the previous paper when the ID
    // is not found.
    KambiyoKaydiTemizle(Kayit);
    TSorguKapsami q(Db, Tr, QStringLiteral("SELECT * FROM KAMBIYO WHERE ID = :ID"));
    q.St().ParamByName(QStringLiteral("ID"))->SetAsInteger(ID);
    q.Calistir();
    const bool var = !q.St().Eof();
    if (var) SatiriKaydaOku(q.St(), KambiyoAlanlari(), Kayit);
    q.Bitir();
    return var;
}

void HatirlatmaZamaniOku(fb::Database& Db, fb::Transaction* Tr, int IslemID, QString& Metin) {
    // A document's own entry (a cheque or a law-file event may share its id).
    TSorguKapsami q(Db, Tr,
                    QStringLiteral("SELECT FIRST 1 REMINDERMINUTES FROM AJANDA WHERE ISLEM_ID = :ISLEMID AND "
                                   "(KAYNAK = 1 OR KAYNAK IS NULL) ORDER BY KAYNAK NULLS LAST, ID"));
    q.St().ParamByName(QStringLiteral("ISLEMID"))->SetAsInteger(IslemID);
    q.Calistir();
    if (!q.St().Eof()) {
        fb::Field* f = q.St().Fields(0);
        HatirlatmaSureleriDoldur(AlanOkuma::Tamsayi(f), Metin);
    }
    q.Bitir();
}

// An ID that does not exist deletes nothing and raises no error, unlike KambiyoKaydiYaz, which
// refuses a missing paper.
void KambiyoSil(fb::Database& Db, fb::Transaction& Tr, int ID) {
    TSorguKapsami q(Db, &Tr, QStringLiteral("DELETE FROM KAMBIYO WHERE ID = :ID"));
    q.St().ParamByName(QStringLiteral("ID"))->SetAsInteger(ID);
    q.Calistir();
    q.Bitir();
}

} // namespace OrtakIslemler
