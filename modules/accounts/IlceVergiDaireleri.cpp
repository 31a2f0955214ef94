/*
 * Checks, stores and deletes district and tax office rows, running each task in a scope from
 * TSorguKapsami. The lookups open a read scope, while saves and deletes open a write scope that
 * takes effect through Onayla. A save first turns away blank input, then looks for a duplicate
 * inside its own write transaction, writes the row, adds the history entry and confirms. A
 * negative id means a new row and any other id an update; the caller's id changes only after the
 * confirmation.
 */
#include "modules/accounts/IlceVergiDaireleri.h"

#include "core/lib/MurvaCevirmeler.h"
#include "modules/common/LogYazici.h"
#include "modules/common/SorguKapsami.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/types/Currency.h"

namespace IlceVergiDaireleri {

using TOkuma = OrtakIslemler::TSorguKapsami::TOkuma;

namespace {

// Kinds handed to LogYaz, which tell district entries from tax office entries in the history.
constexpr uint8_t ikIlIlce = 100, ikVergiDairesi = 106;

// The transaction comes from the caller, so a save can check within the one it writes in. Sql must
// name its single parameter :DEGER.
bool Var(fb::Database& Db, fb::Transaction& Tr, const QString& Sql, const QString& Deger) {
    return OrtakIslemler::ParametreliSatirVar(Db, Tr, Sql, QStringLiteral("DEGER"), Deger);
}

// Sql must name its parameter :ID. An id that matches no row deletes nothing and is still
// confirmed without an error.
void Sil(fb::Database& Db, const QString& Sql, int ID) {
    OrtakIslemler::TSorguKapsami::TYazma yazma(Db);
    fb::Statement q(&Db, &yazma.Tr);
    q.SetSQL(Sql);
    q.ParamByName(QStringLiteral("ID"))->SetAsInteger(ID);
    q.ExecQuery();
    yazma.Onayla();
}

} // namespace

void IlceSil(fb::Database& Db, int ID) {
    Sil(Db, QStringLiteral("DELETE FROM ILILCE WHERE ID = :ID"), ID);
}

void VergiDairesiSil(fb::Database& Db, int ID) {
    Sil(Db, QStringLiteral("DELETE FROM VERGI_DAIRELERI WHERE ID = :ID"), ID);
}

namespace {
// Gives Var a read transaction of its own, for lookups made outside a save.
bool Okuyarak(fb::Database& Db, const QString& Sql, const QString& Deger) {
    TOkuma o(Db);
    return Var(Db, o.Tr, Sql, Deger);
}
} // namespace

// Metin is compared unchanged, whereas IlceKaydet stores upper case cut to 35 characters, so pass
// the stored form to find a saved district.
bool IlceVar(fb::Database& Db, const QString& Metin) {
    return Okuyarak(Db, QStringLiteral("SELECT FIRST 1 1 FROM ILILCE WHERE ILILCE = :DEGER"), Metin);
}

bool VergiDairesiAdiVar(fb::Database& Db, const QString& Adi) {
    return Okuyarak(Db, QStringLiteral("SELECT FIRST 1 1 FROM VERGI_DAIRELERI WHERE VD_ADI = :DEGER"), Adi);
}

QString IlceVarMetni(const QString& Metin) {
    return u'"' + Metin +
           QStringLiteral("\" daha önceden tanımlanmıştır.\nLütfen gerekli değişikliği yapınız.");
}

QString VergiDairesiVarMetni(const QString& Kodu) {
    return u'"' + Kodu +
           QStringLiteral(
               "\" Kodlu Vergi Dairesi daha önceden tanımlanmıştır.\nLütfen gerekli değişikliği yapınız.");
}

TKayitHatasi IlceKaydet(fb::Database& Db, int& ID, const QString& Metin) {
    if (Metin.trimmed().isEmpty()) return khBos;
    // Cut before the duplicate check, so that the check compares the very text that would be
    // stored: a 40-character entry is looked up by its first 35.
    const QString buyuk = MurvaCevirmeler::MetniBuyut(Metin).left(35);
    const bool yeni = ID < 0;
    OrtakIslemler::TSorguKapsami::TYazma yazma(Db);
    if (yeni &&
        Var(Db, yazma.Tr, QStringLiteral("SELECT FIRST 1 ID FROM ILILCE WHERE ILILCE = :DEGER"), buyuk))
        return khVar;
    fb::Statement st(&Db, &yazma.Tr);
    st.SetSQL(yeni ? QStringLiteral("INSERT INTO ILILCE (ILILCE) VALUES (:ILILCE) RETURNING ID")
                   : QStringLiteral("UPDATE ILILCE SET ILILCE = :ILILCE WHERE ID = :ID"));
    st.ParamByName(QStringLiteral("ILILCE"))->SetAsString(buyuk);
    if (!yeni) st.ParamByName(QStringLiteral("ID"))->SetAsInteger(ID);
    st.ExecQuery();
    // Only the INSERT has a RETURNING value to read, and it is taken before Close ends the
    // statement.
    const int id = yeni ? st.Fields(0)->AsInteger() : ID;
    st.Close();
    // Written in the same transaction as the row, so the two are stored together or not at all.
    OrtakIslemler::LogYaz(Db, yazma.Tr, yeni ? OrtakIslemler::ltKayit : OrtakIslemler::ltDegisti, ikIlIlce,
                          Metin, 0, TDateTime(), QString(), Currency());
    yazma.Onayla();
    // Set after Onayla: if an earlier step throws, the caller still holds the negative id and a
    // retry inserts again.
    ID = id;
    return khYok;
}

// The code is tested before the name, so a record lacking both gives khBos. On success only
// Kayit.ID changes; the upper-cased and shortened texts go to the table and not back into Kayit.
TKayitHatasi VergiDairesiKaydet(fb::Database& Db, TVergiDairesi& Kayit) {
    if (Kayit.Kodu.trimmed().isEmpty()) return khBos;
    if (Kayit.VdAdi.trimmed().isEmpty()) return khAdBos;
    const bool yeni = Kayit.ID < 0;
    OrtakIslemler::TSorguKapsami::TYazma yazma(Db);
    if (yeni && Var(Db, yazma.Tr,
                    QStringLiteral("SELECT FIRST 1 ID FROM VERGI_DAIRELERI WHERE KODU = :DEGER"), Kayit.Kodu))
        return khVar;
    fb::Statement st(&Db, &yazma.Tr);
    st.SetSQL(yeni ? QStringLiteral("INSERT INTO VERGI_DAIRELERI (KODU, IL, VD_ADI, TELEFON, FAKS, NOTLAR) "
                                    "VALUES (:KODU, :IL, :VD_ADI, :TELEFON, :FAKS, :NOTLAR) RETURNING ID")
                   : QStringLiteral("UPDATE VERGI_DAIRELERI SET KODU = :KODU, IL = :IL, VD_ADI = :VD_ADI, "
                                    "TELEFON = :TELEFON, FAKS = :FAKS, NOTLAR = :NOTLAR WHERE ID = :ID"));
    st.ParamByName(QStringLiteral("KODU"))->SetAsString(Kayit.Kodu.left(6));
    // Upper case comes first and the cut second, so the limit applies to the text as stored.
    // NOTLAR below is passed at full length.
    st.ParamByName(QStringLiteral("IL"))->SetAsString(MurvaCevirmeler::MetniBuyut(Kayit.Il).left(13));
    st.ParamByName(QStringLiteral("VD_ADI"))->SetAsString(MurvaCevirmeler::MetniBuyut(Kayit.VdAdi).left(50));
    st.ParamByName(QStringLiteral("TELEFON"))->SetAsString(Kayit.Telefon.left(12));
    st.ParamByName(QStringLiteral("FAKS"))->SetAsString(Kayit.Faks.left(12));
    st.ParamByName(QStringLiteral("NOTLAR"))->SetAsString(Kayit.Notlar);
    if (!yeni) st.ParamByName(QStringLiteral("ID"))->SetAsInteger(Kayit.ID);
    st.ExecQuery();
    const int id = yeni ? st.Fields(0)->AsInteger() : Kayit.ID;
    st.Close();
    OrtakIslemler::LogYaz(Db, yazma.Tr, yeni ? OrtakIslemler::ltKayit : OrtakIslemler::ltDegisti,
                          ikVergiDairesi, Kayit.VdAdi, 0, TDateTime(), QString(), Currency());
    yazma.Onayla();
    Kayit.ID = id;
    return khYok;
}

} // namespace IlceVergiDaireleri
