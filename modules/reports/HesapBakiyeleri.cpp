#include "modules/reports/HesapBakiyeleri.h"

#include "core/lib/Donusumler.h"
#include "core/lib/Numaralandirmalar.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QHash>
#include <QLocale>

namespace HesapBakiyeleri {

namespace {

constexpr int ikSilindi = 66;

Currency Mutlak(Currency C) {
    return C < Currency() ? -C : C;
}

// The balance on its side: a debit balance above 0, a credit balance (as a positive amount) at 0 or below.
void Ayir(Currency Bakiye, Currency& Borc, Currency& Alacak) {
    Borc = Bakiye > Currency() ? Bakiye : Currency();
    Alacak = Bakiye > Currency() ? Currency() : Mutlak(Bakiye);
}

QString Metin(fb::Field* F) {
    return F->IsNull() ? QString() : F->AsString().trimmed();
}

Currency Para(fb::Field* F) {
    return F->IsNull() ? Currency() : Donusumler::TutarYuvarlaCurrency(F->AsCurrency());
}

} // namespace

bool SecenekVar(const TKosullar& K) {
    return K.Borc || K.Alacak || K.Bakiyesiz || K.IslemGormemis;
}

void BakiyeleriYaz(TSatir& S, const TToplamlar& T) {
    S.Hareketli = true;
    S.BORC_TOPLAMI = T.Borc;
    S.ALACAK_TOPLAMI = T.Alacak;
    S.YEREL_BAKIYE = T.Borc - T.Alacak;
    Ayir(S.YEREL_BAKIYE, S.BORC_BAKIYE, S.ALACAK_BAKIYE);
    S.DOVIZ_BORC_TOPLAMI = T.DovizBorc;
    S.DOVIZ_ALACAK_TOPLAMI = T.DovizAlacak;
    S.DOVIZ_BAKIYE = T.DovizBorc - T.DovizAlacak;
    Ayir(S.DOVIZ_BAKIYE, S.DOVIZ_BORC_BAKIYE, S.DOVIZ_ALACAK_BAKIYE);
    // The account's own currency: local for DOVIZ_CINSI below 1.
    const bool yerel = S.DOVIZ_CINSI < 1;
    S.ORJINAL_BORC_TOPLAMI = yerel ? S.BORC_TOPLAMI : S.DOVIZ_BORC_TOPLAMI;
    S.ORJINAL_ALACAK_TOPLAMI = yerel ? S.ALACAK_TOPLAMI : S.DOVIZ_ALACAK_TOPLAMI;
    S.ORJINAL_BAKIYE = yerel ? S.YEREL_BAKIYE : S.DOVIZ_BAKIYE;
    Ayir(S.ORJINAL_BAKIYE, S.ORJINAL_BORC_BAKIYE, S.ORJINAL_ALACAK_BAKIYE);
    S.BAKIYE_TIPI = S.ORJINAL_BAKIYE > Currency() ? QStringLiteral("B") : QStringLiteral("A");
}

bool BakiyeTuruKalir(Currency Bakiye, bool Borc, bool Alacak, bool Bakiyesiz) {
    return Bakiye > Currency() ? Borc : Bakiye < Currency() ? Alacak : Bakiyesiz;
}

bool Kalir(const TSatir& S, const TKosullar& K) {
    if (K.IslemGormemis) return S.ORJINAL_BORC_TOPLAMI + S.ORJINAL_ALACAK_TOPLAMI == Currency();
    return BakiyeTuruKalir(S.ORJINAL_BAKIYE, K.Borc, K.Alacak, K.Bakiyesiz);
}

std::vector<TSatir> Hazirla(fb::Database& Db, const TKosullar& K) {
    std::vector<TSatir> r;
    const QString kod = K.CariKodu.trimmed();
    const TDateTime tarih = K.Tarih.isEmpty()
                                ? DateTimeUtils::EncodeDate(K.CalismaYili > 0 ? K.CalismaYili : 1899, 12, 31)
                                : K.Tarih;
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    {
        fb::Statement q(&Db, &tr);
        q.SetSQL(QStringLiteral(
            "SELECT ID, KODU, UNVANI, MUHASEBE_YETKILISI, EPOSTA, HESAP_TIPI, DOVIZ_CINSI, "
            "ORJINAL_DOVIZ FROM CARI WHERE (KODU = :KODU OR CAST(:KODU AS VARCHAR(30)) IS "
            "NULL) AND (PASIF = :PASIF OR CAST(:PASIF AS VARCHAR(1)) IS NULL) ORDER BY UNVANI"));
        if (kod.isEmpty())
            q.ParamByName(QStringLiteral("KODU"))->Clear();
        else
            q.ParamByName(QStringLiteral("KODU"))->SetAsString(kod);
        if (K.Pasif.isEmpty())
            q.ParamByName(QStringLiteral("PASIF"))->Clear();
        else
            q.ParamByName(QStringLiteral("PASIF"))->SetAsString(K.Pasif);
        q.ExecQuery();
        while (!q.Eof()) {
            TSatir s;
            s.ID = q.Fields(0)->AsInteger();
            s.KODU = Metin(q.Fields(1));
            s.UNVANI = Metin(q.Fields(2));
            s.MUHASEBE_YETKILISI = Metin(q.Fields(3));
            s.EPOSTA = Metin(q.Fields(4));
            s.HESAP_TIPI = q.Fields(5)->IsNull() ? 0 : q.Fields(5)->AsInteger();
            s.DOVIZ_CINSI = q.Fields(6)->IsNull() ? 0 : q.Fields(6)->AsInteger();
            s.ORJINAL_DOVIZ = q.Fields(7)->IsNull() ? 0 : q.Fields(7)->AsInteger();
            r.push_back(s);
            q.Next();
        }
        q.Close();
    }
    QHash<QString, TToplamlar> toplamlar;
    {
        fb::Statement q(&Db, &tr);
        q.SetSQL(QStringLiteral("SELECT CARI_KOD, SUM(COALESCE(BORC, 0)), SUM(COALESCE(ALACAK, 0)), "
                                "SUM(COALESCE(DOVIZLI_BORC, 0)), "
                                "SUM(COALESCE(DOVIZLI_ALACAK, 0)) FROM ISLEMLER WHERE CARI_KOD IS NOT NULL "
                                "AND TARIH <= :TARIH AND "
                                "(CARI_KOD = :CARIKODU OR CAST(:CARIKODU AS VARCHAR(30)) IS NULL) AND "
                                "TABLO_KODU = 1 AND ISLEM_KODU "
                                "<> :SILINDI GROUP BY CARI_KOD"));
        q.ParamByName(QStringLiteral("TARIH"))->SetAsDate(tarih);
        if (kod.isEmpty())
            q.ParamByName(QStringLiteral("CARIKODU"))->Clear();
        else
            q.ParamByName(QStringLiteral("CARIKODU"))->SetAsString(kod);
        q.ParamByName(QStringLiteral("SILINDI"))->SetAsInteger(ikSilindi);
        q.ExecQuery();
        while (!q.Eof()) {
            toplamlar.insert(Metin(q.Fields(0)),
                             {Para(q.Fields(1)), Para(q.Fields(2)), Para(q.Fields(3)), Para(q.Fields(4))});
            q.Next();
        }
        q.Close();
    }
    tr.Commit();
    std::vector<TSatir> kalan;
    for (TSatir& s : r) {
        const auto i = toplamlar.constFind(s.KODU);
        if (i != toplamlar.constEnd()) BakiyeleriYaz(s, *i);
        if (Kalir(s, K)) kalan.push_back(s);
    }
    return kalan;
}

QString BakiyeMetni(Currency OrjinalBakiye, const QString& BakiyeTipi, const QString& DovizKodu,
                    const QString& TarihMetni) {
    QString kuyruk;
    if (OrjinalBakiye == Currency()) {
        kuyruk = QStringLiteral(" Bakiyeniz 0.00 (Sıfır) Vermemektedir.");
    } else {
        const Currency m = Mutlak(OrjinalBakiye);
        const QString tutar =
            QString::number(m.toDouble(), 'f', 2).replace(u'.', QLocale(QLocale::Turkish).decimalPoint()) +
            u' ' + DovizKodu;
        const QString yazi = u'(' + Donusumler::TutarLiraKurusMetni(m) + u' ' + DovizKodu + u')';
        if (BakiyeTipi == QStringLiteral("B"))
            kuyruk = tutar + QStringLiteral(" BORÇ Bakiyesi vermektedir. ") + yazi;
        else if (BakiyeTipi == QStringLiteral("A"))
            kuyruk = tutar + QStringLiteral(" ALACAK Bakiyesi vermektedir. ") + yazi;
    }
    return QStringLiteral("Firmamızda bulunan cari hesabınız ") + TarihMetni +
           QStringLiteral(" tarihi itibari ") + kuyruk;
}

TMektupSatiri MektupSatiri(const TSatir& S, const QString& TarihMetni) {
    TMektupSatiri m;
    m.KODU = S.KODU;
    m.UNVANI = S.UNVANI;
    m.MUHASEBE_YETKILISI = S.MUHASEBE_YETKILISI;
    m.BAKIYETIPI = S.BAKIYE_TIPI;
    m.BAKIYETL = S.YEREL_BAKIYE;
    m.BAKIYEDOVIZ = S.DOVIZ_BAKIYE;
    m.BAKIYECARIDOVIZ = S.ORJINAL_BAKIYE;
    m.DOVIZCINSI = DovizKoduMetni(S.DOVIZ_CINSI);
    m.BAKIYEMETNI = BakiyeMetni(S.ORJINAL_BAKIYE, S.BAKIYE_TIPI, m.DOVIZCINSI, TarihMetni);
    return m;
}

} // namespace HesapBakiyeleri
