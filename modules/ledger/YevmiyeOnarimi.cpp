#include "modules/ledger/YevmiyeOnarimi.h"

#include "modules/ledger/BelgeEntegrasyonu.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QHash>
#include <QSet>

namespace YevmiyeOnarimi {

namespace {

// The date criteria of a statement: each bound only when it is set, both always passed.
QString TarihKosulu(const QDate& Tarih1, const QDate& Tarih2, const QString& Alan = QStringLiteral("TARIH")) {
    QString k;
    if (Tarih1.isValid()) k += QStringLiteral(" AND %1 >= :pTarih1").arg(Alan);
    if (Tarih2.isValid()) k += QStringLiteral(" AND %1 <= :pTarih2").arg(Alan);
    return k;
}

void Tarihler(fb::Statement& s, const QDate& Tarih1, const QDate& Tarih2) {
    if (Tarih1.isValid()) s.ParamByName(QStringLiteral("pTarih1"))->SetAsDate(TDateTime::fromQDate(Tarih1));
    if (Tarih2.isValid()) s.ParamByName(QStringLiteral("pTarih2"))->SetAsDate(TDateTime::fromQDate(Tarih2));
}

bool Evet(fb::Field* f) {
    return !f->IsNull() && f->AsString().trimmed().toUpper() == QLatin1String("T");
}

void Hata(TFisDurumu& f, bool TFisDurumu::*Bayrak, const QString& Metin) {
    f.*Bayrak = true;
    f.HataVar = true;
    f.HataAciklama += Metin;
}

} // namespace

QList<TFisDurumu> FisleriDenetle(fb::Database& Db, const QDate& Tarih1, const QDate& Tarih2,
                                 TOnayFiltresi Onay) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    QList<TFisDurumu> fisler;
    QHash<int, int> sira; // ISLEM_ID → first list row
    {
        fb::Statement s(&Db, &tr);
        QString sql =
            QStringLiteral("SELECT ID, ISLEM_ID, ISLEM_TURU, TARIH, ACIKLAMA, BELGE_NO, ENTEGRE_EDILDI,"
                           " SILINDI, DEGISTI, KILITLI, KULLANICI_ONAYI, SILINDI_ONAYLANDI"
                           " FROM MUHFISLISTE WHERE 1 = 1");
        if (Onay == KullaniciOnayiOlanlar) sql += QStringLiteral(" AND KULLANICI_ONAYI = 'T'");
        if (Onay == KullaniciOnayiOlmayanlar)
            sql += QStringLiteral(" AND COALESCE(KULLANICI_ONAYI, 'F') <> 'T'");
        s.SetSQL(sql + TarihKosulu(Tarih1, Tarih2) + QStringLiteral(" ORDER BY TARIH, ID"));
        Tarihler(s, Tarih1, Tarih2);
        for (s.ExecQuery(); !s.Eof(); s.Next()) {
            if (Evet(s.Fields(11))) continue;
            TFisDurumu f;
            f.ID = s.Fields(0)->AsInteger();
            f.IslemID = s.Fields(1)->IsNull() ? 0 : s.Fields(1)->AsInteger();
            f.IslemTuru = s.Fields(2)->IsNull() ? 0 : s.Fields(2)->AsInteger();
            f.Tarih = s.Fields(3)->IsNull() ? QDate() : s.Fields(3)->AsDateTime().toQDate();
            f.Aciklama = s.Fields(4)->AsString();
            f.BelgeNo = s.Fields(5)->AsString();
            f.Entegre = Evet(s.Fields(6));
            f.Silindi = Evet(s.Fields(7));
            f.Degisti = Evet(s.Fields(8));
            f.Kilitli = Evet(s.Fields(9));
            f.KullaniciOnayi = Evet(s.Fields(10));
            f.SonDurum = QStringLiteral("Yeni Kayıt");
            if (f.Entegre) f.SonDurum = QStringLiteral("Entegre Edildi");
            if (f.Degisti) f.SonDurum = QStringLiteral("Değiştirildi (Entegreli)");
            if (f.Silindi) f.SonDurum = QStringLiteral("Silindi (Entegreli)");
            if (f.Kilitli) f.SonDurum = QStringLiteral("Kilitlenmiş Kayıt");
            if (!sira.contains(f.IslemID)) sira.insert(f.IslemID, int(fisler.size()));
            fisler << f;
        }
    }
    {
        // Totals from the line amounts rounded to the kuruş.
        fb::Statement s(&Db, &tr);
        s.SetSQL(QStringLiteral(
                     "SELECT ISLEM_ID, SUM(ROUND(COALESCE(BORC, 0), 2)), SUM(ROUND(COALESCE(ALACAK, 0), 2))"
                     " FROM MUHFISI WHERE 1 = 1") +
                 TarihKosulu(Tarih1, Tarih2) + QStringLiteral(" GROUP BY ISLEM_ID"));
        Tarihler(s, Tarih1, Tarih2);
        for (s.ExecQuery(); !s.Eof(); s.Next()) {
            if (s.Fields(0)->IsNull() || !sira.contains(s.Fields(0)->AsInteger())) continue;
            TFisDurumu& f = fisler[sira.value(s.Fields(0)->AsInteger())];
            f.BorcToplami = s.Fields(1)->AsCurrency();
            f.AlacakToplami = s.Fields(2)->AsCurrency();
            f.Fark = f.BorcToplami - f.AlacakToplami;
            if (f.Fark != Currency()) Hata(f, &TFisDurumu::HataToplam, QStringLiteral("Toplamlar Tutmuyor,"));
        }
    }
    QSet<QString> hesaplar;
    {
        fb::Statement s(&Db, &tr);
        s.SetSQL(QStringLiteral("SELECT KOD FROM HESAPPLANI"));
        for (s.ExecQuery(); !s.Eof(); s.Next())
            hesaplar.insert(s.Fields(0)->AsString());
    }
    {
        fb::Statement s(&Db, &tr);
        s.SetSQL(QStringLiteral("SELECT DISTINCT ISLEM_ID, HESAP_KODU FROM MUHFISI WHERE 1 = 1") +
                 TarihKosulu(Tarih1, Tarih2));
        Tarihler(s, Tarih1, Tarih2);
        QSet<int> kodsuz;
        for (s.ExecQuery(); !s.Eof(); s.Next()) {
            if (s.Fields(0)->IsNull() || !sira.contains(s.Fields(0)->AsInteger())) continue;
            TFisDurumu& f = fisler[sira.value(s.Fields(0)->AsInteger())];
            if (s.Fields(1)->IsNull()) {
                if (!kodsuz.contains(f.IslemID))
                    Hata(f, &TFisDurumu::HataEntegreKodu, QStringLiteral("Entegre Kodu Tanımısız,"));
                kodsuz.insert(f.IslemID);
                continue;
            }
            const QString kod = s.Fields(1)->AsString();
            if (!kod.isEmpty() && !hesaplar.contains(kod))
                Hata(f, &TFisDurumu::HataHesapPlanindaYok, kod + QStringLiteral(" Hesap Planında Yok,"));
        }
    }
    {
        // Documents of every date: a voucher inside the range whose document lies outside it still
        // has its document.
        fb::Statement s(&Db, &tr);
        s.SetSQL(QStringLiteral("SELECT DISTINCT ISLEM_ID FROM ISLEMLISTE WHERE ISLEM_ID IS NOT NULL"));
        QSet<int> belgeler;
        for (s.ExecQuery(); !s.Eof(); s.Next())
            belgeler.insert(s.Fields(0)->AsInteger());
        for (TFisDurumu& f : fisler)
            if (!f.Silindi && !belgeler.contains(f.IslemID))
                Hata(f, &TFisDurumu::HataFisKayitlardaYok, QStringLiteral(" Fiş Kayıtlarda Bulunamadı"));
    }
    return fisler;
}

int ToplamHatalilariYenidenOlustur(fb::Database& Db, const QList<TFisDurumu>& Fisler) {
    int n = 0;
    for (const TFisDurumu& f : Fisler)
        if (f.Fark != Currency()) {
            BelgeEntegrasyonu::BelgeEntegrasyonuYap(Db, f.IslemID);
            ++n;
        }
    return n;
}

int SilinmisFisleriTemizle(fb::Database& Db, const QList<TFisDurumu>& Fisler) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::WriteParams();
    tr.StartTransaction();
    int n = 0;
    for (const TFisDurumu& f : Fisler)
        if (f.HataFisKayitlardaYok) {
            BelgeEntegrasyonu::BelgeEntegrasyonunuSil(Db, tr, f.IslemID);
            ++n;
        }
    tr.Commit();
    return n;
}

} // namespace YevmiyeOnarimi
