/*
 * Builds and runs the queries behind the cheque and note lists and their monthly summary. A filter
 * first passes through OrtakKriterler, which adds criteria and bound parameters together;
 * ListeSorgusu then adds the state boxes, while OzetSorgusu ignores them and groups by month and
 * state. Belgeler and AylikOzet run these queries, the latter placing each group in the column
 * OzetSutunu finds. State numbers and column positions depend on the document kind, which
 * therefore steers both the query and the reading.
 */
#include "modules/cheques/KambiyoListesi.h"

#include "core/lib/Donusumler.h"
#include "modules/documents/BelgeKayitlari.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QStringList>

namespace KambiyoListesi {

using KambiyoBordrosu::TSecimSorgusu;

namespace {

// The criteria the list and the summary share.
QStringList OrtakKriterler(const TListeSuzgeci& S, TSecimSorgusu& R) {
    // The kind is an unconditional criterion, so the callers have something to join after WHERE.
    // Each placeholder goes in together with its parameter; adding one without the other would
    // break the binding.
    QStringList k{QStringLiteral("KAMBIYO_TURU = :pKambiyoTuru")};
    R.Parametreler << qMakePair(QStringLiteral("pKambiyoTuru"), QVariant(S.KambiyoTuru));
    // TumDovizler switches off the ORJINAL_BELGE criterion too, not just the currency. Currency 0
    // can be asked for, which is why "not chosen" is a negative number.
    if (!S.TumDovizler) {
        if (S.DovizCinsi >= 0) {
            k << QStringLiteral("DOVIZ_CINSI = :pDovizCinsi");
            R.Parametreler << qMakePair(QStringLiteral("pDovizCinsi"), QVariant(S.DovizCinsi));
        }
        if (S.OrjinalBelge >= 0) {
            k << QStringLiteral("ORJINAL_BELGE = :pOrjinalBelge");
            R.Parametreler << qMakePair(QStringLiteral("pOrjinalBelge"), QVariant(S.OrjinalBelge));
        }
    }
    const auto tarih = [&](TDateTime T, const char* Kosul, const char* Ad) {
        if (T.isEmpty()) return;
        k << QString::fromLatin1(Kosul);
        R.Parametreler << qMakePair(QString::fromLatin1(Ad), QVariant(T.toQDate()));
    };
    tarih(S.Vade1, "VADESI >= :pVade1", "pVade1");
    tarih(S.Vade2, "VADESI <= :pVade2", "pVade2");
    tarih(S.Tarih1, "TARIH_ILK_ISLEM >= :pTarih1", "pTarih1");
    tarih(S.Tarih2, "TARIH_ILK_ISLEM <= :pTarih2", "pTarih2");
    if (!S.CariKod.trimmed().isEmpty()) {
        k << QStringLiteral("CARI_KOD = :pCariKod");
        R.Parametreler << qMakePair(QStringLiteral("pCariKod"), QVariant(S.CariKod.trimmed()));
    }
    return k;
}

} // namespace

// An empty result means the kind has no such box, and ListeSorgusu then makes no parameter for it:
// for kind 3, dkTeminatta gives 14 and dkPortfoyde gives nothing.
std::vector<int> KutuDurumlari(TDurumKutusu Kutu, int KambiyoTuru) {
    if (KambiyoTuru == 1 || KambiyoTuru == 3) {
        switch (Kutu) {
        case dkCiroEdildi:
            return {10};
        case dkTahsilde:
            return {11};
        case dkTeminatta:
            return {KambiyoTuru == 1 ? 12 : 14};
        default:
            return {};
        }
    }
    const bool senet = KambiyoTuru == 2;
    switch (Kutu) {
    case dkCiroEdildi:
        return {1};
    case dkTahsilde:
        return {2};
    case dkTeminatta:
        return {3};
    case dkPortfoyde:
        return {0};
    case dkKarsiliksiz:
        return {senet ? 13 : 4};
    case dkAvukatta:
        return {5};
    case dkIadeEdildi:
        return {6, senet ? 17 : 16};
    case dkTahsilEdildi:
        return {8};
    case DurumKutusuSayisi:
        break;
    }
    return {};
}

TSecimSorgusu ListeSorgusu(const TListeSuzgeci& S) {
    TSecimSorgusu r;
    QStringList k = OrtakKriterler(S, r);
    const bool verilen = S.KambiyoTuru == 1 || S.KambiyoTuru == 3;
    if (!S.TumDurumlar || verilen) {
        // One parameter per state a box admits; an unticked box's match nothing (-1).
        static const char* const kAdlar[] = {"pCiroEdildi", "pTahsilde",    "pTeminatta",
                                             "pPortfoyde",  "pKarsiliksiz", "pAvukatta",
                                             "pIadeEdildi", "pIadeEdildi2", "pTahsilEdildi"};
        static const char* const kVerilenAdlar[] = {"pOdenecek", "pOdendi", "pIadeAlindi"};
        QStringList adlar;
        // Counts states, not boxes, because dkIadeEdildi gives two. Received kinds use indexes 0
        // to 8 of kAdlar, issued ones 0 to 2 of kVerilenAdlar; a state added to a box needs a name
        // here too, or the index runs past the array.
        int i = 0;
        for (int kutu = 0; kutu < DurumKutusuSayisi; ++kutu)
            for (int durum : KutuDurumlari(TDurumKutusu(kutu), S.KambiyoTuru)) {
                QString ad = QString::fromLatin1(verilen ? kVerilenAdlar[i] : kAdlar[i]);
                if (!verilen && S.KambiyoTuru == 2 && i == 4) ad = QStringLiteral("pProtestolu");
                ++i;
                adlar << u':' + ad;
                r.Parametreler << qMakePair(ad, QVariant(S.Kutular[size_t(kutu)] ? durum : -1));
            }
        k << QStringLiteral("SONDURUM IN (%1)").arg(adlar.join(QStringLiteral(", ")));
    }
    r.Sql = QStringLiteral("SELECT * FROM KAMBIYO WHERE ") + k.join(QStringLiteral(" AND ")) +
            QStringLiteral(" ORDER BY VADESI");
    return r;
}

TSecimSorgusu OzetSorgusu(const TListeSuzgeci& S) {
    TSecimSorgusu r;
    const QStringList k = OrtakKriterler(S, r);
    // AylikOzet reads these columns by position, so their order is fixed. Rows without a due date
    // or state would have no month or column to go to.
    r.Sql =
        QStringLiteral("SELECT EXTRACT(YEAR FROM VADESI), EXTRACT(MONTH FROM VADESI), SONDURUM, COUNT(*), "
                       "SUM(TUTAR), SUM(DOVIZ_TUTAR) FROM KAMBIYO WHERE ") +
        k.join(QStringLiteral(" AND ")) +
        QStringLiteral(" AND VADESI IS NOT NULL AND SONDURUM IS NOT NULL GROUP BY 1, 2, 3 ORDER BY 1, 2, 3");
    return r;
}

// The position in the returned list is the column index in Sutunlar. Issued kinds fill the first
// three columns and leave the other six at zero.
std::vector<int> OzetDurumlariTuru(int KambiyoTuru) {
    switch (KambiyoTuru) {
    case 1:
        return {10, 11, 12};
    case 2:
        return {0, 1, 5, 13, 3, 6, 17, 2, 8};
    case 3:
        return {10, 11, 14};
    }
    return {OzetDurumlari.begin(), OzetDurumlari.end()};
}

// State 13 is column 3 for kind 2 but has no column for kind 0.
std::optional<int> OzetSutunu(int Durum, int KambiyoTuru) {
    const std::vector<int> d = OzetDurumlariTuru(KambiyoTuru);
    for (size_t i = 0; i < d.size(); ++i)
        if (d[i] == Durum) return int(i);
    return std::nullopt;
}

std::vector<TAylikOzetSatiri> AylikOzet(fb::Database& Db, const TListeSuzgeci& S) {
    const TSecimSorgusu sorgu = OzetSorgusu(S);
    std::vector<TAylikOzetSatiri> r;
    KambiyoBordrosu::SorguSatirlariniOku(Db, sorgu, [&](fb::Statement& q) {
        const int yil = q.Fields(0)->AsInteger(), ay = q.Fields(1)->AsInteger();
        const QString donem = QString::number(yil) + u'-' + Donusumler::AyAdi(ay, false);
        // Looked up afresh for each group, since push_back may move the rows and leave an older
        // pointer dangling.
        TAylikOzetSatiri* satir = nullptr;
        for (TAylikOzetSatiri& s : r)
            if (s.Donem == donem) satir = &s;
        if (!satir) {
            r.push_back({yil, ay, donem, {}});
            satir = &r.back();
        }
        // The month's row already exists here, so a state without a column drops its figures but
        // not the row.
        if (const std::optional<int> c = OzetSutunu(q.Fields(2)->AsInteger(), S.KambiyoTuru)) {
            TOzetDegeri& d = satir->Sutunlar[size_t(*c)];
            d.Adet += q.Fields(3)->AsInteger();
            d.Tutar += q.Fields(4)->AsCurrency();
            d.Doviz += q.Fields(5)->AsCurrency();
        }
    });
    return r;
}

std::vector<OrtakIslemler::TKambiyoKayitlari> Belgeler(fb::Database& Db, const TListeSuzgeci& S) {
    const TSecimSorgusu sorgu = ListeSorgusu(S);
    std::vector<OrtakIslemler::TKambiyoKayitlari> r;
    KambiyoBordrosu::SorguSatirlariniOku(Db, sorgu, [&r](fb::Statement& q) {
        // A fresh record per row keeps values of the previous document from carrying over.
        OrtakIslemler::TKambiyoKayitlari k;
        OrtakIslemler::SatiriKaydaOku(q, OrtakIslemler::KambiyoAlanlari(), k);
        r.push_back(std::move(k));
    });
    return r;
}

} // namespace KambiyoListesi
