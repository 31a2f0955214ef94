#include "modules/finance/BankaHesapListesi.h"

#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"

#include <QHash>
#include <QStringList>

namespace BankaHesapListesi {

namespace {

struct TBakiye {
    Currency TL, Doviz;
};

// Balances per account over its bank rows of documents that are not deleted, up to the date when
// one is given, summed once in one grouped pass: joined to the accounts, the grouping would run
// again for every account.
QHash<QString, TBakiye> Bakiyeler(fb::Database& Db, fb::Transaction& Tr, const QDate& Tarih) {
    fb::Statement q(&Db, &Tr);
    q.SetSQL(QStringLiteral("SELECT BANKA_KOD, SUM(COALESCE(BORC, 0)) - SUM(COALESCE(ALACAK, 0)), "
                            "SUM(COALESCE(DOVIZLI_BORC, 0)) - SUM(COALESCE(DOVIZLI_ALACAK, 0)) FROM ISLEMLER "
                            "WHERE TABLO_KODU = 5 AND ISLEM_KODU <> 66%1 GROUP BY BANKA_KOD")
                 .arg(Tarih.isValid() ? QStringLiteral(" AND TARIH <= :TAR1") : QString()));
    if (Tarih.isValid()) q.ParamByName(QStringLiteral("TAR1"))->SetAsDate(TDateTime::fromQDate(Tarih));
    QHash<QString, TBakiye> r;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        if (q.Fields(0)->IsNull()) continue;
        r.insert(q.Fields(0)->AsString().trimmed(), {q.Fields(1)->AsCurrency(), q.Fields(2)->AsCurrency()});
    }
    q.Close();
    return r;
}

// The accounts that pass the filters with their group names.
const QString& Sorgu() {
    static const QString s =
        QStringList{
            QStringLiteral(
                "SELECT K.*, G.GRUP_ADI, O1.GRUP_ADI AS OZEL_KOD1_ADI, O2.GRUP_ADI AS OZEL_KOD2_ADI,"),
            QStringLiteral("O3.GRUP_ADI AS OZEL_KOD3_ADI, O4.GRUP_ADI AS OZEL_KOD4_ADI FROM BANKALAR K"),
            QStringLiteral("LEFT JOIN GRUPLAR G ON G.GRUP_TURU = 0 AND G.GRUP_KODU = K.GRUP_KODU"),
            QStringLiteral("LEFT JOIN GRUPLAR O1 ON O1.GRUP_TURU = 45 AND O1.GRUP_KODU = K.OZEL_KOD1"),
            QStringLiteral("LEFT JOIN GRUPLAR O2 ON O2.GRUP_TURU = 46 AND O2.GRUP_KODU = K.OZEL_KOD2"),
            QStringLiteral("LEFT JOIN GRUPLAR O3 ON O3.GRUP_TURU = 47 AND O3.GRUP_KODU = K.OZEL_KOD3"),
            QStringLiteral("LEFT JOIN GRUPLAR O4 ON O4.GRUP_TURU = 48 AND O4.GRUP_KODU = K.OZEL_KOD4"),
            QStringLiteral(
                "WHERE (COALESCE(NULLIF(K.PASIF, ''), 'F') = :PASIF OR CAST(:PASIF AS VARCHAR(1)) IS NULL)"),
            QStringLiteral(
                "AND (COALESCE(K.HESAP_TIPI, 0) = :HESAPTIPI OR CAST(:HESAPTIPI AS INTEGER) IS NULL)"),
            QStringLiteral(
                "AND (COALESCE(K.BANKA_ADI, '') = :BANKAADI OR CAST(:BANKAADI AS VARCHAR(100)) IS NULL)"),
            QStringLiteral("ORDER BY K.BANKA_ADI COLLATE PXW_TURK, K.PARA_BIRIMI, K.HESAP_TIPI"),
        }
            .join(u'\n');
    return s;
}

} // namespace

