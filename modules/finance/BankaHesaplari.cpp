/*
 * Describes the bank account card to the shared card code, builds the picker's statements, sums an
 * account's live balance and maintains the register of bank names. The statement builders only
 * return text: whoever runs it must bind exactly the parameters the flags brought in. Reads open
 * their own read scope. Writes open a write scope and finish with Onayla once their statement is
 * closed.
 */
#include "modules/finance/BankaHesaplari.h"

#include "core/lib/Cevirmeler.h"
#include "core/schema/FirmaTohumlari.h"
#include "modules/common/KayitIslemi.h"
#include "modules/common/SorguKapsami.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

namespace BankaHesaplari {

namespace {

// Names of BANKALAR columns as the shared card code receives them; the row's ID is not among them,
// and the code column KODU is also named on its own in kTanim.
constexpr const char* kBankaSutunlari[] = {
    "KODU",
    "BANKA_ADI",
    "SUBE_KODU_ADI",
    "HESAP_NO_IBAN",
    "HESAP_TIPI",
    "PASIF",
    "ORJINAL_DOVIZ",
    "PARA_BIRIMI",
    "GRUP_KODU",
    "MUSTERI_TEMSILCISI",
    "TELEFON1",
    "TELEFON2",
    "FAKS1",
    "FAKS2",
    "ACILIS_TARIHI",
    "KAPANIS_TARIHI",
    "MUSTERI_NO",
    "IBAN",
    "RUMUZ",
    "MUHASEBE_KODU",
    "MUHASEBE_VERCEK",
    "OZEL_KOD1",
    "OZEL_KOD2",
    "OZEL_KOD3",
    "OZEL_KOD4",
    "OZEL_TARIH1",
    "OZEL_TARIH2",
    "OZEL_TUTAR1",
    "OZEL_TUTAR2",
    "HESAP_KESIM_GUNU",
    "SON_ODEME_GUNU",
    "KREDI_LIMITI_NAKIT",
    "KREDI_LIMITI_MEKTUP",
    "CEK_SENET_DEPO_LIMITI",
    "KREDI_TIPI",
    "KART_ADI",
};

// Postings, document headers, cheques and notes name the account; the default account of the
// settings follows a code change but does not keep an account from going.
constexpr HesapKartlari::TKodKullanimi kKullananlar[] = {
    {"ISLEMLER", "BANKA_KOD", true},
    {"ISLEMLISTE", "BANKA_KOD", true},
    {"KAMBIYO", "BANKA_KOD", true},
    {"AYARLAR", "BANKA_KOD", false},
};

// Refers to the two lists above, which must therefore be declared first and live as long as it
// does. Being at namespace scope, they do, and BankaTanimi can hand out a plain reference.
constexpr HesapKartlari::TKartTanimi kTanim{"BANKALAR", "KODU", kBankaSutunlari, kKullananlar};

} // namespace

const HesapKartlari::TKartTanimi& BankaTanimi() {
    return kTanim;
}

QString HesapTipiKisaMetni(int Tur) {
    // The position is the stored HESAP_TIPI, so 4 gives "Kredi Kartı" while -1 and 7 give an empty
    // text. A new kind goes at the end and the bound of 7 grows with it.
    static const char16_t* const metinler[] = {u"Mevduat",     u"Pos",    u"Yatırım", u"Kredi",
                                               u"Kredi Kartı", u"Vadeli", u"KMH"};
    return Tur >= 0 && Tur < 7 ? QString::fromUtf16(metinler[Tur]) : QString();
}

QStringList SecimSorgusu(bool Aranan, bool TurSinirli, int Sinir) {
    QStringList s;
    // FIRST cuts after the sort, so a limit of 50 gives the first 50 accounts by bank name, not 50
    // arbitrary ones.
    s << (Sinir > 0 ? QStringLiteral("SELECT FIRST %1 * FROM BANKALAR").arg(Sinir)
                    : QStringLiteral("SELECT * FROM BANKALAR"));
    // Without COALESCE an account whose PASIF is NULL would drop out, since a comparison with NULL
    // is never true.
    s << QStringLiteral("WHERE COALESCE(PASIF, 'F') <> 'T'");
    if (TurSinirli) s << QStringLiteral("AND HESAP_TIPI = :HESAP_TIPI");
    // The parentheses keep the OR chain together; without them a match on a later column would
    // bring back accounts out of use or of another kind.
    if (Aranan)
        s << QStringLiteral(
            "AND (KODU CONTAINING :ARANAN10 OR BANKA_ADI CONTAINING :ARANAN10 OR HESAP_NO_IBAN "
            "CONTAINING :ARANAN40 OR RUMUZ CONTAINING :ARANAN100)");
    s << QStringLiteral("ORDER BY BANKA_ADI COLLATE PXW_TURK, KODU");
    return s;
}

QString AramaParcasi(const QString& Aranan, int Uzunluk) {
    // Trims before cutting, so leading blanks do not use up the length: "  Merkez Şubesi" with 10
    // gives "Merkez Şub".
    return Aranan.trimmed().left(Uzunluk);
}

// Through the index on the code alone: the row code's index would have the engine walk every bank
// row of the firm for each account.
TBakiye BankaBakiyesi(fb::Database& Db, const QString& Kod) {
    TBakiye b;
    OrtakIslemler::TSorguKapsami::TOkuma okuma(Db);
    fb::Statement& q = okuma.Q;
    // Adding 0 makes TABLO_KODU an expression that an index on the column cannot serve, which
    // leaves the search to the index on BANKA_KOD. Each IIF turns a NULL or negative sum into 0:
    // debits of 300 with no credits give 300 - 0 = 300.
    q.SetSQL(QStringLiteral(
        "SELECT COUNT(*), IIF(SUM(BORC) > 0, SUM(BORC), 0) - IIF(SUM(ALACAK) > 0, SUM(ALACAK), 0), "
        "IIF(SUM(DOVIZLI_BORC) > 0, SUM(DOVIZLI_BORC), 0) - IIF(SUM(DOVIZLI_ALACAK) > 0, "
        "SUM(DOVIZLI_ALACAK), 0) "
        "FROM ISLEMLER WHERE BANKA_KOD = :KOD AND TABLO_KODU + 0 = 5 AND ISLEM_KODU <> 66"));
    q.ParamByName(QStringLiteral("KOD"))->SetAsString(Kod);
    q.ExecQuery();
    // An aggregate without GROUP BY returns a row even when nothing matched, so the count, not
    // Eof, tells whether the account has postings.
    if (!q.Eof() && q.Fields(0)->AsInteger() > 0) {
        b.HareketVar = true;
        b.Bakiye = q.Fields(1)->AsCurrency();
        b.DovizBakiye = q.Fields(2)->AsCurrency();
    }
    return b;
}

bool BankaAdiVar(fb::Database& Db, const QString& KisaAdi) {
    OrtakIslemler::TSorguKapsami::TOkuma okuma(Db);
    fb::Statement& q = okuma.Q;
    q.SetSQL(QStringLiteral("SELECT FIRST 1 1 FROM BANKA_LISTE WHERE BANKA_KISAADI = :AD"));
    q.ParamByName(QStringLiteral("AD"))->SetAsString(KisaAdi.trimmed());
    q.ExecQuery();
    const bool var = !q.Eof();
    return var;
}

QStringList BankaAdlariSorgusu(bool Aranan) {
    QStringList s{QStringLiteral("SELECT ID, BANKA_KISAADI, BANKA_UNVANI FROM BANKA_LISTE")};
    // Only this form of the statement has the parameter :ARANAN to bind.
    if (Aranan) s << QStringLiteral("WHERE BANKA_KISAADI CONTAINING :ARANAN");
    s << QStringLiteral("ORDER BY BANKA_KISAADI COLLATE PXW_TURK");
    return s;
}

// Blank names are turned away before a transaction is opened. An ID of 0 or more is looked up
// first; if its row is gone the name is inserted afresh, and ID then comes back with a different
// value, so callers must go on with the returned one.
TBankaAdiSonucu BankaAdiKaydet(fb::Database& Db, int& ID, const QString& KisaAdi, const QString& Unvani) {
    const QString kisa = Cevirmeler::BuyukHarfTR(KisaAdi.trimmed());
    if (kisa.isEmpty() || Unvani.trimmed().isEmpty()) return baEksik;
    OrtakIslemler::TSorguKapsami::TYazma yazma(Db, OrtakIslemler::AnlikKayitParametreleri(30000));
    bool var = false;
    if (ID >= 0) {
        fb::Statement q(&Db, &yazma.Tr);
        // The lock holds the row until the transaction ends, so it cannot be deleted between this
        // test and the UPDATE that relies on it.
        q.SetSQL(QStringLiteral("SELECT ID FROM BANKA_LISTE WHERE ID = :ID WITH LOCK"));
        q.ParamByName(QStringLiteral("ID"))->SetAsInteger(ID);
        q.ExecQuery();
        var = !q.Eof();
        q.Close();
    }
    if (!var) {
        fb::Statement q(&Db, &yazma.Tr);
        q.SetSQL(QStringLiteral("SELECT FIRST 1 1 FROM BANKA_LISTE WHERE BANKA_KISAADI = :AD"));
        q.ParamByName(QStringLiteral("AD"))->SetAsString(kisa);
        q.ExecQuery();
        const bool alinmis = !q.Eof();
        q.Close();
        // The refusal is for new entries, those with an ID below 0; ID is left as it was.
        if (alinmis && ID < 0) {
            yazma.Tr.Rollback();
            return baVar;
        }
    }
    fb::Statement st(&Db, &yazma.Tr);
    if (var) {
        // Both statements take the same :AD and :UNVAN and return ID, so the binding and reading
        // below serve either; only the UPDATE has :ID.
        st.SetSQL(
            QStringLiteral("UPDATE BANKA_LISTE SET BANKA_KISAADI = :AD, BANKA_UNVANI = :UNVAN WHERE ID = "
                           ":ID RETURNING ID"));
        st.ParamByName(QStringLiteral("ID"))->SetAsInteger(ID);
    } else {
        st.SetSQL(QStringLiteral(
            "INSERT INTO BANKA_LISTE (BANKA_KISAADI, BANKA_UNVANI) VALUES (:AD, :UNVAN) RETURNING ID"));
    }
    st.ParamByName(QStringLiteral("AD"))->SetAsString(kisa);
    st.ParamByName(QStringLiteral("UNVAN"))->SetAsString(Unvani.trimmed());
    st.ExecQuery();
    // Read before Close, while the returned row is still at hand.
    ID = st.Fields(0)->AsInteger();
    st.Close();
    yazma.Onayla();
    return baKaydedildi;
}

// An ID that is not registered deletes nothing and passes without an error.
void BankaAdiSil(fb::Database& Db, int ID) {
    OrtakIslemler::TSorguKapsami::TYazma yazma(Db);
    fb::Statement q(&Db, &yazma.Tr);
    q.SetSQL(QStringLiteral("DELETE FROM BANKA_LISTE WHERE ID = :ID"));
    q.ParamByName(QStringLiteral("ID"))->SetAsInteger(ID);
    q.ExecQuery();
    q.Close();
    yazma.Onayla();
}

void BankaListesiOlustur(fb::Database& Db) {
    FirmaTohumlari::BankaListesiOlusturuluyor(Db);
}

} // namespace BankaHesaplari
