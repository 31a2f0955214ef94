/*
 * Reads the MUHFISI lines of one ISLEM_ID into structs and writes corrected lines back together
 * with their header row. Kaydet takes the document's turn, opens a write transaction and runs
 * KayitYaz in it. Tutuyor then sums the lines through that same transaction, so commit or rollback
 * is decided on what the updates produced. The turn is given back after the transaction has ended.
 * Reading goes through SatirSorgusu and shares no state with the save.
 */
#include "modules/ledger/YevmiyeKaydi.h"

#include "modules/common/AlanOkuma.h"
#include "modules/common/SorguKapsami.h"
#include "modules/documents/BelgeZinciri.h"
#include "modules/documents/KayitSirasi.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QStringList>

namespace YevmiyeKaydi {

using namespace AlanOkuma;

namespace {

// The most characters of a description that are saved, on lines and header alike; left() cuts a
// longer text and passes a shorter one unchanged.
constexpr int AciklamaGenisligi = 73;

// A zero is stored as NULL, not as 0. SUM skips NULL, so this does not disturb the balance check
// in Tutuyor.
void ParaYaz(fb::Statement& St, const char* Ad, Currency Deger) {
    fb::SqlVar* p = St.ParamByName(QString::fromLatin1(Ad));
    if (Deger == Currency())
        p->Clear();
    else
        p->SetAsCurrency(Deger);
}

// Neither commits nor rolls back; Kaydet decides that after the balance check. FIS_TOPLAMI is
// summed from the list passed in, so the list is expected to hold the whole voucher.
void KayitYaz(fb::Database& Db, fb::Transaction& Tr, int IslemID,
              const std::vector<TSatirDuzeltmesi>& Satirlar) {
    fb::Statement u(&Db, &Tr);
    // ISLEM_ID in the condition keeps an ID that belongs to another voucher from being changed;
    // such an update simply matches no row.
    u.SetSQL(QStringLiteral("UPDATE MUHFISI SET ACIKLAMA = :ACIKLAMA, BORC = :BORC, ALACAK = :ALACAK WHERE "
                            "ID = :ID AND ISLEM_ID = :ISLEM_ID"));
    Currency borc;
    for (const TSatirDuzeltmesi& s : Satirlar) {
        u.ParamByName(QStringLiteral("ACIKLAMA"))->SetAsString(s.Aciklama.left(AciklamaGenisligi));
        ParaYaz(u, "BORC", s.Borc);
        ParaYaz(u, "ALACAK", s.Alacak);
        u.ParamByName(QStringLiteral("ID"))->SetAsInteger(s.ID);
        u.ParamByName(QStringLiteral("ISLEM_ID"))->SetAsInteger(IslemID);
        u.ExecQuery();
        borc += s.Borc;
    }
    // front() below needs at least one line.
    if (!Satirlar.empty()) {
        // The header's description is the first line's; with no lines it stays as it was.
        fb::Statement h(&Db, &Tr);
        // If several header rows share the ISLEM_ID, the one with the lowest ID is changed.
        // Without a header the subquery gives NULL, which equals no ID, so the update changes
        // nothing and raises no error.
        h.SetSQL(QStringLiteral("UPDATE MUHFISLISTE SET ACIKLAMA = :ACIKLAMA, FIS_TOPLAMI = :FIS_TOPLAMI, "
                                "DEGISTI = 'T' WHERE ID = (SELECT FIRST 1 ID FROM MUHFISLISTE WHERE "
                                "ISLEM_ID = :ISLEM_ID ORDER BY ID)"));
        h.ParamByName(QStringLiteral("ACIKLAMA"))
            ->SetAsString(Satirlar.front().Aciklama.left(AciklamaGenisligi));
        h.ParamByName(QStringLiteral("FIS_TOPLAMI"))->SetAsCurrency(borc);
        h.ParamByName(QStringLiteral("ISLEM_ID"))->SetAsInteger(IslemID);
        h.ExecQuery();
    }
}

// Whether the voucher's stored lines balance, as this transaction sees them.
bool Tutuyor(fb::Database& Db, fb::Transaction& Tr, int IslemID) {
    fb::Statement q(&Db, &Tr);
    // COALESCE turns the NULL sum of a voucher without lines into 0, so an empty voucher counts as
    // balanced. A debit of 100 against credits of 60 and 40 gives 100 on both sides and balances
    // too.
    q.SetSQL(QStringLiteral("SELECT COALESCE(SUM(BORC), 0), COALESCE(SUM(ALACAK), 0) FROM MUHFISI WHERE "
                            "ISLEM_ID = :ISLEM_ID"));
    q.ParamByName(QStringLiteral("ISLEM_ID"))->SetAsInteger(IslemID);
    q.ExecQuery();
    const bool r = q.Fields(0)->AsCurrency() == q.Fields(1)->AsCurrency();
    q.Close();
    return r;
}

} // namespace

// The LEFT JOIN keeps lines whose account code is not in the chart; an inner join would hide them
// from the dialog.
QString SatirSorgusu() {
    return QStringList{QStringLiteral("SELECT HESAPPLANI.ADI, MUHFISI.* FROM MUHFISI"),
                       QStringLiteral("LEFT JOIN HESAPPLANI ON HESAPPLANI.KOD=MUHFISI.HESAP_KODU"),
                       QStringLiteral("WHERE MUHFISI.ISLEM_ID=:ISLEM_ID"),
                       QStringLiteral("ORDER BY MUHFISI.ACIKLAMA DESC, MUHFISI.BORC DESC, MUHFISI.ALACAK "
                                      "DESC, MUHFISI.HESAP_KODU DESC")}
        .join(u'\n');
}

// Fields are fetched by name, so the column order behind MUHFISI.* does not matter. The reference
// s is used only within its own row, since the next emplace_back may move the elements.
std::vector<TYevmiyeKaydiSatiri> SatirlariOku(fb::Database& Db, int IslemID) {
    std::vector<TYevmiyeKaydiSatiri> r;
    const auto bagla = [IslemID](fb::Statement& q) {
        q.ParamByName(QStringLiteral("ISLEM_ID"))->SetAsInteger(IslemID);
    };
    OrtakIslemler::SatirlariOku(Db, SatirSorgusu(), bagla, [&r](fb::Statement& q) {
        TYevmiyeKaydiSatiri& s = r.emplace_back();
        s.ID = Tamsayi(q, "ID");
        s.IslemID = Tamsayi(q, "ISLEM_ID");
        s.HesapKodu = Metin(q, "HESAP_KODU");
        s.HesapAdi = Metin(q, "ADI");
        s.IslemTuru = Tamsayi(q, "ISLEM_TURU");
        s.Tarih = Zaman(q, "TARIH");
        s.BelgeTarihi = Zaman(q, "BELGE_TARIHI");
        s.BelgeNo = Metin(q, "BELGE_NO");
        s.TCKimlik = Metin(q, "TCKIMLIK");
        s.Aciklama = Metin(q, "ACIKLAMA");
        s.Borc = Para(q, "BORC");
        s.Alacak = Para(q, "ALACAK");
        s.Miktar = Ondalik(q, "MIKTAR");
        s.MiktarBorc = Ondalik(q, "MIKTAR_BORC");
        s.MiktarAlacak = Ondalik(q, "MIKTAR_ALACAK");
        s.DovizKodu = Metin(q, "DOVIZ_KODU");
        s.DovizMiktar = Ondalik(q, "DOVIZ_MIKTAR");
        s.DovizMiktarBorc = Ondalik(q, "DOVIZ_MIKTAR_BORC");
        s.DovizMiktarAlacak = Ondalik(q, "DOVIZ_MIKTAR_ALACAK");
        s.VadeTarihi = Zaman(q, "VADE_TARIHI");
        s.KambiyoNo = Metin(q, "KAMBIYO_NO");
        s.StokKodu = Metin(q, "STOK_KODU");
    });
    return r;
}

QString TutmuyorMetni() {
    return QStringLiteral("Borç/Alacak Tutmuyor");
}

TKayitSonucu Kaydet(fb::Database& Db, int IslemID, const std::vector<TSatirDuzeltmesi>& Satirlar,
                    int BeklemeSuresiMs) {
    // The turn is taken before the write transaction opens. The other way round, the transaction
    // could begin before the previous holder's changes are committed. The same waiting time goes
    // to both.
    OrtakIslemler::TKayitSirasi sira(Db, BeklemeSuresiMs);
    sira.BelgeSirasiAl(IslemID);
    OrtakIslemler::TSorguKapsami::TYazma yazma(Db, OrtakIslemler::KayitIslemiParametreleri(BeklemeSuresiMs));
    KayitYaz(Db, yazma.Tr, IslemID, Satirlar);
    // Checked after the updates, on all stored lines and not just the corrected ones. If a debit
    // goes from 100 to 120 while the credit stays 100, the sums are 120 and 100 and the whole save
    // is undone.
    if (!Tutuyor(Db, yazma.Tr, IslemID)) {
        // Rolled back before the turn is released, so the next save of this document does not meet
        // these pending changes.
        yazma.Tr.Rollback();
        sira.Birak();
        return ksTutmuyor;
    }
    // Committed while the turn is still held, so whoever comes next starts from the finished
    // voucher.
    yazma.Onayla();
    sira.Birak();
    return ksKaydedildi;
}

} // namespace YevmiyeKaydi