QList<TBankaSatiri> Listele(fb::Database& Db, const TFiltre& Filtre) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    const QHash<QString, TBakiye> bakiyeler = Bakiyeler(Db, tr, Filtre.BakiyeTarihi);
    fb::Statement q(&Db, &tr);
    q.SetSQL(Sorgu());
    if (Filtre.Pasif.isEmpty())
        q.ParamByName(QStringLiteral("PASIF"))->SetAsVariant(Variant::null());
    else
        q.ParamByName(QStringLiteral("PASIF"))->SetAsString(Filtre.Pasif);
    if (Filtre.HesapTipi < 0)
        q.ParamByName(QStringLiteral("HESAPTIPI"))->SetAsVariant(Variant::null());
    else
        q.ParamByName(QStringLiteral("HESAPTIPI"))->SetAsInteger(Filtre.HesapTipi);
    if (Filtre.BankaAdi.isEmpty())
        q.ParamByName(QStringLiteral("BANKAADI"))->SetAsVariant(Variant::null());
    else
        q.ParamByName(QStringLiteral("BANKAADI"))->SetAsString(Filtre.BankaAdi);
    q.ExecQuery();
    auto alan = [&](const char* a) { return q.FieldByName(QLatin1String(a)); };
    auto metin = [&](const char* a) {
        fb::Field* f = alan(a);
        return !f || f->IsNull() ? QString() : f->AsString().trimmed();
    };
    auto tamsayi = [&](const char* a) {
        fb::Field* f = alan(a);
        return !f || f->IsNull() ? 0 : f->AsInteger();
    };
    auto para = [&](const char* a) {
        fb::Field* f = alan(a);
        return !f || f->IsNull() ? Currency() : f->AsCurrency();
    };
    auto tarih = [&](const char* a) {
        fb::Field* f = alan(a);
        return !f || f->IsNull() ? QDate() : f->AsDate().toQDate();
    };
    QList<TBankaSatiri> r;
    while (!q.Eof()) {
        TBankaSatiri s;
        s.ID = tamsayi("ID");
        s.HesapTipi = tamsayi("HESAP_TIPI");
        s.ParaBirimi = tamsayi("PARA_BIRIMI");
        s.OrjinalDoviz = tamsayi("ORJINAL_DOVIZ");
        s.Kodu = metin("KODU");
        s.BankaAdi = metin("BANKA_ADI");
        s.Rumuz = metin("RUMUZ");
        s.HesapNoIban = metin("HESAP_NO_IBAN");
        s.SubeKoduAdi = metin("SUBE_KODU_ADI");
        s.GrupKodu = metin("GRUP_KODU");
        s.GrupAdi = metin("GRUP_ADI");
        s.MusteriTemsilcisi = metin("MUSTERI_TEMSILCISI");
        s.Telefon1 = metin("TELEFON1");
        s.Telefon2 = metin("TELEFON2");
        s.Faks1 = metin("FAKS1");
        s.Faks2 = metin("FAKS2");
        s.MuhasebeKodu = metin("MUHASEBE_KODU");
        s.MuhasebeVerCek = metin("MUHASEBE_VERCEK");
        s.MusteriNo = metin("MUSTERI_NO");
        s.Iban = metin("IBAN");
        s.KartAdi = metin("KART_ADI");
        s.KrediTipi = metin("KREDI_TIPI");
        s.Pasif = metin("PASIF");
        static const char* const kOzel[4] = {"OZEL_KOD1", "OZEL_KOD2", "OZEL_KOD3", "OZEL_KOD4"};
        static const char* const kOzelAdi[4] = {"OZEL_KOD1_ADI", "OZEL_KOD2_ADI", "OZEL_KOD3_ADI",
                                                "OZEL_KOD4_ADI"};
        for (int i = 0; i < 4; ++i) {
            s.OzelKod[i] = metin(kOzel[i]);
            s.OzelKodAdi[i] = metin(kOzelAdi[i]);
        }
        s.OzelTarih1 = tarih("OZEL_TARIH1");
        s.OzelTarih2 = tarih("OZEL_TARIH2");
        s.AcilisTarihi = tarih("ACILIS_TARIHI");
        s.KapanisTarihi = tarih("KAPANIS_TARIHI");
        s.OzelTutar1 = para("OZEL_TUTAR1");
        s.OzelTutar2 = para("OZEL_TUTAR2");
        s.KrediLimitiNakit = para("KREDI_LIMITI_NAKIT");
        s.KrediLimitiMektup = para("KREDI_LIMITI_MEKTUP");
        s.CekSenetDepoLimiti = para("CEK_SENET_DEPO_LIMITI");
        s.HesapKesimGunu = tamsayi("HESAP_KESIM_GUNU");
        s.SonOdemeGunu = tamsayi("SON_ODEME_GUNU");
        const auto b = bakiyeler.constFind(s.Kodu);
        s.HareketVar = b != bakiyeler.constEnd();
        if (s.HareketVar) {
            s.BakiyeTL = b->TL;
            s.BakiyeDoviz = b->Doviz;
        }
        s.Tutar = s.ParaBirimi == 0 ? s.BakiyeTL : s.BakiyeDoviz;
        s.LimitVar = s.KrediLimitiNakit != Currency();
        if (s.LimitVar) s.KullanilabilirLimit = s.KrediLimitiNakit + s.Tutar;
        r << s;
        q.Next();
    }
    q.Close();
    tr.Commit();
    return r;
}

} // namespace BankaHesapListesi
