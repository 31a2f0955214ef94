#include "modules/accounts/CariAramaAlanlari.h"

#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <functional>

namespace CariAramaAlanlari {

namespace {

// clang-format off
const TAramaAlani Alanlar[] = {
    {"ADRES_ILILCE", "ILILCE", "ILILCE", -1, scIlIlce, true},
    {"FATURA_ADRESI_ILILCE", "ILILCE", "ILILCE", -1, scIlIlce, true},
    {"ARACI_ADRES_IL_ILCE", "ILILCE", "ILILCE", -1, scIlIlce, true},
    {"VERGI_DAIRESI", "VERGI_DAIRELERI", "VD_ADI", -1, scVergiDairesi, true},
    {"BANKA_ADI1", "BANKA_LISTE", "BANKA_KISAADI", -1, scBanka, true},
    {"BANKA_ADI2", "BANKA_LISTE", "BANKA_KISAADI", -1, scBanka, true},
    {"BANKA_ADI3", "BANKA_LISTE", "BANKA_KISAADI", -1, scBanka, true},
    {"GRUP_KODU", "GRUPLAR", "GRUP_KODU", 1, scGrup, true},
    {"BOLGESI", "GRUPLAR", "GRUP_KODU", 5, scGrup, true},
    {"FIYAT_GRUBU", "GRUPLAR", "GRUP_KODU", 69, scGrup, true},
    {"MUSTERI_TEMSILCISI", "GRUPLAR", "GRUP_KODU", 4, scGrup, false},
    {"MUSTERI_KAYNAK", "GRUPLAR", "GRUP_KODU", 64, scGrup, false},
};
// clang-format on

void Oku(fb::Database& Db, const QString& Sql, const std::function<void(fb::Statement&)>& Param,
         const std::function<void(fb::Statement&)>& Satir) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement q(&Db, &tr);
    q.SetSQL(Sql);
    Param(q);
    q.ExecQuery();
    if (!q.Eof()) Satir(q);
    q.Close();
    tr.Commit();
}

} // namespace

const TAramaAlani* AramaAlani(const QString& Alan) {
    for (const TAramaAlani& a : Alanlar)
        if (Alan == QLatin1String(a.Alan)) return &a;
    return nullptr;
}

bool AlanGecerli(fb::Database& Db, const QString& Alan, const QString& Metin) {
    const TAramaAlani* a = AramaAlani(Alan);
    if (!a || Metin.isEmpty()) return true;
    QString sql = QStringLiteral("SELECT FIRST 1 1 FROM %1 WHERE %2 = :METIN")
                      .arg(QLatin1String(a->Tablo), QLatin1String(a->Sutun));
    if (a->GrupTuru >= 0) sql += QStringLiteral(" AND GRUP_TURU = :GRUP_TURU");
    bool var = false;
    Oku(
        Db, sql,
        [&](fb::Statement& q) {
            q.ParamByName(QStringLiteral("METIN"))->SetAsString(Metin);
            if (a->GrupTuru >= 0) q.ParamByName(QStringLiteral("GRUP_TURU"))->SetAsInteger(a->GrupTuru);
        },
        [&](fb::Statement&) { var = true; });
    return var;
}

QString AramaMetni(const QString& Alan, const QString& Metin) {
    const TAramaAlani* a = AramaAlani(Alan);
    return a && a->AramaMetniVar ? Metin : QString();
}

bool PlasiyerGecerli(fb::Database& Db, const QString& Kodu) {
    if (Kodu.isEmpty()) return true;
    bool var = false;
    Oku(
        Db, QStringLiteral("SELECT FIRST 1 1 FROM PLASIYER WHERE KODU = :KODU"),
        [&](fb::Statement& q) { q.ParamByName(QStringLiteral("KODU"))->SetAsString(Kodu); },
        [&](fb::Statement&) { var = true; });
    return var;
}

TGrupSonucu OzelKodKontrol(fb::Database& Db, int GrupTuru, const QString& Metin) {
    TGrupSonucu r;
    const QString kod = Metin.trimmed();
    if (kod.isEmpty()) {
        r.Bulundu = true;
        return r;
    }
    Oku(
        Db,
        QStringLiteral(
            "SELECT FIRST 1 GRUP_KODU, GRUP_ADI FROM GRUPLAR WHERE GRUP_KODU = :KODU AND GRUP_TURU = :TUR"),
        [&](fb::Statement& q) {
            q.ParamByName(QStringLiteral("KODU"))->SetAsString(kod);
            q.ParamByName(QStringLiteral("TUR"))->SetAsInteger(GrupTuru);
        },
        [&](fb::Statement& q) {
            r.Bulundu = true;
            r.Kodu = q.Fields(0)->AsString();
            r.Adi = q.Fields(1)->IsNull() ? QString() : q.Fields(1)->AsString();
        });
    return r;
}

} // namespace CariAramaAlanlari
