/*
 * Applies the rules of the income and expense accounts to either table through one set of
 * functions. Tanim supplies the table name, the movement column and the movement kind, which are
 * placed into the SQL, while codes are bound as parameters. Codes are trimmed before they are
 * used. Deleting and renaming check first and then write in one transaction; the existence checks
 * share the helper Var.
 */
#include "modules/accounts/GelirGiderHesaplari.h"

#include "modules/common/AlanOkuma.h"
#include "modules/common/IlkSatir.h"
#include "modules/common/SorguKapsami.h"
#include "modules/ledger/HesapKodlari.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/types/DateTime.h"

#include <QStringList>

namespace GelirGiderHesaplari {

namespace {

// clang-format off
constexpr TTabloTanimi kTanimlar[] = {
    {"GELIR", "GELIR_KOD", 7, 108, 6, u"KODU", u"ADI", u"Gelir"},
    {"GIDER", "GELIR_GIDER_KOD", 6, 109, 7, u"Gider Kodu", u"Gider Adı", u"Gider"},
};
// clang-format on

QString Ad(const char* s) {
    return QString::fromLatin1(s);
}

// True when the statement (with :KOD and :KOD_ALT bound as the caller wants) returns a row.
bool Var(fb::Database& Db, const QString& Sql, const QString& Kod, const QString& Alt = {}) {
    // KOD_ALT is bound only when given, since a statement without that parameter has nothing to
    // bind it to.
    return OrtakIslemler::IlkSatiriOku(Db, Sql, [&](fb::Statement& q) {
        q.ParamByName(QStringLiteral("KOD"))->SetAsString(Kod);
        if (!Alt.isEmpty()) q.ParamByName(QStringLiteral("KOD_ALT"))->SetAsString(Alt);
    });
}

} // namespace

// The enum value is the index, so the rows of kTanimlar must stay in the order of THesapTablosu.
const TTabloTanimi& Tanim(THesapTablosu Tablo) {
    return kTanimlar[Tablo];
}

QString GorunenAd(const QString& Kod, const QString& Adi) {
    const QString kod = Kod.trimmed();
    const int parca = int(kod.split(u' ', Qt::SkipEmptyParts).size());
    // "760 1 01" has three parts and gets 20 blanks, "760" gets none; max keeps an empty code from
    // asking for a negative count.
    return QString(10 * std::max(0, parca - 1), u' ') + kod + QStringLiteral("  -  ") + Adi.trimmed();
}

bool UstHesapMi(const QString& Kod, const QString& SonrakiKod) {
    const QString c = Kod.trimmed(), n = SonrakiKod.trimmed();
    // Only the next row is looked at, so the list must be sorted by code with sub-accounts right
    // after their upper account. The last row passes an empty next code and is not an upper
    // account.
    return !n.isEmpty() && HesapKodlari::AltHesapMi(n, c);
}

TBakiye HesapBakiyesi(fb::Database& Db, THesapTablosu Tablo, const QString& Kod, int Yil) {
    const TTabloTanimi& t = Tanim(Tablo);
    const QString kod = Kod.trimmed();
    TBakiye b;
    OrtakIslemler::IlkSatiriOku(
        Db,
        QStringLiteral("SELECT SUM(BORC), SUM(ALACAK), SUM(DOVIZLI_BORC), SUM(DOVIZLI_ALACAK) "
                       "FROM ISLEMLER WHERE TARIH BETWEEN :T1 AND :T2 AND TABLO_KODU = :TABLO "
                       "AND ISLEM_KODU <> 66 AND ") +
            HesapKodlari::HesapVeAltHesaplariKosulu(Ad(t.HareketKolonu), QStringLiteral("KOD")),
        [&](fb::Statement& q) {
            // BETWEEN includes both ends, so the first and last day of the year count.
            q.ParamByName(QStringLiteral("T1"))->SetAsDate(DateTimeUtils::EncodeDate(Yil, 1, 1));
            q.ParamByName(QStringLiteral("T2"))->SetAsDate(DateTimeUtils::EncodeDate(Yil, 12, 31));
            q.ParamByName(QStringLiteral("TABLO"))->SetAsInteger(t.TabloKodu);
            q.ParamByName(QStringLiteral("KOD"))->SetAsString(kod);
            q.ParamByName(QStringLiteral("KOD_ALT"))->SetAsString(HesapKodlari::AltHesapOneki(kod));
        },
        [&](fb::Statement& q) {
            using AlanOkuma::Para;
            // SUM without grouping returns one row even when no movement matches, with NULL
            // columns. The order here must follow both the SELECT and the fields of TBakiye.
            b = {Para(q.Fields(0)), Para(q.Fields(1)), Para(q.Fields(2)), Para(q.Fields(3))};
        });
    return b;
}

// The :KOD parameter receives the prefix from AltHesapOneki, not the bare code, so the account
// itself and "760 10" beside "760 1" don't count.
bool AltHesabiVar(fb::Database& Db, THesapTablosu Tablo, const QString& Kod) {
    const QString kod = Kod.trimmed();
    return Var(
        Db,
        QStringLiteral("SELECT FIRST 1 ID FROM %1 WHERE KOD STARTING WITH :KOD").arg(Ad(Tanim(Tablo).Tablo)),
        HesapKodlari::AltHesapOneki(kod));
}

// Looks for the exact code in every year; movements of sub-accounts are not seen here, and
// HesapSil covers those accounts with AltHesabiVar.
bool HareketVar(fb::Database& Db, THesapTablosu Tablo, const QString& Kod) {
    return Var(
        Db,
        QStringLiteral("SELECT FIRST 1 ID FROM ISLEMLER WHERE %1 = :KOD").arg(Ad(Tanim(Tablo).HareketKolonu)),
        Kod.trimmed());
}

bool KodVar(fb::Database& Db, THesapTablosu Tablo, const QString& Kod) {
    return Var(Db, QStringLiteral("SELECT FIRST 1 ID FROM %1 WHERE KOD = :KOD").arg(Ad(Tanim(Tablo).Tablo)),
               Kod.trimmed());
}

QString HareketVarMetni(THesapTablosu Tablo, const QString& Kod) {
    const QString tur = QString::fromUtf16(Tanim(Tablo).Tur);
    return u'"' + Kod.trimmed() +
           QStringLiteral("\" Kodlu %1 Hesabı işlem görmüştür.\nÖncelikle bu %1 Hesabına ait "
                          "işlemleri siliniz.")
               .arg(tur);
}

QString AltHesapVarMetni(const QString& Kod) {
    return u'"' + Kod.trimmed() +
           QStringLiteral("\" hesabının alt hesapları vardır.\nÖncelikle alt hesaplarını siliniz.");
}

TSilmeSonucu HesapSil(fb::Database& Db, THesapTablosu Tablo, const QString& Kod) {
    // An account with both movements and sub-accounts is reported for its movements, because this
    // check comes first.
    if (HareketVar(Db, Tablo, Kod)) return ssHareketVar;
    if (AltHesabiVar(Db, Tablo, Kod)) return ssAltHesapVar;
    OrtakIslemler::TSorguKapsami::TYazma yazma(Db);
    fb::Statement q(&Db, &yazma.Tr);
    q.SetSQL(QStringLiteral("DELETE FROM %1 WHERE KOD = :KOD").arg(Ad(Tanim(Tablo).Tablo)));
    q.ParamByName(QStringLiteral("KOD"))->SetAsString(Kod.trimmed());
    q.ExecQuery();
    yazma.Onayla();
    return ssSilindi;
}

QString UstHesapYokMetni() {
    return QStringLiteral("Belirttiğiniz hesap kodunun üst hesabı tanımlanmamıştır. Lütfen kontrol ediniz.");
}

TKayitHatasi KayitDenetle(fb::Database& Db, THesapTablosu Tablo, bool Yeni, const QString& Kod,
                          const QString& Adi) {
    const QString kod = Kod.trimmed();
    if (kod.isEmpty()) return khKodBos;
    if (Adi.trimmed().isEmpty()) return khAdBos;
    // The code checks below are for new accounts; on an edit the account's own row would make
    // KodVar refuse it.
    if (!Yeni) return khYok;
    if (KodVar(Db, Tablo, kod)) return khKodVar;
    const QString ust = HesapKodlari::UstHesapKodu(kod);
    // An empty upper code means a first-level account, which needs no parent. For "760 1 01" the
    // account "760 1" must exist.
    if (!ust.isEmpty() && !KodVar(Db, Tablo, ust)) return khUstHesapYok;
    return khYok;
}

// An empty or unchanged new code also returns false, before a transaction is opened.
bool HesapKoduDegistir(fb::Database& Db, THesapTablosu Tablo, const QString& EskiKod,
                       const QString& YeniKod) {
    const TTabloTanimi& t = Tanim(Tablo);
    const QString eski = EskiKod.trimmed(), yeni = YeniKod.trimmed();
    // Two accounts under one code would share every movement: any existing account refuses it.
    if (yeni.isEmpty() || yeni == eski || KodVar(Db, Tablo, yeni)) return false;
    OrtakIslemler::TSorguKapsami::TYazma yazma(Db);
    // Each arg fills both %1 places, so the column that is set is the one compared. The three
    // updates belong together: a partial run would leave movements under a code without an
    // account.
    for (const QString& sql :
         {QStringLiteral("UPDATE ISLEMLER SET %1 = :YENI WHERE %1 = :ESKI").arg(Ad(t.HareketKolonu)),
          QStringLiteral("UPDATE ISLEMLISTE SET %1 = :YENI WHERE %1 = :ESKI").arg(Ad(t.HareketKolonu)),
          QStringLiteral("UPDATE %1 SET KOD = :YENI WHERE KOD = :ESKI").arg(Ad(t.Tablo))}) {
        fb::Statement q(&Db, &yazma.Tr);
        q.SetSQL(sql);
        q.ParamByName(QStringLiteral("YENI"))->SetAsString(yeni);
        q.ParamByName(QStringLiteral("ESKI"))->SetAsString(eski);
        q.ExecQuery();
    }
    yazma.Onayla();
    return true;
}

} // namespace GelirGiderHesaplari
