/*
 * Reads the quick list's account rows and one account's balances, words the questions and messages
 * around them, and deletes an account with its dependent rows. Each search builds its SQL text
 * from fixed pieces and maps the result columns to the row struct by position. The test for what
 * blocks a delete lives in one helper, which runs twice: in a read scope before the user is asked,
 * and again inside the deleting transaction. Only CariSil writes, and its work lasts only once
 * Onayla has been reached.
 */
#include "modules/accounts/CariHizliListe.h"

#include "core/lib/Donusumler.h"
#include "modules/common/AlanOkuma.h"
#include "modules/common/IlkSatir.h"
#include "modules/common/LogYazici.h"
#include "modules/common/SorguKapsami.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <cmath>

namespace CariHizliListe {

using TOkuma = OrtakIslemler::TSorguKapsami::TOkuma;

namespace {

// Goes into the history row of a delete; it is the same value that CariHesapKarti.h declares under
// this name.
constexpr int ikCariKarti = 97;

using namespace AlanOkuma;

} // namespace

// The stored value is the index into the table, so the order of the texts must not change: 5 gives
// "DİĞER" and 8 "ŞÜPHELİ ALACAK". A value outside 0 to 8 is shown as its digits, so 12 gives "12".
QString HesapTipiMetni(int HesapTipi) {
    static const char16_t* const kMetinler[9] = {u"ALICI",      u"SATICI",       u"ALICI/SATICI",
                                                 u"ORTAK",      u"PERSONEL",     u"DİĞER",
                                                 u"POTANSİYEL", u"ESKİ MÜŞTERİ", u"ŞÜPHELİ ALACAK"};
    if (HesapTipi >= 0 && HesapTipi < 9) return QString::fromUtf16(kMetinler[HesapTipi]);
    return QString::number(HesapTipi);
}

// Builds one SELECT whose limit and text filter are present only when asked for. A text of blanks
// counts as no text, because it is trimmed first.
std::vector<TCariSatiri> Ara(fb::Database& Db, const QString& Aranan, int Sinir) {
    const QString metin = Aranan.trimmed();
    TOkuma o(Db);
    QString sql = QStringLiteral("SELECT ");
    // Firebird applies FIRST after the sort, so a limit of 50 keeps the first 50 titles in order,
    // not 50 arbitrary rows. Zero and negative limits both leave the clause out.
    if (Sinir > 0) sql += QStringLiteral("FIRST %1 ").arg(Sinir);
    // The columns are read by index below, so one added or moved here must be moved there too.
    // GRUP_TURU is tested in the join condition; in the WHERE clause it would drop the accounts
    // that have no group. Pasif is tested for null explicitly, since a null compared with 'T'
    // alone would hide the row.
    sql += QStringLiteral(
        "C.ID, C.KODU, C.UNVANI, C.ADI_SOYADI, C.GRUP_KODU, G.GRUP_ADI, C.HESAP_TIPI, C.ADRES1, C.ADRES2, "
        "C.ADRES_ILILCE, C.FIRMA_YETKILISI, C.MUHASEBE_YETKILISI, C.IS_TELEFONU1, C.CEP_TELEFONU1, "
        "C.OZEL_KOD1, C.OZEL_KOD2, C.OZEL_KOD3, C.OZEL_KOD4, C.OZEL_TARIH1, C.OZEL_TARIH2, C.OZEL_TUTAR1, "
        "C.OZEL_TUTAR2, C.ORJINAL_DOVIZ, C.DOVIZ_CINSI FROM CARI C "
        "LEFT JOIN GRUPLAR G ON G.GRUP_KODU = C.GRUP_KODU AND G.GRUP_TURU = 1 "
        "WHERE (C.Pasif IS NULL OR C.Pasif <> 'T')");
    // The parameters carry the length they are cut to in their names, and one name serves several
    // columns. The leading AND relies on the WHERE clause above being there in every case.
    if (!metin.isEmpty())
        sql += QStringLiteral(
            " AND (C.KODU CONTAINING :A11 OR C.UNVANI CONTAINING :A50 OR C.ADI_SOYADI CONTAINING :A50 "
            "OR C.FIRMA_YETKILISI CONTAINING :A20 OR C.MUHASEBE_YETKILISI CONTAINING :A20 "
            "OR C.ILGILI_KISI1 CONTAINING :A20 OR C.ILGILI_KISI2 CONTAINING :A20 "
            "OR C.CEP_TELEFONU1 CONTAINING :A20)");
    sql += QStringLiteral(" ORDER BY C.UNVANI COLLATE PXW_TURK");
    fb::Statement q(&Db, &o.Tr);
    q.SetSQL(sql);
    // The same condition as above decides this block: without a text the statement has no such
    // parameters to set.
    if (!metin.isEmpty()) {
        // The firm's collation folds the letter case, but only of the text it holds: the parameter
        // is given in Turkish upper case so that "ış" and "istanbul" meet "IŞIK" and "İSTANBUL".
        const QString buyuk = Donusumler::BuyukHarfTR(metin);
        // The cut makes a long text match on its beginning: "ANKARA TİCARET" looks for "ANKARA
        // TİCA" in the code, but for the whole text in the title.
        q.ParamByName(QStringLiteral("A11"))->SetAsString(buyuk.left(11));
        q.ParamByName(QStringLiteral("A50"))->SetAsString(buyuk.left(50));
        q.ParamByName(QStringLiteral("A20"))->SetAsString(buyuk.left(20));
    }
    q.ExecQuery();
    std::vector<TCariSatiri> sonuc;
    while (!q.Eof()) {
        TCariSatiri s;
        s.ID = Tamsayi(q.Fields(0));
        s.KODU = Metin(q.Fields(1));
        s.UNVANI = Metin(q.Fields(2));
        s.ADI_SOYADI = Metin(q.Fields(3));
        s.GRUP_KODU = Metin(q.Fields(4));
        s.GRUP_ADI = Metin(q.Fields(5));
        s.HESAP_TIPI = Tamsayi(q.Fields(6));
        s.ADRES1 = Metin(q.Fields(7));
        s.ADRES2 = Metin(q.Fields(8));
        s.ADRES_ILILCE = Metin(q.Fields(9));
        s.FIRMA_YETKILISI = Metin(q.Fields(10));
        s.MUHASEBE_YETKILISI = Metin(q.Fields(11));
        s.IS_TELEFONU1 = Metin(q.Fields(12));
        s.CEP_TELEFONU1 = Metin(q.Fields(13));
        // Indexes 14 to 17 are the four special codes, which is why the dates go on at 18.
        for (int i = 0; i < 4; ++i)
            s.OZEL_KOD[i] = Metin(q.Fields(14 + i));
        s.OZEL_TARIH1 = Gun(q.Fields(18));
        s.OZEL_TARIH2 = Gun(q.Fields(19));
        s.OZEL_TUTAR1 = Para(q.Fields(20));
        s.OZEL_TUTAR2 = Para(q.Fields(21));
        s.ORJINAL_DOVIZ = Tamsayi(q.Fields(22));
        s.DOVIZ_CINSI = Tamsayi(q.Fields(23));
        sonuc.push_back(std::move(s));
        q.Next();
    }
    q.Close();
    return sonuc;
}

// Sums the account's movements in the database and nets them here, once in the main amounts and
// once in the foreign currency ones. Rows with ISLEM_KODU 66 stay out, and so do rows where it is
// null, because the comparison is then unknown. If no row is read, the default balances are
// returned.
TBakiye Bakiyesi(fb::Database& Db, const QString& Kod) {
    TBakiye b;
    OrtakIslemler::IlkSatiriOku(
        Db,
        QStringLiteral("SELECT SUM(BORC), SUM(ALACAK), SUM(DOVIZLI_BORC), SUM(DOVIZLI_ALACAK) FROM ISLEMLER "
                       "WHERE CARI_KOD = :KOD AND ISLEM_KODU <> 66 AND TABLO_KODU = 1"),
        [&](fb::Statement& q) { q.ParamByName(QStringLiteral("KOD"))->SetAsString(Kod.trimmed()); },
        [&](fb::Statement& q) {
            // Each sum is floored before the subtraction, not the difference after it. Debits of
            // 1500 and credits of -200 give 1500, not 1700, while debits of 100 and credits of 400
            // still give -300.
            const auto arti = [](Currency c) { return c > Currency() ? c : Currency(); };
            b.Bakiye = arti(Para(q.Fields(0))) - arti(Para(q.Fields(1)));
            b.DovizBakiye = arti(Para(q.Fields(2))) - arti(Para(q.Fields(3)));
        });
    return b;
}

QString HareketVarMesaji(const QString& Kod) {
    return u'"' + Kod +
           QStringLiteral("\" Kodlu Cari Hesap işlem görmüştür.\rÖncelikle bu Cariye ait Açılış Kaydını ve "
                          "işlemleri siliniz.");
}

QString SilmeSorusu(const QString& Kod, const QString& Unvan) {
    return Kod + QStringLiteral(" - ") + Unvan +
           QStringLiteral(" \rCari hesabı silinecektir. Onaylıyormusunuz. ?");
}

QString ArananMetni(const QString& Metin) {
    return QStringLiteral("İÇİNDE ") + Metin + QStringLiteral(" KELİMESİ GEÇEN CARİ HESAPLAR");
}

QString BulunamadiSorusu(const QString& Metin) {
    return QStringLiteral("İçinde '") + Metin +
           QStringLiteral("' kelimesi geçen kayıt bulunamadı. Yeni kayıt oluşturmak istermesiniz.");
}

namespace {

// Movements of any row code and kind count, deleted documents too: their rows remain.
TSilmeSonucu Engel(fb::Database& Db, fb::Transaction& Tr, const QString& Kod) {
    // Project tasks are asked about first, so an account with both tasks and movements reports
    // ssGorevVar. Reaching the end yields ssSilindi, which here means only that nothing blocks the
    // delete.
    const auto var = [&](const QString& Sql) { return OrtakIslemler::KodluSatirVar(Db, Tr, Sql, Kod); };
    if (var(QStringLiteral("SELECT FIRST 1 1 FROM PRJ_GOREVLER WHERE TALEP_EDEN = :KOD"))) return ssGorevVar;
    if (var(QStringLiteral("SELECT FIRST 1 1 FROM ISLEMLER WHERE CARI_KOD = :KOD"))) return ssHareketVar;
    return ssSilindi;
}

} // namespace

// Deletes nothing: ssSilindi from this function is permission to ask the user, not a result.
TSilmeSonucu SilmeEngeli(fb::Database& Db, const QString& Kod) {
    TOkuma o(Db);
    return Engel(Db, o.Tr, Kod);
}

// The account row is removed by ID but its blocking rows and lists are found by Kod, so both must
// come from the same account.
TSilmeSonucu CariSil(fb::Database& Db, int ID, const QString& Kod, const QString& Unvan) {
    // No parameters: the engine's own (a waiting snapshot), as the delete has always run with.
    OrtakIslemler::TSorguKapsami::TYazma yazma(Db, QStringList());
    // Tested again because a task or movement may have been added while the user was answering.
    // Returning here skips Onayla, and nothing has been written yet.
    if (const TSilmeSonucu s = Engel(Db, yazma.Tr, Kod); s != ssSilindi) return s;
    {
        fb::Statement q(&Db, &yazma.Tr);
        q.SetSQL(QStringLiteral("DELETE FROM CARI WHERE ID = :ID"));
        q.ParamByName(QStringLiteral("ID"))->SetAsInteger(ID);
        q.ExecQuery();
    }
    // These tables refer to the account by code, not by ID. Rows left behind would attach
    // themselves to a later account given the same code.
    for (const char* t : {"CARI_ADRES", "CARI_TEMINAT", "CARI_YETKILILER", "CARI_GORUSME", "CARI_BANKA"}) {
        fb::Statement q(&Db, &yazma.Tr);
        // The names are this routine's own tables.
        q.SetSQL(QStringLiteral("DELETE FROM %1 WHERE CARI_KODU = :KOD").arg(QLatin1String(t)));
        q.ParamByName(QStringLiteral("KOD"))->SetAsString(Kod);
        q.ExecQuery();
    }
    // Written in the same transaction, so a history row exists only for a delete that was
    // committed.
    OrtakIslemler::LogYaz(Db, yazma.Tr, OrtakIslemler::ltSilindi, ikCariKarti, Unvan, 0, TDateTime(), Kod,
                          Currency());
    yazma.Onayla();
    return ssSilindi;
}

} // namespace CariHizliListe
