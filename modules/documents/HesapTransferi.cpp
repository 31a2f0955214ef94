/*
 * Moves the transaction rows of one current account, cash, bank, stock, expense or income card to
 * another of the same kind. HesapTransferiYap checks the kind and both codes through HesapOku,
 * builds a list of TAdim steps for that kind, and runs each as an UPDATE in one write transaction.
 * The target card's ledger code goes with the rows in ISLEMLER, while rows in the other tables get
 * only the new card code. An invalid request throws before any row is written.
 */
#include "modules/documents/HesapTransferi.h"

#include "core/db/KitaplikCari.h"
#include "core/db/KitaplikFinans.h"
#include "core/db/KitaplikStok.h"
#include "core/db/VeriKatmani.h"
#include "core/lib/KitaplikOturum.h"
#include "modules/common/SorguKapsami.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

namespace HesapTransferi {

// Reads the card of the given kind and copies it into one common shape. A blank code, an unknown
// kind and a card not found all give an empty result. A stock card leaves the single ledger code
// empty and fills the purchase and sales codes; the other kinds do the reverse.
std::optional<THesapBilgisi> HesapOku(int Tip, const QString& Kod) {
    const QString kod = Kod.trimmed();
    if (kod.isEmpty()) return std::nullopt;
    THesapBilgisi b;
    switch (Tip) {
    case htCari: {
        Kitaplik::TCariKaydi k;
        if (!Kitaplik::CariKaydiOku(kod, 0, k)) return std::nullopt;
        b = {k.Kodu, k.Unvani, k.MuhasebeKodu, {}, {}};
        break;
    }
    case htKasa: {
        Kitaplik::TKasaKaydi k;
        if (!Kitaplik::KasaKaydiOku(Variant(kod), 0, k)) return std::nullopt;
        b = {k.Kodu, k.Adi, k.MuhasebeKodu, {}, {}};
        break;
    }
    case htBanka: {
        Kitaplik::TBankaKaydi k;
        if (!Kitaplik::BankaKaydiOku(Variant(kod), 0, k)) return std::nullopt;
        b = {k.Kodu, k.Rumuz + u' ' + k.Adi, k.MuhasebeKodu, {}, {}};
        break;
    }
    case htStok: {
        Kitaplik::TStokKaydi k;
        if (!Kitaplik::StokKaydiOku(Variant(kod), 0, k)) return std::nullopt;
        b = {k.Stok_Kodu, k.Stok_Adi, {}, k.MuhasebeKoduAlis, k.MuhasebeKoduSatis};
        break;
    }
    case htGider: {
        Kitaplik::TGiderHesaplari k;
        if (!Kitaplik::GiderKaydiOku(Variant(kod), 0, k)) return std::nullopt;
        b = {k.KOD, k.ADI, k.MUHASEBE_KODU, {}, {}};
        break;
    }
    case htGelir: {
        Kitaplik::TGelirHesaplari k;
        if (!Kitaplik::GelirKaydiOku(Variant(kod), 0, k)) return std::nullopt;
        b = {k.KOD, k.ADI, k.MUHASEBE_KODU, {}, {}};
        break;
    }
    default:
        return std::nullopt;
    }
    return b;
}

namespace {

// Indexed by Tip, so the order must follow htCari to htGelir; the range check in HesapTransferiYap
// comes before the lookup.
const char16_t* const kTipAdlari[] = {u"Cari Hesap", u"Kasa",         u"Banka",
                                      u"Stok",       u"Gider Hesabı", u"Gelir Hesabı"};

// One statement of the transfer: the table, the code column, the ledger value (none: the ledger
// column is not written) and an extra condition.
struct TAdim {
    const char* Tablo;
    const char* Sutun;
    // Points into the target card's record, so that record must outlive the steps; null leaves
    // MUHASEBE_KODU as it is.
    const QString* Muhasebe;
    const char* Kosul;
};

} // namespace

int HesapTransferiYap(fb::Database& Db, int Tip, const QString& Kaynak, const QString& Hedef) {
    if (Tip < htCari || Tip > htGelir) throw EHesapTransferiHatasi(QStringLiteral("Bilinmeyen hesap tipi."));
    const QString kaynak = Kaynak.trimmed(), hedef = Hedef.trimmed();
    // Compared after trimming, so codes that differ only in outer blanks count as the same
    // account, and two blank codes stop here too.
    if (kaynak == hedef)
        throw EHesapTransferiHatasi(QStringLiteral("Kaynak hesap ile Hedef hesap aynı olamaz."));
    const QString tipAdi = QString::fromUtf16(kTipAdlari[Tip]);
    // A code that names no card would move the rows onto nothing, or take the ledger code of some
    // other card read before: both codes must be found.
    if (!HesapOku(Tip, kaynak))
        throw EHesapTransferiHatasi(
            QStringLiteral("Kaynak hesap kodu (%1) bir %2 kaydı değildir. Transfer yapılmadı.")
                .arg(kaynak, tipAdi));
    const std::optional<THesapBilgisi> h = HesapOku(Tip, hedef);
    if (!h)
        throw EHesapTransferiHatasi(
            QStringLiteral("Hedef hesap kodu (%1) bir %2 kaydı değildir. Transfer yapılmadı.")
                .arg(hedef, tipAdi));

    std::vector<TAdim> adimlar;
    switch (Tip) {
    case htCari:
        adimlar = {{"ISLEMLER", "CARI_KOD", &h->MuhasebeKodu, nullptr},
                   {"ISLEMLISTE", "CARI_KOD", nullptr, nullptr},
                   {"KAMBIYO", "CARI_KOD", nullptr, nullptr}};
        break;
    case htKasa:
        adimlar = {{"ISLEMLER", "KASA_KOD", &h->MuhasebeKodu, nullptr},
                   {"ISLEMLISTE", "KASA_KOD", nullptr, nullptr},
                   {"KAMBIYO", "KASA_KOD", nullptr, nullptr}};
        break;
    case htBanka:
        adimlar = {{"ISLEMLER", "BANKA_KOD", &h->MuhasebeKodu, nullptr},
                   {"ISLEMLISTE", "BANKA_KOD", nullptr, nullptr},
                   {"KAMBIYO", "BANKA_KOD", nullptr, nullptr}};
        break;
    case htStok:
        // A stock card has two ledger codes, so its rows are split by side: debit rows (BORC) take
        // the purchase code and credit rows (ALACAK) the sales code.
        adimlar = {{"ISLEMLER", "STOK_KOD", &h->MuhasebeKoduAlis, "BORC > 0"},
                   {"ISLEMLER", "STOK_KOD", &h->MuhasebeKoduSatis, "ALACAK > 0"}};
        break;
    case htGider:
        adimlar = {{"ISLEMLER", "GELIR_GIDER_KOD", &h->MuhasebeKodu, nullptr},
                   {"ISLEMLISTE", "GELIR_GIDER_KOD", nullptr, "ISLEM_KODU = 23"}};
        break;
    case htGelir:
        adimlar = {{"ISLEMLER", "GELIR_KOD", &h->MuhasebeKodu, nullptr},
                   {"ISLEMLISTE", "GELIR_KOD", nullptr, "ISLEM_KODU = 24"}};
        break;
    }

    int adet = 0;
    // One transaction spans all the steps, and Onayla is reached only after the last; an exception
    // in any step leaves the loop before the commit.
    OrtakIslemler::TSorguKapsami::TYazma yazma(Db);
    for (const TAdim& a : adimlar) {
        // Only names of the design are put into the text; the codes go as parameters.
        QString sql =
            QStringLiteral("UPDATE %1 SET %2 = :HEDEF").arg(QLatin1String(a.Tablo), QLatin1String(a.Sutun));
        if (a.Muhasebe) sql += QStringLiteral(", MUHASEBE_KODU = :MUHASEBE");
        sql += QStringLiteral(" WHERE %1 = :KAYNAK").arg(QLatin1String(a.Sutun));
        if (a.Kosul) sql += QStringLiteral(" AND ") + QLatin1String(a.Kosul);
        fb::Statement st(&Db, &yazma.Tr);
        Kitaplik::Oturum().SonSQLMetni = sql;
        st.SetSQL(sql);
        // Writes the code as read from the target card, not the text the caller passed.
        st.ParamByName(QStringLiteral("HEDEF"))->SetAsString(h->Kodu);
        st.ParamByName(QStringLiteral("KAYNAK"))->SetAsString(kaynak);
        if (a.Muhasebe) st.ParamByName(QStringLiteral("MUHASEBE"))->SetAsString(*a.Muhasebe);
        st.ExecQuery();
        // Sums the rows over all steps, so one row in ISLEMLER and one in ISLEMLISTE count as 2.
        adet += st.RowsAffected();
    }
    yazma.Onayla();
    return adet;
}

} // namespace HesapTransferi
